#pragma once
// The RDM page controller: binds the shared form to one family of RDM drivers. The seven
// controller classes MainWindow<ID>RDM are this class with their family's profile; they add
// nothing of their own.
//
// Construction stores the identity, runs the form set-up (every page from the profile, nameplate,
// ranges and defaults, charts, widget wiring, then the mode step: broadcast set-up through the
// version dialog or a fixed version, update-only layout, or the normal-mode feature-level read)
// and last connects the function list to the page switch.

#include "DRV_pagecontroller.h"
#include "DRV_rdmprofile.h"

#include <QMetaObject>
#include <QPointer>
#include <QTime>

class DeferredLevel;
class FirmwareUpdateFlow;

class QTimer;
class WinCheckFWChange;
class WinProgress;
namespace QtCharts {
class QChart;
} // namespace QtCharts

class RDMPageController : public DriverPageController
{
    Q_OBJECT

public:
    // info: [0] language flag, [1] variant name, [2] the variant's product index.
    RDMPageController(const RDMFamilyProfile &profile, Ui_MainWindow *customui, SerialPort *serialport, int mode,
                      const QVariantList &infobuffer);
    ~RDMPageController() override;

    const RDMFamilyProfile &Profile;
    quint16 DriverModelProductIndex = 0;  // as read from the driver by the read-all chain
    quint8 ChannelsState;                 // channel enable mask, bit n-1 for channel n
    QPointer<WinCheckFWChange> WinVersion; // the version dialog of the broadcast set-up

    // Status line plus a modal box with one OK button, titled as the family has it.
    void ShowDebugInfo(const QString &strmsg) override;

    // The feature level a firmware word read from the driver stands for: on 00A6 a driver of
    // product index 5854 is level 4, on 218A a word of 0 is level 1. Steps that read the word again
    // (read-all, quick configuration) store this.
    quint16 FeatureLevelFromWord(quint16 word) const;
    // Whether the address-mode gate holds at the current level: the lists hold the two address
    // modes (parameter 0), not the six DMX512 modes (parameter 65); also standby, per-channel
    // readings and protection stay closed on the families whose gate depends on the level.
    bool isLowerFeatureLevel() const;

    void InitializeUI();
    void FunctionSingalAndSlot() override;

public slots:
    void slotresult_InitializeUI(int state);
    void InitializeUIBroadcast(int versionnum);

    // --- page handlers: the shared ones (DriverPageController) and the RDM pages' own; each
    // page folder under pages/ defines its own ---
    // Channel configuration: the address mode
    void slot_WriteAddrMode();
    void slot_ReadAddrMode();
    // RDM configuration and standby
    void slot_WriteDMXAddr();
    void slot_ReadDMXAddr();
    void slot_WriteDMXStartupLevel();
    void slot_ReadDMXStartupLevel();
    void slot_DMXDimming(int level);
    void slot_DMXAddrChanged(int value);
    void slot_StartLevelChanged(int value);
    void slot_ReadStandbyDelayTime();
    void slot_WriteStandbyTime();

public:
    DRV_SHARED_PAGE_HANDLERS

    void EndController() override;

protected:
    PageShape Shape() const override;

private:
    DRV_FORM_SETUP_STEPS
    void FillAddressModes(bool six);
    void ApplyLevelGate(bool lower);
    void ApplyChannelView();
    void SetTwoChannelStripsLED1();   // the two-channel drawing's strips both LED1
    void ApplyNTCChoice();
    void SetReadButtonsEnabled(bool enabled, const QStringList &except = {});
    void StartFeatureLevelRead();

    // --- RDM configuration (DMX512 address and startup level, tool dimming, standby;
    // pages/configuration) and diagnostics over RDM (power metering, protection status, operation
    // hours; pages/diagnostics) ---
public:
    int TempStatus = 0;                               // combined output-status byte on the lamps
    int TempStatus1 = 0, TempStatus2 = 0, TempStatus3 = 0, TempStatus4 = 0;
    // Sets the seven protection lamps from one output-status byte.
    void showprotectionstatus(int status);

public slots:
    void slotresult_WriteDMXAddr(int state);
    void slotresult_ReadDMXAddr(int state);
    void slotresult_WriteDMXStartupLevel(int state);
    void slotresult_ReadDMXStartupLevel(int state);
    void slotresult_ReadStandbyTime(int state);
    void slotresult_WriteStandbyTime(int state);
    void slotresult_ReadDriverStatus(int state);
    void slotresult_ReadProtectionStatus(int state);
    void slotresult_ReadWorkHours(int state);

private:
    void DmxStart(int chain);
    void DmxStep(int chain, int state);
    void DmxSend(int chain);
    void RdmEnd(const QString &text);
    void RdmListen(void (RDMPageController::*handler)(int));
    void SendStatusFrame(QByteArray &frame, int get, int waittime);

    QMetaObject::Connection m_rdmLink;  // result handler of the running page chain
    int m_rdmRow = 0;                   // channel row (0-based) of the frame in flight
    DeferredLevel *m_dimDeferred = nullptr; // a level changed while the link was taken


    // --- firmware update page: the read-out and the update chain (pages/firmware) ---
public:
    FirmwareUpdateFlow *FWUpdate = nullptr; // made by the first press of either page button


    // --- output pages: quick configuration, channel configuration, current programming, OTP
    // setting (pages/overview, channels, current, otp) and their charts (pages/output) ---
public:
    int TempState = 0;                       // mask being written by a channel toggle
    int PendingToggle = 0;                   // channel whose box shows a click not yet written (0: none)
    bool PendingWasChecked = true;           // that box's state before the click
    QPointer<QTimer> DelayTimer;             // read-back delay of the address-mode write
    QPointer<WinProgress> ReadProgress;      // busy dialog of the quick configuration
    QPointer<QtCharts::QChart> CurrentChart;
    QPointer<QtCharts::QChart> OTPChart;

public slots:
    void slotresult_ReadAddrMode(int state);
    void slotresult_WriteAddrMode(int state);
    void slotresult_WriteAddrMode2();

private:
    // Sends one tool frame as the next step of the running output chain.
    void OutputSend(const QByteArray &frame, int waittime);
    // Attaches the result handler of the running output chain to the link (one at a time).
    void OutputLink(void (RDMPageController::*result)(int));
    void OutputUnlink();
    // The step code of an output frame: a set (answerBytes 1) under the broadcast write rule, a
    // get failing also when its answer is shorter than answerBytes.
    int OutputStepState(int state, int answerBytes) const;
    // Ends the running output chain: its result link cut, its controls back, the status line set.
    void OutputEnd(const QString &status);
    void SendCurrentGet(int channel);
    void SendCurrentSet(int channel, int mA);
    void SetChannelShown(int channel, bool on, bool controls);
    void ChannelToggle(int channel);
    void ChannelToggleResult(int channel, int state);
    // Ends the toggle under way: its box shows checked (its handler kept off). The controller's
    // end settles it at the state before the click.
    void SettleToggle(bool checked);
    // Sets one channel box as a take-back of its click, its handler kept off.
    void TakeBackClick(int channel, bool checked);
    void SetAddrModeIndexes(int index, bool overviewToo);
    void ApplyAddrModeView(int index);
    void NTCChoice(bool tenK) override;
    void NTCChoiceResult(bool tenK, int state) override;
    void SetNTCRadios(bool tenK, bool pagesToo);
    void OpenOutputProgress(const QString &text);
    void CloseOutputProgress();
    void QuickReadNext(const QString &step);
    void QuickReadFail();
    void QuickWriteFrom(int item, bool pause);
    void QuickWriteFail();
    bool UsesDimModeParameter() const;

    bool P4TenKChecked() const;
    bool m_p4TenK = P4TenKChecked();        // NTC type the OTP page's radios show (before a click)
    QMetaObject::Connection m_outputLink;  // result handler of the running output chain
    int m_quickChannel = 0;                // channel of the running quick current step
    int m_writeChannel = 0;                // channel of the running current-page step

    // --- Read all with its driver report (pages/overview), configuration file (pages/configfile) ---
public:
    // Values of the last read-all of this controller; none is cleared between runs.
    quint64 TempDriverID = 0;                 // 0x7FF6 * 2^32 + the device ID
    quint16 TempACVoltage = 0, TempACCurrent = 0;
    quint32 TempActivePower = 0, TempApparentPower = 0;
    quint16 TempCH01Voltage = 0, TempCH02Voltage = 0, TempCH03Voltage = 0, TempCH04Voltage = 0; // 0.1 V
    quint16 TempCH01Current = 0, TempCH02Current = 0, TempCH03Current = 0, TempCH04Current = 0; // mA
    // Bits 0 to 6 of TempStatus, each masked (non-zero: the flag is set).
    int TempOVP = 0, TempSCP = 0, TempACOVP = 0, TempACUVP = 0, TempDOTP = 0, TempLOTP = 0, TempOPP = 0;
    // Channels of the read-all's per-channel block at the current level; 0 when it does not run.
    int ReadAllChannels() const;
    // Builds the report from the values above and shows it; Save writes it into Profile.
    void ShowAllDataAndStatus();

public slots:
    void slotresult_ReadAllDataAndStatusProcess(int state);

private:
    void ReadAllSend(QByteArray &frame, int channelIndex, int waittime);
    void ReadAllFail();
    void ReadAllFinish();
    void ReadAllStepText(const QString &text);

    QMetaObject::Connection m_readAllLink; // result handler of the running read-all
};
