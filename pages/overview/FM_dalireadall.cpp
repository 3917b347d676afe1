// Source encoding: UTF-8.
// Read all data and status: behind the busy dialog, find the driver's root and channel addresses
// on the bus, then read its firmware version, GTIN, ID, mains and output readings and protection
// flags one memory-bank access after the other, and show them in the driver summary.
#include "DRV_dalicontroller.h"

#include "DRV_drivesummary.h"
#include "DRV_progresswin.h"
#include "DRV_readallvalues.h"
#include "DRV_scandali.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

const char kCheckAddr[] = "ReadAll_CheckAddr";
const char kFWVersion[] = "ReadAll_Read_FWVersion";

// What the read-all chain does differently per family.
struct ReadAllProfile {
    const char *id;
    int searchChannels;      // channel count given to the bus search; 0 = no search
    bool firstTextAddrMode;  // the dialog opens with "Reading address mode..."
    bool perChannelCapable;  // reads every channel when the feature gate holds
    bool channelOneOnly;     // reads channel 1 only; an OVP or SCP byte zeroes its current
    bool fixedFirmware;      // FirmwareVersion is 1 whatever the driver reports
};

const ReadAllProfile kReadAll[] = {
    {"1741", 3, true, false, true, false},
    {"1767", 0, false, false, true, false},
    {"178D", 2, true, false, true, false},
    {"1786", 3, false, true, false, false},
    {"2164", 4, false, true, false, false},
    {"2175", 3, false, true, false, false},
    {"218A", 2, false, true, false, true},
};

const ReadAllProfile &readAllProfile(const DALIFamilyProfile &p)
{
    for (const ReadAllProfile &r : kReadAll) {
        if (qstrcmp(r.id, p.id) == 0)
            return r;
    }
    static const ReadAllProfile fallback{"", p.channels > 1 ? p.channels : 0, false, false, true, false};
    return fallback;
}

enum class Target { Root, Channel, Broadcast };

// One access of the chain.
struct Access {
    int dtr2 = -1;           // DTR2 value sent before the access; -1 none
    bool consecutive = true; // consecutive locations, else one location
    Target target = Target::Root;
    int channel = 1;         // 1..4; channels 2..4 address DALIChannelAddr[channel - 1]
    int bank = 0, first = 0, last = 0;
    const TransTable *text = nullptr; // shown on entry
};

// The channel number at the end of a per-channel state name, 0 when it has none.
int trailingChannel(const QString &state, const QString &prefix)
{
    if (!state.startsWith(prefix))
        return 0;
    const QString rest = state.mid(prefix.size());
    if (rest.isEmpty())
        return 1;
    bool ok = false;
    const int n = rest.toInt(&ok);
    return ok && n >= 1 && n <= 4 ? n : 0;
}

Access accessOf(const QString &state, const ReadAllProfile &rp, bool perChannel)
{
    Access a;
    const auto consecutive = [&a](int bank, int first, int last, const TransTable *text = nullptr) {
        a.consecutive = true;
        a.bank = bank;
        a.first = first;
        a.last = last;
        a.text = text;
    };
    const auto single = [&a](int dtr2, int bank, int location) {
        a.consecutive = false;
        a.dtr2 = dtr2;
        a.bank = bank;
        a.first = a.last = location;
    };
    const auto onChannel = [&a](int n) {
        a.channel = n;
        a.target = n == 1 ? Target::Root : Target::Channel;
    };

    if (state == QLatin1String(kFWVersion))
        consecutive(0, 9, 10, &TransStatus90);
    else if (state == QLatin1String("ReadAll_Read_GTIN"))
        consecutive(0, 3, 8, &TransReadingGTIN);
    else if (state == QLatin1String("ReadAll_Read_ID"))
        consecutive(0, 11, 18, &TransReadingID);
    else if (state == QLatin1String("ReadAll_Read_ACVoltage"))
        consecutive(205, 11, 12, &TransReadInputPara);
    else if (state == QLatin1String("ReadAll_Read_ACCurrent")) {
        consecutive(7, 19, 22);
        a.target = Target::Broadcast;
    } else if (state == QLatin1String("ReadAll_Read_ActivePower"))
        consecutive(202, 12, 15, &TransReadOutputPara);
    else if (state == QLatin1String("ReadAll_Read_ApparentPower"))
        consecutive(203, 12, 15);
    else if (int n = trailingChannel(state, QStringLiteral("ReadAll_Read_OutputCurrent"))) {
        consecutive(206, 18, 21);
        a.dtr2 = 249 + n;
        onChannel(n);
    } else if (int n = trailingChannel(state, QStringLiteral("ReadAll_Read_StatusOVP"))) {
        // Channel 1: the channel-1-only families still hold DTR2 250 from the output read.
        single(n == 1 ? (rp.channelOneOnly ? -1 : 250) : 249 + n, 206, 26);
        onChannel(n);
    } else if (int n = trailingChannel(state, QStringLiteral("ReadAll_Read_StatusSCP"))) {
        single(n == 1 ? (perChannel ? 250 : 0) : 249 + n, 206, 24);
        onChannel(n);
    } else if (state == QLatin1String("ReadAll_Read_StatusACOVP"))
        single(0, 205, 19);
    else if (state == QLatin1String("ReadAll_Read_StatusACUVP"))
        single(0, 205, 17);
    else if (state == QLatin1String("ReadDriverStatus_DOTP1"))
        single(0, 205, 23);
    else if (state == QLatin1String("ReadDriverStatus_DOTP2"))
        single(0, 205, 25);
    else if (state == QLatin1String("ReadDriverStatus_LOTP1"))
        single(0, 206, 28);
    else if (state == QLatin1String("ReadDriverStatus_LOTP2"))
        single(0, 206, 30);
    else if (int n = trailingChannel(state, QStringLiteral("ReadDriverStatus_OPP"))) {
        // Channel 1's over-power byte is read with DTR2 0, the whole driver.
        single(n == 1 ? 0 : 249 + n, 205, 21);
        onChannel(n);
    }
    return a;
}

// The states after the firmware-version read, in chain order.
QStringList planOf(int channelsRead)
{
    QStringList plan{QStringLiteral("ReadAll_Read_GTIN"), QStringLiteral("ReadAll_Read_ID"),
                     QStringLiteral("ReadAll_Read_ACVoltage"), QStringLiteral("ReadAll_Read_ACCurrent"),
                     QStringLiteral("ReadAll_Read_ActivePower"), QStringLiteral("ReadAll_Read_ApparentPower")};
    for (int n = 1; n <= channelsRead; ++n)
        plan << QStringLiteral("ReadAll_Read_OutputCurrent%1").arg(n);
    for (int n = 1; n <= channelsRead; ++n)
        plan << QStringLiteral("ReadAll_Read_StatusOVP%1").arg(n);
    for (int n = 1; n <= channelsRead; ++n)
        plan << QStringLiteral("ReadAll_Read_StatusSCP%1").arg(n);
    plan << QStringLiteral("ReadAll_Read_StatusACOVP") << QStringLiteral("ReadAll_Read_StatusACUVP")
         << QStringLiteral("ReadDriverStatus_DOTP1") << QStringLiteral("ReadDriverStatus_DOTP2")
         << QStringLiteral("ReadDriverStatus_LOTP1") << QStringLiteral("ReadDriverStatus_LOTP2")
         << QStringLiteral("ReadDriverStatus_OPP");
    for (int n = 2; n <= channelsRead; ++n)
        plan << QStringLiteral("ReadDriverStatus_OPP%1").arg(n);
    return plan;
}

// Bytes of consecutive locations, the first the most significant.
quint64 bigEndian(const QVector<int> &bytes, int first, int count)
{
    quint64 v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | quint64(bytes.value(first + i) & 0xFF);
    return v;
}

} // namespace

bool DALIPageController::ReadsPerChannel() const
{
    return readAllProfile(Profile).perChannelCapable && !isLowerFeatureLevel();
}

void DALIPageController::slot_ReadAllDataAndStatus()
{
    const ReadAllProfile &rp = readAllProfile(Profile);
    const bool search = rp.searchChannels > 0;
    if (!BeginChain(QLatin1String(search ? kCheckAddr : kFWVersion)))
        return;
    ui->P1ButtonReadAllData->setEnabled(false);

    WinProgress *dialog = NewBusyDialog(QString());
    ReadProgress = dialog;

    if (search) {
        const QString first = rp.firstTextAddrMode ? TransReadAddrMode[LanType] : TransCheckDALIAddr[LanType];
        dialog->slot_UpdateLabel(first);
        ui->labelStatus->setText(TransCheckDALIAddr[LanType]);
        // The search keeps its own (English) texts whatever the controller's language.
        auto *worker = new ThreadScanAllDALIDrivers(ToolSerial, DALIDriverAddr, rp.searchChannels);
        ThreadAddr = worker;
        connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        m_readAllWorker = connect(worker, &ThreadScanAllDALIDrivers::SigOPState, this,
                                  &DALIPageController::slotresult_ReadAllDataAndStatusProcess);
        connect(worker, &ThreadScanAllDALIDrivers::SigProcess, this,
                &DALIPageController::slotresult_UpdateProgressLabel);
        worker->start();
    } else {
        m_readAllPlan.clear();
        m_readAllIndex = -1;
        ReadAllStart(QLatin1String(kFWVersion));
    }

    RunModal(dialog);
    if (ReadProgress == dialog)
        ReadProgress = nullptr;
    dialog->deleteLater();
}

void DALIPageController::slotresult_UpdateProgressLabel(const QString &strmsg)
{
    if (ReadProgress)
        ReadProgress->slot_UpdateLabel(strmsg);
    if (strmsg == QLatin1String("Failed") || strmsg == QLatin1String("Successfully")) {
        QObject *from = sender() ? sender() : ThreadAddr.data();
        if (auto *worker = qobject_cast<ThreadScanAllDALIDrivers *>(from))
            disconnect(worker, &ThreadScanAllDALIDrivers::SigProcess, this,
                       &DALIPageController::slotresult_UpdateProgressLabel);
    }
}

// Shows the state's text, sends its DTR2 selection and starts its access.
void DALIPageController::ReadAllStart(const QString &state)
{
    const ReadAllProfile &rp = readAllProfile(Profile);
    const Access a = accessOf(state, rp, ReadsPerChannel());
    CMDType = state;
    if (a.text) {
        ui->labelStatus->setText((*a.text)[LanType]);
        if (ReadProgress)
            ReadProgress->slot_UpdateLabel((*a.text)[LanType]);
    }
    if (!m_readAllAccess)
        LinkAccess(m_readAllAccess, &DALIPageController::slotresult_ReadAllDataAndStatusProcess);
    if (a.dtr2 >= 0) {
        CMDDALIDTR2[1] = char(a.dtr2);
        ToolSerial->SerialWriteAbort(CMDDALIDTR2, Timing::ReadAllDTR2WaitPolls);
        Timing::sleep(Timing::ReadAllDTR2PauseMs);
    }
    int address = DALIDriverAddr;
    if (a.target == Target::Channel)
        address = DALIChannelAddr.value(a.channel - 1, 255);
    // A refused access reports its failure through SigOPState like a failed one.
    if (a.target == Target::Broadcast)
        AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(a.bank, a.first, a.last));
    else if (a.consecutive)
        AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(address, a.bank, a.first, a.last));
    else
        AccessStarted(DALINormalFunction->ReadSingleAddrMemoryBank(address, a.bank, a.first));
}

void DALIPageController::ReadAllStore(const QString &state, const QVector<int> &b)
{
    const ReadAllProfile &rp = readAllProfile(Profile);
    quint32 *const voltage[] = {&TempCH01Voltage, &TempCH02Voltage, &TempCH03Voltage, &TempCH04Voltage};
    quint32 *const current[] = {&TempCH01Current, &TempCH02Current, &TempCH03Current, &TempCH04Current};
    const quint32 byte0 = quint32(b.value(0) & 0xFF);

    if (state == QLatin1String(kFWVersion))
        FirmwareVersion = rp.fixedFirmware ? 1 : quint16(bigEndian(b, 0, 2));
    else if (state == QLatin1String("ReadAll_Read_GTIN"))
        DriverModelGTIN = bigEndian(b, 0, 6);
    else if (state == QLatin1String("ReadAll_Read_ID"))
        TempDriverID = bigEndian(b, 0, 8);
    else if (state == QLatin1String("ReadAll_Read_ACVoltage"))
        TempACVoltage = quint32(bigEndian(b, 0, 2));
    else if (state == QLatin1String("ReadAll_Read_ACCurrent"))
        TempACCurrent = quint32(bigEndian(b, 0, 4));
    else if (state == QLatin1String("ReadAll_Read_ActivePower"))
        TempActivePower = quint32(bigEndian(b, 0, 4));
    else if (state == QLatin1String("ReadAll_Read_ApparentPower"))
        TempApparentPower = quint32(bigEndian(b, 0, 4));
    else if (int n = trailingChannel(state, QStringLiteral("ReadAll_Read_OutputCurrent"))) {
        *voltage[n - 1] = quint32(bigEndian(b, 0, 2));
        *current[n - 1] = quint32(bigEndian(b, 2, 2));
    } else if (int n = trailingChannel(state, QStringLiteral("ReadAll_Read_StatusOVP"))) {
        TempOVP = n == 1 ? byte0 : TempOVP + byte0;
        if (n == 1 && rp.channelOneOnly && byte0)
            TempCH01Current = 0;
    } else if (int n = trailingChannel(state, QStringLiteral("ReadAll_Read_StatusSCP"))) {
        TempSCP = n == 1 ? byte0 : TempSCP + byte0;
        if (n == 1 && rp.channelOneOnly && byte0)
            TempCH01Current = 0;
    } else if (state == QLatin1String("ReadAll_Read_StatusACOVP"))
        TempACOVP = byte0;
    else if (state == QLatin1String("ReadAll_Read_StatusACUVP"))
        TempACUVP = byte0;
    else if (state == QLatin1String("ReadDriverStatus_DOTP1"))
        TempDOTP = byte0;
    else if (state == QLatin1String("ReadDriverStatus_DOTP2"))
        TempDOTP += byte0;
    else if (state == QLatin1String("ReadDriverStatus_LOTP1"))
        TempLOTP = byte0;
    else if (state == QLatin1String("ReadDriverStatus_LOTP2"))
        TempLOTP += byte0;
    else if (int n = trailingChannel(state, QStringLiteral("ReadDriverStatus_OPP")))
        TempOPP = n == 1 ? byte0 : TempOPP + byte0;
}

void DALIPageController::slotresult_ReadAllDataAndStatusProcess(int state)
{
    if (isEnded()) {
        if (ReadProgress)
            ReadProgress->slot_CloseWin();
        return;
    }

    if (CMDType == QLatin1String(kCheckAddr)) {
        if (state != 0 || !ThreadAddr) {
            ReadAllFail();
            return;
        }
        disconnect(m_readAllWorker);
        m_readAllWorker = QMetaObject::Connection();
        if (ThreadAddr->RootDriverAddr != DALIDriverAddr) {
            DALIDriverAddr = ThreadAddr->RootDriverAddr;
            DALIDriverBuffer = ThreadAddr->DriverAddr;
            DALIChannelAddr = ThreadAddr->ChannelAddrBuffer;
        }
        m_readAllPlan.clear();
        m_readAllIndex = -1;
        ReadAllStart(QLatin1String(kFWVersion));
        return;
    }

    const QString current = CMDType;
    const Access a = accessOf(current, readAllProfile(Profile), ReadsPerChannel());
    const int expected = a.last - a.first + 1;
    // A short answer is a failed step: nothing of it is stored.
    if (state != 0 || DALINormalFunction->OutputPara.size() < expected) {
        ReadAllFail();
        return;
    }
    ReadAllStore(current, DALINormalFunction->OutputPara);

    if (current == QLatin1String(kFWVersion)) {
        // The gate is taken once, with the version just read.
        m_readAllPlan = planOf(ReadsPerChannel() ? Profile.channels : 1);
        m_readAllIndex = 0;
    } else {
        ++m_readAllIndex;
    }
    if (m_readAllIndex >= m_readAllPlan.size()) {
        ReadAllFinish();
        return;
    }
    Timing::sleep(Timing::ReadAllStepPauseMs);
    ReadAllStart(m_readAllPlan.at(m_readAllIndex));
}

void DALIPageController::ReadAllFail()
{
    const bool searches = readAllProfile(Profile).searchChannels > 0;
    ui->labelStatus->setText(TransCommFailed[LanType]);
    EndChain();
    ui->P1ButtonReadAllData->setEnabled(true);
    // Neither source reports again: the worker ends after its one code, the access object after
    // its one completion; cutting both first keeps a late code out of the box's event loop.
    if (m_readAllWorker) {
        disconnect(m_readAllWorker);
        m_readAllWorker = QMetaObject::Connection();
    }
    if (m_readAllAccess) {
        disconnect(m_readAllAccess);
        m_readAllAccess = QMetaObject::Connection();
    }
    QPointer<WinProgress> dialog(ReadProgress);
    if (!searches && dialog)
        dialog->slot_CloseWin();
    ShowDebugInfo(TransCommFailed[LanType]);
    if (dialog)
        dialog->slot_CloseWin();
}

void DALIPageController::ReadAllFinish()
{
    if (ReadProgress) {
        ReadProgress->slot_UpdateProgressBar(100);
        ui->labelStatus->setText(TransReadSuccessfully[LanType]);
        ReadProgress->slot_CloseWin();
    } else {
        ui->labelStatus->setText(TransReadSuccessfully[LanType]);
    }
    EndChain();
    ui->P1ButtonReadAllData->setEnabled(true);
    disconnect(m_readAllAccess);
    m_readAllAccess = QMetaObject::Connection();
    ShowAllDataAndStatus();
}

void DALIPageController::ShowAllDataAndStatus()
{
    DriverSummaryData d{DriverModelGTIN, TempDriverID};
    CopyReadAllValues(*this, d);
    d.channelLines = ReadsPerChannel() ? qBound(1, Profile.channels, 4) : 1;
    d.ovp = TempOVP;
    d.scp = TempSCP;
    d.acovp = TempACOVP;
    d.acuvp = TempACUVP;
    d.dotp = TempDOTP;
    d.lotp = TempLOTP;
    d.opp = TempOPP;
    RunDriverSummaryBox(this, ComposeDriverSummary(d, LanType), false, DriverModelGTIN, TempDriverID,
                        [this](const QString &text) { ShowDebugInfo(text); });
}
