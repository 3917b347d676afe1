#pragma once
// The main window on the simulated tool with an RDM device behind it, for tests of the RDM page
// controllers: connecting a family in each mode, waiting for the start-up read, answering the
// version dialog of broadcast mode, and counting the links of a signal.

#include "CheckFWChange_ui.h"
#include "DRV_rdmcontroller.h"
#include "DRV_translation.h"
#include "DRV_versionchoose.h"
#include "DriverBench.h"
#include "SimRdmDevice.h"
#include "PressBox.h"

#include <QPointer>

// Answers the version dialog as it opens: picks an index, then leaves by OK, Escape or the
// window's close button.
class VersionDialogCloser : public QObject
{
public:
    enum class Way { Confirm, Escape, Close };
    VersionDialogCloser(int index, Way way) : m_index(index), m_way(way)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<WinCheckFWChange *>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            ++shown;
            versions.clear();
            for (int i = 0; i < dialog->ui->ComboBoxIFWVersion->count(); ++i)
                versions << dialog->ui->ComboBoxIFWVersion->itemText(i);
            dialog->ui->ComboBoxIFWVersion->setCurrentIndex(m_index);
            switch (m_way) {
            case Way::Confirm: dialog->ui->ButtonConfirmVersion->click(); break;
            case Way::Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
            case Way::Close: dialog->close(); break;
            }
        });
        m_timer.start(5);
    }
    int shown = 0;
    QStringList versions;

private:
    int m_index;
    Way m_way;
    QPointer<WinCheckFWChange> m_last;
    QTimer m_timer;
};

// Counts the connections of a signal (QObject::receivers is protected). The accessor is reached
// through a member pointer, so the object is called as the QObject it is.
struct ReceiverPeek : QObject {
    static int count(QObject *o, const char *signal)
    {
        int (QObject::*receiversOf)(const char *) const = &ReceiverPeek::receivers;
        return (o->*receiversOf)(signal);
    }
};

// DriverBench with an RDM device on the tool; the product index is the bench's toolFrames.
struct RdmBench : DriverBench {
    SimRdmDevice device;
    RdmBench() { device.install(*tool); }

    RDMPageController *controller() const { return qobject_cast<RDMPageController *>(win->RDMWindow); }

    bool connectRDM(const QString &family, int productIndex, bool broadcast = false)
    {
        toolFrames.rdmProductIndex = productIndex;
        chooseFamily(1, family);
        pressBoxTo(ui()->CheckBoxCommWay, broadcast);
        if (!pressConnect())
            return false;
        // (pressConnect knows the English "Connecting" only)
        return QTest::qWaitFor([this] { return ui()->ButtonConnect->text() != TransConnecting[win->LanType]; }, 20000);
    }
    // Waits until the feature-level read (if any) has ended.
    bool settled(int timeoutMs = 20000)
    {
        return QTest::qWaitFor([this] { return controller() && !controller()->isChainRunning(); }, timeoutMs);
    }
    bool disconnect()
    {
        if (ui()->ButtonConnect->text() != TransDisconnect[win->LanType])
            return true;
        ui()->ButtonConnect->click();
        return ui()->ButtonConnect->text() == TransConnect[win->LanType];
    }
};
