// Source encoding: UTF-8.
// The DALI read-all chain on the wire, family by family: every memory access in order with the
// DTR2 selection sent before it, the busy dialog's texts in order, the per-channel gates, and the
// order of the end when a read fails.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_modeltables.h"
#include "DRV_pagefactory.h"
#include "DRV_progresswin.h"
#include "DaliAccessTrace.h"
#include "DRV_translation.h"
#include "DriverBench.h"
#include "SimDaliReadAll.h"


namespace {

quint64 gtinOf(const QString &variant)
{
    return ModelTables::DALIDriverDataBaseGTIN().value(variant);
}

const int kRoot = 7; // short address 3

// The chain's reads from the firmware version to the apparent power, at root r.
QStringList head(int r)
{
    const QString a = QString::number(r);
    return {a + " 0/9-10",    a + " 0/3-8",      a + " 0/11-18",    a + " 205/11-12",
            "255 7/19-22",    a + " 202/12-15",  a + " 203/12-15"};
}

// DTR2 then the access.
QStringList sel(int dtr2, const QString &access)
{
    return {QStringLiteral("DTR2 %1").arg(dtr2), access};
}

// The whole-driver flags, each after DTR2 0.
QStringList driverFlags(int r)
{
    const QString a = QString::number(r);
    QStringList l;
    for (const char *loc : {" 205/19", " 205/17", " 205/23", " 205/25", " 206/28", " 206/30", " 205/21"})
        l << sel(0, a + QLatin1String(loc));
    return l;
}

// The trace of a controller that reads channel 1 only; channelOneOnly: the classes that never
// read per channel keep DTR2 250 for the open-circuit read.
QStringList channelOneTrace(int r, bool channelOneOnly)
{
    const QString a = QString::number(r);
    QStringList l = head(r);
    l << sel(250, a + " 206/18-21");
    if (channelOneOnly)
        l << a + " 206/26";
    else
        l << sel(250, a + " 206/26");
    l << sel(0, a + " 206/24");
    l << driverFlags(r);
    return l;
}

// The trace of a controller that reads n channels; the other channels' entries are 255.
QStringList perChannelTrace(int r, int n)
{
    const QString a = QString::number(r);
    QStringList l = head(r);
    for (const char *loc : {" 206/18-21", " 206/26", " 206/24"}) {
        l << sel(250, a + QLatin1String(loc));
        for (int c = 2; c <= n; ++c)
            l << sel(249 + c, QLatin1String("255") + QLatin1String(loc));
    }
    l << driverFlags(r);
    for (int c = 2; c <= n; ++c)
        l << sel(249 + c, QStringLiteral("255 205/21"));
    return l;
}

const QString kAssign = QStringLiteral("Start assigning DALI short addresses for multiple addresses mode");

} // namespace

class TestReadAllTrace : public QObject
{
    Q_OBJECT

    DALIPageController *build(DriverBench &bench, const QString &className, const QString &family,
                              const QString &variant, bool lan = true)
    {
        bench.chooseFamily(0, family);
        const QVariantList info{lan, variant, gtinOf(variant), kRoot};
        auto *c = qobject_cast<DALIPageController *>(
            CreatePageController(className, bench.ui(), bench.link.get(), 0, info));
        if (c && !QTest::qWaitFor([c] { return !c->isChainRunning(); }, 15000))
            qWarning("start-up chain did not end");
        return c;
    }

    // Presses Read all and waits for the chain's end.
    static bool readAll(DALIPageController *c)
    {
        QTimer::singleShot(0, c, [c] { QTest::mouseClick(c->ui->P1ButtonReadAllData, Qt::LeftButton); });
        QTest::qWait(30);
        return QTest::qWaitFor([c] { return !c->isChainRunning() && !c->ReadProgress; }, 120000);
    }

    static SimDriverReadings readings(quint16 firmware)
    {
        SimDriverReadings r;
        r.firmware = firmware;
        r.id = 4242;
        return r;
    }

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    void trace_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("lan");
        const QStringList search{"255 8/4", QStringLiteral("%1 8/4").arg(kRoot)};
        const QStringList reads{"Read drive current firmware version", "Reading GTIN...", "Reading ID...",
                                "Reading input parameters...", "Reading output parameters..."};
        const QStringList searchTexts{kAssign, "Successfully"};
        QTest::newRow("2164 S00E02: four channels")
            << "MainWindow2164DALI" << "KAMRO-A46RKx" << "KAMRO-A46RKA" << 0x0002
            << search + perChannelTrace(kRoot, 4) << QStringList{"Checking DALI address"} + searchTexts + reads << true;
        QTest::newRow("2164 KAMRO-A46RKB S00E01: four channels")
            << "MainWindow2164DALI" << "KAMRO-A46RKx" << "KAMRO-A46RKB" << 0x0001
            << search + perChannelTrace(kRoot, 4) << QStringList{"Checking DALI address"} + searchTexts + reads << true;
        QTest::newRow("2164 KAMRO-A46RKA S00E01: channel 1")
            << "MainWindow2164DALI" << "KAMRO-A46RKx" << "KAMRO-A46RKA" << 0x0001
            << search + channelOneTrace(kRoot, false) << QStringList{"Checking DALI address"} + searchTexts + reads << true;
        QTest::newRow("2175 S00E01: three channels")
            << "MainWindow2175DALI" << "KAMRO-A44LCx" << "KAMRO-A44LCA" << 0x0001
            << search + perChannelTrace(kRoot, 3) << QStringList{"Checking DALI address"} + searchTexts + reads << true;
        QTest::newRow("1786 S00E01: channel 1, DTR2 250 again")
            << "MainWindow1786DALI" << "KAMRO-A43LCx" << "KAMRO-A43LCA" << 0x0001
            << search + channelOneTrace(kRoot, false) << QStringList{"Checking DALI address"} + searchTexts + reads << true;
        QTest::newRow("1741: channel 1 only")
            << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA" << 0x0203
            << search + channelOneTrace(kRoot, true) << QStringList{"Reading address mode..."} + searchTexts + reads << true;
        QTest::newRow("178D: channel 1 only")
            << "MainWindow178DDALI" << "KAMRO-A41LDx" << "KAMRO-A41LDA" << 0x0203
            << search + channelOneTrace(kRoot, true) << QStringList{"Reading address mode..."} + searchTexts + reads << true;
        QTest::newRow("1767: no search") << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA" << 0x0102
                                         << channelOneTrace(kRoot, true) << reads << true;
        // The search's own texts stay English in a Chinese window; the chain's texts follow it.
        const QStringList chineseReads{TransStatus90[false], TransReadingGTIN[false], TransReadingID[false],
                                       TransReadInputPara[false], TransReadOutputPara[false]};
        QTest::newRow("2164 S00E02 in Chinese")
            << "MainWindow2164DALI" << "KAMRO-A46RKx" << "KAMRO-A46RKA" << 0x0002
            << search + perChannelTrace(kRoot, 4) << QStringList{TransCheckDALIAddr[false]} + searchTexts + chineseReads
            << false;
    }
    // A driver in multiple-address mode at the controller's root: the search finds the root at
    // once, then every access follows in the order of the chain.
    void trace()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(int, firmware);
        QFETCH(QStringList, frames);
        QFETCH(QStringList, texts);
        QFETCH(bool, lan);
        DriverBench bench;
        SimReadAllDriver driver(gtinOf(variant), 0x1234, readings(quint16(firmware)));
        driver.setAddressMode(1);
        driver.shortAddress = (kRoot - 1) / 2;
        for (int i = 0; i < 4; ++i) {
            SimChannelReadings ch;
            ch.voltage = quint16(400 + i);
            ch.current = quint16(1000 + i);
            driver.setChannel(i, ch);
        }
        bench.tool->setDaliBus(&driver);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, className, family, variant, lan);
        QVERIFY(c);
        QCOMPARE(c->DALIDriverAddr, kRoot);
        bench.tool->clearFrames();
        BusyDialogTexts shown(c);

        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[lan]);
        QCOMPARE(DaliAccesses(bench.tool->frames()), frames);
        QCOMPARE(shown.texts, texts);
        c->EndController();
        QTest::qWait(20);
        bench.tool->setDaliBus(nullptr);
    }

    void failureOrder_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("dialogBehindBox");
        QTest::newRow("1767: dialog closed first") << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA"
                                                   << false;
        QTest::newRow("1741: box over the dialog") << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA"
                                                   << true;
    }
    // A read that goes unanswered: the "Tip" box, and whether the busy dialog is still open
    // behind it; the dialog is gone once the box is closed.
    void failureOrder()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(bool, dialogBehindBox);
        DriverBench bench;
        SimReadAllDriver driver(gtinOf(variant), 0x1234, readings(0x0102));
        driver.setAddressMode(1);
        driver.shortAddress = (kRoot - 1) / 2;
        driver.silenceAt(0, 205, 17); // the mains under-voltage flag and its resend
        bench.tool->setDaliBus(&driver);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, className, family, variant);
        QVERIFY(c);
        int dialogsOpen = -1;
        // The busy dialog is a window of its own, not a child of the main window.
        const auto openDialogs = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<WinProgress *>(w) && w->isVisible();
            return n;
        };
        bench.boxes->onShow = [&dialogsOpen, &openDialogs] { dialogsOpen = openDialogs(); };
        QVERIFY(readAll(c));
        QCOMPARE(bench.boxes->texts, QStringList{TransCommFailed[true]});
        QCOMPARE(bench.boxes->titles, QStringList{QStringLiteral("Tip")});
        QCOMPARE(dialogsOpen, dialogBehindBox ? 1 : 0);
        QCOMPARE(c->CMDType, QStringLiteral("ReadAll_Read_StatusACUVP"));
        QCOMPARE(openDialogs(), 0);
        QVERIFY(bench.ui()->P1ButtonReadAllData->isEnabled());
        bench.boxes->onShow = nullptr;
        c->EndController();
        QTest::qWait(20);
        bench.tool->setDaliBus(nullptr);
    }
};

QTEST_MAIN(TestReadAllTrace)
#include "tst_readalltrace.moc"
