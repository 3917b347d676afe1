#include "DRV_hexfile.h"

#include <QFile>

namespace {

// The image buffer is the range's length plus this margin (a record holds at most 255 bytes).
constexpr quint32 BufferMargin = 1024;
// Larger ranges are not a firmware area of any driver; refused instead of allocating them.
constexpr quint64 MaxRangeLength = 16u * 1024u * 1024u;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Decodes the hexadecimal text after the start code into bytes; false on a non-hex character or
// an odd number of digits.
bool decodeHex(const QByteArray &text, int from, QByteArray *out)
{
    const int n = text.size() - from;
    if (n % 2 != 0)
        return false;
    out->resize(n / 2);
    for (int i = 0; i < n / 2; ++i) {
        const int hi = hexDigit(text.at(from + 2 * i));
        const int lo = hexDigit(text.at(from + 2 * i + 1));
        if (hi < 0 || lo < 0)
            return false;
        (*out)[i] = char((hi << 4) | lo);
    }
    return true;
}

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

    int lineNo = 0;
    // A byte-order mark, as some editors save text, is not part of the first record.
    int pos = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QByteArray bytes;
    while (pos < text.size()) {
        int end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        const QByteArray line = text.mid(pos, end - pos).trimmed();
        pos = end + 1;
        ++lineNo;
        if (line.isEmpty())
            continue;

        const QString where = QStringLiteral("Line %1: ").arg(lineNo);
        // Start code (first character) skipped; the rest is count, offset, type, data, checksum.
        if (line.size() < 11 || !decodeHex(line, 1, &bytes))
            return failed(r, where + QStringLiteral("not a HEX record."));
        const int count = quint8(bytes.at(0));
        if (bytes.size() != count + 5)
            return failed(r, where + QStringLiteral("record length does not match its byte count."));
        quint8 sum = 0;
        for (char b : bytes)
            sum = quint8(sum + quint8(b));
        if (sum != 0)
            return failed(r, where + QStringLiteral("record checksum is wrong."));

        const quint32 offset = (quint32(quint8(bytes.at(1))) << 8) | quint8(bytes.at(2));
        const QByteArray type = line.mid(7, 2).toUpper();
        const char *data = bytes.constData() + 4;

        if (type == "00") {
            const quint64 address = base + offset;
            const quint64 lastByte = address + (count > 0 ? count - 1 : 0);
            if (address >= first && address <= last) {
                if (lastByte > last)
                    return failed(r, where + QStringLiteral("data run past the end of the area."));
                const quint64 at = address - first;
                for (int i = 0; i < count; ++i)
                    r.image[int(at + i)] = data[i];
                high = qMax(high, at + count);
                low = qMin(low, at);
            } else if (count > 0 && address < first && lastByte >= first) {
                return failed(r, where + QStringLiteral("data run into the start of the area."));
            }
        } else if (type == "01") {
            break;
        } else if (type == "02" || type == "04") {
            if (count < 2)
                return failed(r, where + QStringLiteral("address record too short."));
            const quint64 value = (quint32(quint8(data[0])) << 8) | quint8(data[1]);
            base = type == "02" ? value * 16 : value << 16;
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
    for (char b : qAsConst(r.image))
        total += quint8(b);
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
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        HexImage r = ParseHexImage(QByteArray(), first, last);
        r.error = QStringLiteral("Cannot read the file: ") + file.errorString();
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
