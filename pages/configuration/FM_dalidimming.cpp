// Source encoding: UTF-8.
// DALI configuration page: the six dimming parameters (single writes with read-back, read all,
// write all), direct dimming and the standby delay time.
//
// Every dimming-parameter command and query goes to the broadcast address. Each chain is one
// chain of the controller (BeginChain/EndChain): a second start while any chain runs is refused.
#include "DRV_dalicontroller.h"

#include "DRV_deferredlevel.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "diagnostics/FM_dimdiagvalues.h"
#include "main_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

constexpr int Broadcast = 255;

// The store and query rows of the page; their address byte is the broadcast address before,
// during and after every chain.
QByteArray *const kDimParaRows[] = {
    &CMDDALISetPowerOnLevel2, &CMDDALISetPowerOnLevel1, &CMDDALIQueryPowerOnLevel,
    &CMDDALISetSysFailLevel2, &CMDDALISetSysFailLevel1, &CMDDALIQuerySysFailureLevel,
    &CMDDALISelectDimCurve2,  &CMDDALISelectDimCurve1,  &CMDDALIQueryDimCurve,
    &CMDDALISetFadeTime2,     &CMDDALISetFadeTime1,     &CMDDALIQueryFadeTime,
    &CMDDALISetExFadeTime2,   &CMDDALISetExFadeTime1,   &CMDDALIQueryExFadeTime,
    &CMDDALISetFadeRate2,     &CMDDALISetFadeRate1,
};

void resetDimParaRows()
{
    for (QByteArray *row : kDimParaRows)
        (*row)[0] = char(Broadcast);
}

void setDTR0(int value)
{
    CMDDALIDTR0[1] = char(value & 0xFF);
}

// One parameter of the group and its single write.
struct DimParaRow {
    const char *stem;
    const TransTable *status;
    QByteArray *store2;
    QByteArray *store1;
    QByteArray *query;
    bool deviceType6;         // ENABLE DEVICE TYPE 6 before the store pair and before the query
    const char *queryState;   // "_Read" or "_Query"
    // The DTR0 byte from the page; nothing when the control shows no item.
    std::optional<int> (*value)(const Ui_MainWindow *ui);
    // The read-back test: the reply against the value sent or the control as it shows now.
    bool (*passes)(const Ui_MainWindow *ui, int sent, quint8 reply);
};

enum { RowPowerOn, RowSysFail, RowDimCurve, RowFadeTime, RowExFadeTime, RowFadeRate };

const DimParaRow kRows[] = {
    {"SetPowerOnLevel", &TransSettingPowerOnLevel, &CMDDALISetPowerOnLevel2, &CMDDALISetPowerOnLevel1, &CMDDALIQueryPowerOnLevel, false, "_Read",
     [](const Ui_MainWindow *ui) -> std::optional<int> { return ui->P6SpinBoxPoweronLevel->value(); },
     [](const Ui_MainWindow *ui, int, quint8 r) { return r == ui->P6SpinBoxPoweronLevel->value(); }},
    {"SetSysFailLevel", &TransSettingSysFailLevel, &CMDDALISetSysFailLevel2, &CMDDALISetSysFailLevel1, &CMDDALIQuerySysFailureLevel, false, "_Read",
     [](const Ui_MainWindow *ui) -> std::optional<int> { return ui->P6SpinBoxSysFailLevel->value(); },
     [](const Ui_MainWindow *ui, int, quint8 r) { return r == ui->P6SpinBoxSysFailLevel->value(); }},
    {"SetDimCurve", &TransSetDimCurve, &CMDDALISelectDimCurve2,
     &CMDDALISelectDimCurve1, &CMDDALIQueryDimCurve, true, "_Query",
     [](const Ui_MainWindow *ui) { return DimDiag::dimCurveCode(ui->P6ComboBoxDimCurve->currentIndex()); },
     [](const Ui_MainWindow *ui, int, quint8 r) { return int(r) == ui->P6ComboBoxDimCurve->currentIndex(); }},
    {"SetFadeTime", &TransSetFadeTime, &CMDDALISetFadeTime2,
     &CMDDALISetFadeTime1, &CMDDALIQueryFadeTime, false, "_Query",
     [](const Ui_MainWindow *ui) { return DimDiag::fadeTimeCode(ui->P6ComboBoxFadeTime->currentIndex()); },
     [](const Ui_MainWindow *ui, int, quint8 r) { return int(r >> 4) == ui->P6ComboBoxFadeTime->currentIndex(); }},
    {"SetExFadeTime", &TransSetExFadeTime, &CMDDALISetExFadeTime2,
     &CMDDALISetExFadeTime1, &CMDDALIQueryExFadeTime, false, "_Query",
     [](const Ui_MainWindow *ui) {
         return DimDiag::extendedFadeCode(ui->P6ComboBoxExFadeTimeBase->currentIndex(),
                                          ui->P6ComboBoxExFadeTimeMultiplier->currentIndex());
     },
     [](const Ui_MainWindow *, int sent, quint8 r) { return int(r) == sent; }},
    {"SetFadeRate", &TransSetFadeRate, &CMDDALISetFadeRate2,
     &CMDDALISetFadeRate1, &CMDDALIQueryFadeTime, false, "_Query",
     [](const Ui_MainWindow *ui) { return DimDiag::fadeRateCode(ui->P6ComboBoxFadeRateStep->currentIndex()); },
     [](const Ui_MainWindow *, int sent, quint8 r) { return int(r & 0x0F) == sent; }},
};

QString state(const DimParaRow &row, const char *suffix)
{
    return QLatin1String(row.stem) + QLatin1String(suffix);
}

// The seven value controls of the group.
QList<QWidget *> valueControls(const Ui_MainWindow *ui)
{
    return {ui->P6SpinBoxPoweronLevel, ui->P6SpinBoxSysFailLevel, ui->P6ComboBoxDimCurve, ui->P6ComboBoxFadeTime,
            ui->P6ComboBoxExFadeTimeBase, ui->P6ComboBoxExFadeTimeMultiplier, ui->P6ComboBoxFadeRateStep};
}

// --- read all: the state of the frame in flight, its row, what its reply fills ---
struct ReadAllStep {
    const char *state;
    QByteArray *row;
    void (*show)(Ui_MainWindow *ui, quint8 reply); // nullptr: the reply is not looked at
};

const ReadAllStep kReadAll[] = {
    {"ReadAllDimPara_PowerOnLevel", &CMDDALIQueryPowerOnLevel,
     [](Ui_MainWindow *ui, quint8 b) {
         ui->P6SpinBoxPoweronLevel->setValue(b);
         ui->P6SpinBoxPoweronLevel->setEnabled(true);
     }},
    {"ReadAllDimPara_FadeTime", &CMDDALIQueryFadeTime,
     [](Ui_MainWindow *ui, quint8 b) {
         ui->P6ComboBoxFadeTime->setCurrentIndex(b >> 4);
         ui->P6ComboBoxFadeRateStep->setCurrentIndex(int(b & 0x0F) - 1);
         ui->P6ComboBoxFadeTime->setEnabled(true);
         ui->P6ComboBoxFadeRateStep->setEnabled(true);
     }},
    {"ReadAllDimPara_SysFailLevel", &CMDDALIQuerySysFailureLevel,
     [](Ui_MainWindow *ui, quint8 b) {
         ui->P6SpinBoxSysFailLevel->setValue(b);
         ui->P6SpinBoxSysFailLevel->setEnabled(true);
     }},
    {"ReadAllDimPara_ExFadeTime", &CMDDALIQueryExFadeTime,
     [](Ui_MainWindow *ui, quint8 b) {
         ui->P6ComboBoxExFadeTimeBase->setCurrentIndex(b & 0x0F);
         ui->P6ComboBoxExFadeTimeMultiplier->setCurrentIndex(b >> 4);
         ui->P6ComboBoxExFadeTimeBase->setEnabled(true);
         ui->P6ComboBoxExFadeTimeMultiplier->setEnabled(true);
     }},
    {"ReadAllDimPara_DimCurve1", &CMDDALIEnableDeviceType6, nullptr},
    {"ReadAllDimPara_DimCurve2", &CMDDALIQueryDimCurve,
     [](Ui_MainWindow *ui, quint8 b) {
         ui->P6ComboBoxDimCurve->setCurrentIndex(b);
         ui->P6ComboBoxDimCurve->setEnabled(true);
     }},
};
constexpr int kReadAllCount = int(sizeof(kReadAll) / sizeof(kReadAll[0]));

// --- write all: per parameter its state stem, store rows and the controls stored with it ---
struct WriteAllParam {
    const char *stem;
    int row;  // kRows index (value and store rows)
};
const WriteAllParam kWriteAll[] = {
    {"WriteAllDimPara_PowerOnLevel", RowPowerOn}, {"WriteAllDimPara_SysFailLevel", RowSysFail},
    {"WriteAllDimPara_DimCurve", RowDimCurve},    {"WriteAllDimPara_FadeTime", RowFadeTime},
    {"WriteAllDimPara_ExFadeTime", RowExFadeTime}, {"WriteAllDimPara_FadeRate", RowFadeRate},
};

QList<QWidget *> controlsOf(const Ui_MainWindow *ui, int row)
{
    switch (row) {
    case RowPowerOn: return {ui->P6SpinBoxPoweronLevel};
    case RowSysFail: return {ui->P6SpinBoxSysFailLevel};
    case RowDimCurve: return {ui->P6ComboBoxDimCurve};
    case RowFadeTime: return {ui->P6ComboBoxFadeTime};
    case RowExFadeTime: return {ui->P6ComboBoxExFadeTimeBase, ui->P6ComboBoxExFadeTimeMultiplier};
    default: return {ui->P6ComboBoxFadeRateStep};
    }
}

// Parameter and frame (0 = DTR0) of a write-all step.
void locate(int step, int *param, int *part)
{
    *param = 0;
    *part = step;
    while (*param < 5 && *part >= (kRows[kWriteAll[*param].row].deviceType6 ? 4 : 3)) {
        *part -= kRows[kWriteAll[*param].row].deviceType6 ? 4 : 3;
        ++*param;
    }
}

// The row a write-all state sends.
QByteArray *writeAllRow(int param, int part)
{
    const DimParaRow &r = kRows[kWriteAll[param].row];
    if (part == 0)
        return &CMDDALIDTR0;
    if (r.deviceType6 && part == 1)
        return &CMDDALIEnableDeviceType6;
    return (part == (r.deviceType6 ? 2 : 1)) ? r.store2 : r.store1;
}

} // namespace

// ---------------------------------------------------------------- single writes

void DALIPageController::DimParaStart(int row)
{
    const DimParaRow &r = kRows[row];
    const std::optional<int> value = r.value(ui);
    if (!value) {
        // The control shows no item (a read gave a value beyond its list): nothing to send.
        SayNoValueToWrite();
        return;
    }
    if (!BeginChain(state(r, "_DTR")))
        return;
    resetDimParaRows();
    ui->labelStatus->setText((*r.status)[LanType]);
    m_dimSent = *value;
    switch (row) {
    case RowPowerOn: m_dimLink = ListenLink(&DALIPageController::slotresult_SetPowerOnLevel); break;
    case RowSysFail: m_dimLink = ListenLink(&DALIPageController::slotresult_SetSysFailLevel); break;
    case RowDimCurve: m_dimLink = ListenLink(&DALIPageController::slotresult_SetDimCurve); break;
    case RowFadeTime: m_dimLink = ListenLink(&DALIPageController::slotresult_SetFadeTime); break;
    case RowExFadeTime: m_dimLink = ListenLink(&DALIPageController::slotresult_SetExFadeTime); break;
    default: m_dimLink = ListenLink(&DALIPageController::slotresult_SetFadeRate); break;
    }
    setDTR0(m_dimSent);
    SendFrame(CMDDALIDTR0, Timing::PageAnswerPolls);
}

void DALIPageController::DimParaEnd(int, const QString &text)
{
    disconnect(m_dimLink);
    m_dimLink = QMetaObject::Connection();
    EndChain();
    resetDimParaRows();
    ui->labelStatus->setText(text);
}

void DALIPageController::DimParaStep(int row, int code)
{
    const DimParaRow &r = kRows[row];
    if (isEnded())
        return;
    // In broadcast mode only a refused frame (by the link, or by the tool for a send-only frame)
    // or a lost port fails a step, and the write ends before the query.
    if (BroadcastWriteState(code) != 0)
        return DimParaEnd(row, TransCommFailed[LanType]);

    auto send = [this, &r](const char *next, QByteArray &frame) {
        if (r.deviceType6)
            Timing::sleep(Timing::PageStepPauseMs);
        CMDType = state(r, next);
        SendFrame(frame, Timing::PageAnswerPolls);
    };

    if (CMDType == state(r, "_DTR")) {
        if (r.deviceType6)
            send("_EnableType6", CMDDALIEnableDeviceType6);
        else
            send("_Set2", *r.store2);
    } else if (CMDType == state(r, "_EnableType6")) {
        send("_Set2", *r.store2);
    } else if (CMDType == state(r, "_Set2")) {
        send("_Set1", *r.store1);
    } else if (CMDType == state(r, "_Set1")) {
        if (isBroadcast())
            return DimParaEnd(row, TransWriteSuccessfully[LanType]);
        if (r.deviceType6)
            send("_EnableType61", CMDDALIEnableDeviceType6);
        else
            send(r.queryState, *r.query);
    } else if (CMDType == state(r, "_EnableType61")) {
        send(r.queryState, *r.query);
    } else if (CMDType == state(r, r.queryState)) {
        const std::optional<quint8> reply = DimDiag::byteAt(ToolSerial->AckData, 1);
        const bool ok = reply && r.passes(ui, m_dimSent, *reply);
        DimParaEnd(row, ok ? TransWriteSuccessfully[LanType] : TransCommFailed[LanType]);
    }
}

void DALIPageController::slot_SetPowerOnLevel() { DimParaStart(RowPowerOn); }
void DALIPageController::slot_SetSysFailLevel() { DimParaStart(RowSysFail); }
void DALIPageController::slot_SetDimCurve() { DimParaStart(RowDimCurve); }
void DALIPageController::slot_SetFadeTime() { DimParaStart(RowFadeTime); }
void DALIPageController::slot_SetExFadeTime() { DimParaStart(RowExFadeTime); }
void DALIPageController::slot_SetFadeRate() { DimParaStart(RowFadeRate); }
void DALIPageController::slotresult_SetPowerOnLevel(int state) { DimParaStep(RowPowerOn, state); }
void DALIPageController::slotresult_SetSysFailLevel(int state) { DimParaStep(RowSysFail, state); }
void DALIPageController::slotresult_SetDimCurve(int state) { DimParaStep(RowDimCurve, state); }
void DALIPageController::slotresult_SetFadeTime(int state) { DimParaStep(RowFadeTime, state); }
void DALIPageController::slotresult_SetExFadeTime(int state) { DimParaStep(RowExFadeTime, state); }
void DALIPageController::slotresult_SetFadeRate(int state) { DimParaStep(RowFadeRate, state); }

// ---------------------------------------------------------------- read all / write all

void DALIPageController::DimGroupEnd(const QString &text)
{
    disconnect(m_dimLink);
    m_dimLink = QMetaObject::Connection();
    EndChain();
    resetDimParaRows();
    for (QWidget *w : valueControls(ui))
        w->setEnabled(true);
    ui->labelStatus->setText(text);
}

void DALIPageController::slot_ReadAllDimPara()
{
    if (!BeginChain(QLatin1String(kReadAll[0].state)))
        return;
    resetDimParaRows();
    ui->labelStatus->setText(TransReadAllDimPara[LanType]);
    for (QWidget *w : valueControls(ui))
        w->setEnabled(false);
    m_dimLink = ListenLink(&DALIPageController::slotresult_ReadAllDimPara);
    m_dimStep = 0;
    SendFrame(*kReadAll[0].row, Timing::PageAnswerPolls);
}

void DALIPageController::slotresult_ReadAllDimPara(int state)
{
    if (isEnded())
        return;
    if (m_dimStep < 0 || m_dimStep >= kReadAllCount || CMDType != QLatin1String(kReadAll[m_dimStep].state))
        return;
    if (state != 0)
        return DimGroupEnd(TransCommFailed[LanType]);
    const ReadAllStep &step = kReadAll[m_dimStep];
    if (step.show) {
        const std::optional<quint8> reply = DimDiag::byteAt(ToolSerial->AckData, 1);
        if (!reply)
            return DimGroupEnd(TransCommFailed[LanType]);
        step.show(ui, *reply);
    }
    if (++m_dimStep >= kReadAllCount)
        return DimGroupEnd(TransReadSuccessfully[LanType]);
    CMDType = QLatin1String(kReadAll[m_dimStep].state);
    SendFrame(*kReadAll[m_dimStep].row, Timing::PageAnswerPolls);
}

void DALIPageController::slot_WriteAllDimPara()
{
    // All six bytes are taken now: the controls stay disabled until their parameter is stored,
    // so these are the values the page shows at the press.
    QVector<QPair<QString, int>> steps;
    for (int p = 0; p < 6; ++p) {
        const DimParaRow &r = kRows[kWriteAll[p].row];
        const std::optional<int> value = r.value(ui);
        if (!value) {
            SayNoValueToWrite();
            return;
        }
        const int parts = r.deviceType6 ? 4 : 3;
        for (int part = 0; part < parts; ++part)
            steps.append({QLatin1String(kWriteAll[p].stem) + QString::number(part + 1), part == 0 ? *value : -1});
    }
    if (!BeginChain(steps.first().first))
        return;
    resetDimParaRows();
    m_writeAllSteps = steps;
    ui->labelStatus->setText(TransWriteAllDimPara[LanType]);
    for (QWidget *w : valueControls(ui))
        w->setEnabled(false);
    m_dimLink = ListenLink(&DALIPageController::slotresult_WriteAllDimPara);
    m_dimStep = 0;
    setDTR0(m_writeAllSteps.first().second);
    SendFrame(CMDDALIDTR0, Timing::PageAnswerPolls);
}

void DALIPageController::slotresult_WriteAllDimPara(int state)
{
    if (isEnded())
        return;
    if (m_dimStep < 0 || m_dimStep >= m_writeAllSteps.size() || CMDType != m_writeAllSteps.at(m_dimStep).first)
        return;
    if (BroadcastWriteState(state) != 0)
        return DimGroupEnd(TransCommFailed[LanType]);

    // Which parameter and which of its frames has just been acknowledged.
    int param = 0, part = 0;
    locate(m_dimStep, &param, &part);
    const bool stored = part == (kRows[kWriteAll[param].row].deviceType6 ? 3 : 2);
    if (stored) {
        // The parameter's value control comes back; its Set button waits for the end of the
        // chain, so that no single write can start inside this one.
        for (QWidget *w : controlsOf(ui, kWriteAll[param].row))
            w->setEnabled(true);
    }
    if (++m_dimStep >= m_writeAllSteps.size())
        return DimGroupEnd(TransWriteSuccessfully[LanType]);

    const QPair<QString, int> &next = m_writeAllSteps.at(m_dimStep);
    CMDType = next.first;
    int nextParam = 0, nextPart = 0;
    locate(m_dimStep, &nextParam, &nextPart);
    QByteArray *row = writeAllRow(nextParam, nextPart);
    if (next.second >= 0)
        setDTR0(next.second);
    SendFrame(*row, Timing::PageAnswerPolls);
}

// ---------------------------------------------------------------- direct dimming

void DALIPageController::slot_Dimming(int value)
{
    // Setting the partner widget comes back here with the same level: one frame per change.
    if (!m_dimDeferred) {
        m_dimDeferred = new DeferredLevel(this, [this](int level) {
            CMDDALIDAPC[1] = char(level & 0xFF);
            ToolSerial->SerialWriteAbort(CMDDALIDAPC, Timing::PageShortAnswerPolls);
        });
    }
    if (m_dimDeferred->follow(ui->P6SpinBoxDimLevel, ui->P6HSliderDimLevel, value))
        ui->labelStatus->setText(TransDimming[LanType] + QString::number(value));
}

// ---------------------------------------------------------------- standby delay time

void DALIPageController::slot_WriteStandbyDelayTime()
{
    if (!Profile.standby || !BeginChain(QStringLiteral("WriteStandbyDelay1")))
        return;
    ui->labelStatus->setText(TransWritingStandbyDelay[LanType]);
    LinkAccess(m_dimLink, &DALIPageController::slotresult_WriteStandbyDelayTime);
    AccessStarted(
        DALINormalFunction->WriteConsecutiveMemBank(8, 10, 11, {254, ui->P6SpinBoxStandbyTime->value()}));
}

void DALIPageController::slotresult_WriteStandbyDelayTime(int state)
{
    disconnect(m_dimLink);
    m_dimLink = QMetaObject::Connection();
    if (isEnded())
        return;
    EndChain();
    ui->labelStatus->setText(BroadcastWriteState(state) == 0 ? TransWriteSuccessfully[LanType]
                                                             : TransCommFailed[LanType]);
}

void DALIPageController::slot_ReadStandbyTime()
{
    if (!Profile.standby || !BeginChain(QStringLiteral("ReadStandbyDelay")))
        return;
    ui->labelStatus->setText(TransReadingStandbyDelay[LanType]);
    LinkAccess(m_dimLink, &DALIPageController::slotresult_ReadStandbyTime);
    AccessStarted(DALINormalFunction->ReadMemoryBank(8, 11));
}

void DALIPageController::slotresult_ReadStandbyTime(int state)
{
    disconnect(m_dimLink);
    m_dimLink = QMetaObject::Connection();
    if (isEnded())
        return;
    EndChain();
    if (state != 0 || DALINormalFunction->OutputPara.isEmpty()) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    ui->P6SpinBoxStandbyTime->setValue(DALINormalFunction->OutputPara.at(0));
    ui->labelStatus->setText(TransReadSuccessfully[LanType]);
}
