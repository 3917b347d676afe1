#pragma once
// The DALI page controller: binds the shared form to one family of DALI drivers. The seven
// controller classes MainWindow<ID>DALI are this class with their family's profile; they add
// nothing of their own.
//
// Construction stores the identity, creates the controller's own DALI access object, runs the
// start-up (layout of every page from the profile, nameplate, ranges and defaults, charts, widget
// wiring, then the mode step: broadcast set-up, update-only layout, or the normal-mode feature
// probe and address-mode read) and last connects the function list to the page switch.

#include "DRV_daliprofile.h"
#include "DRV_pagecontroller.h"

#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <QTime>
#include <QVector>

class DeferredLevel;
class FirmwareUpdateFlow;
class ModuleDALInormal;
class QComboBox;
class QSettings;
class ThreadScanAllDALIDrivers;
class WinProgress;

class QTimer;
class WinProgress;
namespace QtCharts {
class QChart;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

class ThreadScanAllDALIDrivers;
class TransTable;
class WinProgress;

class DALIPageController : public DriverPageController
{
    Q_OBJECT

public:
    // info: [0] language flag, [1] variant name, [2] the variant's GTIN, [3] DALI address byte.
    DALIPageController(const DALIFamilyProfile &profile, Ui_MainWindow *customui, SerialPort *serialport,
                       int mode, const QVariantList &infobuffer);
    ~DALIPageController() override;

    // The firmware-update flow hears of the end first, then the common end.
    void EndController() override;

    const DALIFamilyProfile &Profile;
    ModuleDALInormal *DALINormalFunction;
    int DALIDriverAddr;
    int DALIDriverAddrBack;
    QVector<int> DALIDriverBuffer;   // one address byte per channel
    QMap<int, int> DALIChannelAddr;  // channel index (0 = CH1) -> address byte
    quint8 ChannelsState;            // channel enable mask: the family's start value until a read

    // Status line plus a modal "Tip" box with one OK button.
    void ShowDebugInfo(const QString &strmsg) override;

    // Address-mode rule: index 0 addresses every device, any other the address given at
    // construction.
    void ApplyAddressModeRule(int index);

    // Whether the driver is at the lower feature level (only on the classes with a gate).
    bool isLowerFeatureLevel() const;

    void InitializeUI();
    void InitializeUIBroadcast();
    void FunctionSingalAndSlot() override;

public slots:
    void slotresult_InitializeUI(int state);

    // --- page handlers: the shared ones (DriverPageController) and the DALI pages' own; each
    // page folder under pages/ defines its own ---
    // Channel configuration: the address mode
    void slot_P10WriteAddrMode();
    void slot_P10ReadAddrMoe();
    // OTP setting
    void slot_P4NTCTypePressed();
    // DALI configuration
    void slot_SetPowerOnLevel();
    void slot_SetSysFailLevel();
    void slot_SetDimCurve();
    void slot_SetFadeTime();
    void slot_SetExFadeTime();
    void slot_SetFadeRate();
    void slot_ReadAllDimPara();
    void slot_WriteAllDimPara();
    void slot_Dimming(int value);
    void slot_WriteStandbyDelayTime();
    void slot_ReadStandbyTime();

public:
    DRV_SHARED_PAGE_HANDLERS

    // --- firmware update page: the read-out and the update chain (pages/firmware) ---
public:
    FirmwareUpdateFlow *FWUpdate = nullptr;
    // Creates the page's flow; run once by the wiring (the shared wiring links the two buttons).
    void WireFirmwarePage();

protected:
    PageShape Shape() const override;

private:
    DRV_FORM_SETUP_STEPS
    void ApplyFeatureGate(bool lower);
    void StartupRead();


    // --- Read all with its driver summary (pages/overview), configuration file (pages/configfile) ---
public:
    // Values of the last read-all (raw units: 0.1 V, 0.1 mA, mW, mVA, mA; flags are byte sums).
    quint64 TempDriverID = 0;
    quint32 TempACVoltage = 0;
    quint32 TempACCurrent = 0;
    quint32 TempActivePower = 0;
    quint32 TempApparentPower = 0;
    quint32 TempCH01Voltage = 0, TempCH02Voltage = 0, TempCH03Voltage = 0, TempCH04Voltage = 0;
    quint32 TempCH01Current = 0, TempCH02Current = 0, TempCH03Current = 0, TempCH04Current = 0;
    quint32 TempOVP = 0, TempSCP = 0, TempACOVP = 0, TempACUVP = 0, TempDOTP = 0, TempLOTP = 0, TempOPP = 0;
    WinProgress *ReadProgress = nullptr;             // the busy dialog of the running chain
    QPointer<ThreadScanAllDALIDrivers> ThreadAddr;   // the bus search of the running chain
    QSettings *ParaConfig = nullptr;                 // settings object of the last Save or Load

    // Whether the read-all chain and the summary cover every channel (the feature gate).
    bool ReadsPerChannel() const;
    // The summary box of a successful read-all, with the optional text record.
    void ShowAllDataAndStatus();

public slots:
    void slotresult_UpdateProgressLabel(const QString &strmsg);
    void slotresult_ReadAllDataAndStatusProcess(int state);

private:
    void ReadAllStart(const QString &state);
    void ReadAllStore(const QString &state, const QVector<int> &bytes);
    void ReadAllFail();
    void ReadAllFinish();
    QStringList m_readAllPlan;   // states after the firmware-version read
    int m_readAllIndex = -1;
    QMetaObject::Connection m_readAllWorker, m_readAllAccess;

    // --- output pages: quick configuration, channel configuration, current programming, OTP
    // setting (pages/overview, channels, current, otp) and their charts (pages/output) ---
public:
    int TempState = 0;                     // mask being written by a channel toggle
    int PendingToggle = 0;                 // channel whose box shows a click not yet written (0: none)
    bool PendingWasChecked = true;         // that box's state before the click
    QTimer *TempDelayTimer = nullptr;      // read-back delay of the address-mode write
    QPointer<QtCharts::QChart> CurrentChart;
    QPointer<QtCharts::QValueAxis> BaseCurrentAxix, BaseCurrentChartY;
    QPointer<QtCharts::QLineSeries> BaseCurrentLineSeries;
    QPointer<QtCharts::QLineSeries> CurrentLineSeriesCH01, CurrentLineSeriesCH02, CurrentLineSeriesCH03,
        CurrentLineSeriesCH04;
    QPointer<QtCharts::QChart> OTPChart;
    QPointer<QtCharts::QValueAxis> OTPAxisX, OTPAxisY;
    QPointer<QtCharts::QLineSeries> OTPLineSeries;

public slots:
    void slotresult_P10ReadAddrMode(int state);
    void slotresult_P10WriteAddrMode(int state);
    void slotresult_P10WriteAddrModeTimer();

private:
    // The access-object chains of the running page chain: LinkAccess links result to the object's
    // SigOPState through link (one of the members below) and remembers both; AccessStarted takes
    // the result of each start made for the chain: a start the object refused cuts that link, and
    // result hears 1 once, from the event loop (TakeAccessStart). Returns started.
    void LinkAccess(QMetaObject::Connection &link, void (DALIPageController::*result)(int));
    bool AccessStarted(bool started);
    QMetaObject::Connection *m_accessLink = nullptr;
    void (DALIPageController::*m_accessResult)(int) = nullptr;

    void OutputLink(void (DALIPageController::*result)(int));
    void OutputUnlink();
    void OpenOutputProgress(const QString &text);
    void CloseOutputProgress();
    void ApplyAddrModeWidgets(int index);
    void ApplyConfirmedAddrMode(const QString &status);
    void SetChannelShown(int channel, bool on, bool widgets);
    void ChannelToggle(int channel);
    void ChannelToggleResult(int channel, int state);
    // Ends the toggle under way: its box shows checked (its handler kept off), the wired boxes are
    // usable again. The controller's end settles it at the state before the click.
    void SettleToggle(bool checked);
    // Sets one channel box as a take-back of its click, its handler kept off.
    void TakeBackClick(int channel, bool checked);
    void QuickWriteFrom(int item);
    void QuickWriteFail();
    void NTCChoice(bool tenK) override;
    void NTCChoiceResult(bool tenK, int state) override;

    QMetaObject::Connection m_outputLink;  // result handler of the running output sequence
    QPointer<WinProgress> m_outputProgress; // busy dialog of the quick configuration
    int m_quickChannel = 0;                // channel of the running quick current write
    int m_writeChannel = 0;                // channel of the running current-page write
    bool m_p4TenKBeforeClick = true;       // NTC type the OTP page showed before the last click

    // --- DALI configuration (dimming parameters, direct dimming, standby; pages/configuration) and
    // diagnostics (power metering, protection status, operation hours; pages/diagnostics) ---
public:
    // ReadProgress and ThreadAddr (busy dialog, bus search) are the read-all chain's fields above.
    int TempOVPStatus = 0;                           // per-channel flag just combined
    int TempOVPStatus1 = 0, TempOVPStatus2 = 0, TempOVPStatus3 = 0, TempOVPStatus4 = 0;

public slots:
    void slotresult_SetPowerOnLevel(int state);
    void slotresult_SetSysFailLevel(int state);
    void slotresult_SetDimCurve(int state);
    void slotresult_SetFadeTime(int state);
    void slotresult_SetExFadeTime(int state);
    void slotresult_SetFadeRate(int state);
    void slotresult_ReadAllDimPara(int state);
    void slotresult_WriteAllDimPara(int state);
    void slotresult_WriteStandbyDelayTime(int state);
    void slotresult_ReadStandbyTime(int state);
    void slotresult_ReadDriverStatus(int state);
    void slotresult_ReadProtectionStatus(int state);
    void slotresult_ReadWorkHours(int state);

private:
    void DimParaStart(int row);
    void DimParaStep(int row, int state);
    void DimParaEnd(int row, const QString &text);
    void DimGroupEnd(const QString &text);
    void DriverStatusNext(bool withPause);
    void DriverStatusEnd(bool ok);
    void DriverStatusRead();
    void ProtectionRequest();
    void ProtectionEnd(bool ok);
    void WorkHoursEnd(const QString &text);
    void OpenBusyDialog(const QString &line);
    void RunBusyDialog();
    void CloseBusyDialog();
    void WriteDTR2(int value, int waittime);

    QMetaObject::Connection m_dimLink;     // result handler of the running configuration chain
    int m_dimSent = 0;                     // DTR0 byte of the running single write
    int m_dimStep = 0;                     // step of the running read-all / write-all chain
    QVector<QPair<QString, int>> m_writeAllSteps; // state, DTR0 byte (-1: the row as it stands)
    DeferredLevel *m_dimDeferred = nullptr; // a level changed while the link was taken
    QMetaObject::Connection m_diagLink;    // result handler of the running diagnostics chain
    QMetaObject::Connection m_scanProgress;
    int m_diagSelection = 250;             // DTR2 selection of the power-metering read
    int m_heldOVP = 0, m_heldSCP = 0;      // flag bytes that qualify the output current
    struct ProtectionStep {
        QString state;
        int flag;       // 0..6, lamp order
        int channel;    // 1..N; 0 for a flag of the whole driver
        int pauseMs;    // before the request
        int address;
        const TransTable *line; // busy line set with this step, or none
    };
    QVector<ProtectionStep> m_protSteps;
    int m_protStep = 0;
};
