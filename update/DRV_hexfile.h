#pragma once
// Intel HEX firmware files: the reader that turns one address range of a file into a byte image,
// the firmware information block that follows the application area, and the flash layout of
// every driver model group.

#include <QByteArray>
#include <QString>
#include <QThread>

// Outcome of reading one address range of a HEX file.
struct HexImage {
    bool ok = false;      // true when at least one data record fell into the range
    QByteArray image;     // offset k = address first + k; on failure the untouched 0xFF buffer
    int size = 0;         // image length after success, else 0
    quint32 checksum = 0; // sum of the image bytes modulo 2^32 after success, else 0
    QString error;        // why the read failed (empty on success), with the line number
};

// Reads the data records of a HEX text whose first address lies in [first, last].
//
// Every non-empty line must be a well-formed record: hexadecimal fields, exactly as many data
// bytes as its count says, and a correct record checksum; otherwise the whole file is refused.
// A data record that starts in the range but runs past its last address, or starts before the
// range and runs into it, is refused as well: its bytes belong to two areas and flashing either
// half alone would put a damaged image on the driver. Records entirely outside the range are
// ignored, and so is a data record without bytes, wherever it lies. The image starts at the
// range's first address and runs to the last byte written; gaps read 0xFF.
HexImage ParseHexImage(const QByteArray &text, quint32 first, quint32 last);
// The same from a file; a file larger than MaxHexFileBytes is refused unread.
HexImage ReadHexImage(const QString &path, quint32 first, quint32 last);

// The largest firmware file read: far above the HEX text of any driver's whole flash (about
// 350 KB for the largest application area).
constexpr qint64 MaxHexFileBytes = 8 * 1024 * 1024;

// Worker that reads one range of a firmware file. One object serves one read.
class ThreadReadHexFile : public QThread {
    Q_OBJECT
public:
    ThreadReadHexFile(const QString &fileAddr, quint32 fileStartAddr, quint32 fileEndAddr,
                      QObject *parent = nullptr);

    QString FileAddr;
    quint32 FileStartAddr;
    quint32 FileEndAddr;

    // Results, valid in the slot of SigReadResult.
    QByteArray FlashApp;
    int FlashAPPSize = 0;
    quint32 FlashAPPChecksum = 0;
    QString ErrorText; // reason of a false result, for the update log

signals:
    void SigReadResult(bool ok);

protected:
    void run() override;
};

// Firmware information block fields (offsets from the first address of the information range;
// multi-byte fields are stored least significant byte first).
namespace FirmwareInfo {
constexpr int VersionByteOffset = 32;
constexpr int MajorOffset = 33;
constexpr int MinorOffset = 34;
constexpr int ChecksumOffset = 40; // 40..43
constexpr int SizeOffset = 72;     // 72..75
constexpr int MinLength = SizeOffset + 4;
} // namespace FirmwareInfo

struct FirmwareInfoBlock {
    quint8 versionByte = 0;
    quint8 major = 0;
    quint8 minor = 0;
    quint32 appChecksum = 0;
    quint32 appSize = 0;

    // Decodes the fields; false when the block is too short to hold them.
    static bool decode(const QByteArray &block, FirmwareInfoBlock *out);
};

// Where the shown firmware version lives in the information block.
enum class FirmwareVersionSource {
    MajorMinor, // bytes 33 (S) and 34 (E)
    VersionByte // byte 32 (E, with S = 0)
};

// Flash layout of one model group; addresses inclusive.
struct FlashLayout {
    quint32 appFirst;
    quint32 appLast;
    quint32 infoFirst;
    quint32 infoLast;
    FirmwareVersionSource version;

    int appAreaSize() const { return int(appLast - appFirst + 1); }
    int infoSize() const { return int(infoLast - infoFirst + 1); }
};

namespace FlashLayouts {
// 1786, 2164, 2175, 218A (DALI and RDM)
inline constexpr FlashLayout Group1 {0x4000, 0x1FBFF, 0x1FC00, 0x1FFFF, FirmwareVersionSource::MajorMinor};
// 1741 DALI, 00A6 RDM
inline constexpr FlashLayout Group2 {0x08004000, 0x0800F7FF, 0x0800F800, 0x0800FFFF,
                              FirmwareVersionSource::VersionByte};
// 1767 DALI, 178D DALI, 00AA RDM, 178D RDM
inline constexpr FlashLayout Group3 {0x08002800, 0x0800F7FF, 0x0800F800, 0x0800FFFF,
                              FirmwareVersionSource::VersionByte};
} // namespace FlashLayouts

// Layout of a page controller by its model ID (four hex digits, any case) and bus; nullptr for a
// model without a layout.
const FlashLayout *FlashLayoutFor(const QString &modelId, bool rdm);
// Same, by controller class name such as "MainWindow1786DALI" or "MainWindow00A6RDM".
const FlashLayout *FlashLayoutForController(const QString &controllerName);
