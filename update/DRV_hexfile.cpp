#include "DRV_hexfile.h"

#include <QFile>

#include <cstring>

namespace {

// The image buffer is the range's length plus this margin (a record holds at most 255 bytes).
constexpr quint32 BufferMargin = 1024;
// Larger ranges are not a firmware area of any driver; refused instead of allocating them.
constexpr quint64 MaxRangeLength = 16u * 1024u * 1024u;

// Value of each character as a hexadecimal digit, -1 for any other character.
struct HexDigits {
    signed char value[256];
    constexpr HexDigits() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = static_cast<signed char>(c >= '0' && c <= '9'   ? c - '0'
                                                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                       : -1);
    }
};
constexpr HexDigits Hex;

// The blanks that end a line's content besides its line feed (as QByteArray::trimmed has them).
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

// The longest record: a count of 255, so 255 data bytes after count, offset and type, then the
// checksum. A longer line cannot match its own count.
constexpr int MaxRecordBytes = 255 + 5;

HexImage failed(HexImage r, const QString &why)
{
    r.ok = false;
    r.image.fill(char(0xFF));
    r.size = 0;
    r.checksum = 0;
    r.error = why;
    return r;
}

} // namespace

HexImage ParseHexImage(const QByteArray &text, quint32 first, quint32 last)
{
    HexImage r;
    if (last < first)
        return failed(r, QStringLiteral("Invalid address range."));
    const quint64 rangeLength = quint64(last) - first + 1;
    if (rangeLength > MaxRangeLength)
        return failed(r, QStringLiteral("Address range too large."));

    r.image = QByteArray(int(rangeLength + BufferMargin - 1), char(0xFF));
    quint64 high = 0;
    quint64 low = quint64(r.image.size());
    quint64 base = 0;
    // The lines are read in place: no line, field or record is copied out of the text.
    char *image = r.image.data();
    quint8 bytes[MaxRecordBytes];
    const char *const textEnd = text.constData() + text.size();
    const char *pos = text.constData();
    // A byte-order mark, as some editors save text, is not part of the first record.
    if (text.startsWith("\xEF\xBB\xBF"))
        pos += 3;
    int lineNo = 0;
    while (pos < textEnd) {
        const char *lineEnd = static_cast<const char *>(memchr(pos, '\n', size_t(textEnd - pos)));
        if (!lineEnd)
            lineEnd = textEnd;
        const char *begin = pos;
        const char *end = lineEnd;
        pos = lineEnd + 1;
        ++lineNo;
        while (begin < end && isBlank(*begin))
            ++begin;
        while (end > begin && isBlank(end[-1]))
            --end;
        if (begin == end)
            continue;

        auto where = [lineNo] { return QStringLiteral("Line %1: ").arg(lineNo); };
        // Start code (first character) skipped; the rest is count, offset, type, data, checksum,
        // every byte two hexadecimal digits.
        const int digits = int(end - begin) - 1;
        if (digits < 10 || digits % 2 != 0)
            return failed(r, where() + QStringLiteral("not a HEX record."));
        const int length = digits / 2;
        const unsigned char *hex = reinterpret_cast<const unsigned char *>(begin + 1);
        quint8 sum = 0;
        for (int i = 0; i < length; ++i) {
            const int hi = Hex.value[hex[2 * i]];
            const int lo = Hex.value[hex[2 * i + 1]];
            if ((hi | lo) < 0)
                return failed(r, where() + QStringLiteral("not a HEX record."));
            const quint8 b = quint8((hi << 4) | lo);
            if (i < MaxRecordBytes)
                bytes[i] = b;
            sum = quint8(sum + b);
        }
        const int count = bytes[0];
        if (length != count + 5)
            return failed(r, where() + QStringLiteral("record length does not match its byte count."));
        if (sum != 0)
            return failed(r, where() + QStringLiteral("record checksum is wrong."));

        const quint32 offset = (quint32(bytes[1]) << 8) | bytes[2];
        const quint8 type = bytes[3]; // a valid two-digit type is "00" to "05" exactly when this is 0 to 5
        const quint8 *data = bytes + 4;

        if (type == 0x00 && count > 0) {
            // A data record without bytes writes nothing: it moves neither end of the image.
            const quint64 address = base + offset;
            const quint64 lastByte = address + count - 1;
            if (address >= first && address <= last) {
                if (lastByte > last)
                    return failed(r, where() + QStringLiteral("data run past the end of the area."));
                const quint64 at = address - first;
                memcpy(image + at, data, size_t(count));
                high = qMax(high, at + count);
                low = qMin(low, at);
            } else if (address < first && lastByte >= first) {
                return failed(r, where() + QStringLiteral("data run into the start of the area."));
            }
        } else if (type == 0x01) {
            break;
        } else if (type == 0x02 || type == 0x04) {
            if (count < 2)
                return failed(r, where() + QStringLiteral("address record too short."));
            const quint64 value = (quint32(data[0]) << 8) | data[1];
            base = type == 0x02 ? value * 16 : value << 16;
        }
        // "03", "05" (start addresses) and other types carry nothing for the image.
    }

    if (high <= low)
        return failed(r, QStringLiteral("No data in the address range."));

    // The image always begins at the range's first address (block 0 of the flashing goes there),
    // so its length runs from there to the end of the data.
    r.image.truncate(int(high));
    r.size = int(high);
    quint32 total = 0;
    const auto *u = reinterpret_cast<const quint8 *>(r.image.constData());
    for (int i = 0; i < r.size; ++i)
        total += u[i];
    r.checksum = total;
    r.ok = true;
    return r;
}

HexImage ReadHexImage(const QString &path, quint32 first, quint32 last)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        HexImage r = ParseHexImage(QByteArray(), first, last);
        r.error = QStringLiteral("Cannot open the file: ") + file.errorString();
        return r;
    }
    // Read with a bound: a file of any size (or a device that never ends) costs no more than this.
    const QByteArray text = file.size() > MaxHexFileBytes ? QByteArray() : file.read(MaxHexFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        HexImage r = ParseHexImage(QByteArray(), first, last);
        r.error = QStringLiteral("Cannot read the file: ") + file.errorString();
        return r;
    }
    if (file.size() > MaxHexFileBytes || text.size() > MaxHexFileBytes) {
        HexImage r = ParseHexImage(QByteArray(), first, last);
        r.error = QStringLiteral("The file is too large for a firmware file.");
        return r;
    }
    return ParseHexImage(text, first, last);
}

ThreadReadHexFile::ThreadReadHexFile(const QString &fileAddr, quint32 fileStartAddr,
                                     quint32 fileEndAddr, QObject *parent)
    : QThread(parent), FileAddr(fileAddr), FileStartAddr(fileStartAddr), FileEndAddr(fileEndAddr)
{
}

void ThreadReadHexFile::run()
{
    HexImage r = ReadHexImage(FileAddr, FileStartAddr, FileEndAddr);
    FlashApp = r.image;
    FlashAPPSize = r.ok ? r.size : 0;
    FlashAPPChecksum = r.ok ? r.checksum : 0;
    ErrorText = r.error;
    emit SigReadResult(r.ok);
}

bool FirmwareInfoBlock::decode(const QByteArray &block, FirmwareInfoBlock *out)
{
    if (block.size() < FirmwareInfo::MinLength || !out)
        return false;
    auto u8 = [&](int i) { return quint8(block.at(i)); };
    auto le32 = [&](int i) {
        return quint32(u8(i)) | (quint32(u8(i + 1)) << 8) | (quint32(u8(i + 2)) << 16)
            | (quint32(u8(i + 3)) << 24);
    };
    out->versionByte = u8(FirmwareInfo::VersionByteOffset);
    out->major = u8(FirmwareInfo::MajorOffset);
    out->minor = u8(FirmwareInfo::MinorOffset);
    out->appChecksum = le32(FirmwareInfo::ChecksumOffset);
    out->appSize = le32(FirmwareInfo::SizeOffset);
    return true;
}

const FlashLayout *FlashLayoutFor(const QString &modelId, bool rdm)
{
    const QString id = modelId.toUpper();
    if (id == QLatin1String("1786") || id == QLatin1String("2164") || id == QLatin1String("2175")
        || id == QLatin1String("218A"))
        return &FlashLayouts::Group1;
    if ((!rdm && id == QLatin1String("1741")) || (rdm && id == QLatin1String("00A6")))
        return &FlashLayouts::Group2;
    if ((!rdm && (id == QLatin1String("1767") || id == QLatin1String("178D")))
        || (rdm && (id == QLatin1String("00AA") || id == QLatin1String("178D"))))
        return &FlashLayouts::Group3;
    return nullptr;
}

const FlashLayout *FlashLayoutForController(const QString &controllerName)
{
    static const QString prefix = QStringLiteral("MainWindow");
    if (!controllerName.startsWith(prefix) || controllerName.size() < prefix.size() + 4)
        return nullptr;
    const QString id = controllerName.mid(prefix.size(), 4);
    const QString bus = controllerName.mid(prefix.size() + 4);
    if (bus == QLatin1String("DALI"))
        return FlashLayoutFor(id, false);
    if (bus == QLatin1String("RDM"))
        return FlashLayoutFor(id, true);
    return nullptr;
}
