// Source encoding: UTF-8.
// Loading a configuration file of an older program through the toolbar's Load on the DALI
// controllers that still read the older keys: 1741, 178D and 1767.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_modeltables.h"
#include "DRV_pagefactory.h"
#include "DRV_translation.h"
#include "DriverBench.h"
#include "configfile/DRV_configfile.h"

#include <QAction>
#include <QRadioButton>
#include <QSpinBox>

// Checks which settings a DALI page controller takes from an older configuration file and what it
// falls back to for the rest. Each data row names a controller class, the file's bytes and the
// expected widget values. The test builds that controller directly, presets the widgets to other
// values, feeds the file in through Load and compares. The chooser is state shared by the whole
// process, so it is reset after each row.
class TestConfigKeys : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, even one that failed early. The installed chooser refers to a local
    // path of the finished test, so it must not stay in place.
    void cleanup() { ConfigDialogs::setChooser({}); }

    void olderKeys_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");            // -1: the class has no address mode
        // One entry per channel, starting at CH1; its length also sets how many boxes are preset
        // and compared.
        QTest::addColumn<QVector<int>>("currents");
        QTest::addColumn<bool>("ntc10k");
        // Before each load: address mode 1, every current 1000 mA, NTC 33K, OTP 100 and 100 °C.
        // A channel key the file lacks loads 850 mA.
        QTest::newRow("1741: value to the chosen channel, NTCType 0")
            << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA"
            << QByteArray("[General]\nCurrentProgrammingChannel=3\nCurrentProgrammingValue=1400\nNTCType=0\n")
            << 0 << QVector<int>{850, 850, 1400} << false;
        QTest::newRow("1741: channel 4 is not taken, the value goes to all")
            << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA"
            << QByteArray("[General]\nCurrentProgrammingChannel=4\nCurrentProgrammingValue=1400\nNTCType=3\n")
            << 0 << QVector<int>{1400, 1400, 1400} << true;
        // The file's mode 1 sits under [OPMode], so the list goes from the preset 1 to 0, and 1500
        // reaches no channel.
        QTest::newRow("1741: the keys of 1786 only are not read")
            << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA"
            << QByteArray("[OPMode]\nAddressMode=1\n[CurrentProgram]\nChannel=2\nCurrent=1500\n")
            << 0 << QVector<int>{850, 850, 850} << true;
        QTest::newRow("178D: channel 2")
            << "MainWindow178DDALI" << "KAMRO-A41LDx" << "KAMRO-A41LDA"
            << QByteArray("[General]\nAddressMode=1\nCurrentProgrammingChannel=2\nCurrentProgrammingValue=1600\n"
                          "NTCType=0\n")
            << 1 << QVector<int>{850, 1600} << false;
        QTest::newRow("178D: channel 3 is not taken, the value goes to both")
            << "MainWindow178DDALI" << "KAMRO-A41LDx" << "KAMRO-A41LDA"
            << QByteArray("[General]\nCurrentProgrammingChannel=3\nCurrentProgrammingValue=1600\n")
            << 0 << QVector<int>{1600, 1600} << true;
        // 2001 is dropped, not clamped: CH1 gets 850 for its missing key, while CH2 takes 900 from
        // Channel02. NTCType=x ends at 10K.
        QTest::newRow("178D: a value above 2000 is skipped")
            << "MainWindow178DDALI" << "KAMRO-A41LDx" << "KAMRO-A41LDA"
            << QByteArray("[General]\nCurrentProgrammingValue=2001\nNTCType=x\n[CurrentProgram]\nChannel02=900\n")
            << 0 << QVector<int>{850, 900} << true;
        // NTCType=0 selects 33K in the 1741 and 178D rows, but here the result is 10K.
        QTest::newRow("1767: the value to CH1 whatever the channel; no NTCType")
            << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA"
            << QByteArray("[General]\nAddressMode=0\nCurrentProgrammingChannel=2\nCurrentProgrammingValue=1300\n"
                          "NTCType=0\n")
            << -1 << QVector<int>{1300} << true;
        QTest::newRow("1767: a value that is no number is skipped")
            << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA"
            << QByteArray("[General]\nCurrentProgrammingValue=13a\n[CurrentProgram]\nChannel01=1100\n")
            << -1 << QVector<int>{1100} << true;
    }
    void olderKeys()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QVector<int>, currents);
        QFETCH(bool, ntc10k);
        DriverBench bench;
        QVERIFY(bench.start());
        bench.chooseFamily(0, family);
        const quint64 gtin = ModelTables::DALIDriverDataBaseGTIN().value(variant);
        // Built without pressing Connect, so the row alone decides the class. QPointer does not
        // own the controller.
        QPointer<DriverPageController> c = CreatePageController(className, bench.ui(), bench.link.get(),
                                                                DriverPageController::ModeBroadcast,
                                                                QVariantList{true, variant, gtin, 9});
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        // Three boxes at most: a row with a fourth current would index past this array.
        QSpinBox *const boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current};
        if (mode >= 0)
            ui->P1ComBoxAddrMode->setCurrentIndex(1);
        // For rows with mode -1, the load must leave this index as it was.
        const int modeBefore = ui->P1ComBoxAddrMode->currentIndex();
        for (int n = 0; n < currents.size(); ++n)
            boxes[n]->setValue(1000);
        // Starts on 33K so that an expected 10K can only come from the load.
        ui->P1RButtonNTCType33K->setChecked(true);
        ui->P1SpinBoxOTPStartPoint->setValue(100);
        ui->P1SpinBoxOTPEndPoint->setValue(100);

        QTemporaryDir folder;
        const QString path = folder.filePath("older.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing flushes the buffered bytes, so Load finds the whole file on disk.
        f.close();
        ConfigDialogs::setChooser([&path](bool) { return path; });
        ui->actionLoad->trigger();
        QTest::qWait(30);

        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), mode >= 0 ? mode : modeBefore);
        for (int n = 0; n < currents.size(); ++n)
            QCOMPARE(boxes[n]->value(), currents[n]);
        // The Current programming page takes the loaded currents as a user's change would.
        QCOMPARE(ui->P3SpinBoxProgramCurrentValueCH01->value(), currents[0]);
        QCOMPARE(ui->P1RButtonNTCType10K->isChecked(), ntc10k);
        // No row's file holds an OTP key, so the load itself must replace the preset 100 and 100
        // with 110 and 120.
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), 110);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->value(), 120);
        // A skipped value such as 2001 or 13a must not make the whole load count as failed.
        QVERIFY(!bench.boxes->texts.contains(TransConfigReadFailed[true] + QDir::toNativeSeparators(path)));
        // Ended by hand while the bench and its widgets still exist; the wait then lets pending
        // events run before they go.
        c->EndController();
        QTest::qWait(20);
    }
};

QTEST_MAIN(TestConfigKeys)
#include "tst_configkeys.moc"
