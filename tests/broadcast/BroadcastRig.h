#pragma once
// Broadcast write chains on the simulated tool: a page controller built in broadcast mode (or, for
// a comparison, in normal mode) on the shared form (it wires the form itself), a DALI driver and an RDM
// device behind the tool, and one runner that presses a chain's widget with the tool answering, silent,
// refusing, losing its port part-way, or passing every frame on to the driver while reporting nothing, late
// or negatively.
//
// The reference run of a chain uses a tool and driver that answer every frame; its frames, with
// the link's resends folded, are what the other runs must send too (with every unacknowledged
// READ or WRITE MEMORY LOCATION sent again after the DTR0 of its location), and the driver it
// leaves is what a tool that passes the frames on must leave too.
#include <QtTest>

#include "DRV_pagecontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "DaliOutputRig.h"
#include "SimDaliOutput.h"
#include "SimLumenTimer.h"
#include "SimRdmDevice.h"
#include "SimTool.h"
#include "main_ui.h"
#include "PressBox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <QMutexLocker>

#include <functional>

namespace Broadcast {

struct Rig {
    QMainWindow host;
    Ui_MainWindow ui;
    SimTool tool;
    SimOutputDriver dali;
    SimRdmDevice rdm;
    SerialPort link;
    OutputRig::BoxAnswerer boxes;
    QPointer<DriverPageController> ctl;
    int lostPortCompletions = 0; // link completions that found the port closed

    Rig(const char *className, const char *variant, int mode = DriverPageController::ModeBroadcast)
    {
        ui.setupUi(&host);
        host.show();
        dali.addBank(5, 35); // lumen-output bank; bank 6 of the output driver holds the timer too
        tool.setDaliBus(&dali);
        SimLumenTimer::addRdmParameters(rdm);
        rdm.install(tool);
        link.CurrentSerial->open(tool.portPath());
        // Before any chain's handler: sees the port as each completion finds it.
        QObject::connect(&link, &SerialPort::SigOPState, &host, [this](int) {
            if (!link.CurrentSerial->isOpen())
                ++lostPortCompletions;
        });
        rdm.setFirmwareVersion(2); // for a start-up in normal mode
        ctl = CreatePageController(QLatin1String(className), &ui, &link, mode,
                                   {true, QLatin1String(variant), 0, 255});
    }
    ~Rig()
    {
        if (ctl) {
            ctl->EndController();
            QTest::qWait(5);
        }
        tool.stop();
    }

    // Waits until no chain runs and no dialog is open.
    // The chain has ended, and what it sent has reached the tool (a silent tool's last frames
    // may still be on their way when the chain takes the silence as sent).
    bool settle(int timeoutMs = 120000)
    {
        const bool ended = QTest::qWaitFor(
            [this] { return !ctl->isChainRunning() && !QApplication::activeModalWidget(); }, timeoutMs);
        return ended && tool.waitInputTaken();
    }
    QString status() const { return ui.labelStatus->text(); }
    QList<QByteArray> framesFrom(int first) const { return tool.frames().mid(first); }

    // Shows the page that holds the widget and presses it as the user would.
    void press(QAbstractButton *button)
    {
        QWidget *page = button;
        while (page && page->parentWidget() != ui.stackedWidget)
            page = page->parentWidget();
        if (page)
            ui.stackedWidget->setCurrentWidget(page);
        if (qobject_cast<QPushButton *>(button))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            pressBox(button); // a check box or radio button: on its indicator
    }
};

// The frames of a run with each run of equal frames (a frame and its resend) taken once.
inline QStringList folded(const QStringList &frames)
{
    QStringList out;
    for (const QString &hex : frames) {
        if (out.isEmpty() || out.last() != hex)
            out << hex;
    }
    return out;
}
inline QString hexOf(const QByteArray &frame)
{
    return QString::fromLatin1(frame.toHex(' ').toUpper());
}
inline QStringList folded(const QList<QByteArray> &frames)
{
    QStringList hex;
    for (const QByteArray &f : frames)
        hex << hexOf(f);
    return folded(hex);
}

// DALI frames by kind, from their hexadecimal form.
inline bool dali(const QByteArray &f, quint8 command)
{
    return f.size() == 3 && quint8(f.at(0)) == command;
}
inline QByteArray frameOf(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}
// A DALI frame the tool only sends (mode 1 or 2): its answer says whether it went out at all.
inline bool sendOnly(const QString &hex)
{
    const QByteArray f = frameOf(hex);
    return f.size() == 3 && quint8(f.at(0)) != 0xFA && (quint8(f.at(2)) == 1 || quint8(f.at(2)) == 2);
}
inline bool isDTR0(const QString &hex)
{
    return sendOnly(hex) && dali(frameOf(hex), 0xA3);
}
inline bool isEnableWrite(const QString &hex) // ENABLE WRITE MEMORY, either copy
{
    const QByteArray f = frameOf(hex);
    return sendOnly(hex) && dali(f, 0xFF) && quint8(f.at(1)) == 0x81;
}
inline bool isStore(const QString &hex) // the first copy of a broadcast configuration command
{
    const QByteArray f = frameOf(hex);
    return sendOnly(hex) && dali(f, 0xFF) && quint8(f.at(1)) != 0x81 && quint8(f.at(2)) == 2;
}
inline bool isEnableDeviceType(const QString &hex)
{
    return sendOnly(hex) && dali(frameOf(hex), 0xC1);
}
// A frame after which the driver may hold something new: a WRITE MEMORY LOCATION, or the second
// copy of a configuration command.
inline bool mayStore(const QString &hex)
{
    const QByteArray f = frameOf(hex);
    return (dali(f, 0xC7) && quint8(f.at(2)) == 3) ||
           (sendOnly(hex) && dali(f, 0xFF) && quint8(f.at(2)) == 1);
}

// The frames a chain sends when no WRITE MEMORY LOCATION of its chained writes is acknowledged
// (the first `blocking` frames go out blocking, once each): the second copy of each WRITE follows
// a DTR0 of its location, and the WRITE after a resent one gets a DTR0 of its own unless the chain
// loads DTR0 itself.
inline QStringList withWritesResent(const QStringList &reference, int blocking)
{
    QStringList out;
    int location = 0;
    bool uncertain = false;
    for (int i = 0; i < reference.size(); ++i) {
        const QString &hex = reference.at(i);
        const QByteArray f = QByteArray::fromHex(hex.toLatin1());
        if (i >= blocking && dali(f, 0xA3)) {
            location = quint8(f.at(1));
            uncertain = false;
        } else if (i >= blocking && dali(f, 0xC7) && quint8(f.at(2)) == 3) {
            const QString dtr0 = hexOf(QByteArray::fromHex("A3") + char(location) + char(1));
            if (uncertain)
                out << dtr0;
            out << hex << dtr0;
            uncertain = true;
            ++location;
        }
        out << hex;
    }
    return folded(out);
}

// What the simulated DALI driver holds: its memory banks and its levels (the tool's state lock held).
inline QStringList driverStateLocked(const SimOutputDriver &d)
{
    QStringList state;
    for (auto it = d.banks.cbegin(); it != d.banks.cend(); ++it)
        state << QStringLiteral("bank %1: %2").arg(it.key()).arg(QString::fromLatin1(it->toHex(' ')));
    state << QStringLiteral("levels: actual %1, power-on %2, failure %3, max %4, min %5")
                 .arg(d.actualLevel)
                 .arg(d.powerOnLevel)
                 .arg(d.systemFailureLevel)
                 .arg(d.maxLevel)
                 .arg(d.minLevel);
    state << QStringLiteral("fade time %1, rate %2, extended %3, curve %4")
                 .arg(d.fadeTime)
                 .arg(d.fadeRate)
                 .arg(d.extendedFadeTime)
                 .arg(d.dimmingCurve);
    return state;
}
inline QStringList driverState(SimTool &tool, const SimOutputDriver &d)
{
    QMutexLocker l(&tool.stateLock());
    return driverStateLocked(d);
}

// What the user sees of every named widget of the form: enabled (its own state), checked, item,
// value, text.
inline QMap<QString, QString> snapshot(QWidget *host, bool enabledOnly)
{
    QMap<QString, QString> state;
    for (QWidget *w : host->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString s = w->testAttribute(Qt::WA_ForceDisabled) ? QStringLiteral("off") : QStringLiteral("on");
        if (!enabledOnly) {
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
                s += b->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
            if (auto *c = qobject_cast<QComboBox *>(w))
                s += QStringLiteral(" item %1").arg(c->currentIndex());
            if (auto *b = qobject_cast<QAbstractSpinBox *>(w))
                s += QStringLiteral(" value ") + b->text();
            if (auto *e = qobject_cast<QLineEdit *>(w))
                s += QStringLiteral(" text ") + e->text();
        }
        state.insert(name, s);
    }
    return state;
}

inline QStringList differences(const QMap<QString, QString> &a, const QMap<QString, QString> &b,
                               const QStringList &allowed = {})
{
    QStringList diff;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!allowed.contains(it.key()) && b.value(it.key()) != it.value())
            diff << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + b.value(it.key());
    }
    return diff;
}

// Checks the lumen-output flag (a broadcast write of its own) so that the page's other writes open.
inline void enableCLO(Rig &r)
{
    r.press(r.ui.P7CheckBoxCLOEnable);
    QVERIFY(r.settle());
    QVERIFY(r.ui.P7CheckBoxCLOEnable->isChecked());
}

// Preparations and starters that both buses share.
// The quick configuration with all four items checked and the address-mode list at the index.
inline std::function<void(Rig &)> quickConfigAll(int addrModeIndex)
{
    return [addrModeIndex](Rig &r) {
        for (QCheckBox *b : {r.ui.P1CheckBoxAddrMode, r.ui.P1CheckBoxOutputCurrent, r.ui.P1CheckBoxNTCType,
                             r.ui.P1CheckBoxLEDOTP})
            b->setChecked(true);
        r.ui.P1ComBoxAddrMode->setCurrentIndex(addrModeIndex);
    };
}
// The NTC radio of the OTP page that is not checked.
inline QAbstractButton *otherNTCRadio(Ui_MainWindow &ui)
{
    return ui.P4RButtonNTCType10K->isChecked() ? ui.P4RButtonNTCType33K : ui.P4RButtonNTCType10K;
}
// The flag on, "All" counters and a time of 10000 hours (bytes 02 25 51 00: no two neighbours alike).
inline void allCountersAt10000Hours(Rig &r)
{
    enableCLO(r);
    r.ui.P7ComBoxCLOChannel->setCurrentIndex(0);
    r.ui.P7LineEditCLOCurrentTimes1->setText(QStringLiteral("10000"));
}
// The fixed timer written, which opens the schedule buttons.
inline void fixedTimerWritten(Rig &r)
{
    r.ui.P8ComBoxSTDMode->setCurrentIndex(1);
    r.press(r.ui.P8ButtonWriteSTDMode);
    QVERIFY(r.settle());
}

// The fixed timer written and a schedule whose levels and fades differ from their neighbours.
inline void scheduleSet(Rig &r)
{
    fixedTimerWritten(r);
    const QList<QSpinBox *> levels = {r.ui.P8SpinBoxSTDPercent1, r.ui.P8SpinBoxSTDPercent2, r.ui.P8SpinBoxSTDPercent3,
                                      r.ui.P8SpinBoxSTDPercent4, r.ui.P8SpinBoxSTDPercent5};
    const QList<QSpinBox *> fades = {r.ui.P8SpinBoxSTDFadeTime1, r.ui.P8SpinBoxSTDFadeTime2, r.ui.P8SpinBoxSTDFadeTime3,
                                     r.ui.P8SpinBoxSTDFadeTime4, r.ui.P8SpinBoxSTDFadeTime5};
    for (int i = 0; i < 5; ++i) {
        levels.at(i)->setValue(levels.at(i)->minimum() + 3 * (i + 1));
        fades.at(i)->setValue(fades.at(i)->minimum() + i + 1);
    }
}

enum class ToolMode {
    Silent,         // the tool reports nothing and passes nothing on
    Negative,       // the tool refuses every frame and passes nothing on
    Vanish,         // the port is lost part-way
    PassOnSilent,   // every frame reaches the driver; the tool reports nothing
    PassOnLate,     // every frame reaches the driver; the tool answers after the answer window
    PassOnNegative, // every frame reaches the driver; frames that ask for an answer are refused
    // The tool answers everything but refuses one send-only frame of the chain on both of the
    // link's attempts, and that frame reaches no driver:
    RefusedDTR0,        // the chain's last DTR0
    RefusedEnableWrite, // its first ENABLE WRITE MEMORY
    RefusedStore,       // the first copy of its first configuration command
    RefusedDeviceType,  // its first ENABLE DEVICE TYPE
};

inline bool refusesOneFrame(ToolMode mode)
{
    return mode == ToolMode::RefusedDTR0 || mode == ToolMode::RefusedEnableWrite ||
           mode == ToolMode::RefusedStore || mode == ToolMode::RefusedDeviceType;
}

// The send-only frame kinds a chain of DALI frames sends (after its blocking frames).
enum Sends : unsigned {
    SendsDTR0 = 1,
    SendsEnableWrite = 2, // memory-bank writes
    SendsStore = 4,       // configuration commands
    SendsDeviceType = 8,
    SendsMemoryBankWrite = SendsDTR0 | SendsEnableWrite,
};

struct Chain {
    const char *name;
    std::function<void(Rig &)> prepare;                 // run with the tool answering (may be empty)
    std::function<QAbstractButton *(Ui_MainWindow &)> starter;
    int steps;                                          // frames of the chain, each sent once
    bool failureBox = false;                            // a failure also shows its text in a box
    QStringList mayChange = {};                         // set before a late failure, by the chain's own rules
    // A memory-bank read-back inside the chain: where its DTR0 frame lies. With nothing answered
    // the read ends at that frame, its DTR1 and READ are not sent (there is nothing to read); with
    // its READ refused, the READ goes again after its DTR0.
    int readBackAt = -1;
    int blockingFrames = 0; // the chain's first frames go out blocking, each once
    const char *className = nullptr; // the controller, when not the table's
    const char *variant = nullptr;
    unsigned sends = SendsMemoryBankWrite; // the kinds of send-only DALI frames it sends
    // Its Part gives it no broadcast rule: a frame the tool does not acknowledge fails it as in
    // normal mode, at this frame of the chain (-1: it has a broadcast rule).
    int failsUnansweredAt = -1;
};
inline Chain sending(Chain chain, unsigned sends)
{
    chain.sends = sends;
    return chain;
}
inline Chain failingUnanswered(Chain chain, int at = 0)
{
    chain.failsUnansweredAt = at;
    return chain;
}

// Scales of the waits: answers need answer polls of at least 1 ms; silence needs none.
constexpr double AnsweringScale = 0.1;
constexpr double RefusingScale = 0.05;
constexpr double SilentScale = 0.01;
// A late answer comes after the answer window (4 ms here) and, on an idle machine, inside the
// pause before the resend (60 ms); on a loaded one it may be taken for a later frame's answer,
// which must change nothing either.
constexpr double LateScale = 0.02;
constexpr int LateAnswerMs = 20;
// The answer windows while the port is lost part-way: time for the simulator's reader to get to
// the frame it dies on before the link would give up on that frame.
constexpr int VanishAnswerFloorMs = 100;

// Runs the chain's preparation with the tool answering; false when it did not come to rest.
inline bool prepared(Rig &r, const Chain &chain)
{
    Timing::setScale(AnsweringScale);
    if (!r.ctl)
        return false;
    if (chain.prepare)
        chain.prepare(r);
    if (QTest::currentTestFailed() || !r.settle())
        return false;
    // A write of the preparation leaves the gear's memory write-enabled; the chain's own ENABLE
    // WRITE MEMORY must open it again.
    QMutexLocker l(&r.tool.stateLock());
    r.dali.writeEnabled = false;
    return true;
}

// Runs one chain of a broadcast controller in the given tool mode and checks the outcome.
inline void runChain(const char *className, const char *variant, const Chain &chain, ToolMode mode)
{
    if (chain.className) {
        className = chain.className;
        variant = chain.variant;
    }
    const QString ok = TransWriteSuccessfully[true];
    const QString failed = TransCommFailed[true];

    // Reference: every frame answered.
    QStringList reference;
    QMap<QString, QString> referenceEnd;
    QStringList referenceDriver;
    {
        Rig r(className, variant);
        QVERIFY(prepared(r, chain));
        const int first = r.tool.frameCount();
        r.press(chain.starter(r.ui));
        QVERIFY(r.settle());
        QCOMPARE(r.status(), ok);
        reference = folded(r.framesFrom(first));
        QCOMPARE(reference.size(), chain.steps);
        referenceEnd = snapshot(&r.host, false);
        referenceDriver = driverState(r.tool, r.dali);
    }

    // Where the chain must stop with a failure: the first send-only DALI frame a refusing tool
    // refuses (none in a chain of tool frames), the frame the tool refuses on purpose, or, in a
    // chain without a broadcast rule, its first frame when the tool does not acknowledge it.
    int failsAt = -1;
    for (int i = chain.blockingFrames; i < reference.size() && failsAt < 0; ++i) {
        const QString &hex = reference.at(i);
        if ((mode == ToolMode::Negative && sendOnly(hex)) ||
            (mode == ToolMode::RefusedEnableWrite && isEnableWrite(hex)) ||
            (mode == ToolMode::RefusedStore && isStore(hex)) ||
            (mode == ToolMode::RefusedDeviceType && isEnableDeviceType(hex)))
            failsAt = i;
    }
    if (mode == ToolMode::RefusedDTR0) {
        for (int i = chain.blockingFrames; i < reference.size(); ++i) {
            if (isDTR0(reference.at(i)))
                failsAt = i;
        }
    }
    if (chain.failsUnansweredAt >= 0 && (mode == ToolMode::Silent || mode == ToolMode::Negative))
        failsAt = chain.blockingFrames + chain.failsUnansweredAt;
    QVERIFY2(!refusesOneFrame(mode) || failsAt >= 0, "the chain sends no frame of that kind");
    // Whether the driver may hold something new from the chain's frames before the one it fails at.
    bool storedBefore = false;
    for (int i = 0; i < failsAt; ++i)
        storedBefore = storedBefore || mayStore(reference.at(i));

    Rig r(className, variant);
    QVERIFY(prepared(r, chain));
    const QMap<QString, QString> before = snapshot(&r.host, true);
    const QStringList driverBefore = driverState(r.tool, r.dali);
    const int first = r.tool.frameCount();
    // The first write of a step, in the middle of a silent run; in a chain that a silent run
    // ends at a frame, that frame's first write.
    const int vanishAt = chain.failsUnansweredAt >= 0 ? 2 * chain.failsUnansweredAt + 1 : (chain.steps | 1);
    // Nothing the tool answers from here on decides the outcome (a late refusal is silence, and
    // both count as sent), so the answer windows need no floor for a slow machine. Except the lost
    // port: the simulator closes it once its reader has taken the frame, which on a loaded machine
    // may come after the last resend of the chain, and silence would then count as sent.
    if (mode == ToolMode::Vanish)
        Timing::setAnswerFloorMs(VanishAnswerFloorMs);
    else if (!refusesOneFrame(mode))
        Timing::setAnswerFloorMs(0);
    // The tool's answers and the scale of the waits per mode; a run with one refused frame is
    // answered otherwise.
    using A = SimTool::AnswerMode;
    const struct {
        ToolMode mode;
        A answers;
        double scale;
    } setups[] = {{ToolMode::Silent, A::Silent, SilentScale},
                  {ToolMode::Negative, A::Negative, RefusingScale},
                  {ToolMode::Vanish, A::Silent, SilentScale},
                  {ToolMode::PassOnSilent, A::PassOnSilent, SilentScale},
                  {ToolMode::PassOnLate, A::PassOnLate, LateScale},
                  {ToolMode::PassOnNegative, A::PassOnNegative, RefusingScale}};
    for (const auto &setup : setups) {
        if (setup.mode == mode) {
            Timing::setScale(setup.scale);
            r.tool.setAnswerMode(setup.answers);
        }
    }
    if (mode == ToolMode::Vanish)
        r.tool.setVanishAtFrame(first + vanishAt);
    r.tool.lateAnswerMs = LateAnswerMs;
    QStringList driverAtRefusal;
    if (refusesOneFrame(mode)) {
        const int refused = first + failsAt + 1; // frames are counted from 1, the resend follows
        r.tool.refuseFrame(refused);
        r.tool.refuseFrame(refused + 1);
        r.tool.setFrameHook([&driverAtRefusal, &r, refused](int n, const QByteArray &) {
            if (n == refused)
                driverAtRefusal = driverStateLocked(r.dali);
        });
    }
    r.boxes.texts.clear();
    QAbstractButton *starter = chain.starter(r.ui);
    QVERIFY(starter->isEnabled());
    r.press(starter);
    QVERIFY(r.settle());

    if (mode == ToolMode::Vanish) {
        // The lost port: one failure, nothing sent after it, and the controls back as they were.
        QCOMPARE(r.status(), failed);
        QVERIFY(!r.link.CurrentSerial->isOpen());
        QCOMPARE(r.framesFrom(first).size(), vanishAt);
        QCOMPARE(r.boxes.texts.count(failed), chain.failureBox ? 1 : 0);
        QTest::qWait(100);
        QCOMPARE(r.lostPortCompletions, 1);
        QVERIFY(!r.ctl->isChainRunning());
        const QStringList diff = differences(before, snapshot(&r.host, true), chain.mayChange);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
        return;
    }

    QCOMPARE(r.lostPortCompletions, 0);
    if (failsAt >= 0) {
        // A send-only frame that never reached the driver (or a frame of a chain without a
        // broadcast rule that nobody acknowledged): the chain fails there, nothing after it is sent
        // (no store, no WRITE takes what the driver held before), and the controls are back as
        // they were. A chain with a failure box may show a later text in the status
        // line (the quick configuration's notice on the address mode it puts back).
        if (!chain.failureBox)
            QCOMPARE(r.status(), failed);
        QCOMPARE(folded(r.framesFrom(first)), reference.mid(0, failsAt + 1));
        QCOMPARE(r.boxes.texts.count(failed), chain.failureBox ? 1 : 0);
        QVERIFY(!r.ctl->isChainRunning());
        // The drivers hold what they held when the frame was refused: before the chain, unless an
        // earlier frame of it stored something (nothing reaches them from a tool that refuses all).
        r.tool.setFrameHook({});
        if (refusesOneFrame(mode))
            QCOMPARE(driverState(r.tool, r.dali), driverAtRefusal);
        if (mode == ToolMode::Negative || mode == ToolMode::Silent || !storedBefore)
            QCOMPARE(driverState(r.tool, r.dali), driverBefore);
        const QStringList diff = differences(before, snapshot(&r.host, true), chain.mayChange);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
        return;
    }

    // Every frame went out and the chain ended as written.
    QCOMPARE(r.status(), ok);
    if (mode == ToolMode::PassOnSilent || mode == ToolMode::PassOnLate || mode == ToolMode::PassOnNegative) {
        // The driver holds exactly what the answered run left in it.
        QCOMPARE(driverState(r.tool, r.dali), referenceDriver);
    }
    QStringList expected = reference;
    const bool nothingAnswered = mode == ToolMode::Silent || mode == ToolMode::PassOnSilent;
    if (chain.readBackAt >= 0 && nothingAnswered)
        expected.erase(expected.begin() + chain.readBackAt + 1, expected.begin() + chain.readBackAt + 3);
    if (chain.readBackAt >= 0 && mode == ToolMode::PassOnNegative) {
        const QStringList again{expected.at(chain.readBackAt), expected.at(chain.readBackAt + 2)};
        for (int i = 0; i < again.size(); ++i)
            expected.insert(chain.readBackAt + 3 + i, again.at(i));
    }
    if (nothingAnswered || mode == ToolMode::PassOnNegative)
        expected = withWritesResent(expected, chain.blockingFrames);
    if (mode != ToolMode::PassOnLate) // late answers may be taken for a later frame's
        QCOMPARE(folded(r.framesFrom(first)), expected);
    const QStringList diff = differences(referenceEnd, snapshot(&r.host, false));
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
    QVERIFY(!r.boxes.texts.contains(failed));
}

// Rows of every chain in every tool mode; the modes that pass frames on to the driver and those
// that refuse one frame only for chains of DALI frames (a refused frame per kind the chain sends),
// and only those two kinds of mode when passOnOnly is asked.
inline void addRows(const QVector<Chain> &chains, bool daliFrames, bool passOnOnly = false)
{
    QTest::addColumn<int>("chain");
    QTest::addColumn<int>("mode");
    const struct {
        const char *name;
        ToolMode mode;
        bool daliOnly;
        unsigned kind; // the send-only frame kind the mode refuses
    } modes[] = {{"silent", ToolMode::Silent, false, 0},
                 {"refusing", ToolMode::Negative, false, 0},
                 {"port lost", ToolMode::Vanish, false, 0},
                 {"passing on, silent", ToolMode::PassOnSilent, true, 0},
                 {"passing on, late", ToolMode::PassOnLate, true, 0},
                 {"passing on, refusing answers", ToolMode::PassOnNegative, true, 0},
                 {"DTR0 refused", ToolMode::RefusedDTR0, true, SendsDTR0},
                 {"ENABLE WRITE MEMORY refused", ToolMode::RefusedEnableWrite, true, SendsEnableWrite},
                 {"store command refused", ToolMode::RefusedStore, true, SendsStore},
                 {"ENABLE DEVICE TYPE refused", ToolMode::RefusedDeviceType, true, SendsDeviceType}};
    for (int c = 0; c < chains.size(); ++c) {
        for (const auto &m : modes) {
            const bool passOn = m.mode == ToolMode::PassOnSilent || m.mode == ToolMode::PassOnLate
                                || m.mode == ToolMode::PassOnNegative;
            const bool row = m.kind ? daliFrames && (chains.at(c).sends & m.kind)
                                    : (daliFrames || !m.daliOnly) && (passOn || !passOnOnly);
            if (row)
                QTest::addRow("%s, %s", chains.at(c).name, m.name) << c << int(m.mode);
        }
    }
}

} // namespace Broadcast
