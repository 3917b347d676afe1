// Source encoding: UTF-8.
// The constant lumen output and smart timer dimming pages model by model, through their widgets:
// the set-up of each controller class, the counters of the "Clear" and one-channel families, the
// failures inside the schedule chains, and the RDM schedule read in a duration mode.
#include <QtTest>

#include "DRV_translation.h"
#include "LumenTimerBench.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kFailed = QStringLiteral("Communication failed");

// The RDM counter frames (parameter 25) the tool received, in hexadecimal.
QStringList counterFrames(const QList<QByteArray> &frames)
{
    QStringList list;
    for (const QByteArray &f : frames) {
        if (f.size() >= 7 && quint8(f[0]) == 0xFA && quint8(f[2]) == 0x15 && quint8(f[3]) == 25)
            list << QString::fromLatin1(f.toHex(' ').toUpper());
    }
    return list;
}

QString counterSet(int channel, quint32 seconds)
{
    QByteArray f = QByteArray::fromHex("FA0A1519");
    f.append(char(channel));
    for (int shift = 24; shift >= 0; shift -= 8)
        f.append(char(seconds >> shift));
    int sum = 0;
    for (char c : qAsConst(f))
        sum += quint8(c);
    f.append(char(sum));
    return QString::fromLatin1(f.toHex(' ').toUpper());
}

QStringList items(const QComboBox *box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

} // namespace

class TestCloStdModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    void cloSetUp_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<int>("lowest");     // lower bound of the level boxes on a fresh form
        QTest::addColumn<bool>("clearOnly"); // the counter is cleared, never typed
        const QStringList three{"All", "CH01", "CH02", "CH03"};
        const QStringList two{"All", "CH01", "CH02"};
        const QStringList four{"All", "CH01", "CH02", "CH03", "CH04"};
        QTest::newRow("1741 DALI") << "MainWindow1741DALI" << three << 50 << false;
        QTest::newRow("1767 DALI") << "MainWindow1767DALI" << QStringList{"CH01"} << 50 << false;
        QTest::newRow("1786 DALI") << "MainWindow1786DALI" << three << 50 << false;
        QTest::newRow("178D DALI") << "MainWindow178DDALI" << two << 50 << false;
        QTest::newRow("2164 DALI") << "MainWindow2164DALI" << four << 50 << false;
        QTest::newRow("2175 DALI") << "MainWindow2175DALI" << three << 50 << false;
        QTest::newRow("218A DALI") << "MainWindow218ADALI" << two << 50 << false;
        QTest::newRow("00A6 RDM") << "MainWindow00A6RDM" << three << 50 << true;
        QTest::newRow("00AA RDM") << "MainWindow00AARDM" << QStringList{"All", "CH01"} << 50 << false;
        QTest::newRow("1786 RDM") << "MainWindow1786RDM" << three << 0 << false;
        QTest::newRow("178D RDM") << "MainWindow178DRDM" << two << 50 << true;
        QTest::newRow("2164 RDM") << "MainWindow2164RDM" << four << 50 << false;
        QTest::newRow("2175 RDM") << "MainWindow2175RDM" << three << 0 << false;
        QTest::newRow("218A RDM") << "MainWindow218ARDM" << two << 0 << false;
    }
    // What each class's set-up leaves on the page, and what the function's switch-on opens.
    void cloSetUp()
    {
        QFETCH(QString, cls);
        QFETCH(QStringList, channels);
        QFETCH(int, lowest);
        QFETCH(bool, clearOnly);
        LumenTimerBench b(cls.toLatin1().constData());
        QVERIFY(b.ctl);
        QCOMPARE(items(b.ui.P7ComBoxCLOChannel), channels);
        QCOMPARE(b.ui.P7ComBoxCLOChannel->currentIndex(), 0);
        for (QSpinBox *box : b.percentBoxes())
            QCOMPARE(box->minimum(), lowest);
        QCOMPARE(b.ui.P7ButtonWriteCLOCurrentTime->text(), clearOnly ? QStringLiteral("Clear") : QStringLiteral("Write"));
        QVERIFY(!b.ui.P7CheckBoxCLOEnable->isChecked());
        QVERIFY(!b.ui.P7ButtonWriteCLOCurrentTime->isEnabled());

        QVERIFY(b.setCLO(true));
        QCOMPARE(b.status(), TransWriteSuccessfully[true]);
        QVERIFY(b.ui.P7CLOSetting->isEnabled());
        QVERIFY(b.ui.P7ComBoxCLOChannel->isEnabled());
        QVERIFY(b.ui.P7ButtonWriteCLOCurrentTime->isEnabled());
        QCOMPARE(b.ui.P7LineEditCLOCurrentTimes1->isEnabled(), !clearOnly);
    }

    void rdmCounterWrites_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text"); // typed into the counter field; empty: not typed
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("00A6 Clear, All: three zeros")
            << "MainWindow00A6RDM" << 0 << QString() << QStringList{counterSet(0, 0), counterSet(1, 0), counterSet(2, 0)};
        QTest::newRow("00A6 Clear, CH02") << "MainWindow00A6RDM" << 2 << QString()
                                          << QStringList{"FA 0A 15 19 01 00 00 00 00 33"};
        QTest::newRow("00AA All: three channels")
            << "MainWindow00AARDM" << 0 << "1" << QStringList{counterSet(0, 3600), counterSet(1, 3600), counterSet(2, 3600)};
        QTest::newRow("00AA CH01") << "MainWindow00AARDM" << 1 << "2.5" << QStringList{counterSet(0, 9000)};
    }
    // The counter write of the families that clear only and of the one-channel RDM family.
    void rdmCounterWrites()
    {
        QFETCH(QString, cls);
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(QStringList, frames);
        LumenTimerBench b(cls.toLatin1().constData());
        QVERIFY(b.setCLO(true));
        b.ui.P7ComBoxCLOChannel->setCurrentIndex(item);
        if (!text.isEmpty())
            b.type(b.ui.P7LineEditCLOCurrentTimes1, text);
        else
            b.ui.P7LineEditCLOCurrentTimes1->setText(QStringLiteral("12.5")); // left by an earlier read
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
        QCOMPARE(counterFrames(b.tool->frames()), frames);
        QCOMPARE(b.status(), TransWriteSuccessfully[true]);
        if (text.isEmpty())
            QCOMPARE(b.ui.P7LineEditCLOCurrentTimes1->text(), QStringLiteral("0"));
        QVERIFY(b.ui.P7ButtonWriteCLOCurrentTime->isEnabled());
    }

    void stdModeListAtSetUp_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<bool>("reset");
        QTest::newRow("1741") << "MainWindow1741DALI" << true;
        QTest::newRow("1767") << "MainWindow1767DALI" << true;
        QTest::newRow("1786") << "MainWindow1786DALI" << false;
        QTest::newRow("178D") << "MainWindow178DDALI" << true;
        QTest::newRow("2164") << "MainWindow2164DALI" << false;
        QTest::newRow("2175") << "MainWindow2175DALI" << false;
        QTest::newRow("218A") << "MainWindow218ADALI" << true;
    }
    // A controller built on a form whose mode list an earlier connection left on "Midnight centric
    // timer": four classes set it back to "Disable", the other three keep it; either way the set-up
    // loads no preset and the schedule buttons start disabled.
    void stdModeListAtSetUp()
    {
        QFETCH(QString, cls);
        QFETCH(bool, reset);
        LumenTimerBench b("MainWindow2164DALI");
        b.ui.P8ComBoxSTDMode->setCurrentIndex(2);
        b.ui.P8TimeEditSTDTime1->setTime(QTime(18, 30));
        QVERIFY(b.writeMode(2));
        QVERIFY(b.ui.P8ButtonWriteSTD->isEnabled());
        b.ctl->EndController();
        QTRY_VERIFY(!b.ctl);
        b.ctl = CreatePageController(cls, &b.ui, &b.link, 0, QVariantList{true, QStringLiteral("variant"), 0, 255});
        QVERIFY(b.ctl);
        QVERIFY(b.waitIdle());
        QCOMPARE(b.ui.P8ComBoxSTDMode->currentIndex(), reset ? 0 : 2);
        QCOMPARE(b.ui.P8TimeEditSTDTime1->time(), QTime(18, 30));
        QVERIFY(!b.ui.P8ButtonReadSTD->isEnabled());
        QVERIFY(!b.ui.P8ButtonWriteSTD->isEnabled());
    }

    // A schedule read that fails at the level of step 2: step 1 and the time of step 2 show the
    // driver's values, the rest what they showed, and every editor is usable again.
    void stdReadFailsMidChain()
    {
        LumenTimerBench b("MainWindow1741DALI");
        QVERIFY(b.writeMode(1));
        QCOMPARE(b.times(), (QStringList{"02:00", "05:00", "06:00", "07:00", "04:00"}));
        b.setBank(6, 4, {30, 40, 70, 80, 90});
        b.setBank(6, 10, {128, 255, 255, 255, 255});
        b.setBank(6, 17, {50, 100, 100, 100, 100});
        const QVector<int> levels = b.values(b.stdPercents());
        const QVector<int> fades = b.values(b.stdFades());
        const int base = b.tool->frameCount();
        // The READ of the fifth request, and its second copy after the DTR0 of its location.
        b.tool->refuseFrame(base + 4 * 3 + 3);
        b.tool->refuseFrame(base + 4 * 3 + 5);
        QVERIFY(b.press(b.ui.P8ButtonReadSTD));
        QCOMPARE(b.status(), kFailed);
        QCOMPARE(b.times(), (QStringList{"03:00", "04:00", "06:00", "07:00", "04:00"}));
        QCOMPARE(b.ui.P8SpinBoxSTDPercent1->value(), 50);
        QCOMPARE(b.ui.P8SpinBoxSTDFadeTime1->value(), 5);
        QCOMPARE(b.values(b.stdPercents()).mid(1), levels.mid(1));
        QCOMPARE(b.values(b.stdFades()).mid(1), fades.mid(1));
        QCOMPARE(b.tool->frameCount() - base, 4 * 3 + 5); // nothing after the failed request
        for (QWidget *w : QList<QWidget *>{b.ui.P8TimeEditSTDTime3, b.ui.P8SpinBoxSTDPercent2, b.ui.P8SpinBoxSTDFadeTime5})
            QVERIFY(b.ownEnabled(w));
        QVERIFY(b.ui.P8ButtonReadSTD->isEnabled());
    }

    // The shift step of the mode chains fails: on a write the mode byte is stored and the schedule
    // buttons already follow it; on a read the mode and its buttons stay and the shift keeps its
    // value.
    void stdShiftStepFails()
    {
        LumenTimerBench b("MainWindow2175DALI");
        QVERIFY(b.writeMode(0));
        QVERIFY(!b.ui.P8ButtonWriteSTD->isEnabled());
        b.ui.P8ComBoxSTDMode->setCurrentIndex(2);
        b.ui.P8SpinBoxSTDMidnightShift->setValue(-30);
        b.gear.setMemory(6, 16, 7);
        int base = b.tool->frameCount();
        b.tool->refuseFrame(base + 7 + 1); // the shift write's first frame, and its resend
        b.tool->refuseFrame(base + 7 + 2);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTDMode));
        QCOMPARE(b.status(), kFailed);
        QCOMPARE(int(*b.gear.memory(6, 3)), 2);
        QCOMPARE(int(*b.gear.memory(6, 16)), 7);
        QVERIFY(b.ui.P8ButtonReadSTD->isEnabled() && b.ui.P8ButtonWriteSTD->isEnabled());
        QVERIFY(b.ui.P8ButtonWriteSTDMode->isEnabled());

        b.setBank(6, 3, {5});
        b.ui.P8SpinBoxSTDMidnightShift->setValue(45);
        base = b.tool->frameCount();
        b.tool->refuseFrame(base + 3 + 1); // the shift read's first frame, and its resend
        b.tool->refuseFrame(base + 3 + 2);
        QVERIFY(b.press(b.ui.P8ButtonReadSTDMode));
        QCOMPARE(b.status(), kFailed);
        QCOMPARE(b.ui.P8ComBoxSTDMode->currentIndex(), 3);
        QCOMPARE(b.times(), (QStringList{"02:00", "05:00", "06:00", "07:00", "04:00"}));
        QCOMPARE(b.ui.P8SpinBoxSTDMidnightShift->value(), 45);
        QVERIFY(b.ui.P8ButtonReadSTD->isEnabled());
        QVERIFY(b.ui.P8ButtonReadSTDMode->isEnabled());
    }

    // RDM, "Fixed timer": the fifth time is derived from the first four whatever the driver
    // reports for it; the same byte reads as another clock time in the midnight-centric mode.
    void rdmStdReadInDurationMode()
    {
        LumenTimerBench b("MainWindow2175RDM");
        QVERIFY(b.writeMode(1));
        const QVector<int> counts{20, 50, 60, 70, 10};
        for (int i = 0; i < 5; ++i) {
            b.rdm.setByte(27, quint8(counts[i]), 0, i);
            b.rdm.setByte(28, quint8(26 * (i + 1)), 0, i);
            b.rdm.setByte(29, quint8(10 * i), 0, i);
        }
        b.ui.P8TimeEditSTDTime1->setTime(QTime(1, 0));
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P8ButtonReadSTD));
        QCOMPARE(b.status(), TransReadSuccessfully[true]);
        QStringList gets;
        for (const QByteArray &f : b.tool->frames())
            gets << QString::fromLatin1(f.mid(3, 3).toHex(' ').toUpper());
        QStringList expected;
        for (int i = 0; i < 5; ++i) {
            for (int p : {0x1B, 0x1C, 0x1D})
                expected << QStringLiteral("%1 10 0%2").arg(p, 2, 16).arg(i).toUpper();
        }
        QCOMPARE(gets, expected);
        QCOMPARE(b.times(), (QStringList{"02:00", "05:00", "06:00", "07:00", "04:00"}));
        QCOMPARE(b.values(b.stdPercents()), (QVector<int>{10, 20, 31, 41, 51}));
        QCOMPARE(b.values(b.stdFades()), (QVector<int>{0, 1, 2, 3, 4}));
        for (QTimeEdit *e : b.timeEdits())
            QVERIFY(b.ownEnabled(e));

        QVERIFY(b.writeMode(2));
        b.rdm.setByte(27, 40, 0, 0);
        QVERIFY(b.press(b.ui.P8ButtonReadSTD));
        QCOMPARE(b.times(), (QStringList{"16:00", "17:00", "18:00", "19:00", "13:00"}));
    }
};

QTEST_MAIN(TestCloStdModels)
#include "tst_clostd_models.moc"
