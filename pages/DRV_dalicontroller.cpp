// Source encoding: UTF-8.
#include "DRV_dalicontroller.h"

#include "DRV_checkbox.h"
#include "DRV_info.h"
#include "output/DRV_outputmap.h"
#include "DRV_serialdrv.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"
#include "firmware/DRV_fwupdateflow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace {

const char kLED1Sheet[] = "border-image: url(:/rc/rc/LED1.png);";

} // namespace

DALIPageController::DALIPageController(const DALIFamilyProfile &profile, Ui_MainWindow *customui,
                                       SerialPort *serialport, int mode, const QVariantList &infobuffer)
    : DriverPageController(profile, customui, serialport, mode, infobuffer)
    , Profile(profile)
    , DALINormalFunction(new ModuleDALInormal(serialport, this))
    , DALIDriverAddr(infobuffer.value(3, 255).toInt())
    , DALIDriverAddrBack(DALIDriverAddr)
    , DALIDriverBuffer(profile.channels, 255)
    , ChannelsState(quint8(DALIOutput::MapFor(profile).startMask))
{
    // Without an identified driver no answer tells whether a memory write reached the drivers.
    DALINormalFunction->BroadcastWrites = isBroadcast();
    FirmwareVersion = profile.initialFirmwareVersion;
    for (int c = 0; c < profile.channels; ++c)
        DALIChannelAddr.insert(c, 255);

    InitializeUI();
    PageSignalAndSlot();
}

DALIPageController::~DALIPageController() = default;

void DALIPageController::EndController()
{
    if (FWUpdate && !isEnded())
        FWUpdate->PageEnded();
    DriverPageController::EndController();
    SettleToggle(PendingWasChecked); // a channel click not written goes back
}

void DALIPageController::ShowDebugInfo(const QString &strmsg)
{
    ShowDebugInfoBox(strmsg, Profile.tipTranslated);
}

void DALIPageController::ApplyAddressModeRule(int index)
{
    DALIDriverAddr = index == 0 ? 255 : DALIDriverAddrBack;
}

bool DALIPageController::isLowerFeatureLevel() const
{
    if (!Profile.hasFeatureGate() || FirmwareVersion > Profile.lowerLevelMax)
        return false;
    return !isGateExempt(Profile.exemptFamily, Profile.exemptVariant);
}

DriverPageController::PageShape DALIPageController::Shape() const
{
    return {Profile.channels, Profile.addressMode, true};
}

// ---------------------------------------------------------------- start-up

void DALIPageController::InitializeUI()
{
    const DALIFamilyProfile &p = Profile;

    // 1. Receiver guard: whoever still listens to the two notices is cut off before the combo and
    // the radios are refilled.
    if (p.addressMode)
        CutStaleNotices();

    // 2. Function list and page stack.
    ui->ItemFunctions->setEnabled(true);
    ui->stackedWidget->setEnabled(true);
    SetListRowShown(RowChannel, p.addressMode);
    SetListRowShown(RowRDM, false);
    SetListRowShown(RowDALI, true);
    for (int row : {RowOverview, RowCurrent, RowOTP, RowCLO, RowSTD, RowDiagnostics, RowFirmware})
        SetListRowShown(row, true);

    // 3. Read buttons.
    for (QPushButton *b : {ui->P1ButtonReadAllData, ui->P1ButtonReadQuickConfig, ui->P11ButtonRDMFeatureRead,
                           ui->P11ButtonReadProtecionStatus, ui->P11ButtonReadOPHours,
                           ui->P3ButtonCurrentPrgrammingRead, ui->P4ButtonOTPRead, ui->P7ButtonReadCLO,
                           ui->P8ButtonReadSTDMode})
        b->setEnabled(true);
    if (p.addressMode)
        ui->P10ButtonRDMModeRead->setEnabled(true);

    // 4 to 15. Nameplate, configuration files, pages, wiring, mode step.
    SetupFormAndMode(p.resetSTDMode);
}

void DALIPageController::RunBroadcastSetup()
{
    InitializeUIBroadcast();
}

QStringList DALIPageController::ModeFirmwareTypes(bool updateOnly) const
{
    return updateOnly ? Profile.firmwareTypesFor(DriverModelName) : QStringList{DriverModelName};
}

void DALIPageController::StartNormalMode()
{
    if (Profile.access == DALIFamilyProfile::StartupAccess::None)
        RestoreAddrModeNotice();
    else
        StartupRead();
}

void DALIPageController::SetupOverview()
{
    const DALIFamilyProfile &p = Profile;
    const int min = int(p.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(p.info->value(QStringLiteral("ProgrammableMaxCurrent")));

    SetShown({ui->P1CheckBoxAddrMode, ui->P1ComBoxAddrMode}, p.addressMode);
    SetShown({ui->checkBoxCurrentAll, ui->P1SpinBoxAllCurrent}, p.addressMode);
    SetShown({ui->label_Outputcurrent4Channel_8, ui->P1SpinBoxCH2Current}, p.channels >= 2);
    SetShown({ui->label_Outputcurrent4Channel_9, ui->P1SpinBoxCH3Current}, p.channels >= 3);
    SetShown({ui->label_Outputcurrent4Channel_10, ui->P1SpinBoxCH4Current}, p.channels >= 4);

    ui->P1CheckBoxAddrMode->setChecked(false);
    ui->P1ComBoxAddrMode->setEnabled(false);
    if (p.addressMode) {
        ui->P1ComBoxAddrMode->clear();
        ui->P1ComBoxAddrMode->addItems(TransP10TwoModes[LanType]);
        ui->P1ComBoxAddrMode->setCurrentIndex(0);
    }

    ui->P1CheckBoxOutputCurrent->setChecked(false);
    ui->checkBoxCurrentAll->setChecked(p.addressMode);
    QSpinBox *boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                         ui->P1SpinBoxCH4Current};
    SetRange(ui->P1SpinBoxAllCurrent, min, max, OutputCurrent.value(0));
    ui->P1SpinBoxAllCurrent->setEnabled(false);
    for (int c = 0; c < p.channels; ++c) {
        SetRange(boxes[c], min, max, OutputCurrent.value(c));
        boxes[c]->setEnabled(false);
    }
    SetupOverviewNTCAndOTP();
}

void DALIPageController::SetupChannelPage()
{
    const DALIFamilyProfile &p = Profile;
    // The channel boxes start as the form has them, all checked, like the rows and lamps: what an
    // earlier connection read belongs to its driver, and a toggle builds its mask from the boxes.
    for (QCheckBox *box : {ui->P10CheckBoxChannel1Mask, ui->P10CheckBoxChannel2Mask,
                           ui->P10CheckBoxChannel3Mask, ui->P10CheckBoxChannel4Mask})
        SetBoxChecked(box, true);
    if (!SetupChannelMasks(p.channelDrawing))
        return;  // the Channel configuration page is not offered
    ui->P10ComBoxAddrMode->clear();
    ui->P10ComBoxAddrMode->addItems(TransP10TwoModes[LanType]);
    ui->P10ComBoxAddrMode->setCurrentIndex(0);

    // The lamps follow the channel rows once the current page is set up (ShowChannelLamps).
    const QString led1 = QLatin1String(kLED1Sheet);
    if (p.channelDrawing == 3) {
        for (QLabel *l : {ui->P2LabelLED1_2, ui->P2LabelLED2_2, ui->P2LabelLED3_2})
            l->setStyleSheet(led1);
    } else if (p.channelDrawing == 4) {
        for (QLabel *l : {ui->P2LabelLED2CH1, ui->P2LabelLED2CH2})
            l->setStyleSheet(led1);
    }
}

void DALIPageController::SetupCurrentPage()
{
    const DALIFamilyProfile &p = Profile;
    const int min = int(p.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(p.info->value(QStringLiteral("ProgrammableMaxCurrent")));
    SetupCurrentControls(min, max, true, SharedRows::Enabled);
}

void DALIPageController::SetupConfigurationPage()
{
    ui->P11RButtonAllDimPara->setChecked(true);
    SetShown({ui->P11RButtonAllDimPara, ui->P11RButtonCH01DimPara, ui->P11RButtonCH02DimPara,
              ui->P11RButtonCH03DimPara, ui->P11RButtonCH04DimPara, ui->line_12},
             false);
    SetShown({ui->P12GroupBoxDriverFeature_3, ui->label_31}, Profile.standby);
}

void DALIPageController::SetupCLOPage()
{
    SetBoxChecked(ui->P7CheckBoxCLOEnable, false);
    ui->P7ComBoxCLOChannel->clear();
    ui->P7ComBoxCLOChannel->addItems(Profile.cloChannels);
    ui->P7ButtonReadCLOCurrentTime->setEnabled(false);
    ui->P7ButtonWriteCLOCurrentTime->setEnabled(false);
    for (QSpinBox *b : {ui->P7SpinBoxCLOPercent1, ui->P7SpinBoxCLOPercent2, ui->P7SpinBoxCLOPercent3,
                        ui->P7SpinBoxCLOPercent4, ui->P7SpinBoxCLOPercent5, ui->P7SpinBoxCLOPercent6,
                        ui->P7SpinBoxCLOPercent7, ui->P7SpinBoxCLOPercent8})
        b->setMinimum(50);
    DrawCLOCurve();
}

void DALIPageController::SetupDiagnostics()
{
    const DALIFamilyProfile &p = Profile;
    SetShown({ui->label_256, ui->label_267, ui->P11LabelOutputVoltage, ui->label_257, ui->label_258, ui->label_277,
              ui->P11LabelOutputCurrent, ui->label_278, ui->P11GroupBoxProrectionStatus},
             true);
    // Channel rows: always shown ones now, gated ones hidden until the feature level is known.
    for (int ch = 2; ch <= 4; ++ch) {
        const bool shown = p.diagShown.contains(ch);
        for (QWidget *w : MeteringRow(ch))
            SetShown(w, shown);
    }
    SetShown(ui->P11RButtonCH01Pro_2, p.protectionRadios > 0);
    QRadioButton *radios[] = {ui->P11RButtonCH01Pro, ui->P11RButtonCH02Pro, ui->P11RButtonCH03Pro,
                              ui->P11RButtonCH04Pro};
    for (int c = 0; c < 4; ++c)
        SetShown(radios[c], c < p.protectionRadios);
}

void DALIPageController::ApplyFeatureGate(bool lower)
{
    const DALIFamilyProfile &p = Profile;
    for (int ch : p.diagGated) {
        for (QWidget *w : MeteringRow(ch))
            SetShown(w, !lower);
    }
    ui->P11LabelOutputVoltage->setEnabled(!lower);
    ui->P11LabelOutputCurrent->setEnabled(!lower);
    if (!lower)
        ui->P11GroupBoxProrectionStatus->setEnabled(true);
    QRadioButton *radios[] = {ui->P11RButtonCH01Pro, ui->P11RButtonCH02Pro, ui->P11RButtonCH03Pro,
                              ui->P11RButtonCH04Pro};
    for (int c = 0; c < p.channels && c < 4; ++c)
        radios[c]->setEnabled(!lower);
    // The standby delay of the DALI configuration page needs the higher level too.
    if (p.standby) {
        ui->P6ButtonWriteStandby->setEnabled(!lower);
        ui->P6ButtonReadStandby->setEnabled(!lower);
    }
}

void DALIPageController::StartupRead()
{
    const DALIFamilyProfile &p = Profile;
    if (!BeginStartupRead())
        return;
    if (p.access == DALIFamilyProfile::StartupAccess::ProbeRead) {
        const QByteArray answer = DALINormalFunction->ReadMemorybankAbort(8, 11);
        const bool answered = !answer.isEmpty() && quint8(answer.at(0)) == 1;
        FirmwareVersion = answered ? p.levelAnswered : p.levelSilent;
    } else {
        FirmwareVersion = p.levelAnswered;
    }
    LinkAccess(m_startupRead, &DALIPageController::slotresult_InitializeUI);
    AccessStarted(DALINormalFunction->ReadMemoryBank(8, 4));
}

void DALIPageController::LinkAccess(QMetaObject::Connection &link, void (DALIPageController::*result)(int))
{
    link = connect(DALINormalFunction, &ModuleDALInormal::SigOPState, this, result);
    m_accessLink = &link;
    m_accessResult = result;
}

bool DALIPageController::AccessStarted(bool started)
{
    if (!m_accessLink || !m_accessResult)
        return started;
    return TakeAccessStart(started, *m_accessLink, this, m_accessResult);
}

void DALIPageController::slotresult_InitializeUI(int state)
{
    bool ownChain = false;
    if (!TakeStartupAnswer(ownChain))
        return;

    if (state != 0 || (ownChain && DALINormalFunction->OutputPara.isEmpty())) {
        EndFailedStartup();
    } else if (ownChain) {
        // The drivers know single (0) and multiple (1) address mode only: any other byte leaves
        // both lists with no mode chosen rather than showing a guess.
        const int byte = DALINormalFunction->OutputPara.value(0);
        const int mode = byte >= 0 && byte <= 1 ? byte : -1;
        ui->P1ComBoxAddrMode->setCurrentIndex(mode);
        ui->P10ComBoxAddrMode->setCurrentIndex(mode);
        ApplyAddressModeRule(mode);
        ApplyFeatureGate(isLowerFeatureLevel());
        if (Profile.channels == 4)
            ui->stackedWidgetChannel->setCurrentIndex(mode == 0 ? 1 : 2);
    }
    RestoreAddrModeNotice();
}

void DALIPageController::InitializeUIBroadcast()
{
    const DALIFamilyProfile &p = Profile;
    for (QPushButton *b : {ui->P1ButtonReadAllData, ui->P1ButtonReadQuickConfig, ui->P11ButtonRDMFeatureRead,
                           ui->P11ButtonReadProtecionStatus, ui->P11ButtonReadOPHours,
                           ui->P3ButtonCurrentPrgrammingRead, ui->P4ButtonOTPRead, ui->P7ButtonReadCLOCurrentTime,
                           ui->P7ButtonReadCLO, ui->P8ButtonReadSTDMode, ui->P8ButtonReadSTD})
        b->setEnabled(false);
    if (p.addressMode)
        ui->P10ButtonRDMModeRead->setEnabled(false);

    ui->P9ComBoxUpdateDriverType->clear();
    ui->P9ComBoxUpdateDriverType->addItems(p.firmwareTypesFor(DriverModelName));

    if (p.hasFeatureGate() || !p.diagShown.isEmpty())
        ApplyFeatureGate(false);
}

// ---------------------------------------------------------------- wiring and page switch

void DALIPageController::FunctionSingalAndSlot()
{
    // Every interactive widget the family has reaches exactly one handler of this controller: the
    // pages both buses have through the shared wiring, then the DALI pages' own.
    using C = DALIPageController;
    const bool addr = Profile.addressMode, standby = Profile.standby;
    WireSharedPages();

    // OTP setting: the radios' press, before their click.
    for (QRadioButton *r : {ui->P4RButtonNTCType10K, ui->P4RButtonNTCType33K})
        connect(r, &QRadioButton::pressed, this, &C::slot_P4NTCTypePressed);

    // DALI configuration: the direct dimming level, then the buttons with those of the channel
    // page's address mode.
    connect(ui->P6HSliderDimLevel, &QSlider::valueChanged, this, &C::slot_Dimming);
    connect(ui->P6SpinBoxDimLevel, QOverload<int>::of(&QSpinBox::valueChanged), this, &C::slot_Dimming);
    WireReleases<C>({
        {addr ? ui->P10ButtonRDMModeWrite : nullptr, &C::slot_P10WriteAddrMode},
        {addr ? ui->P10ButtonRDMModeRead : nullptr, &C::slot_P10ReadAddrMoe},
        {ui->P6ButtonSetPowerOnLevel, &C::slot_SetPowerOnLevel}, {ui->P6ButtonSetSysFailLevel, &C::slot_SetSysFailLevel},
        {ui->P6ButtonSetDimCurve, &C::slot_SetDimCurve}, {ui->P6ButtonSetFadeTime, &C::slot_SetFadeTime},
        {ui->P6ButtonSetExFadeTime, &C::slot_SetExFadeTime}, {ui->P6ButtonSetFadeRate, &C::slot_SetFadeRate},
        {ui->P6ButtonReadAllDimPara, &C::slot_ReadAllDimPara}, {ui->P6ButtonWriteAllDimPara, &C::slot_WriteAllDimPara},
        {standby ? ui->P6ButtonWriteStandby : nullptr, &C::slot_WriteStandbyDelayTime},
        {standby ? ui->P6ButtonReadStandby : nullptr, &C::slot_ReadStandbyTime},
    });

    // Firmware update: the page's flow.
    WireFirmwarePage();
}
