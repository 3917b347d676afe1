// The Intel HEX reader on arbitrary text, for every range a flash layout reads (application area
// and information block of each model group). What the flashing relies on:
// - a refused file leaves the untouched buffer: the range's length plus 1023 bytes, all 0xFF,
//   with size and checksum 0 and a reason;
// - an image never runs past its range, and its size and checksum are its length and byte sum;
// - every byte of an image came from a data record with a correct checksum that wrote that value
//   at that address, every other byte is 0xFF, and the last byte is one that a record wrote.
// The records are found by a reading of the text of this file's own (below), not the reader's.
#include "DRV_hexfile.h"
#include "FuzzCheck.h"

#include <map>
#include <set>

namespace {

using Written = std::map<quint64, std::set<quint8>>;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of one record line after its start code; false when it is no well-formed record
// with a correct checksum.
bool recordOf(const QByteArray &line, QByteArray *bytes)
{
    if (line.size() < 11 || (line.size() - 1) % 2 != 0)
        return false;
    bytes->clear();
    quint8 sum = 0;
    for (int i = 1; i + 1 < line.size(); i += 2) {
        const int hi = hexValue(line.at(i)), lo = hexValue(line.at(i + 1));
        if (hi < 0 || lo < 0)
            return false;
        bytes->append(char(hi * 16 + lo));
        sum = quint8(sum + hi * 16 + lo);
    }
    return bytes->size() == quint8(bytes->at(0)) + 5 && sum == 0;
}

// Every value that a data record with a correct checksum puts at an address, up to the first end
// record. Lines end at CR or LF; blanks around a line and a leading byte-order mark are no part
// of it; the start code is not looked at; 02 and 04 records move the base.
Written writtenBytes(const QByteArray &text)
{
    Written written;
    QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    body.replace('\r', '\n');
    quint64 base = 0;
    QByteArray bytes;
    for (const QByteArray &raw : body.split('\n')) {
        if (!recordOf(raw.trimmed(), &bytes))
            continue;
        const int count = quint8(bytes.at(0));
        const quint64 offset = (quint64(quint8(bytes.at(1))) << 8) | quint8(bytes.at(2));
        const int type = quint8(bytes.at(3));
        if (type == 0x00) {
            for (int i = 0; i < count; ++i)
                written[base + offset + quint64(i)].insert(quint8(bytes.at(4 + i)));
        } else if (type == 0x01) {
            break;
        } else if ((type == 0x02 || type == 0x04) && count >= 2) {
            const quint64 value = (quint64(quint8(bytes.at(4))) << 8) | quint8(bytes.at(5));
            base = type == 0x02 ? value * 16 : value << 16;
        }
    }
    return written;
}

// The untouched buffer of a range of the given length, made once per length.
const QByteArray &untouched(int rangeLength)
{
    static std::map<int, QByteArray> buffers;
    auto it = buffers.find(rangeLength);
    if (it == buffers.end())
        it = buffers.emplace(rangeLength, QByteArray(rangeLength + 1023, char(0xFF))).first;
    return it->second;
}

void checkRange(const QByteArray &text, const Written &written, quint32 first, quint32 last)
{
    const HexImage r = ParseHexImage(text, first, last);
    const int rangeLength = int(last - first + 1);
    if (!r.ok) {
        FUZZ_CHECK(r.size == 0 && r.checksum == 0);
        FUZZ_CHECK(!r.error.isEmpty());
        FUZZ_CHECK(r.image == untouched(rangeLength));
        return;
    }
    FUZZ_CHECK(r.error.isEmpty());
    FUZZ_CHECK(r.size > 0 && r.size <= rangeLength);
    FUZZ_CHECK(r.image.size() == r.size);
    quint32 sum = 0;
    const char *image = r.image.constData();
    auto it = written.lower_bound(first); // walks along the image: the writes are in address order
    for (int k = 0; k < r.size; ++k) {
        const quint8 b = quint8(image[k]);
        sum += b;
        const quint64 address = quint64(first) + quint64(k);
        while (it != written.end() && it->first < address)
            ++it;
        if (it == written.end() || it->first != address)
            FUZZ_CHECK(b == 0xFF);
        else
            FUZZ_CHECK(it->second.count(b) == 1);
    }
    FUZZ_CHECK(sum == r.checksum);
    FUZZ_CHECK(written.count(quint64(first) + quint64(r.size) - 1) == 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    const Written written = writtenBytes(text);
    for (const FlashLayout &l : {FlashLayouts::Group1, FlashLayouts::Group2, FlashLayouts::Group3}) {
        checkRange(text, written, l.appFirst, l.appLast);
        checkRange(text, written, l.infoFirst, l.infoLast);
    }
    return 0;
}
