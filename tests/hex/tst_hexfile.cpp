// HEX reader: record decoding, address bases, the image buffer and its checksum, refused files,
// the worker's result fields, the information block and the flash layout table.
#include "DRV_hexfile.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One record line, with a correct checksum unless `checksumDelta` shifts it.
QByteArray rec(int type, quint16 offset, const QByteArray &data, int checksumDelta = 0)
{
    // Byte order is count, offset high, offset low, type, data, checksum. The count is one byte,
    // so `data` may hold at most 255 bytes.
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(offset >> 8));
    bytes.append(char(offset & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    // Summed in eight bits, because the record format works modulo 256.
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    // Brings the whole record to zero modulo 256. For the end record the sum is 1, so the checksum
    // is 0xFF. A non-zero `checksumDelta` spoils only this byte and leaves the length and digits
    // valid.
    bytes.append(char(quint8(0x100 - sum + checksumDelta)));
    return ":" + bytes.toHex().toUpper() + "\n";
}
QByteArray data(int type, quint16 offset, const QByteArray &d) { return rec(type, offset, d); }
// Padding to four digits keeps the payload at two bytes: 1 becomes "0001" and then 00 01, where an
// unpadded "1" would give a single byte.
QByteArray linear(quint16 upper) { return rec(4, 0, QByteArray::fromHex(QByteArray::number(upper, 16).rightJustified(4, '0'))); }
// The segment value counts in units of 16 bytes, so 0x1000 gives a base of 0x10000.
QByteArray segment(quint16 seg) { return rec(2, 0, QByteArray::fromHex(QByteArray::number(seg, 16).rightJustified(4, '0'))); }
const QByteArray eof = ":00000001FF\n";

QByteArray bytesOf(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(char(x));
    return b;
}

// The step of 7 makes neighbouring bytes differ, so a shifted or swapped byte shows. The 16-byte
// runs used here stay below 0xFF, which keeps them distinct from gap filling.
QByteArray seq(int n, int start = 0)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((start + i * 7) & 0xFF));
    return b;
}

quint32 sum32(const QByteArray &b)
{
    // The sum is over unsigned bytes. Without the cast, a platform with signed char would subtract
    // 1 for 0xFF instead of adding 255.
    quint32 s = 0;
    for (char c : b)
        s += quint8(c);
    return s;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot's `_data` partner first, then the slot
// once per row. The class is declared in a .cpp file, so the moc output has to be included at the
// end.
class TestHexFile : public QObject {
    Q_OBJECT
private slots:
    void goodFiles_data();
    void goodFiles();
    void refusedFiles_data();
    void refusedFiles();
    void failedReadLeavesFullBuffer_data();
    void failedReadLeavesFullBuffer();
    void matchesSrecCat_data();
    void matchesSrecCat();
    void workerReportsOnce();
    void workerMissingFile();
    void infoBlockFields();
    void layoutTable();
};

void TestHexFile::goodFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    // Starts at `first` and stops at the last byte written, not at `last`. Data at 0x4000 and
    // 0x4020 therefore gives 48 bytes.
    QTest::addColumn<QByteArray>("expected"); // the whole image

    const QByteArray a = seq(16), b = seq(16, 3);
    QTest::newRow("contiguous from the first address")
        << (data(0, 0x4000, a) + data(0, 0x4010, b) + eof) << 0x4000u << 0x1FBFFu << (a + b);
    QTest::newRow("gap reads 0xFF")
        << (data(0, 0x4000, a) + data(0, 0x4020, b) + eof) << 0x4000u << 0x1FBFFu
        << (a + QByteArray(16, char(0xFF)) + b);
    QTest::newRow("data above the first address keeps its 0xFF front")
        << (data(0, 0x4100, a) + eof) << 0x4000u << 0x1FBFFu << (QByteArray(0x100, char(0xFF)) + a);
    // 0xFFF0 plus 16 bytes ends exactly on 0xFFFF, so `last` is inclusive. The image is then the
    // full 0xC000 bytes.
    QTest::newRow("record ending on the last address")
        << (data(0, 0x4000, a) + data(0, 0xFFF0, b) + eof) << 0x4000u << 0xFFFFu
        << (a + QByteArray(0xFFF0 - 0x4010, char(0xFF)) + b);
    // The first block ends at 0x3FFF and the last starts at 0x1FC00, each touching the range from
    // outside. Neither is an error, and neither lengthens the image.
    QTest::newRow("data outside the range is ignored")
        << (data(0, 0x3FF0, a) + data(0, 0x4000, b) + linear(1) + data(0, 0xFC00, a) + eof)
        << 0x4000u << 0x1FBFFu << b;
    // Only offsets 4 and 5 change; the image stays 16 bytes long.
    QTest::newRow("later record overwrites earlier")
        << (data(0, 0x4000, a) + data(0, 0x4004, bytesOf({1, 2})) + eof) << 0x4000u << 0x1FBFFu
        << (a.left(4) + bytesOf({1, 2}) + a.mid(6));
    QTest::newRow("segment 0x1000 puts offset 0 at 0x10000")
        << (data(0, 0x4000, a) + segment(0x1000) + data(0, 0x0000, b) + eof) << 0x4000u << 0x1FBFFu
        << (a + QByteArray(0x10000 - 0x4010, char(0xFF)) + b);
    // The upper half moves up 16 bits: 0x0800 becomes 0x08000000, and the record offset is added
    // to it.
    QTest::newRow("linear 0x0800 puts offset 0x4000 at 0x08004000")
        << (linear(0x0800) + data(0, 0x4000, a) + eof) << 0x08004000u << 0x0800F7FFu << a;
    // Types 5 and 3 carry start addresses. Neither may disturb the base set by the type 4 record,
    // or the data would miss 0x08004000.
    QTest::newRow("start linear address record has no effect")
        << (linear(0x0800) + rec(5, 0, bytesOf({0x08, 0, 0x41, 0x01})) + rec(3, 0, bytesOf({0, 0, 0, 0}))
            + data(0, 0x4000, a) + eof)
        << 0x08004000u << 0x0800F7FFu << a;
    // The same kind of garbage before the end record would get the file refused, so this shows
    // that reading really stops there.
    QTest::newRow("records after the end record are not read")
        << (data(0, 0x4000, a) + eof + data(0, 0x4010, b) + ":garbage\n") << 0x4000u << 0x1FBFFu << a;
    QTest::newRow("no end record reads to the end")
        << (data(0, 0x4000, a) + data(0, 0x4010, b)) << 0x4000u << 0x1FBFFu << (a + b);
    QTest::newRow("lower case digits, CRLF and blank lines")
        << (data(0, 0x4000, a).toLower().replace("\n", "\r\n") + "\r\n\n" + eof) << 0x4000u
        << 0x1FBFFu << a;
    QTest::newRow("byte-order mark before the first record")
        << ("\xEF\xBB\xBF" + data(0, 0x4000, a) + eof) << 0x4000u << 0x1FBFFu << a;
    // The type 6 record has a correct checksum; the skip concerns its type only.
    QTest::newRow("unknown record type is skipped")
        << (rec(6, 0, bytesOf({1})) + data(0, 0x4000, a) + eof) << 0x4000u << 0x1FBFFu << a;
    // A record of no bytes, as a fuzz run found it: the image ends with the last byte written.
    QTest::newRow("empty data record past the data adds nothing")
        << (linear(0x0800) + data(0, 0x2800, seq(64)) + ":00F100000F\n" + eof) << 0x08002800u << 0x0800F7FFu
        << seq(64);
    // Empty records at the first and last address move neither end: the image is 16 filler bytes
    // and the 16 real ones.
    QTest::newRow("empty data record before the data adds nothing")
        << (linear(0x0800) + data(0, 0x2800, QByteArray()) + data(0, 0x2810, a) +
            data(0, 0xF7FF, QByteArray()) + eof)
        << 0x08002800u << 0x0800F7FFu << (QByteArray(16, char(0xFF)) + a);
    // Four records of 255 bytes and one of 4 make 1024. Each starts where the previous one ends
    // (0xFC00 + 0xFF = 0xFCFF), so the longest record length is covered too.
    QTest::newRow("full information range")
        << (linear(1) + data(0, 0xFC00, seq(255)) + data(0, 0xFCFF, seq(255, 1))
            + data(0, 0xFDFE, seq(255, 2)) + data(0, 0xFEFD, seq(255, 3)) + data(0, 0xFFFC, seq(4, 4))
            + eof)
        << 0x1FC00u << 0x1FFFFu
        << (seq(255) + seq(255, 1) + seq(255, 2) + seq(255, 3) + seq(4, 4));
}

void TestHexFile::goodFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(QByteArray, expected);
    const HexImage r = ParseHexImage(text, first, last);
    // Checked first so that a refused row prints the parser's own message.
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.image.size(), expected.size());
    QCOMPARE(r.image, expected);
    QCOMPARE(r.size, expected.size());
    QCOMPARE(r.checksum, sum32(expected));
}

void TestHexFile::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<QString>("error");

    const QByteArray a = seq(16);
    const QByteArray good = data(0, 0x4000, a);
    QTest::newRow("wrong data record checksum") << (good + rec(0, 0x4010, a, 1) + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 2: record checksum is wrong.");
    // The record at 0x2000 would be ignored if it were intact, yet a bad checksum there still
    // refuses the file. Checksums are thus verified before the range is considered.
    QTest::newRow("wrong checksum outside the range")
        << (good + rec(0, 0x2000, a, -1) + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 2: record checksum is wrong.");
    QTest::newRow("wrong address record checksum")
        << (rec(4, 0, bytesOf({0, 1}), 1) + good + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: record checksum is wrong.");
    // The correct last byte is FF; with FE the record no longer sums to zero.
    QTest::newRow("wrong end record checksum") << (good + ":00000001FE\n") << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 2: record checksum is wrong.");
    QByteArray nonHex = good;
    // Index 20 is the low digit of the sixth data byte, after the colon and eight header digits.
    nonHex[20] = 'G';
    QTest::newRow("non-hex data digit") << (nonHex + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: not a HEX record.");
    // Cutting five characters removes the newline and two whole bytes. The digit count stays even,
    // so the fault found is the length: 19 bytes where the count calls for 21.
    QTest::newRow("line ends inside the data") << (good.left(good.size() - 5) + "\n" + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: record length does not match its byte count.");
    QTest::newRow("extra byte after the checksum")
        << (good.left(good.size() - 1) + "00\n" + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: record length does not match its byte count.");
    // Lines longer than the longest record (255 data bytes) are decoded to their end all the same.
    QByteArray longLine = good.trimmed() + QByteArray(600, '0') + "\n";
    QTest::newRow("line longer than any record") << (longLine + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: record length does not match its byte count.");
    // The longest record takes 521 characters, colon included, so index 590 lies beyond it. The
    // bad digit is reported ahead of the wrong length, which the same line also has.
    longLine[590] = 'x';
    QTest::newRow("non-hex digit past the longest record") << (longLine + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: not a HEX record.");
    QTest::newRow("garbage line") << (good + "hello\n" + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 2: not a HEX record.");
    QTest::newRow("linear address record without data") << (rec(4, 0, QByteArray()) + good + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: address record too short.");
    // Area boundaries: 16 bytes starting on the last address, and one byte below the first.
    QTest::newRow("record runs past the last address")
        << (good + linear(1) + data(0, 0xFBFF, a) + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 3: data run past the end of the area.");
    // Eight bytes fit below 0x1FC00 and eight fall past it.
    QTest::newRow("record crosses from the application into the information block")
        << (good + linear(1) + data(0, 0xFBF8, a) + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 3: data run past the end of the area.");
    // Only the byte at 0x3FFF is outside; the other fifteen would fit.
    QTest::newRow("record runs into the first address")
        << (data(0, 0x3FFF, a) + data(0, 0x4010, a) + eof) << 0x4000u << 0x1FBFFu
        << QStringLiteral("Line 1: data run into the start of the area.");
}

void TestHexFile::refusedFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(QString, error);
    const HexImage r = ParseHexImage(text, first, last);
    QVERIFY(!r.ok);
    QCOMPARE(r.error, error);
    QCOMPARE(r.size, 0);
    QCOMPARE(r.checksum, 0u);
    // Nothing of the valid records survives a refusal. The buffer length is `last - first + 1024`,
    // with no extra one for the inclusive end: 0x4000 to 0x1FBFF gives 114687 bytes.
    QCOMPARE(r.image, QByteArray(int(last - first + 1024), char(0xFF)));
}

void TestHexFile::failedReadLeavesFullBuffer_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<int>("bufferSize");
    // 0x1FFFF - 0x1FC00 is 1023, and adding 1024 gives 2047.
    QTest::newRow("empty file, 1 KB range") << QByteArray() << 0x1FC00u << 0x1FFFFu << 2047;
    // The file is well formed, but a range that receives no bytes counts as a failed read. The
    // length is 2047 + 1024 = 3071.
    QTest::newRow("data elsewhere, 2 KB range")
        << (linear(0x0800) + data(0, 0x4000, seq(16)) + eof) << 0x0800F800u << 0x0800FFFFu << 3071;
    QTest::newRow("only the end record") << eof << 0x1FC00u << 0x1FFFFu << 2047;
    // Both records lie inside the range, yet without bytes they do not count as data.
    QTest::newRow("only empty data records")
        << (linear(1) + data(0, 0xFC00, QByteArray()) + data(0, 0xFC10, QByteArray()) + eof) << 0x1FC00u
        << 0x1FFFFu << 2047;
}

void TestHexFile::failedReadLeavesFullBuffer()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(int, bufferSize);
    const HexImage r = ParseHexImage(text, first, last);
    QVERIFY(!r.ok);
    // `size` is 0 although the buffer is full, so the length of `image` cannot tell a caller
    // whether the read worked.
    QCOMPARE(r.image, QByteArray(bufferSize, char(0xFF)));
    QCOMPARE(r.size, 0);
    QCOMPARE(r.checksum, 0u);
}

void TestHexFile::matchesSrecCat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::addColumn<int>("length");
    QTest::newRow("i32hex, full third-group area") << "--address-length=4" << 0x08002800u << 0x0800F7FFu << 53248;
    // 20001 is one more than a multiple of 32, so the data does not divide evenly into the
    // requested block size.
    QTest::newRow("i32hex, odd length") << "--address-length=4" << 0x08004000u << 0x0800F7FFu << 20001;
    // 113664 bytes from 0x4000 run past 0x10000, so 16-bit offsets alone cannot reach the end.
    QTest::newRow("i16hex segments, first-group area") << "--address-length=3" << 0x4000u << 0x1FBFFu << 113664;
}

void TestHexFile::matchesSrecCat()
{
    const QString srecCat = QStandardPaths::findExecutable(QStringLiteral("srec_cat"));
    if (srecCat.isEmpty())
        QSKIP("srec_cat not installed");
    QFETCH(QString, format);
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFETCH(int, length);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray bin(length, 0);
    // Seeding with the length gives a row the same bytes on each run, so a failure can be
    // repeated.
    QRandomGenerator rng(length);
    for (int i = 0; i < length; ++i)
        bin[i] = char(rng.bounded(256));
    // A run of 0xFF in the middle, and an unrelated block before the area (like a bootloader).
    bin.replace(100, 300, QByteArray(300, char(0xFF)));
    const QString binPath = dir.filePath("app.bin"), bootPath = dir.filePath("boot.bin");
    const QString hexPath = dir.filePath("app.hex");
    QFile f(binPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bin);
    // Closing flushes the data to disk before the external tool opens the file.
    f.close();
    QFile g(bootPath);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(QByteArray(0x800, char(0x5A)));
    g.close();

    QProcess p;
    // The second input starts 0x1000 below `first` and is 0x800 long, so it ends well before the
    // area and must leave the image untouched.
    p.start(srecCat, {binPath, "-binary", "-offset", QString::number(first),
                      bootPath, "-binary", "-offset", QString::number(first - 0x1000),
                      "-o", hexPath, "-intel", format, "-Output_Block_Size", "32"});
    // This also fails if the program could not be started, which the exit code alone would not
    // show clearly.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);

    const HexImage r = ReadHexImage(hexPath, first, last);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.size, length);
    QVERIFY(r.image == bin);
    QCOMPARE(r.checksum, sum32(bin));
}

void TestHexFile::workerReportsOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fw.hex");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QByteArray a = seq(16), b = seq(16, 9);
    f.write(data(0, 0x4000, a) + data(0, 0x4020, b) + eof);
    f.close();

    ThreadReadHexFile reader(path, 0x4000, 0x1FBFF);
    // Before `start()` the result fields hold their empty defaults.
    QCOMPARE(reader.FlashAPPSize, 0);
    QCOMPARE(reader.FlashAPPChecksum, 0u);
    QVERIFY(reader.FlashApp.isEmpty());
    // Attached before the thread starts, so that the signal cannot be emitted unobserved.
    QSignalSpy spy(&reader, &ThreadReadHexFile::SigReadResult);
    reader.start();
    QVERIFY(spy.wait(10000));
    // The result fields are read only after the thread has ended, and `reader` must not be
    // destroyed while it still runs.
    QVERIFY(reader.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    const QByteArray expected = a + QByteArray(16, char(0xFF)) + b;
    QCOMPARE(reader.FlashApp, expected);
    QCOMPARE(reader.FlashAPPSize, 48);
    QCOMPARE(reader.FlashAPPChecksum, sum32(expected));

    // An image already handed over stays as it was when a new reader runs.
    const QByteArray handed = reader.FlashApp;
    // Starting at 0x4010 leaves the first record outside the range, so this run yields a
    // different, 32-byte image. Any storage shared with `handed` would show up as a change.
    ThreadReadHexFile second(path, 0x4010, 0x1FBFF);
    QSignalSpy spy2(&second, &ThreadReadHexFile::SigReadResult);
    second.start();
    QVERIFY(spy2.wait(10000));
    QVERIFY(second.wait(5000));
    QCOMPARE(handed, expected);
}

void TestHexFile::workerMissingFile()
{
    ThreadReadHexFile reader(QStringLiteral("/nonexistent/fw.hex"), 0x0800F800, 0x0800FFFF);
    QSignalSpy spy(&reader, &ThreadReadHexFile::SigReadResult);
    reader.start();
    QVERIFY(spy.wait(10000));
    QVERIFY(reader.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    // The failed open gives the same filler buffer as a failed parse: 2047 + 1024 bytes for this
    // range.
    QCOMPARE(reader.FlashApp, QByteArray(3071, char(0xFF)));
    QCOMPARE(reader.FlashAPPSize, 0);
    QVERIFY(!reader.ErrorText.isEmpty());
}

void TestHexFile::infoBlockFields()
{
    QByteArray block(1024, char(0xFF));
    block[32] = char(5);
    block[33] = char(1);
    block[34] = char(20);
    // Stored low byte first, so 78 56 34 12 reads as 0x12345678.
    block.replace(40, 4, bytesOf({0x78, 0x56, 0x34, 0x12}));
    // Also low byte first: 0x0001BC00 is 113664.
    block.replace(72, 4, bytesOf({0x00, 0xBC, 0x01, 0x00}));
    // One record cannot carry all 1024 bytes. The first 128 are enough, as the last field ends at
    // offset 75.
    const QByteArray text = linear(1) + data(0, 0xFC00, block.left(128)) + eof;
    const HexImage r = ParseHexImage(text, 0x1FC00, 0x1FFFF);
    QVERIFY2(r.ok, qPrintable(r.error));

    FirmwareInfoBlock info;
    QVERIFY(FirmwareInfoBlock::decode(r.image, &info));
    QCOMPARE(int(info.versionByte), 5);
    QCOMPARE(int(info.major), 1);
    QCOMPARE(int(info.minor), 20);
    QCOMPARE(info.appChecksum, 0x12345678u);
    QCOMPARE(info.appSize, 113664u);

    // A block too short to hold the size field is not decoded.
    QVERIFY(!FirmwareInfoBlock::decode(block.left(75), &info));
    // The untouched 0xFF buffer of a failed read reads a size of 0xFFFFFFFF.
    QVERIFY(FirmwareInfoBlock::decode(QByteArray(2047, char(0xFF)), &info));
    // Decoding succeeds here because only the length is tested, so its return value says nothing
    // about whether the read worked.
    QCOMPARE(info.appSize, 0xFFFFFFFFu);
}

void TestHexFile::layoutTable()
{
    // `name` serves as both the lookup key and the failure message. A null `layout` means that the
    // name must not be recognised.
    struct Row { const char *name; const FlashLayout *layout; };
    const Row rows[] = {
        {"MainWindow1786DALI", &FlashLayouts::Group1}, {"MainWindow2164DALI", &FlashLayouts::Group1},
        {"MainWindow2175DALI", &FlashLayouts::Group1}, {"MainWindow218ADALI", &FlashLayouts::Group1},
        {"MainWindow1786RDM", &FlashLayouts::Group1},  {"MainWindow2164RDM", &FlashLayouts::Group1},
        {"MainWindow2175RDM", &FlashLayouts::Group1},  {"MainWindow218ARDM", &FlashLayouts::Group1},
        {"MainWindow1741DALI", &FlashLayouts::Group2}, {"MainWindow00A6RDM", &FlashLayouts::Group2},
        {"MainWindow1767DALI", &FlashLayouts::Group3}, {"MainWindow178DDALI", &FlashLayouts::Group3},
        {"MainWindow00AARDM", &FlashLayouts::Group3},  {"MainWindow178DRDM", &FlashLayouts::Group3},
        {"MainWindow1741RDM", nullptr}, {"MainWindow00A6DALI", nullptr}, {"MainWindow9999DALI", nullptr},
        {"Other", nullptr},
    };
    // Pointers are compared, so the lookup has to return the shared table entry itself, not an
    // equal copy.
    for (const Row &row : rows)
        QVERIFY2(FlashLayoutForController(QString::fromLatin1(row.name)) == row.layout, row.name);

    // Matches the inclusive span 0x4000 to 0x1FBFF: 0x1BC00 bytes.
    QCOMPARE(FlashLayouts::Group1.appAreaSize(), 113664);
    QCOMPARE(FlashLayouts::Group2.appAreaSize(), 47104);
    QCOMPARE(FlashLayouts::Group3.appAreaSize(), 53248);
    QCOMPARE(FlashLayouts::Group1.infoSize(), 1024);
    QCOMPARE(FlashLayouts::Group2.infoSize(), 2048);
    // `appLast` is inclusive, so the information block begins at the very next address, with no
    // gap or overlap.
    QCOMPARE(FlashLayouts::Group1.appLast + 1, FlashLayouts::Group1.infoFirst);
    QCOMPARE(FlashLayouts::Group3.appLast + 1, FlashLayouts::Group3.infoFirst);
    QVERIFY(FlashLayouts::Group1.version == FirmwareVersionSource::MajorMinor);
    QVERIFY(FlashLayouts::Group2.version == FirmwareVersionSource::VersionByte);
    QVERIFY(FlashLayouts::Group3.version == FirmwareVersionSource::VersionByte);
}

// Creates an application object without a GUI; the signal spies need its event loop while they
// wait.
QTEST_GUILESS_MAIN(TestHexFile)
#include "tst_hexfile.moc"
