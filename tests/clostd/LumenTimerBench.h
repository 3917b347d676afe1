#pragma once
// A page controller on the shared form, talking through the serial link to the simulated tool,
// with a DALI gear (banks 5 and 6) and an RDM device with the lumen and timer parameters behind
// it. The page
// wiring of the two pages is made here the way the controller's own wiring makes it.

#include "DRV_pagecontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "SimDaliDriver.h"
#include "SimLumenTimer.h"
#include "SimTool.h"
#include "clo/CLO_page.h"
#include "main_ui.h"
#include "std/STD_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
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
        link.CurrentSerial->open(tool->portPath());
        ctl = CreatePageController(QString::fromLatin1(className), &ui, &link, mode,
                                   QVariantList{true, QStringLiteral("variant"), 0, 255});
        if (ctl) {
            wire();
            waitIdle(); // the start-up read of the families that have one
        }
    }
    ~LumenTimerBench()
    {
        delete ctl.data();
        tool->stop();
    }

    // The wiring of the two pages, by name so that either bus's controller takes it.
    void wire()
    {
        DriverPageController *c = ctl.data();
        auto via = [c](QObject *sender, const char *signal, const char *slot) {
            QObject::disconnect(sender, nullptr, c, nullptr);
            QObject::connect(sender, signal, c, slot);
        };
        for (QSpinBox *b : hourBoxes() + percentBoxes())
            via(b, SIGNAL(valueChanged(int)), SLOT(slot_CLOParaValueChanged(int)));
        via(ui.P7CheckBoxCLOEnable, SIGNAL(stateChanged(int)), SLOT(slot_ChangeCLOState()));
        for (QTimeEdit *e : timeEdits())
            via(e, SIGNAL(timeChanged(QTime)), SLOT(slot_STDTimeChange()));
        for (QSpinBox *b : stdPercents())
            via(b, SIGNAL(valueChanged(int)), SLOT(slot_STDTimeChange()));
        via(ui.P8ComBoxSTDMode, SIGNAL(currentIndexChanged(int)), SLOT(slot_SetSTDCurve()));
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

    // Calls a page slot and waits until the chain it started has ended.
    bool run(const char *slot, int timeoutMs = 30000)
    {
        QMetaObject::invokeMethod(ctl.data(), slot);
        return waitIdle(timeoutMs);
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
