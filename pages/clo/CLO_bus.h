#pragma once
// The bus of the constant lumen output and smart timer dimming pages: the controller's DALI access
// object (DALI controllers) or the serial link itself (RDM controllers), with the completion
// subscription of a chain and the answer checks both pages share.

#include "DRV_serialdrv.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVector>

class DriverPageController;
class ModuleDALInormal;
class SerialPort;

class PageBus
{
public:
    // dali == nullptr: an RDM controller talking through the serial link.
    PageBus(DriverPageController *ctl, ModuleDALInormal *dali);

    bool isDali() const { return m_dali != nullptr; }
    ModuleDALInormal *dali() const { return m_dali; }
    SerialPort *serial() const;

    // Subscribes receiver's completion slot (SLOT(...)) to the bus's completions, one at a time:
    // the access object's SigOPState (DALI), or the completions of the frames send() writes (RDM).
    void attach(QObject *receiver, const char *slot);
    void detach();

    // The one data byte of the last completed read: DALI the access object's result, RDM answer
    // byte 1. false when the answer is too short.
    bool answerByte(int *value) const;
    // The first count data bytes (DALI: result list; RDM: answer bytes 1..count).
    bool answerBytes(int count, QVector<int> *values) const;

    // The completion code a write step goes on with: the controller's broadcast write rule.
    int writeState(int state) const;

    // Takes the result of an access-object start made for the subscribed chain (DALI): a start the
    // object refused cuts the subscription, and the subscribed slot hears 1 once, from the event
    // loop. Returns started.
    bool started(bool started);

    // Writes a patched RDM row (checksum recomputed) through the link.
    void sendRdm(QByteArray &row, int polls);
    // Writes a row as it is. A row the link refuses fails the chain: the subscribed slot hears
    // FrameRefused once, from the event loop, unless the subscription was cut or made anew.
    bool send(const QByteArray &row, int polls);

private:
    DriverPageController *m_ctl;
    ModuleDALInormal *m_dali;
    QMetaObject::Connection m_conn;
    LinkListener m_link;
    QPointer<QObject> m_receiver;
    QByteArray m_slotName;
};

// Pause between two requests of a page chain (on the user-interface thread).
void PageChainPause();
