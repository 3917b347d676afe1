#include "CLO_bus.h"

#include "DRV_pagecontroller.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "FM_dalinormalfunc.h"

PageBus::PageBus(DriverPageController *ctl, ModuleDALInormal *dali) : m_ctl(ctl), m_dali(dali) {}

SerialPort *PageBus::serial() const
{
    return m_ctl->ToolSerial;
}

void PageBus::attach(QObject *receiver, const char *slot)
{
    detach();
    // The slot's name without the SLOT() code and its argument list.
    m_receiver = receiver;
    m_slotName = QByteArray(slot + 1);
    m_slotName.truncate(m_slotName.indexOf('('));
    if (m_dali) {
        m_conn = QObject::connect(m_dali, SIGNAL(SigOPState(int)), receiver, slot);
        return;
    }
    const QByteArray name = m_slotName;
    m_conn = m_link.listen(serial(), receiver, [receiver, name](int state) {
        QMetaObject::invokeMethod(receiver, name.constData(), Qt::DirectConnection, Q_ARG(int, state));
    });
}

void PageBus::detach()
{
    m_link.stop();
    if (m_conn) {
        QObject::disconnect(m_conn);
        m_conn = QMetaObject::Connection();
    }
}

bool PageBus::answerBytes(int count, QVector<int> *values) const
{
    values->clear();
    if (m_dali) {
        if (m_dali->OutputPara.size() < count)
            return false;
        *values = m_dali->OutputPara.mid(0, count);
        return true;
    }
    const QByteArray &ack = serial()->AckData;
    if (ack.size() < count + 1)
        return false;
    for (int i = 1; i <= count; ++i)
        values->append(static_cast<unsigned char>(ack.at(i)));
    return true;
}

bool PageBus::answerByte(int *value) const
{
    QVector<int> v;
    if (!answerBytes(1, &v))
        return false;
    *value = v.at(0);
    return true;
}

int PageBus::writeState(int state) const
{
    return m_ctl->BroadcastWriteState(state);
}

bool PageBus::started(bool started)
{
    if (started)
        return true;
    detach();
    if (m_receiver && !m_slotName.isEmpty())
        QMetaObject::invokeMethod(m_receiver, m_slotName.constData(), Qt::QueuedConnection, Q_ARG(int, 1));
    return false;
}

void PageBus::sendRdm(QByteArray &row, int polls)
{
    ToolCmdSetChecksum(row);
    send(row, polls);
}

bool PageBus::send(const QByteArray &row, int polls)
{
    // A refused row reaches the subscribed slot through the listener, as its completion.
    return m_link.send(row, polls);
}

void PageChainPause()
{
    Timing::sleep(Timing::LumenTimerStepPauseMs);
}
