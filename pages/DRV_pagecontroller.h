#pragma once
// What every page controller shares, whichever bus it serves: the shared form and serial link,
// the identity it was built with, the mode, the feature level, the reporting box, the two-way
// visibility helpers of the start-up, the one-chain-at-a-time guard and the way a controller ends.
//
// A controller is a never-shown window object: it parents modal file dialogs and owns single-shot
// timers. The main window builds one at each connection and ends it with EndController() before
// it builds the next one or when the user disconnects.

#include "DRV_serialdrv.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <utility>

struct FamilyProfile;

class QCheckBox;
class QDialog;
class QSlider;
class QSpinBox;
class QWidget;
class Ui_MainWindow;
class WinProgress;

class DriverPageController : public QMainWindow
{
    Q_OBJECT

public:
    // Page-controller modes (GUIMode).
    static constexpr int ModeNormal = 0;
    static constexpr int ModeUpdateOnly = 254;
    static constexpr int ModeBroadcast = 255;

    // info: [0] language flag, [1] model variant name, [2] GTIN (DALI) or product index (RDM),
    // further entries are the bus's own (the DALI address byte). The family gives the output
    // currents and the OTP pair; the profile outlives the controller.
    DriverPageController(const FamilyProfile &family, Ui_MainWindow *customui, SerialPort *serialport, int mode,
                         const QVariantList &info);
    ~DriverPageController() override;

    const FamilyProfile &Family;

    Ui_MainWindow *ui;
    SerialPort *ToolSerial;
    bool LanType;
    QString DriverModelName;
    quint64 DriverModelGTIN;
    int GUIMode;
    QString CMDType;
    quint16 FirmwareVersion = 0;
    QVector<int> OutputCurrent;
    int *OTPPoint = nullptr; // the class-wide pair [start, end] in °C (the family's)

    bool isBroadcast() const { return GUIMode == ModeBroadcast; }
    bool isUpdateOnly() const { return GUIMode == ModeUpdateOnly; }

    // Removes every connection this controller made (form widgets, toolbar actions, function list,
    // serial link, its DALI access objects), puts back every control a running chain had disabled,
    // closes its dialogs (busy dialogs and the boxes run through RunModal), and deletes the
    // controller through the event loop once no modal run is left on the stack above the level it
    // was built on (safe from inside one of its own slots and dialogs). Nothing of it acts afterwards.
    virtual void EndController();
    bool isEnded() const { return m_ended; }
    // Ends every controller that has not ended, also one still in its set-up (a dialog of its
    // start-up open when the connection ends, before the main window holds it).
    static void EndAllControllers();

    // Runs one of this controller's dialogs modally. The controller's end closes it, and the
    // controller outlives the run: the code after it only has to look at isEnded() and do nothing
    // more when it is true. Returns the dialog's result; QDialog::Rejected once the controller ended
    // (and at once, without showing the dialog, after the end).
    int RunModal(QDialog *dialog);

    // A new busy dialog for a chain: centred on the main window, busy bar (range 0 to 0), first
    // step text. Run it with RunModal; the controller's end closes it.
    WinProgress *NewBusyDialog(const QString &firstText);

    // --- one chain at a time ---
    // Starts a chain: refused (false, nothing changes) while another chain of this controller runs
    // or after the controller ended. Otherwise names the step in CMDType and disables every control
    // that starts a chain, remembering its state.
    bool BeginChain(const QString &firstStep);
    // Ends the running chain: the controls get back the state they had at its start. Call it
    // before the chain's own end enables or disables anything.
    void EndChain();
    bool isChainRunning() const { return m_chainRunning; }

    // --- the running chain's frames on the link ---
    // Listens to the link for the running chain: the handler of the bus controller C hears only
    // the completion of the chain's own frame (the one SendFrame sent last), never a frame of
    // anything else. Returns the connection, to be cut by the chain.
    template <class C>
    QMetaObject::Connection ListenLink(void (C::*handler)(int))
    {
        C *self = static_cast<C *>(this);
        return m_link.listen(ToolSerial, this, [self, handler](int state) { (self->*handler)(state); });
    }
    // Sends one frame of the running chain. A frame the link refuses (another frame is in flight)
    // fails the chain: the handler of the last ListenLink hears FrameRefused once, from the event
    // loop, unless the controller has ended or the chain listened anew by then.
    bool SendFrame(const QByteArray &frame, int polls);

    // The completion code a write step goes on with. Outside broadcast mode it is the step's own.
    // In broadcast mode several drivers or none may take a frame, so silence, a short answer or a
    // refusal of a frame that asks for a backward frame count as sent and the chain goes on; the
    // step fails when the link refused its frame (FrameRefused), when the port failed or vanished
    // during it, and when the tool refused a send-only DALI frame, which then reached no driver
    // (BroadcastWriteStepState).
    int BroadcastWriteState(int state) const;
    // Whether an address-mode read-back confirms the index just written: the value read (-1 when
    // the read-back brought none) must be that index. A read-back without a value (no driver
    // answered, or several did) confirms nothing, except in broadcast mode, where it confirms the
    // write unless a frame of it failed by the broadcast rule (BroadcastWriteState).
    bool ReadBackConfirms(int state, int value, int index) const;
    // A write whose control shows no value sends nothing: the status line says so, unless a
    // running chain keeps the line for itself.
    void SayNoValueToWrite();

    // The family facts the shared page wiring reads.
    struct PageShape {
        int channels;        // 1 to 4
        bool addressMode;    // channel page, the all-channel controls and the address-mode notice
        bool protectionRead; // the diagnostics page's protection-status button
    };

    // Cuts and restores the address-mode notice (Overview combo to slot_P1AddrModeChanged); the
    // notice is never linked twice.
    void CutAddrModeNotice();
    void RestoreAddrModeNotice();
    bool isAddrModeNoticeConnected() const { return bool(m_addrModeNotice); }

    // Status line plus a modal box with one OK button, titled as the family has it.
    virtual void ShowDebugInfo(const QString &strmsg) = 0;

    // The model family of the connection bar.
    QString ModelFamily() const;

    // --- charts (drawn by the page modules) ---
    virtual void DrawCurrentCurve() = 0;
    virtual void DrawOTPCurve() = 0;
    virtual void DrawCLOCurve() = 0;
    virtual void DrawSTDCurve() = 0;

public slots:
    // --- page handlers both buses have; each bus defines its own in the page folders, but for the
    // current mirrors of the Overview and Current programming pages (pages/current) and the
    // Overview's item boxes (pages/overview), the OTP point mirrors and the NTC radios' hand-over
    // (pages/otp) ---
    // Overview and quick configuration
    virtual void slot_ReadAllDataAndStatus() = 0;
    void slot_EnableAddrMode(int state);
    void slot_P1AddrModeChanged(int index);
    void slot_EnableCurrentProgramming(int state);
    void slot_ChangeCurrent(int state);
    void slot_P1CurrentAllChanged(int value);
    void slot_P1CurrentCH01Changed(int value);
    void slot_P1CurrentCH02Changed(int value);
    void slot_P1CurrentCH03Changed(int value);
    void slot_P1CurrentCH04Changed(int value);
    void slot_EnableNTCType(int state);
    void slot_NTCTypeClicked(bool checked);
    void slot_EnableOTPPara(int state);
    void slot_P1SpinBoxStartPoint(int value);
    void slot_P1SpinBoxEndPoint(int value);
    virtual void slot_ReadQuickConfig() = 0;
    virtual void slot_WriteQuickConfig() = 0;
    // Channel configuration (the address-mode Write and Read have bus names of their own)
    virtual void slot_ReadChannelMask() = 0;
    virtual void slot_P2Channel2Mask(int state) = 0;
    virtual void slot_P2Channel3Mask(int state) = 0;
    virtual void slot_P2Channel4Mask(int state) = 0;
    // Current programming
    void slot_CurrentProgramAllChange(int value);
    void slot_CurrentProgramAllSpinBox(int value);
    void slot_CurrentSliderCH1Chagned(int value);
    void slot_CurrentSliderCH2Chagned(int value);
    void slot_CurrentSliderCH3Chagned(int value);
    void slot_CurrentSliderCH4Chagned(int value);
    void slot_CurrentSpinCH1Changec(int value);
    void slot_CurrentSpinCH2Changec(int value);
    void slot_CurrentSpinCH3Changec(int value);
    void slot_CurrentSpinCH4Changec(int value);
    virtual void slot_ReadOutputCurrent() = 0;
    virtual void slot_WriteOutputCurrent() = 0;
    // OTP setting
    virtual void slot_ReadNTCType() = 0;
    void slot_P3NTCType10K();
    void slot_P3NTCType33K();
    void slot_P5HsliderStartPoint(int value);
    void slot_P5SpinBoxStartPoint(int value);
    void slot_P5HsliderEndPoint(int value);
    void slot_P5SpinBoxEndPoint(int value);
    virtual void slot_ReadOTP() = 0;
    virtual void slot_WriteOTP() = 0;
    // Constant lumen output
    virtual void slot_ReadCLOState() = 0;
    virtual void slot_ChangeCLOState() = 0;
    virtual void slot_ReadCurrentTime() = 0;
    virtual void slot_WriteCLOCurrentTime() = 0;
    virtual void slot_ReadCLOSetting() = 0;
    virtual void slot_WriteCLOSetting() = 0;
    virtual void slot_CLOParaValueChanged(int value) = 0;
    // Smart timer dimming
    virtual void slot_ReadSTDMode() = 0;
    virtual void slot_WriteSTDMode() = 0;
    virtual void slot_ReadSTDData() = 0;
    virtual void slot_WriteSTDData() = 0;
    virtual void slot_STDTimeChange() = 0;
    virtual void slot_SetSTDCurve() = 0;
    // Firmware update
    virtual void slot_ReadFirmwareInfo() = 0;
    virtual void slot_FirmwareUpdate() = 0;
    // Diagnostics and maintenance
    virtual void slot_ReadDriverStatus() = 0;
    virtual void slot_ReadProtectionStatus() = 0;
    virtual void slot_ReadWorkHours() = 0;
    // Configuration file
    virtual void slot_actionSave() = 0;
    virtual void slot_actionLoad() = 0;
    // Page switch of the function list: the chosen row's page; the channel, OTP, CLO and STD pages
    // lock the list and read their entry values.
    void slot_PageSignalAndSlot();

    // --- result handlers of the output pages' chains both buses have ---
    virtual void slotresult_ReadQuickConfig(int state) = 0;
    virtual void slotresult_WriteQuickConfig(int state) = 0;
    virtual void slotresult_ReadChannelMask(int state) = 0;
    virtual void slotresult_P2Channel2Mask(int state) = 0;
    virtual void slotresult_P2Channel3Mask(int state) = 0;
    virtual void slotresult_P2Channel4Mask(int state) = 0;
    virtual void slotresult_ReadOutputCurrent(int state) = 0;
    virtual void slotresult_WriteOutputCurrent(int state) = 0;
    virtual void slotresult_ReadNTCType(int state) = 0;
    void slotresult_P3NTCType10K(int state);
    void slotresult_P3NTCType33K(int state);
    virtual void slotresult_ReadOTP(int state) = 0;
    virtual void slotresult_WriteOTP(int state) = 0;

protected:
    virtual PageShape Shape() const = 0;
    // Connects every page widget both buses have to its handler. Buttons answer released(), so
    // only the user starts their chains; value signals also carry the program's own changes, which
    // keeps the twin widgets of a value in step. The bus's wiring adds its own pages' widgets.
    void WireSharedPages();
    // The function list to the page switch.
    void PageSignalAndSlot();
    // A new single-shot timer of this controller that calls the handler of the bus controller C
    // once ms have passed, never earlier; the timer before (if any) is deleted. The delays are the
    // drivers' minimums: the timer is a precise one (a coarse timer may fire up to 5 % early), and
    // a timeout that still comes early waits for the rest.
    template <class C>
    QTimer *NewDelay(QTimer *before, int ms, void (C::*handler)())
    {
        if (before)
            before->deleteLater();
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QElapsedTimer since;
        since.start();
        C *self = static_cast<C *>(this);
        connect(timer, &QTimer::timeout, self, [timer, since, ms, self, handler] {
            const qint64 leftNs = qint64(ms) * 1000000 - since.nsecsElapsed();
            if (leftNs > 0) {
                timer->start(int((leftNs + 999999) / 1000000));
                return;
            }
            (self->*handler)();
        });
        timer->start(ms);
        return timer;
    }
    // Links each button's release to its handler on the bus controller C; a row without a button
    // (a control the family does not have) is left out.
    template <class C>
    void WireReleases(std::initializer_list<std::pair<QAbstractButton *, void (C::*)()>> rows)
    {
        for (const auto &row : rows) {
            if (row.first)
                connect(row.first, &QAbstractButton::released, static_cast<C *>(this), row.second);
        }
    }

    // --- the form set-up ---
    // The steps both buses take after their own first ones (function list, page stack, Read
    // buttons): nameplate, configuration files, every page from the profile, the widget wiring and
    // last the mode step: the broadcast set-up, the update-only layout or the normal-mode start.
    // The address-mode notice stays cut from the wiring until the mode step has set the combo.
    void SetupFormAndMode(bool resetSTDMode);
    virtual void SetupOverview() = 0;
    virtual void SetupChannelPage() = 0;
    virtual void SetupCurrentPage() = 0;
    virtual void SetupConfigurationPage() = 0; // the DALI or RDM configuration page
    virtual void SetupCLOPage() = 0;
    virtual void SetupDiagnostics() = 0;
    virtual void FunctionSingalAndSlot() = 0;
    virtual void RunBroadcastSetup() = 0;
    // The firmware types of the update-only page (updateOnly) or of normal mode.
    virtual QStringList ModeFirmwareTypes(bool updateOnly) const = 0;
    // Normal mode's last step: the start-up read, or the address-mode notice back at once.
    virtual void StartNormalMode() = 0;
    // The Overview's nameplate from the family.
    void SetupNameplate();

    // --- start-up steps both buses take ---
    // Function-list rows and page-stack indexes of the shared form.
    enum Row { RowOverview = 0, RowChannel = 1, RowCurrent = 2, RowOTP = 3, RowRDM = 4, RowDALI = 5,
               RowCLO = 6, RowSTD = 7, RowDiagnostics = 8, RowFirmware = 9 };
    enum Page { PageInfo = 0, PageCurrent = 2, PageOTP = 3, PageRDM = 4, PageDALIConfig = 5, PageCLO = 6,
                PageSTD = 7, PageUpdate = 8, PageChannelConfig = 9, PageDiagnostics = 10 };
    static void SetRange(QSpinBox *box, int min, int max, int value);
    static void SetRange(QSlider *slider, int min, int max, int value);
    // Whether the connection is exempt from the family's feature gate: the model family or the
    // variant named in the profile (an empty name exempts nothing).
    bool isGateExempt(const QString &family, const QString &variant) const;
    // Receiver guard: whoever still listens to the two Overview notices is cut off before the
    // combo and the radios are refilled.
    void CutStaleNotices();
    // The update-only layout: only the Firmware update page, offering the given types.
    void ShowUpdateOnlyPage(const QStringList &types);
    // How the current page's channel rows that a family shares with the last controller start.
    enum class SharedRows {
        Enabled, // every row of the family's channels visible and enabled (a DALI set-up)
        Kept,    // as they stand; a row an earlier family hid takes its channel box's state
    };
    // Current programming: the rows of the family's channels (and the all-channel row with the
    // address mode), their ranges, the curve; allRanges also sets the range of the all-channel row.
    void SetupCurrentControls(int min, int max, bool allRanges, SharedRows rows);
    // The lamps of every channel drawing of the family (both four-channel drawings on four
    // channels) show the channel states: channel 1 on, every further channel on while its
    // current-page row is enabled.
    void ShowChannelLamps();
    // The current programming page's twin widgets: a channel's slider, spin box and Overview box,
    // and the all-channel row, kept at one value; the curve follows.
    void CurrentMirrorChannel(int channel, int value, bool fromSlider);
    void CurrentMirrorAll(int value, bool fromSlider);
    // OTP setting: a point's slider, spin box and Overview box kept at one value (source 0 the
    // slider, 1 the spin box, 2 the Overview box), the curve following; a chosen NTC radio
    // starts the bus's write of the type, and its completion ends it.
    void OTPMirror(bool start, int value, int source);
    virtual void NTCChoice(bool tenK) = 0;
    virtual void NTCChoiceResult(bool tenK, int state) = 0;
    // The start of a chosen NTC type's write: only a click that left the chosen radio checked
    // counts; the engineer confirms it, and the write's chain begins. A click that is not taken
    // (another chain runs, Cancel) gives the radios back the type the page showed before it
    // (wasTenK). True when the chain has begun.
    bool BeginNTCChoice(bool tenK, bool wasTenK);
    // Shows a type read from the driver on the Overview's NTC radios and, with otpPageToo, on the
    // OTP page's; nothing is written (the radios' click handlers are cut meanwhile).
    void ShowNTCType(bool tenK, bool otpPageToo);
    // OTP setting: the two NTC types, the start and end point ranges, the curve.
    void SetupOTPPage();
    // The Overview's NTC type and LED over-temperature rows: shown, unticked, their values off,
    // the points' ranges and the family's pair.
    void SetupOverviewNTCAndOTP();
    // The channel page's mask boxes of the family's channels and its drawing (-1: as it stands);
    // false, with nothing changed, when the family has no address mode (no channel page).
    bool SetupChannelMasks(int drawing);
    // The channel page's entry read has answered: its chain ends, and the mask group and the
    // function list come back (channel 1's box stays off: channel 1 is always on).
    void EndChannelMaskRead();
    // Smart timer dimming: the profile buttons wait for a mode read; resetMode selects mode 0.
    void SetupSTDPage(bool resetMode);
    // The metering cells of output channel 2, 3 or 4 on the Diagnostics page.
    QList<QWidget *> MeteringRow(int channel) const;
    // The start-up read's completion link, cut once it has answered or the controller ends.
    QMetaObject::Connection m_startupRead;
    void CutStartupRead();
    // The start-up read runs as a chain of its own: the page buttons wait for its answer.
    bool BeginStartupRead();
    // The start-up read's answer has come: its link is cut and, when the running chain is the
    // read's own (ownStep), that chain ends. False once the controller has ended.
    bool TakeStartupAnswer(bool &ownStep);
    // A failed start-up read: the status line says so and a connection still up is ended.
    void EndFailedStartup();

protected:
    // Status line plus a modal box with one OK button; titleTranslated selects the text pair
    // "Tip"/"提示" as the title, otherwise the title is "Tip" in both languages.
    void ShowDebugInfoBox(const QString &strmsg, bool titleTranslated);

    // Two-way visibility: shown widgets are made visible and enabled, hidden ones hidden and
    // disabled, whatever an earlier controller left.
    static void SetShown(std::initializer_list<QWidget *> widgets, bool shown);
    static void SetShown(QWidget *widget, bool shown) { SetShown({widget}, shown); }
    // One channel row of the current page: shown or hidden (and disabled) with its family; a shown
    // row starts as rows says.
    static void SetChannelRowShown(std::initializer_list<QWidget *> captions, QSlider *slider, QSpinBox *box,
                                   const QCheckBox *mask, bool shown, SharedRows rows);
    // The same for a row of the function list.
    void SetListRowShown(int row, bool shown);

    // The controls that start a chain on any page (buttons, the function list, Save and Load).
    virtual QList<QObject *> ChainStarters() const;

    // The main window of the shared form (sender of the toolbar actions).
    QWidget *FormWindow() const;

public:
    // --- firmware update page: the update log (pages/firmware) ---
    // Appends one line to the update log: "hh:mm:ss.zzz", one blank, the text.
    void DisplayFWUpdateInfo(const QString &text);

private:
    QMetaObject::Connection m_addrModeNotice;
    bool m_ended = false;
    bool m_chainRunning = false;
    QVector<QPair<QPointer<QObject>, bool>> m_savedStarters;
    // Page controls that were enabled when the running chain began; a controller that ends in the
    // middle of the chain enables again those the chain had disabled.
    QVector<QPointer<QWidget>> m_enabledAtChainStart;
    QVector<QPointer<QDialog>> m_modalDialogs; // dialogs in a modal run of this controller
    LinkListener m_link;                       // the running chain's frames on the link
    int m_baseLoopLevel = 0;                   // event-loop level the controller was built on
    void DeleteWhenUnwound();
    static QVector<DriverPageController *> &liveControllers();
};

// The shared page handlers, charts and output results as each bus controller declares its own definitions of them (in a
// public section of the class).
#define DRV_SHARED_PAGE_HANDLERS \
    void slot_ReadAllDataAndStatus() override; \
    void slot_ReadQuickConfig() override; \
    void slot_WriteQuickConfig() override; \
    void slot_ReadChannelMask() override; \
    void slot_P2Channel2Mask(int state) override; \
    void slot_P2Channel3Mask(int state) override; \
    void slot_P2Channel4Mask(int state) override; \
    void slot_ReadOutputCurrent() override; \
    void slot_WriteOutputCurrent() override; \
    void slot_ReadNTCType() override; \
    void slot_ReadOTP() override; \
    void slot_WriteOTP() override; \
    void slot_ReadCLOState() override; \
    void slot_ChangeCLOState() override; \
    void slot_ReadCurrentTime() override; \
    void slot_WriteCLOCurrentTime() override; \
    void slot_ReadCLOSetting() override; \
    void slot_WriteCLOSetting() override; \
    void slot_CLOParaValueChanged(int value) override; \
    void slot_ReadSTDMode() override; \
    void slot_WriteSTDMode() override; \
    void slot_ReadSTDData() override; \
    void slot_WriteSTDData() override; \
    void slot_STDTimeChange() override; \
    void slot_SetSTDCurve() override; \
    void slot_ReadFirmwareInfo() override; \
    void slot_FirmwareUpdate() override; \
    void slot_ReadDriverStatus() override; \
    void slot_ReadProtectionStatus() override; \
    void slot_ReadWorkHours() override; \
    void slot_actionSave() override; \
    void slot_actionLoad() override; \
    void DrawCurrentCurve() override; \
    void DrawOTPCurve() override; \
    void DrawCLOCurve() override; \
    void DrawSTDCurve() override; \
    void slotresult_ReadQuickConfig(int state) override; \
    void slotresult_WriteQuickConfig(int state) override; \
    void slotresult_ReadChannelMask(int state) override; \
    void slotresult_P2Channel2Mask(int state) override; \
    void slotresult_P2Channel3Mask(int state) override; \
    void slotresult_P2Channel4Mask(int state) override; \
    void slotresult_ReadOutputCurrent(int state) override; \
    void slotresult_WriteOutputCurrent(int state) override; \
    void slotresult_ReadNTCType(int state) override; \
    void slotresult_ReadOTP(int state) override; \
    void slotresult_WriteOTP(int state) override;

// The form set-up steps each bus controller defines (in a private section of the class).
#define DRV_FORM_SETUP_STEPS \
    void SetupOverview() override; \
    void SetupChannelPage() override; \
    void SetupCurrentPage() override; \
    void SetupConfigurationPage() override; \
    void SetupCLOPage() override; \
    void SetupDiagnostics() override; \
    void RunBroadcastSetup() override; \
    QStringList ModeFirmwareTypes(bool updateOnly) const override; \
    void StartNormalMode() override;
