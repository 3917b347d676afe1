// Source encoding: UTF-8.
// RDM configuration page: DMX512 start address and startup level per channel (RDM parameters 1
// and 16), the channels that follow channel 1 by the address mode, tool dimming and the standby
// delay time (parameter 71). Every chain is one chain of the controller (BeginChain/EndChain).
#include "DRV_rdmcontroller.h"

#include "DRV_deferredlevel.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "diagnostics/FM_dimdiagvalues.h"
#include "main_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

constexpr int RdmGet = 0x10;

enum Chain { WriteAddr, ReadAddr, WriteLevel, ReadLevel };

struct DmxChain {
    const char *state;          // with the row number 1..4 in place of %1
    QPushButton *Ui_MainWindow::*button;
    const TransTable *text;
    bool write;
    bool address;
    bool pause;                 // 0.1 s before the frames of rows 2..n
    bool broadcastSent;         // in broadcast mode a row counts as sent whatever the tool says
};

// Only the address write goes on through unacknowledged rows in broadcast mode; the startup
// levels fail at the first row the tool does not acknowledge, in every mode.
const DmxChain kChains[] = {
    {"WriteCH0%1Addr", &Ui_MainWindow::P5ButtonWriteRDMAddr, &TransWriteDMXAddr, true, true, false, true},
    {"ReadDMXAddr%1", &Ui_MainWindow::P5ButtonReadRDMAddr, &TransReadDMXAddr, false, true, true, false},
    {"WriteDMXStartupLevel%1", &Ui_MainWindow::P5ButtonWriteDMXDLevel, &TransWriteStartupLevel, true, false,
     true, false},
    {"ReadDMXStartupLevel%1", &Ui_MainWindow::P5ButtonReadDMXDLevel, &TransReadStartupLevel, false, false,
     true, false},
};

QString chainState(int chain, int row) // row 0-based
{
    return QString::fromLatin1(kChains[chain].state).arg(row + 1);
}

QSpinBox *addressBox(Ui_MainWindow *ui, int row)
{
    QSpinBox *boxes[] = {ui->P5SpinBoxAddressCH01, ui->P5SpinBoxAddressCH02, ui->P5SpinBoxAddressCH03,
                         ui->P5SpinBoxAddressCH04};
    return boxes[row];
}

QSpinBox *levelBox(Ui_MainWindow *ui, int row)
{
    QSpinBox *boxes[] = {ui->P5SpinBoxDefaultlevelCH01, ui->P5SpinBoxDefaultlevelCH02,
                         ui->P5SpinBoxDefaultlevelCH03, ui->P5SpinBoxDefaultlevelCH04};
    return boxes[row];
}

// The driver channel index a channel row addresses on the wire.
int driverChannel(const RDMFamilyProfile &p, int row)
{
    if (QLatin1String(p.id) == QLatin1String("178D") && row == 1)
        return 2;
    return row;
}

// How the rows 2..n follow channel 1: -1 not at all, else the address step between rows.
int followStep(const QComboBox *modes)
{
    const int index = modes->currentIndex();
    if (modes->count() == 2)
        return index == 0 ? 0 : -1;
    if (modes->count() == 6) {
        switch (index) {
        case 0:
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        default: return -1;
        }
    }
    return -1;
}

} // namespace

void RDMPageController::RdmListen(void (RDMPageController::*handler)(int))
{
    m_rdmLink = ListenLink(handler);
}

void RDMPageController::RdmEnd(const QString &text)
{
    disconnect(m_rdmLink);
    m_rdmLink = QMetaObject::Connection();
    EndChain();
    ui->labelStatus->setText(text);
}

// ---------------------------------------------------------------- DMX512 address and level

void RDMPageController::DmxSend(int chain)
{
    const DmxChain &c = kChains[chain];
    const int index = driverChannel(Profile, m_rdmRow);
    QByteArray *frame;
    if (c.address && c.write) {
        const int address = addressBox(ui, m_rdmRow)->value();
        frame = &CMDRDMWriteDMXAddr;
        (*frame)[4] = char(index);
        (*frame)[5] = char(address >> 8);
        (*frame)[6] = char(address & 0xFF);
    } else if (c.write) {
        frame = &CMDRDMWriteStartLevel;
        (*frame)[4] = char(index);
        (*frame)[5] = char(levelBox(ui, m_rdmRow)->value());
    } else {
        frame = c.address ? &CMDRDMReadDMXAddr : &CMDRDMReadStartLevel;
        (*frame)[4] = char(RdmGet + index);
        (*frame)[5] = 0;
    }
    ToolCmdSetChecksum(*frame);
    CMDType = chainState(chain, m_rdmRow);
    SendFrame(*frame, Timing::PageShortAnswerPolls);
}

void RDMPageController::DmxStart(int chain)
{
    if (!BeginChain(chainState(chain, 0)))
        return;
    ui->labelStatus->setText((*kChains[chain].text)[LanType]);
    switch (chain) {
    case WriteAddr: RdmListen(&RDMPageController::slotresult_WriteDMXAddr); break;
    case ReadAddr: RdmListen(&RDMPageController::slotresult_ReadDMXAddr); break;
    case WriteLevel: RdmListen(&RDMPageController::slotresult_WriteDMXStartupLevel); break;
    default: RdmListen(&RDMPageController::slotresult_ReadDMXStartupLevel); break;
    }
    m_rdmRow = 0;
    DmxSend(chain);
}

void RDMPageController::DmxStep(int chain, int state)
{
    const DmxChain &c = kChains[chain];
    if (isEnded() || CMDType != chainState(chain, m_rdmRow))
        return;
    if ((c.broadcastSent ? BroadcastWriteState(state) : state) != 0)
        return RdmEnd(TransCommFailed[LanType]);
    if (!c.write) {
        const QByteArray &answer = ToolSerial->AckData;
        const std::optional<quint32> value = DimDiag::bigEndian(answer, 1, c.address ? 2 : 1);
        if (!value)
            return RdmEnd(TransCommFailed[LanType]);
        (c.address ? addressBox(ui, m_rdmRow) : levelBox(ui, m_rdmRow))->setValue(int(*value));
    }
    if (++m_rdmRow >= Profile.channels)
        return RdmEnd((c.write ? TransWriteSuccessfully : TransReadSuccessfully)[LanType]);
    if (c.pause)
        Timing::sleep(Timing::PageStepPauseMs);
    DmxSend(chain);
}

// Each button's chain and its step handler.
void RDMPageController::slot_WriteDMXAddr() { DmxStart(WriteAddr); }
void RDMPageController::slotresult_WriteDMXAddr(int state) { DmxStep(WriteAddr, state); }
void RDMPageController::slot_ReadDMXAddr() { DmxStart(ReadAddr); }
void RDMPageController::slotresult_ReadDMXAddr(int state) { DmxStep(ReadAddr, state); }
void RDMPageController::slot_WriteDMXStartupLevel() { DmxStart(WriteLevel); }
void RDMPageController::slotresult_WriteDMXStartupLevel(int state) { DmxStep(WriteLevel, state); }
void RDMPageController::slot_ReadDMXStartupLevel() { DmxStart(ReadLevel); }
void RDMPageController::slotresult_ReadDMXStartupLevel(int state) { DmxStep(ReadLevel, state); }

void RDMPageController::slot_DMXAddrChanged(int value)
{
    const int step = followStep(ui->P1ComBoxAddrMode);
    if (step < 0 || isEnded())
        return;
    for (int row = 1; row < Profile.channels && row < 4; ++row)
        addressBox(ui, row)->setValue(value + step * row); // the box limits it to 512
}

void RDMPageController::slot_StartLevelChanged(int value)
{
    if (followStep(ui->P1ComBoxAddrMode) < 0 || isEnded())
        return;
    for (int row = 1; row < Profile.channels && row < 4; ++row)
        levelBox(ui, row)->setValue(value);
}

// ---------------------------------------------------------------- tool dimming

void RDMPageController::slot_DMXDimming(int level)
{
    // Setting the partner widget comes back here with the same level: one frame per change.
    if (!m_dimDeferred) {
        m_dimDeferred = new DeferredLevel(this, [this](int value) {
            CMDRDMToolDimming[3] = char(value);
            ToolCmdSetChecksum(CMDRDMToolDimming);
            ToolSerial->SerialWriteAbort(CMDRDMToolDimming, Timing::PageShortAnswerPolls);
        });
    }
    if (!m_dimDeferred->follow(ui->P5SpinBoxDimminglevel, ui->P5HSliderLevel, level))
        return;
    const QString shown = QString::number(quint8(CMDRDMToolDimming.at(3)));
    ui->labelStatus->setText(LanType ? QStringLiteral("Dim to level: ") + shown
                                     : QString::fromUtf8("調光至阶数: ") + shown);
}

// ---------------------------------------------------------------- standby delay time

void RDMPageController::slot_ReadStandbyDelayTime()
{
    if (!Profile.standby || !BeginChain(QStringLiteral("ReadStandbyDelay")))
        return;
    ui->labelStatus->setText(TransReadingStandbyDelay[LanType]);
    RdmListen(&RDMPageController::slotresult_ReadStandbyTime);
    SendFrame(CMDRDMReadStandby, Timing::PageShortAnswerPolls);
}

void RDMPageController::slotresult_ReadStandbyTime(int state)
{
    if (isEnded() || CMDType != QLatin1String("ReadStandbyDelay"))
        return;
    const std::optional<quint8> value = DimDiag::byteAt(ToolSerial->AckData, 1);
    if (state != 0 || !value)
        return RdmEnd(TransCommFailed[LanType]);
    ui->P12SpinBoxStandbyTime->setValue(*value);
    RdmEnd(TransReadSuccessfully[LanType]);
}

void RDMPageController::slot_WriteStandbyTime()
{
    if (!Profile.standby || !BeginChain(QStringLiteral("WriteStandbyDelay")))
        return;
    ui->labelStatus->setText(TransWritingStandbyDelay[LanType]);
    RdmListen(&RDMPageController::slotresult_WriteStandbyTime);
    CMDRDMWriteStandby[5] = char(ui->P12SpinBoxStandbyTime->value());
    ToolCmdSetChecksum(CMDRDMWriteStandby);
    SendFrame(CMDRDMWriteStandby, Timing::PageShortAnswerPolls);
}

void RDMPageController::slotresult_WriteStandbyTime(int state)
{
    if (isEnded() || CMDType != QLatin1String("WriteStandbyDelay"))
        return;
    // No broadcast shortcut here: a write the tool did not acknowledge failed, in every mode.
    RdmEnd(state == 0 ? TransWriteSuccessfully[LanType] : TransCommFailed[LanType]);
}
