#pragma once
// A DALI page controller on the simulated tool and output driver, as the output-page tests use it:
// the form, the link, the controller (which wires the form itself) and an answerer for message boxes.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_serialdrv.h"
#include "SimDaliOutput.h"
#include "SimTool.h"
#include "main_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMutexLocker>
#include <QTimer>

#include <functional>

namespace OutputRig {

// Answers every message box as it opens (Yes when asked, unless told Cancel) and keeps its text.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            titles << box->windowTitle();
            if (onShow)
                onShow();
            QAbstractButton *yes = box->button(QMessageBox::Yes);
            QAbstractButton *cancel = box->button(QMessageBox::Cancel);
            if (yes && cancel) {
                questions << box->text();
                (answerYes ? yes : cancel)->click();
            } else {
                box->accept();
            }
        });
        m_timer.start(5);
    }
    QStringList texts, titles, questions;
    bool answerYes = true;
    std::function<void()> onShow; // runs while a box is up, before it is answered

private:
    QTimer m_timer;
};

struct Family {
    const char *cls;
    const char *variant;
};

// One controller on the simulated tool; the controller wires the form itself.
struct Rig {
    QMainWindow window;
    Ui_MainWindow ui;
    SimTool tool;
    SimOutputDriver driver;
    SerialPort link;
    BoxAnswerer boxes;
    DALIPageController *ctl = nullptr;

    explicit Rig(const Family &f, int mode = 0, bool withDriver = true)
    {
        ui.setupUi(&window);
        window.show();
        if (withDriver)
            tool.setDaliBus(&driver);
        link.CurrentSerial->open(tool.portPath());
        ctl = qobject_cast<DALIPageController *>(CreatePageController(
            QLatin1String(f.cls), &ui, &link, mode, {true, QLatin1String(f.variant), 0, mode == 0 ? 255 : 9}));
        if (!ctl)
            return;
        if (!QTest::qWaitFor([this] { return !ctl->isChainRunning(); }, 15000))
            qWarning("start-up read did not end");
        tool.clearFrames();
        boxes.texts.clear();
    }
    ~Rig()
    {
        if (ctl) {
            ctl->EndController();
            QTest::qWait(5);
        }
        tool.stop();
    }


    bool waitIdle(int ms = 20000)
    {
        return QTest::qWaitFor([this] { return !ctl->isChainRunning(); }, ms);
    }
    QString status() const { return ui.labelStatus->text(); }
    // A value read in the simulated driver (under the tool's lock).
    int byteAt(int bank, int loc)
    {
        QMutexLocker l(&tool.stateLock());
        return driver.byteAt(bank, loc);
    }
    int current(int slot)
    {
        QMutexLocker l(&tool.stateLock());
        return driver.current(slot);
    }
    bool wasWritten(int bank, int loc)
    {
        QMutexLocker l(&tool.stateLock());
        return driver.wasWritten(bank, loc);
    }
    int daliWrites() const
    {
        int n = 0;
        for (const QByteArray &f : tool.frames())
            n += f.size() == 3 && quint8(f.at(0)) == 0xC7;
        return n;
    }
};

} // namespace OutputRig
