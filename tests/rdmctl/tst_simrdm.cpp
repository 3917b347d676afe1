// The simulated RDM device on its own: gets and sets by parameter, channel and index, write rules,
// the answer knobs and the access record.
#include <QtTest>

#include "DRV_toolcmd.h"
#include "SimRdmDevice.h"

namespace {
QByteArray frame(std::initializer_list<int> bytes)
{
    QByteArray f;
    for (int b : bytes)
        f.append(char(b));
    ToolCmdSetChecksum(f);
    return f;
}
} // namespace

class TestSimRdm : public QObject
{
    Q_OBJECT

private slots:
    void getsAndSets()
    {
        SimRdmDevice d;
        d.setFirmwareVersion(0x0102);
        d.setWord(41, 1350, 2);
        d.setByte(23, 7, 0, 3);
        QCOMPARE(d.answer(CMDRDMReadFWVersion), QByteArray::fromHex("010201"));
        QCOMPARE(d.answer(frame({0xFA, 7, 0x15, 41, 0x12, 0, 0})), QByteArray::fromHex("010546"));
        QCOMPARE(d.answer(frame({0xFA, 7, 0x15, 41, 0x11, 0, 0})), QByteArray::fromHex("00"));  // channel 1 unset
        QCOMPARE(d.answer(frame({0xFA, 7, 0x15, 23, 0x10, 3, 0})), QByteArray::fromHex("0107"));
        // A set stores the data bytes for the channel; a get reads them back.
        QCOMPARE(d.answer(frame({0xFA, 8, 0x15, 41, 0x03, 0x04, 0xB0, 0})), QByteArray::fromHex("01"));
        QCOMPARE(d.value(41, 3), QByteArray::fromHex("04B0"));
        QCOMPARE(d.getCount(41), 2);
        QCOMPARE(d.setCount(41), 1);
        const auto last = d.accesses().last();
        QCOMPARE(last.channel, 3);
        QVERIFY(!last.get);
    }

    void writeRuleAndKnobs()
    {
        SimRdmDevice d;
        d.setWriteRule(40, [](SimRdmDevice &dev, int, const QByteArray &data) {
            dev.setValueLocked(40, QByteArray(1, char(data.at(0) | 1)));  // channel 1 always on
        });
        d.answer(frame({0xFA, 7, 0x15, 40, 0x00, 0x06, 0}));
        QCOMPARE(d.answer(CMDRDMReadChannelMask), QByteArray::fromHex("0107"));

        d.setReply(40, SimRdmDevice::Reply::Silent);
        QCOMPARE(d.answer(CMDRDMReadChannelMask), QByteArray());
        d.setReply(40, SimRdmDevice::Reply::Short);
        QCOMPARE(d.answer(CMDRDMReadChannelMask), QByteArray::fromHex("01"));
        d.setAllReplies(SimRdmDevice::Reply::Negative);
        d.setFirmwareVersion(2);
        QCOMPARE(d.answer(CMDRDMReadFWVersion), QByteArray::fromHex("00"));
        QCOMPARE(d.answer(CMDRDMReadChannelMask), QByteArray::fromHex("01"));  // its own knob wins
        d.clearReplies();
        QCOMPARE(d.answer(CMDRDMReadFWVersion), QByteArray::fromHex("010200"));
    }

    // Through the tool: class-21 frames reach the device, other tool frames do not.
    void onTheTool()
    {
        SimTool tool;
        SimRdmDevice d;
        d.install(tool);
        d.setFirmwareVersion(3);
        QCOMPARE(tool.answerFor(CMDRDMReadFWVersion), QByteArray::fromHex("010300"));
        QCOMPARE(tool.answerFor(CMDCheckMCUMode), tool.unhandledToolAnswer);
        QCOMPARE(d.accesses().size(), 1);
    }
};

QTEST_MAIN(TestSimRdm)
#include "tst_simrdm.moc"
