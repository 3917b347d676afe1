// Source encoding: UTF-8.
#include "DRV_rdmcontroller.h"

#include "DRV_checkbox.h"
#include "DRV_info.h"
#include "DRV_serialdrv.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "DRV_versionchoose.h"
#include "main_ui.h"
#include "firmware/DRV_fwupdateflow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

namespace {

const char kLED1Sheet[] = "border-image: url(:/rc/rc/LED1.png);";
constexpr int kFWVersionWait = 20;  // polls of 10 ms

void showWidgets(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

} // namespace

RDMPageController::RDMPageController(const RDMFamilyProfile &profile, Ui_MainWindow *customui,
                                     SerialPort *serialport, int mode, const QVariantList &infobuffer)
    : DriverPageController(profile, customui, serialport, mode, infobuffer)
    , Profile(profile)
    , ChannelsState(QLatin1String(profile.id) == QLatin1String("178D") ? 5 : 15)
{
    FirmwareVersion = profile.initialFirmwareVersion;

    InitializeUI();
    PageSignalAndSlot();
}

RDMPageController::~RDMPageController() = default;

void RDMPageController::ShowDebugInfo(const QString &strmsg)
{
    ShowDebugInfoBox(strmsg, Profile.tipTranslated);
}

quint16 RDMPageController::FeatureLevelFromWord(quint16 word) const
{
    const QLatin1String id(Profile.id);
    if (id == QLatin1String("00A6") && DriverModelProductIndex == 5854)
        return 4;
    if (id == QLatin1String("218A") && word == 0)
        return 1;
    return word;
}

bool RDMPageController::isLowerFeatureLevel() const
{
    switch (Profile.setupModes) {
    case RDMFamilyProfile::SetupModes::Two:
    case RDMFamilyProfile::SetupModes::None:
        return true;
    case RDMFamilyProfile::SetupModes::Six:
        return false;
    case RDMFamilyProfile::SetupModes::ByLevel:
        break;
    }
    if (FirmwareVersion > Profile.gateMax)
        return false;
    return !isGateExempt(Profile.exemptFamily, Profile.exemptVariant);
}

DriverPageController::PageShape RDMPageController::Shape() const
{
    return {Profile.channels, Profile.addressMode, Profile.outputReadings};
}

void RDMPageController::EndController()
{
    if (isEnded())
        return;
    if (FWUpdate)
        FWUpdate->PageEnded();
    CutAddrModeNotice();
    CutStartupRead();
    DriverPageController::EndController();
    SettleToggle(PendingWasChecked); // a channel click not written goes back
}

// ---------------------------------------------------------------- form set-up

void RDMPageController::InitializeUI()
{
    const RDMFamilyProfile &p = Profile;

    // 1. Receiver guard: whoever still listens to the two Overview notices is cut off before the
    // combo and the radios are refilled.
    if (p.addressMode)
        CutStaleNotices();

    // 2. Function list and page stack.
    ui->ItemFunctions->setEnabled(true);
    for (int row : {RowOverview, RowCurrent, RowOTP, RowRDM, RowCLO, RowSTD, RowDiagnostics, RowFirmware})
        SetListRowShown(row, true);
    SetListRowShown(RowChannel, p.addressMode);
    SetListRowShown(RowDALI, false);
    ui->stackedWidget->setEnabled(true);

    // 3. Read buttons; an earlier broadcast controller may have disabled them.
    SetReadButtonsEnabled(true);

    // 4 to 14. Nameplate, configuration files, pages, wiring, mode step.
    SetupFormAndMode(false);
}

QStringList RDMPageController::ModeFirmwareTypes(bool updateOnly) const
{
    return updateOnly ? Profile.firmwareTypesFor(DriverModelName) : Profile.normalFirmwareTypes(DriverModelName);
}

void RDMPageController::StartNormalMode()
{
    if (Profile.readsLevel()) {
        StartFeatureLevelRead();
        return;
    }
    if (Profile.setupModes == RDMFamilyProfile::SetupModes::Six)
        FillAddressModes(true);
    RestoreAddrModeNotice();
}

void RDMPageController::SetReadButtonsEnabled(bool enabled, const QStringList &except)
{
    // Enabling gives every family all thirteen Read buttons, the CLO profile Read and the STD mode
    // Read of 00A6 included: a broadcast controller before is all that can have disabled them.
    for (QPushButton *b : {ui->P1ButtonReadAllData, ui->P1ButtonReadQuickConfig, ui->P10ButtonRDMModeRead,
                           ui->P11ButtonRDMFeatureRead, ui->P11ButtonReadProtecionStatus, ui->P11ButtonReadOPHours,
                           ui->P3ButtonCurrentPrgrammingRead, ui->P4ButtonOTPRead, ui->P5ButtonReadRDMAddr,
                           ui->P5ButtonReadDMXDLevel, ui->P5ButtonReadStandby, ui->P7ButtonReadCLOCurrentTime,
                           ui->P7ButtonReadCLO, ui->P8ButtonReadSTDMode, ui->P8ButtonReadSTD}) {
        if (enabled && (b == ui->P7ButtonReadCLOCurrentTime || b == ui->P8ButtonReadSTD))
            continue;  // the set-up of their pages decides
        b->setEnabled(except.contains(b->objectName()) ? !enabled : enabled);
    }
}

void RDMPageController::FillAddressModes(bool six)
{
    const QStringList items = six ? TransP10Mode[LanType] : TransP10TwoModes[LanType];
    ui->P1ComBoxAddrMode->clear();
    ui->P10ComBoxAddrMode->clear();
    ui->P10ComBoxAddrMode->addItems(items);
    ui->P1ComBoxAddrMode->addItems(items);
}

void RDMPageController::SetupOverview()
{
    const RDMFamilyProfile &p = Profile;
    const int n = p.channels;
    const int min = int(p.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(p.info->value(QStringLiteral("ProgrammableMaxCurrent")));

    // Address mode.
    showWidgets({ui->P1CheckBoxAddrMode, ui->P1ComBoxAddrMode}, p.addressMode);
    ui->P1CheckBoxAddrMode->setEnabled(p.addressMode);
    ui->P1CheckBoxAddrMode->setChecked(false);
    ui->P1ComBoxAddrMode->setEnabled(false);
    switch (p.setupModes) {
    case RDMFamilyProfile::SetupModes::Two:
        ui->P1ComBoxAddrMode->clear();
        ui->P1ComBoxAddrMode->addItems(TransP10TwoModes[LanType]);
        break;
    case RDMFamilyProfile::SetupModes::Six:
        ui->P1ComBoxAddrMode->clear();
        break;
    default:
        break;
    }

    // Output current.
    ui->P1CheckBoxOutputCurrent->setChecked(false);
    showWidgets({ui->checkBoxCurrentAll, ui->P1SpinBoxAllCurrent}, p.addressMode);
    ui->checkBoxCurrentAll->setEnabled(p.addressMode);
    ui->checkBoxCurrentAll->setChecked(p.allChecked);
    QSpinBox *boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                         ui->P1SpinBoxCH4Current};
    QLabel *captions[] = {nullptr, ui->label_Outputcurrent4Channel_8, ui->label_Outputcurrent4Channel_9,
                          ui->label_Outputcurrent4Channel_10};
    for (int c = 1; c < 4; ++c) {
        captions[c]->setVisible(c < n);
        boxes[c]->setVisible(c < n);
    }
    ui->P1SpinBoxAllCurrent->setEnabled(false);
    for (QSpinBox *b : boxes)
        b->setEnabled(false);
    if (p.addressMode)
        SetRange(ui->P1SpinBoxAllCurrent, min, max, OutputCurrent.value(0));
    for (int c = 0; c < n; ++c)
        SetRange(boxes[c], min, max, OutputCurrent.value(c));

    // NTC type and LED over-temperature; the feature level of 00A6 may hide the NTC widgets later.
    SetupOverviewNTCAndOTP();
}

void RDMPageController::SetupChannelPage()
{
    const RDMFamilyProfile &p = Profile;
    if (!SetupChannelMasks(p.channelDrawing))
        return;  // the page's row is hidden
    ui->P10CheckBoxChannel1Mask->setEnabled(false);
    switch (p.setupModes) {
    case RDMFamilyProfile::SetupModes::Two:
        ui->P10ComBoxAddrMode->clear();
        ui->P10ComBoxAddrMode->addItems(TransP10TwoModes[LanType]);
        break;
    case RDMFamilyProfile::SetupModes::Six:
        ui->P10ComBoxAddrMode->clear();
        ui->P10ComBoxAddrMode->addItems(TransP10Mode[LanType]);
        break;
    default:
        break;
    }
    if (p.channelDrawing == 4)
        SetTwoChannelStripsLED1();
}

void RDMPageController::SetTwoChannelStripsLED1()
{
    for (QLabel *l : {ui->P2LabelLED2CH1, ui->P2LabelLED2CH2})
        l->setStyleSheet(QLatin1String(kLED1Sheet));
}

void RDMPageController::SetupCurrentPage()
{
    const RDMFamilyProfile &p = Profile;
    const int min = int(p.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(p.info->value(QStringLiteral("ProgrammableMaxCurrent")));
    SetupCurrentControls(min, max, p.addressMode, SharedRows::Kept);
}

void RDMPageController::SetupConfigurationPage()
{
    const RDMFamilyProfile &p = Profile;
    const int n = p.channels;
    SetShown({ui->label_42, ui->P5SpinBoxAddressCH02, ui->label_211, ui->P5SpinBoxDefaultlevelCH02}, n >= 2);
    SetShown({ui->label_43, ui->P5SpinBoxAddressCH03, ui->label_212, ui->P5SpinBoxDefaultlevelCH03}, n >= 3);
    SetShown({ui->label_47, ui->P5SpinBoxAddressCH04, ui->label_216, ui->P5SpinBoxDefaultlevelCH04}, n >= 4);
    if (p.rdmCh2Disabled) {
        ui->P5SpinBoxAddressCH02->setEnabled(false);
        ui->P5SpinBoxDefaultlevelCH02->setEnabled(false);
    }
    SetShown({ui->P12GroupBoxDriverFeature_2, ui->label_30}, p.strobeStandby);
    ui->P5ButtonWriteStandby->setEnabled(p.standby);
}

void RDMPageController::SetupCLOPage()
{
    const RDMFamilyProfile &p = Profile;
    SetBoxChecked(ui->P7CheckBoxCLOEnable, false);
    ui->P7ComBoxCLOChannel->clear();
    ui->P7ComBoxCLOChannel->addItem(QStringLiteral("All"));
    for (int c = 1; c <= p.channels; ++c)
        ui->P7ComBoxCLOChannel->addItem(QStringLiteral("CH%1").arg(c, 2, 10, QLatin1Char('0')));
    ui->P7ButtonReadCLOCurrentTime->setEnabled(false);
    ui->P7ButtonWriteCLOCurrentTime->setEnabled(false);
    for (QSpinBox *b : {ui->P7SpinBoxCLOPercent1, ui->P7SpinBoxCLOPercent2, ui->P7SpinBoxCLOPercent3,
                        ui->P7SpinBoxCLOPercent4, ui->P7SpinBoxCLOPercent5, ui->P7SpinBoxCLOPercent6,
                        ui->P7SpinBoxCLOPercent7, ui->P7SpinBoxCLOPercent8})
        b->setMinimum(p.cloMin50 ? 50 : 0);
    // The counter field of the other families follows the CLO flag alone.
    if (p.cloClear) {
        ui->P7LineEditCLOCurrentTimes1->setEnabled(false);
        ui->P7ButtonWriteCLOCurrentTime->setText(QStringLiteral("Clear"));
    }
    DrawCLOCurve();
}

void RDMPageController::SetupDiagnostics()
{
    const RDMFamilyProfile &p = Profile;
    const int n = p.channels;
    const bool readings = p.outputReadings;
    SetShown({ui->label_256, ui->label_258, ui->label_267, ui->P11LabelOutputVoltage, ui->label_257, ui->label_277,
              ui->P11LabelOutputCurrent, ui->label_278, ui->P11GroupBoxProrectionStatus},
             readings);
    for (int ch = 2; ch <= 4; ++ch) {
        for (QWidget *w : MeteringRow(ch))
            SetShown(w, readings && ch <= n);
    }
    QRadioButton *radios[] = {ui->P11RButtonCH01Pro, ui->P11RButtonCH02Pro, ui->P11RButtonCH03Pro,
                              ui->P11RButtonCH04Pro};
    for (int c = 0; c < 4; ++c)
        SetShown(radios[c], readings && c < n);
    SetShown(ui->P11RButtonCH01Pro_2, readings);
}

// ---------------------------------------------------------------- feature level

void RDMPageController::ApplyLevelGate(bool lower)
{
    const int n = Profile.channels;
    ui->P5ButtonWriteStandby->setEnabled(!lower);
    ui->P5ButtonReadStandby->setEnabled(!lower);
    for (int ch = 2; ch <= n; ++ch) {
        for (QWidget *w : MeteringRow(ch))
            SetShown(w, !lower);
    }
    QRadioButton *radios[] = {ui->P11RButtonCH01Pro, ui->P11RButtonCH02Pro, ui->P11RButtonCH03Pro,
                              ui->P11RButtonCH04Pro};
    for (int c = 0; c < n; ++c)
        radios[c]->setEnabled(!lower);
    ui->P11LabelOutputVoltage->setEnabled(!lower);
    ui->P11LabelOutputCurrent->setEnabled(!lower);
    ui->P11GroupBoxProrectionStatus->setEnabled(!lower);
}

void RDMPageController::ApplyChannelView()
{
    const RDMFamilyProfile &p = Profile;
    if (p.viewLampsOn) {
        ui->P1ComBoxAddrMode->setCurrentIndex(0);
        ui->P10ComBoxAddrMode->setCurrentIndex(0);
        ShowChannelLamps();
    }
    if (p.channelDrawing == 3) {
        for (QLabel *l : {ui->P2LabelLED1_2, ui->P2LabelLED2_2, ui->P2LabelLED3_2})
            l->setStyleSheet(QLatin1String(kLED1Sheet));
    } else if (p.channelDrawing >= 0) {
        ui->stackedWidgetChannel->setCurrentIndex(p.channelDrawing);
    }
    QSpinBox *addr[] = {ui->P5SpinBoxAddressCH02, ui->P5SpinBoxAddressCH03, ui->P5SpinBoxAddressCH04};
    QSpinBox *level[] = {ui->P5SpinBoxDefaultlevelCH02, ui->P5SpinBoxDefaultlevelCH03, ui->P5SpinBoxDefaultlevelCH04};
    for (int c = 2; c <= p.channels; ++c) {
        addr[c - 2]->setEnabled(false);
        level[c - 2]->setEnabled(false);
    }
}

void RDMPageController::ApplyNTCChoice()
{
    const bool shown = FirmwareVersion > Profile.gateMax;
    showWidgets({ui->P1CheckBoxNTCType, ui->P1RButtonNTCType10K, ui->P1RButtonNTCType33K, ui->P4GroupBoxNTCType},
               shown);
    if (shown)
        ui->P1RButtonNTCType33K->setChecked(true);
}

void RDMPageController::StartFeatureLevelRead()
{
    // The read counts as a chain: the page buttons wait for its answer.
    if (!BeginStartupRead())
        return;
    m_startupRead = ListenLink(&RDMPageController::slotresult_InitializeUI);
    SendFrame(CMDRDMReadFWVersion, kFWVersionWait);
}

void RDMPageController::slotresult_InitializeUI(int state)
{
    bool ownStep = false;
    if (!TakeStartupAnswer(ownStep))
        return;

    const QByteArray answer = ToolSerial->AckData;
    if (state != 0 || (ownStep && answer.size() < 3)) {
        EndFailedStartup();
        RestoreAddrModeNotice();
        return;
    }
    if (ownStep) {
        FirmwareVersion = quint16(quint8(answer.at(2)) << 8 | quint8(answer.at(1)));
        switch (Profile.gate) {
        case RDMFamilyProfile::Gate::NTCChoice:
            ApplyNTCChoice();
            break;
        case RDMFamilyProfile::Gate::AddrMode: {
            const bool lower = isLowerFeatureLevel();
            FillAddressModes(!lower);
            ApplyLevelGate(lower);
            ApplyChannelView();
            break;
        }
        default:
            break;
        }
    }
    RestoreAddrModeNotice();
}

// ---------------------------------------------------------------- broadcast set-up

void RDMPageController::RunBroadcastSetup()
{
    const RDMFamilyProfile &p = Profile;
    int fixed = p.broadcastFixedIndex;
    if (fixed < 0 && !p.broadcastFixedFamily.isEmpty() && ModelFamily() == p.broadcastFixedFamily)
        fixed = 2;
    if (fixed >= 0) {
        InitializeUIBroadcast(fixed);
        return;
    }
    bool ran = false;
    WinVersion = new WinCheckFWChange(LanType, DriverModelName, this);
    if (QWidget *window = FormWindow(); window && window->isVisible())
        WinVersion->move(window->frameGeometry().center() - WinVersion->rect().center());
    connect(WinVersion, &WinCheckFWChange::SigVersion, this, [this, &ran](int index) {
        if (ran)
            return;
        ran = true;
        InitializeUIBroadcast(index);
    });
    RunModal(WinVersion);
    // The dialog reports on every close; should it ever end unreported, the set-up still completes
    // with the choice it shows.
    if (!ran && WinVersion)
        InitializeUIBroadcast(WinVersion->currentVersionIndex());
    if (WinVersion)
        disconnect(WinVersion, &WinCheckFWChange::SigVersion, this, nullptr);
}

void RDMPageController::InitializeUIBroadcast(int versionnum)
{
    const RDMFamilyProfile &p = Profile;
    if (isEnded())
        return;

    // 1. Level from the index.
    FirmwareVersion = p.broadcastLevel(versionnum, FirmwareVersion);

    // 2. Address-mode gate.
    if (p.gate == RDMFamilyProfile::Gate::AddrMode) {
        const bool lower = isLowerFeatureLevel();
        FillAddressModes(!lower);
        ApplyLevelGate(lower);
        ApplyChannelView();
    }

    // 3. 00A6: single-address view and the NTC choice.
    if (p.gate == RDMFamilyProfile::Gate::NTCChoice) {
        ui->P1ComBoxAddrMode->setCurrentIndex(0);
        ui->P10ComBoxAddrMode->setCurrentIndex(0);
        ApplyNTCChoice();
        ShowChannelLamps();
        for (QLabel *l : {ui->P2LabelLED1_2, ui->P2LabelLED2_2, ui->P2LabelLED3_2})
            l->setStyleSheet(QLatin1String(kLED1Sheet));
    }

    // 4. Read buttons off, but those the family keeps; 178D shows its two strips in one colour.
    SetReadButtonsEnabled(false, p.broadcastReadsKept);
    if (p.channelDrawing == 4 && p.setupModes == RDMFamilyProfile::SetupModes::Two)
        SetTwoChannelStripsLED1();

    // 5. Firmware types.
    ui->P9ComBoxUpdateDriverType->clear();
    ui->P9ComBoxUpdateDriverType->addItems(p.firmwareTypesFor(DriverModelName));

    // 6. Metering rows of channels 1 and 2, and the six modes.
    if (p.broadcastShowsMetering) {
        showWidgets({ui->label_267, ui->label_271, ui->P11LabelOutputVoltage_2, ui->label_272, ui->label_277,
                    ui->label_279, ui->P11LabelOutputCurrent_2, ui->label_280},
                   true);
    }
    if (p.setupModes == RDMFamilyProfile::SetupModes::Six)
        FillAddressModes(true);

    // 7. The address-mode notice.
    RestoreAddrModeNotice();
}

// ---------------------------------------------------------------- wiring and page switch

void RDMPageController::FunctionSingalAndSlot()
{
    // The pages both buses have through the shared wiring, then the RDM pages' own.
    using C = RDMPageController;
    const bool addr = Profile.addressMode, standby = Profile.standby;
    const auto valueChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    WireSharedPages();

    // RDM configuration and standby, with the channel page's address-mode buttons.
    WireReleases<C>({
        {addr ? ui->P10ButtonRDMModeWrite : nullptr, &C::slot_WriteAddrMode},
        {addr ? ui->P10ButtonRDMModeRead : nullptr, &C::slot_ReadAddrMode},
        {ui->P5ButtonWriteRDMAddr, &C::slot_WriteDMXAddr}, {ui->P5ButtonReadRDMAddr, &C::slot_ReadDMXAddr},
        {ui->P5ButtonWriteDMXDLevel, &C::slot_WriteDMXStartupLevel},
        {ui->P5ButtonReadDMXDLevel, &C::slot_ReadDMXStartupLevel},
        {standby ? ui->P5ButtonReadStandby : nullptr, &C::slot_ReadStandbyDelayTime},
        {standby ? ui->P5ButtonWriteStandby : nullptr, &C::slot_WriteStandbyTime},
    });
    // The tool's dimming level, and the first channel's address and level that the others follow.
    connect(ui->P5HSliderLevel, &QSlider::valueChanged, this, &C::slot_DMXDimming);
    connect(ui->P5SpinBoxDimminglevel, valueChanged, this, &C::slot_DMXDimming);
    if (addr) {
        connect(ui->P5SpinBoxAddressCH01, valueChanged, this, &C::slot_DMXAddrChanged);
        connect(ui->P5SpinBoxDefaultlevelCH01, valueChanged, this, &C::slot_StartLevelChanged);
    }
}
