// Bootloader frames built at run time: erase by MCU type, block headers, information writes.
#include "DRV_bl.h"
#include "DRV_hexfile.h"

#include <QtTest>

namespace {
// fromHex skips characters that are not hex digits, so a mistyped literal shows up as a different
// frame, not as an error.
QByteArray hex(const char *s) { return QByteArray::fromHex(s); }
}

// Qt Test runs each private slot as a test and calls the slot of the same name plus _data first to
// fill its table, so the two names must stay paired.
class TestBLFrames : public QObject {
    Q_OBJECT
private slots:
    void eraseByMcuType();
    void blockHeaders_data();
    void blockHeaders();
    void blockSplit_data();
    void blockSplit();
    void infoWrites();
    void baudRatePatch();
};

void TestBLFrames::eraseByMcuType()
{
    // The second byte is the frame's total length and the last is the sum of all bytes before it,
    // modulo 256: FA + 04 + 02 = 0x100, hence 00.
    QCOMPARE(BLFrame::eraseFrame(0), hex("FA040200"));
    QCOMPARE(BLFrame::eraseFrame(1), hex("FA0401FF"));
    QCOMPARE(BLFrame::eraseFrame(2), hex("FA040604"));
    QCOMPARE(BLFrame::eraseFrame(3), hex("FA0506050A"));
    // A type outside 0 to 3 yields an empty array, as does a header for a non-empty block.
    QVERIFY(BLFrame::eraseFrame(4).isEmpty());
    QVERIFY(BLFrame::eraseFrame(-1).isEmpty());
    QVERIFY(BLFrame::blockHeader(4, QByteArray(1, 0)).isEmpty());
}

void TestBLFrames::blockHeaders_data()
{
    QTest::addColumn<int>("mcu");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("header");

    // 416 bytes summing to 0x4D2E: 0x4D2E = 19758 = 77 * 255 + 123 (77 bytes 0xFF, one 0x7B).
    QByteArray b416(416, 0);
    b416.replace(0, 77, QByteArray(77, char(0xFF)));
    b416[77] = char(0x7B);
    // Length 01A0 and sum 4D2E go high byte first. Adding the bytes as signed chars would give 123
    // - 77 = 46 (002E), so this row catches that slip.
    QTest::newRow("last block of 416 bytes") << 3 << b416 << hex("FA09030501A04D2E27");
    // 512 * 255 = 130560 = 0x1FE00, of which the two-byte field keeps FE00.
    QTest::newRow("512 bytes of 0xFF, sum taken mod 65536")
        << 3 << QByteArray(512, char(0xFF)) << hex("FA0903050200FE000B");
    QTest::newRow("one byte 0x12") << 3 << QByteArray(1, char(0x12)) << hex("FA090305000100121E");
    QTest::newRow("MCU type 0 header byte") << 0 << QByteArray(1, char(0x12)) << hex("FA0903000001001219");
}

void TestBLFrames::blockHeaders()
{
    QFETCH(int, mcu);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, header);
    QCOMPARE(BLFrame::blockHeader(mcu, block).toHex(' '), header.toHex(' '));
}

void TestBLFrames::blockSplit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("blocks");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("512") << 512 << 1;
    // Exact multiples of 512 must not gain an empty trailing block, while one byte more starts a
    // new one.
    QTest::newRow("1024") << 1024 << 2;
    QTest::newRow("1025") << 1025 << 3;
    QTest::newRow("full first-group area") << 113664 << 222;
    QTest::newRow("empty") << 0 << 0;
}

void TestBLFrames::blockSplit()
{
    QFETCH(int, length);
    QFETCH(int, blocks);
    QCOMPARE(BLFrame::blockCount(length), blocks);
}

void TestBLFrames::infoWrites()
{
    QCOMPARE(BLFrame::writeInfoSize(113664).toHex(' '), hex("FA0905050001BC00CA").toHex(' '));
    QCOMPARE(BLFrame::writeInfoVersion(5), hex("FA060525052F"));
    QCOMPARE(BLFrame::writeInfoVersion(0), hex("FA060525002A"));
    QCOMPARE(BLFrame::writeInfoFlag(), hex("FA0605450A54"));

    // From an information block: little-endian fields, sent most significant byte first.
    QByteArray block(1024, char(0xFF));
    // Version is the byte at 32, checksum the four at 40, size the four at 72.
    block[32] = char(5);
    block.replace(40, 4, hex("78563412"));
    block.replace(72, 4, hex("00BC0100"));
    QCOMPARE(BLFrame::writeInfoSizeFrom(block), BLFrame::writeInfoSize(0x0001BC00));
    QCOMPARE(BLFrame::writeInfoChecksumFrom(block), hex("FA0905151234567831"));
    QCOMPARE(BLFrame::writeInfoChecksumFrom(block), BLFrame::writeInfoChecksum(0x12345678));
    QCOMPARE(BLFrame::writeInfoVersionFrom(block), hex("FA060525052F"));
    // 40 bytes end before the size field at 72, so no frame is built.
    QVERIFY(BLFrame::writeInfoSizeFrom(block.left(40)).isEmpty());
}

void TestBLFrames::baudRatePatch()
{
    QByteArray row = hex("FA09FD03000009606C");
    QVERIFY(BLFrame::patchSetBaudRate(row, 4800));
    // The rate is patched in place, high byte first (4800 = 0x12C0), and the last byte is
    // recomputed: 0x2D5 leaves D5.
    QCOMPARE(row, hex("FA09FD03000012C0D5"));
    QVERIFY(BLFrame::patchSetBaudRate(row, 19200));
    QCOMPARE(row, hex("FA09FD0300004B004E"));
    QVERIFY(BLFrame::patchSetBaudRate(row, 2400));
    QCOMPARE(row, hex("FA09FD03000009606C"));
    // A frame that carries no rate returns false and stays unchanged.
    QByteArray other = hex("FA05FD02FE");
    QVERIFY(!BLFrame::patchSetBaudRate(other, 4800));
    QCOMPARE(other, hex("FA05FD02FE"));
}

QTEST_GUILESS_MAIN(TestBLFrames)
#include "tst_blframes.moc"
