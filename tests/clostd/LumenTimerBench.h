#pragma once
// A page controller on the shared form, talking through the serial link to the simulated tool,
// with a DALI gear (banks 5 and 6) and an RDM device with the lumen and timer parameters behind
// it. The controller wires the form itself; tests work the pages through their widgets.

#include "DRV_pagecontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "PressBox.h"
#include "SimDaliDriver.h"
#include "SimLumenTimer.h"
#include "SimTool.h"
#include "clo/CLO_page.h"
#include "main_ui.h"
#include "std/STD_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMainWindow>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include <memory>

struct LumenTimerBench {
    SimDaliDriver gear{0, 0};
    SimRdmDevice rdm;
    std::unique_ptr<SimTool> tool;
    SerialPort link;
    QMainWindow win;
    Ui_MainWindow ui;
    QPointer<DriverPageController> ctl;

    explicit LumenTimerBench(const char *className, int mode = 0, bool gearOnBus = true)
    {
        SimLumenTimer::addBanks(gear);
        tool = std::make_unique<SimTool>();
        if (gearOnBus)
            tool->setDaliBus(&gear);
        SimLumenTimer::addRdmParameters(rdm);
        rdm.setFirmwareVersion(0x0102);
        rdm.install(*tool);
        ui.setupUi(&win);
        win.show();
        link.CurrentSerial->open(tool->portPath());
        ctl = CreatePageController(QString::fromLatin1(className), &ui, &link, mode,
                                   QVariantList{true, QStringLiteral("variant"), 0, 255});
        if (ctl)
            waitIdle(); // the start-up read of the families that have one
    }
    ~LumenTimerBench()
    {
        delete ctl.data();
        tool->stop();
    }

    QList<QSpinBox *> hourBoxes() const
    {
        return {ui.P7SpinBoxCLOHour1, ui.P7SpinBoxCLOHour2, ui.P7SpinBoxCLOHour3, ui.P7SpinBoxCLOHour4,
                ui.P7SpinBoxCLOHour5, ui.P7SpinBoxCLOHour6, ui.P7SpinBoxCLOHour7, ui.P7SpinBoxCLOHour8};
    }
    QList<QSpinBox *> percentBoxes() const
    {
        return {ui.P7SpinBoxCLOPercent1, ui.P7SpinBoxCLOPercent2, ui.P7SpinBoxCLOPercent3, ui.P7SpinBoxCLOPercent4,
                ui.P7SpinBoxCLOPercent5, ui.P7SpinBoxCLOPercent6, ui.P7SpinBoxCLOPercent7, ui.P7SpinBoxCLOPercent8};
    }
    QList<QTimeEdit *> timeEdits() const
    {
        return {ui.P8TimeEditSTDTime1, ui.P8TimeEditSTDTime2, ui.P8TimeEditSTDTime3, ui.P8TimeEditSTDTime4,
                ui.P8TimeEditSTDTime5};
    }
    QList<QSpinBox *> stdPercents() const
    {
        return {ui.P8SpinBoxSTDPercent1, ui.P8SpinBoxSTDPercent2, ui.P8SpinBoxSTDPercent3, ui.P8SpinBoxSTDPercent4,
                ui.P8SpinBoxSTDPercent5};
    }
    QList<QSpinBox *> stdFades() const
    {
        return {ui.P8SpinBoxSTDFadeTime1, ui.P8SpinBoxSTDFadeTime2, ui.P8SpinBoxSTDFadeTime3, ui.P8SpinBoxSTDFadeTime4,
                ui.P8SpinBoxSTDFadeTime5};
    }

    static QVector<int> values(const QList<QSpinBox *> &boxes)
    {
        QVector<int> v;
        for (QSpinBox *b : boxes)
            v << b->value();
        return v;
    }
    QStringList times() const
    {
        QStringList t;
        for (QTimeEdit *e : timeEdits())
            t << e->time().toString(QStringLiteral("hh:mm"));
        return t;
    }

    // Clicks a button of the pages and waits until the chain it started has ended; false when the
    // button was not usable (a disabled button, or one in a disabled group, takes no click).
    bool press(QPushButton *button, int timeoutMs = 30000)
    {
        if (!button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return waitIdle(timeoutMs);
    }
    // Shows a page through the function list and waits for its entry read.
    bool enter(int row)
    {
        ui.ItemFunctions->setCurrentRow(row);
        return QTest::qWaitFor([this] { return ui.ItemFunctions->isEnabled() && !ctl->isChainRunning(); }, 30000);
    }
    // Switches the constant lumen output on or off with its check box, as the user does: the flag
    // write that makes the counters and the profile usable.
    bool setCLO(bool on)
    {
        if (ui.P7CheckBoxCLOEnable->isChecked() != on)
            pressBox(ui.P7CheckBoxCLOEnable);
        return waitIdle() && ui.P7CheckBoxCLOEnable->isChecked() == on;
    }
    // Writes an STD mode with the page's mode Write button: the schedule buttons follow it.
    bool writeMode(int index)
    {
        ui.P8ComBoxSTDMode->setCurrentIndex(index);
        return press(ui.P8ButtonWriteSTDMode);
    }
    // Types text into a field as the user does.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    bool waitIdle(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([this] { return !ctl->isChainRunning(); }, timeoutMs);
    }

    // The widget's own enabled state, whatever its group shows.
    static bool ownEnabled(const QWidget *w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

    QString status() const { return ui.labelStatus->text(); }
    // Bytes of a bank, from..to.
    QVector<int> bank(int b, int from, int to) const
    {
        QVector<int> v;
        for (int l = from; l <= to; ++l)
            v << int(gear.memory(b, l).value_or(0));
        return v;
    }
    void setBank(int b, int from, const QVector<int> &bytes)
    {
        for (int i = 0; i < bytes.size(); ++i)
            gear.setMemory(b, from + i, quint8(bytes.at(i)));
    }
    CLOPage *clo() const { return ctl->findChild<CLOPage *>(); }
    STDPage *std() const { return ctl->findChild<STDPage *>(); }
};
