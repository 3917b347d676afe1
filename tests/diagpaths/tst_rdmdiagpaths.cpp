// Source encoding: UTF-8.
// The diagnostics and RDM configuration pages of the RDM controllers through their widgets: the
// family gates of the power-metering read, and what broadcast mode leaves usable on the pages.
#include <QtTest>

#include "DRV_rdmcontroller.h"
#include "DRV_translation.h"
#include "RdmBench.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QStringList params(const SimRdmDevice &dev)
{
    QStringList list;
    for (const SimRdmDevice::Access &a : dev.accesses())
        list << QString::number(a.param);
    return list;
}

QByteArray word(int v)
{
    return QByteArray(1, char(v >> 8)) + char(v & 0xFF);
}

} // namespace

class TestRdmDiagPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.2); }

    void powerMeteringGates_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("hidden"); // the read hides the labels of channels 2 and up
        QTest::newRow("2175, word 0") << "KAMRO-A44LCx" << 0x2175 << 3 << true;
        QTest::newRow("2175 SIVEN-B51Tx, word 0") << "SIVEN-B51Tx" << 0x2183 << 3 << false;
        QTest::newRow("218A, word 0") << "KAMRO-A45LCx" << 0x218A << 2 << false;
    }
    // Connected at a level that shows every channel, then the Read button with a firmware word of
    // 0: the word decides the labels; every output channel of the family is read all the same.
    void powerMeteringGates()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(int, channels);
        QFETCH(bool, hidden);
        RdmBench bench;
        bench.device.setFirmwareVersion(2);
        QVERIFY(bench.start());
        QVERIFY(bench.connectRDM(family, productIndex));
        QVERIFY(bench.settled());
        Ui_MainWindow *ui = bench.ui();
        ui->ItemFunctions->setCurrentRow(8);
        QVERIFY(!ui->P11LabelOutputVoltage_2->isHidden());
        bench.device.setFirmwareVersion(0);
        bench.device.setValue(46, word(230) + word(250));
        bench.device.setValue(48, QByteArray::fromHex("00000154"));
        bench.device.setValue(49, QByteArray::fromHex("00000000"));
        for (int ch = 0; ch < 4; ++ch)
            bench.device.setValue(69, word(540 + ch) + word(700 + ch), ch);
        bench.device.clearAccesses();
        QTest::mouseClick(ui->P11ButtonRDMFeatureRead, Qt::LeftButton);
        QVERIFY(bench.settled());
        QCOMPARE(ui->labelStatus->text(), TransReadSuccessfully[true]);
        QStringList expected{"39", "46", "48", "49"};
        for (int ch = 0; ch < channels; ++ch)
            expected << "69";
        QCOMPARE(params(bench.device), expected);
        QCOMPARE(bench.device.accesses().last().channel, channels - 1);
        QCOMPARE(ui->P11LabelOutputVoltage_2->isHidden(), hidden);
        QCOMPARE(ui->label_280->isHidden(), hidden);
        QCOMPARE(ui->P11LabelOutputVoltage_2->text(), QStringLiteral("54.1"));
        QVERIFY(ui->P11ButtonRDMFeatureRead->isEnabled());
    }

    void broadcastPages_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pick");           // version dialog entry, where the family asks
        QTest::addColumn<QStringList>("enabled"); // Read and Write buttons of pages 4 and 10 left usable
        const QStringList writes{"P5ButtonWriteRDMAddr", "P5ButtonWriteDMXDLevel"};
        QTest::newRow("1786, first entry") << "KAMRO-A43LCx" << 0 << writes;
        QTest::newRow("1786, later entry") << "KAMRO-A43LCx" << 1 << writes + QStringList{"P5ButtonWriteStandby"};
        QTest::newRow("SIVEN-B50Tx") << "SIVEN-B50Tx" << 0 << writes + QStringList{"P5ButtonWriteStandby"};
        QTest::newRow("2164, first entry") << "KAMRO-A46RKx" << 0 << writes;
        QTest::newRow("2175, first entry") << "KAMRO-A44LCx" << 0 << writes;
        QTest::newRow("2175, later entry") << "KAMRO-A44LCx" << 1 << writes + QStringList{"P5ButtonWriteStandby"};
        QTest::newRow("SIVEN-B51Tx") << "SIVEN-B51Tx" << 0 << writes + QStringList{"P5ButtonWriteStandby"};
        QTest::newRow("218A") << "KAMRO-A45LCx" << 0 << writes + QStringList{"P5ButtonWriteStandby"};
        QTest::newRow("00A6") << "KAMRO-A40LRx" << 0 << writes + QStringList{"P11ButtonRDMFeatureRead"};
        QTest::newRow("00AA") << "KAMRO-A42LRx" << 0 << writes;
        QTest::newRow("178D") << "KAMRO-A41LRx" << 0 << writes;
    }
    // Broadcast: which buttons of the RDM configuration and diagnostics pages stay usable. The
    // standby group of 00A6, 00AA and 178D is hidden, the protection group of those three too;
    // the power-metering Read of 178D is left out here.
    void broadcastPages()
    {
        QFETCH(QString, family);
        QFETCH(int, pick);
        QFETCH(QStringList, enabled);
        RdmBench bench;
        QVERIFY(bench.start());
        VersionDialogCloser closer(pick, VersionDialogCloser::Way::Confirm);
        QVERIFY(bench.connectRDM(family, -1, true));
        QVERIFY(bench.settled());
        Ui_MainWindow *ui = bench.ui();
        const bool hiddenGroups = family == QLatin1String("KAMRO-A40LRx") || family == QLatin1String("KAMRO-A42LRx")
                                  || family == QLatin1String("KAMRO-A41LRx");
        QStringList buttons{"P5ButtonWriteRDMAddr", "P5ButtonReadRDMAddr", "P5ButtonWriteDMXDLevel",
                            "P5ButtonReadDMXDLevel", "P11ButtonReadOPHours"};
        if (family != QLatin1String("KAMRO-A41LRx"))
            buttons << "P11ButtonRDMFeatureRead";
        if (!hiddenGroups)
            buttons << "P5ButtonWriteStandby" << "P5ButtonReadStandby" << "P11ButtonReadProtecionStatus";
        for (const QString &name : buttons) {
            auto *b = bench.win->findChild<QPushButton *>(name);
            QVERIFY2(b, qPrintable(name));
            QVERIFY2(b->isEnabled() == enabled.contains(name), qPrintable(name));
        }
        QCOMPARE(ui->P12GroupBoxDriverFeature_2->isHidden(), hiddenGroups);
        QCOMPARE(ui->P11GroupBoxProrectionStatus->isHidden(), hiddenGroups);
        QCOMPARE(bench.device.accesses().size(), 0);
    }
};

QTEST_MAIN(TestRdmDiagPaths)
#include "tst_rdmdiagpaths.moc"
