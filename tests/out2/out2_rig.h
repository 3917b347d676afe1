#pragma once
// One RDM page controller on the shared form, over the simulated tool with a simulated RDM
// driver behind it, at a reduced wait scale. Message boxes are answered as they open and their
// titles and texts are kept.

#include "DRV_rdmcontroller.h"
#include "DRV_rdmprofile.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "SimRdmDevice.h"
#include "SimTool.h"
#include "main_ui.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

constexpr double kScale = 0.3;

class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            texts << box->text();
            QAbstractButton *button = box->button(answer);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->accept();
        });
        m_timer.start(5);
    }
    QMessageBox::StandardButton answer = QMessageBox::Yes;  // for the Yes/Cancel questions
    QStringList titles;
    QStringList texts;

private:
    QTimer m_timer;
};

struct RdmRig {
    SimTool tool;
    SimRdmDevice dev;
    QMainWindow host;
    Ui_MainWindow ui;
    SerialPort link;
    BoxAnswerer boxes;
    RDMPageController *ctl = nullptr;

    RdmRig()
    {
        Timing::setScale(kScale);
        dev.install(tool);
        dev.setFirmwareVersion(0);
        // LED OTP points: the set carries [sub-index, high, low]; a get names the sub-index.
        dev.setWriteRule(44, [](SimRdmDevice &d, int channel, const QByteArray &data) {
            if (data.size() >= 3)
                d.setValueLocked(44, data.mid(1, 2), channel, quint8(data.at(0)));
        });
        ui.setupUi(&host);
        host.show();
        link.CurrentSerial->open(tool.portPath());
    }
    ~RdmRig()
    {
        if (ctl)
            delete ctl;
        Timing::setScale(1.0);
    }

    // Builds the controller and waits for its start-up read.
    bool make(const RDMFamilyProfile &profile, int mode = 0, const QString &variant = QString())
    {
        ctl = new RDMPageController(profile, &ui, &link, mode, {true, variant, 0});
        const bool done = idle();
        tool.clearFrames();
        dev.clearAccesses();
        boxes.texts.clear();
        boxes.titles.clear();
        return done;
    }
    bool idle(int timeoutMs = 20000)
    {
        return QTest::qWaitFor([this] { return !ctl->isChainRunning(); }, timeoutMs);
    }
    void setCurrent(int driverIndex, int mA) { dev.setWord(41, quint16(mA), driverIndex); }
    QString status() const { return ui.labelStatus->text(); }
    // The RDM frames the tool received since the last clear, as hex.
    QStringList frames() const
    {
        QStringList list;
        for (const QByteArray &f : tool.frames()) {
            if (!f.isEmpty() && quint8(f.at(0)) == 0xFA)
                list << QString::fromLatin1(f.toHex(' ').toUpper());
        }
        return list;
    }
};
