// Command table: stored rows and frames as senders patch them.
#include "DRV_toolcmd.h"

#include <QtTest>

#include <functional>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

class TstToolCmd : public QObject {
    Q_OBJECT
private slots:
    void storedToolRowsAreWellFormed();
    void daliRowsAreThreeBytes();
    void patchedFrames();
    void checksumOfShortFrames();
};

// Checks the rows that start with FA. Their second byte is the length of the whole frame, checksum
// included, and the last byte is the sum of the others modulo 256. In FA 04 01 FF the length is 4
// and 250 + 4 + 1 = 255.
void TstToolCmd::storedToolRowsAreWellFormed()
{
    int n = 0;
    const ToolCmdRow *rows = ToolCmdAllRows(&n);
    // Without a lower bound, an empty table would pass, as the loop would check nothing.
    QVERIFY(n > 90);
    for (int i = 0; i < n; ++i) {
        const QByteArray &r = *rows[i].row;
        if (quint8(r.at(0)) != 0xFA)
            continue;
        QVERIFY2(quint8(r.at(1)) == r.size(), rows[i].name);
        // The checksum is set on a copy, so the stored row stays as it is and can be compared with
        // the result.
        QByteArray copy = r;
        ToolCmdSetChecksum(copy);
        QVERIFY2(copy == r, rows[i].name);
    }
}

// Checks the rows that do not start with FA: two bytes to send and a mode from 1 to 3, with no
// length or checksum.
void TstToolCmd::daliRowsAreThreeBytes()
{
    int n = 0;
    const ToolCmdRow *rows = ToolCmdAllRows(&n);
    for (int i = 0; i < n; ++i) {
        const QByteArray &r = *rows[i].row;
        if (quint8(r.at(0)) == 0xFA)
            continue;
        // The size comes first: a failed check leaves the function, so at(2) is not reached on a
        // shorter row.
        QVERIFY2(r.size() == 3, rows[i].name);
        QVERIFY2(r.at(2) >= 1 && r.at(2) <= 3, rows[i].name);
    }
    QCOMPARE(CMDCheckTool, hex("FF 90 01"));
    QCOMPARE(CMDDALIQueryShortAddr, hex("BB 00 03"));
    QCOMPARE(CMDCheckMCUMode, hex("FA 04 01 FF"));
    // Two names for the same command, which must hold equal bytes.
    QCOMPARE(CMDRDMReadProductIndex, CMDReadRDMProductIndex);
}

void TstToolCmd::patchedFrames()
{
    struct Case {
        const char *what;
        QByteArray *row;
        std::function<void(QByteArray &)> patch;
        // False for the three-byte rows, where a checksum would overwrite the mode in the last
        // byte.
        bool checksum;
        const char *expected;
    };
    // Patches write single bytes, high byte first for longer values. A negative value goes out as
    // its two's complement: -2 + 256 = 254, or FE. Short address 5 becomes 2 * 5 + 1 = 11, or 0B.
    const Case cases[] = {
        {"output current of channel 2", &CMDRDMReadOutputCurrent, [](QByteArray &r) { r[4] = char(0x12); }, true,
         "FA 07 15 29 12 00 51"},
        {"channel 0 to 1200 mA", &CMDRDMSetOutputCurrent,
         [](QByteArray &r) {
             r[4] = 0;
             // 1200 = 4 * 256 + 176, so the bytes are 04 B0.
             r[5] = char(1200 >> 8);
             r[6] = char(1200 % 256);
         },
         true, "FA 08 15 29 00 04 B0 F4"},
        {"DMX start address of channel 1 to 300", &CMDRDMWriteDMXAddr,
         [](QByteArray &r) {
             r[4] = 1;
             // 300 = 1 * 256 + 44, so the bytes are 01 2C.
             r[5] = char(300 >> 8);
             r[6] = char(300 % 256);
         },
         true, "FA 08 15 01 01 01 2C 46"},
        {"tool baud rate 19200", &CMDSetBaudRate,
         [](QByteArray &r) {
             const quint32 v = 19200;
             // The shift runs 24, 16, 8, 0. 19200 is 0x4B00, which gives 00 00 4B 00.
             for (int i = 0; i < 4; ++i)
                 r[4 + i] = char((v >> (24 - 8 * i)) & 0xFF);
         },
         true, "FA 09 FD 03 00 00 4B 00 4E"},
        {"tool baud rate 4800", &CMDSetBaudRate,
         [](QByteArray &r) {
             const quint32 v = 4800;
             for (int i = 0; i < 4; ++i)
                 r[4 + i] = char((v >> (24 - 8 * i)) & 0xFF);
         },
         true, "FA 09 FD 03 00 00 12 C0 D5"},
        {"midnight shift -2", &CMDRDMWriteSTDMidnightShift, [](QByteArray &r) { r[5] = char(-2 + 256); }, true,
         "FA 07 15 1E 00 FE 32"},
        {"tool dimming to 128", &CMDRDMToolDimming, [](QByteArray &r) { r[3] = char(128); }, true,
         "FA 07 0A 80 00 08 93"},
        {"constant lumen output on", &CMDRDMWriteCLOState, [](QByteArray &r) { r[5] = 1; }, true,
         "FA 07 15 16 00 01 2D"},
        {"constant lumen output off", &CMDRDMWriteCLOState, [](QByteArray &r) { r[5] = 0; }, true,
         "FA 07 15 16 00 00 2C"},
        {"READ MEMORY LOCATION to short address 5", &CMDDALIReadMemLocation,
         [](QByteArray &r) { r[0] = char(2 * 5 + 1); }, false, "0B C5 03"},
        {"READ MEMORY LOCATION to the whole bus", &CMDDALIReadMemLocation, [](QByteArray &r) { r[0] = char(255); },
         false, "FF C5 03"},
    };
    for (const Case &c : cases) {
        // The rows are globals patched in place, and the baud rate row is used by two cases, so
        // each case has to start from the stored bytes.
        const QByteArray saved = *c.row;
        c.patch(*c.row);
        if (c.checksum)
            ToolCmdSetChecksum(*c.row);
        // The result is copied and the row restored before the check, because a failing QVERIFY2
        // returns at once and would leave the patched row behind for later tests.
        const QByteArray got = *c.row;
        *c.row = saved;
        QVERIFY2(got == hex(c.expected), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what),
                                                                           QString::fromLatin1(got.toHex(' ')))));
    }
}

void TstToolCmd::checksumOfShortFrames()
{
    QByteArray empty;
    ToolCmdSetChecksum(empty); // must not touch anything
    QVERIFY(empty.isEmpty());
    QByteArray big = hex("FF FF FF 00");
    ToolCmdSetChecksum(big);
    // The sum 765 does not fit in a byte: 765 - 2 * 256 = 253. The old last byte is not part of
    // the sum.
    QCOMPARE(quint8(big.at(3)), quint8((3 * 255) % 256));
}

QTEST_GUILESS_MAIN(TstToolCmd)
#include "tst_toolcmd.moc"
