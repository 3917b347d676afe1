// Self-checks of the DALI gear simulator, so that link tests stand on gear behaviour that holds.
#include "SimDali.h"

#include <QtTest>

class TstSimDali : public QObject {
    Q_OBJECT
private slots:
    void memoryWriteNeedsEnableTwiceAndUnlock();
    void readIncrementsDtr0();
    void addressingAndSearch();
    void networkAnswers();
    void deviceType6AcrossThePair();
};

namespace {
void send(SimDaliBus &b, quint8 b0, quint8 b1, int mode = 1)
{
    b.forward(b0, b1, mode);
}
} // namespace

void TstSimDali::memoryWriteNeedsEnableTwiceAndUnlock()
{
    SimDaliGear g;
    g.addBank(3, 10);
    send(g, 0xC3, 3);
    send(g, 0xA3, 4);
    QCOMPARE(g.forward(0xC7, 9, 3).kind, DaliReply::None); // not write-enabled
    send(g, 0xFF, 0x81, 2); // one copy only
    send(g, 0xA3, 4);
    QCOMPARE(g.forward(0xC7, 9, 3).kind, DaliReply::None);
    send(g, 0xFF, 0x81, 2);
    send(g, 0xFF, 0x81, 1);
    QVERIFY(g.writeEnabled);
    send(g, 0xA3, 4);
    QCOMPARE(g.forward(0xC7, 9, 3).kind, DaliReply::None); // enabled, but the bank is locked
    send(g, 0xA3, 2);
    QCOMPARE(g.forward(0xC7, 0x55, 3), DaliReply::byte(0x55));
    QCOMPARE(g.forward(0xC7, 7, 3), DaliReply::byte(7)); // DTR0 went on to 3
    QCOMPARE(*g.memory(3, 3), quint8(7));
    send(g, 0xFF, 0x90, 3); // any other command ends write-enable
    QVERIFY(!g.writeEnabled);
    // Bank 0 is read-only.
    send(g, 0xC3, 0);
    send(g, 0xA3, 3);
    send(g, 0xFF, 0x81, 2);
    send(g, 0xFF, 0x81, 1);
    QCOMPARE(g.forward(0xC7, 1, 3).kind, DaliReply::None);
}

void TstSimDali::readIncrementsDtr0()
{
    SimDaliGear g;
    g.addBank(0, 8, QByteArray::fromHex("112233445566"));
    send(g, 0xC3, 0);
    send(g, 0xA3, 3);
    QCOMPARE(g.forward(0xFF, 0xC5, 3), DaliReply::byte(0x11));
    QCOMPARE(g.forward(0xFF, 0xC5, 3), DaliReply::byte(0x22));
    QCOMPARE(g.dtr0, quint8(5));
    send(g, 0xA3, 9);
    QCOMPARE(g.forward(0xFF, 0xC5, 3).kind, DaliReply::None); // beyond the bank
    send(g, 0xC3, 77);
    QCOMPARE(g.forward(0xFF, 0xC5, 3).kind, DaliReply::None); // no such bank
}

void TstSimDali::addressingAndSearch()
{
    SimDaliGear g;
    g.plannedRandom = {0x123456};
    QCOMPARE(g.forward(0x05, 0x91, 3).kind, DaliReply::None); // no short address 2 yet
    send(g, 0xA5, 0, 2);
    send(g, 0xA5, 0, 1);
    QVERIFY(g.initialised);
    send(g, 0xA7, 0, 2);
    send(g, 0xA7, 0, 1);
    QCOMPARE(g.randomAddress, quint32(0x123456));
    auto search = [&](quint32 a) {
        send(g, 0xB1, quint8(a >> 16));
        send(g, 0xB3, quint8(a >> 8));
        send(g, 0xB5, quint8(a));
    };
    search(0x123455);
    QCOMPARE(g.forward(0xA9, 0, 3).kind, DaliReply::None);
    search(0x123456);
    QCOMPARE(g.forward(0xA9, 0, 3), DaliReply::byte(0xFF));
    QCOMPARE(g.forward(0xBB, 0, 3), DaliReply::byte(0xFF)); // no short address
    send(g, 0xB7, 2 * 2 + 1);
    QCOMPARE(g.forward(0xBB, 0, 3), DaliReply::byte(5));
    send(g, 0xAB, 0);
    QCOMPARE(g.forward(0xA9, 0, 3).kind, DaliReply::None); // withdrawn
    send(g, 0xA1, 0);
    QVERIFY(!g.initialised);
    QCOMPARE(g.forward(0x05, 0x91, 3), DaliReply::byte(0xFF));
    QCOMPARE(g.forward(0x07, 0x91, 3).kind, DaliReply::None);
}

void TstSimDali::networkAnswers()
{
    SimDaliNetwork net(2);
    net.gear(0)->shortAddress = 0;
    net.gear(1)->shortAddress = 1;
    net.gear(0)->powerOnLevel = 10;
    net.gear(1)->powerOnLevel = 20;
    QCOMPARE(net.forward(0xFF, 0x91, 3), DaliReply::byte(0xFF)); // same answer from both
    QCOMPARE(net.forward(0xFF, 0xA3, 3), DaliReply::collision());
    QCOMPARE(net.forward(0x03, 0xA3, 3), DaliReply::byte(20));
    QCOMPARE(net.forward(0x05, 0xA3, 3).kind, DaliReply::None);
    // SET POWER ON LEVEL by broadcast, sent twice with DTR0 first.
    net.forward(0xA3, 99, 1);
    net.forward(0xFF, 0x2D, 2);
    net.forward(0xFF, 0x2D, 1);
    QCOMPARE(net.forward(0xFF, 0xA3, 3), DaliReply::byte(99));
    // A frame between the two copies breaks the pair.
    net.forward(0xA3, 50, 1);
    net.forward(0xFF, 0x2D, 2);
    net.forward(0xFF, 0x90, 3);
    net.forward(0xFF, 0x2D, 1);
    QCOMPARE(net.forward(0xFF, 0xA3, 3), DaliReply::byte(99));
}

void TstSimDali::deviceType6AcrossThePair()
{
    SimDaliGear g;
    send(g, 0xA3, 1);
    send(g, 0xFF, 0xE3, 2); // without ENABLE DEVICE TYPE 6: ignored
    send(g, 0xFF, 0xE3, 1);
    QCOMPARE(g.dimmingCurve, quint8(0));
    send(g, 0xC1, 6);
    send(g, 0xFF, 0xE3, 2);
    send(g, 0xFF, 0xE3, 1);
    QCOMPARE(g.dimmingCurve, quint8(1));
    QCOMPARE(g.forward(0xFF, 0xEE, 3).kind, DaliReply::None);
    send(g, 0xC1, 6);
    QCOMPARE(g.forward(0xFF, 0xEE, 3), DaliReply::byte(1));
}

QTEST_GUILESS_MAIN(TstSimDali)
#include "tst_simdali.moc"
