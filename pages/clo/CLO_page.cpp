// Source encoding: UTF-8.
#include "CLO_page.h"

#include "DRV_checkbox.h"
#include "DRV_pagecontroller.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QValueAxis>

QT_CHARTS_USE_NAMESPACE

namespace {

constexpr int CLOBank = 5;
constexpr int FlagLocation = 3;
constexpr int FirstTimeLocation = 4;   // time step k at 3 + k
constexpr int FirstLevelLocation = 12; // level step k at 11 + k
constexpr int FirstCounterLocation = 20;
constexpr int TimeStepParameter = 23;
constexpr int LevelStepParameter = 24;

int counterLocation(int counter)
{
    return FirstCounterLocation + 4 * (counter - 1);
}

bool isTimeStep(int s)
{
    return s % 2 == 1;
}

int stepNumber(int s)
{
    return (s + 1) / 2;
}

} // namespace

CLOPage::CLOPage(DriverPageController *ctl, ModuleDALInormal *dali)
    : QObject(ctl), m_ctl(ctl), m_bus(ctl, dali)
{
}

CLOPage *CLOPage::forDali(DriverPageController *ctl, ModuleDALInormal *dali)
{
    if (auto *page = ctl->findChild<CLOPage *>(QString(), Qt::FindDirectChildrenOnly))
        return page;
    return new CLOPage(ctl, dali);
}

CLOPage *CLOPage::forRdm(DriverPageController *ctl)
{
    return forDali(ctl, nullptr);
}

bool CLOPage::live() const
{
    return !m_ctl->isEnded();
}

QSpinBox *CLOPage::hourBox(int k) const
{
    Ui_MainWindow *ui = m_ctl->ui;
    QSpinBox *boxes[] = {ui->P7SpinBoxCLOHour1, ui->P7SpinBoxCLOHour2, ui->P7SpinBoxCLOHour3, ui->P7SpinBoxCLOHour4,
                         ui->P7SpinBoxCLOHour5, ui->P7SpinBoxCLOHour6, ui->P7SpinBoxCLOHour7, ui->P7SpinBoxCLOHour8};
    return boxes[k - 1];
}

QSpinBox *CLOPage::percentBox(int k) const
{
    Ui_MainWindow *ui = m_ctl->ui;
    QSpinBox *boxes[] = {ui->P7SpinBoxCLOPercent1, ui->P7SpinBoxCLOPercent2, ui->P7SpinBoxCLOPercent3,
                         ui->P7SpinBoxCLOPercent4, ui->P7SpinBoxCLOPercent5, ui->P7SpinBoxCLOPercent6,
                         ui->P7SpinBoxCLOPercent7, ui->P7SpinBoxCLOPercent8};
    return boxes[k - 1];
}

QList<QWidget *> CLOPage::stepBoxes() const
{
    QList<QWidget *> list;
    for (int k = 1; k <= 8; ++k)
        list << hourBox(k) << percentBox(k);
    return list;
}

CLOValues::CounterModel CLOPage::counters() const
{
    return CLOValues::counterModel(QString::fromLatin1(m_ctl->metaObject()->className()));
}

void CLOPage::showStatus(const QString &text)
{
    m_ctl->ui->labelStatus->setText(text);
}

// ---------------------------------------------------------------- enable flag

void CLOPage::sendFlagRead()
{
    if (m_bus.isDali())
        m_bus.started(m_bus.dali()->ReadMemoryBank(CLOBank, FlagLocation));
    else
        m_bus.send(CMDRDMReadCLOState, Timing::CLOFlagReadPolls);
}

void CLOPage::sendFlagWrite(int value)
{
    if (m_bus.isDali()) {
        m_bus.started(m_bus.dali()->WriteMemoryBank(CLOBank, FlagLocation, value));
    } else {
        CMDRDMWriteCLOState[5] = char(value);
        m_bus.sendRdm(CMDRDMWriteCLOState, Timing::LumenTimerAnswerPolls);
    }
}

void CLOPage::slot_ReadCLOState()
{
    if (!live())
        return;
    if (!m_ctl->BeginChain(QStringLiteral("ReadCLOState"))) {
        // The page entry took the list away; give it back when no chain will.
        if (!m_ctl->isChainRunning())
            m_ctl->ui->ItemFunctions->setEnabled(true);
        return;
    }
    m_bus.attach(this, SLOT(slotresult_ReadCLOState(int)));
    sendFlagRead();
}

void CLOPage::slotresult_ReadCLOState(int state)
{
    m_bus.detach();
    if (!live())
        return;
    m_ctl->EndChain();
    m_ctl->ui->ItemFunctions->setEnabled(true);
    int flag = 0;
    if (state != 0 || !m_bus.answerByte(&flag))
        return; // a failed flag read is silent
    // A box that already shows the driver's flag stays as it is, and so do the controls that
    // depend on it.
    QCheckBox *box = m_ctl->ui->P7CheckBoxCLOEnable;
    if (box->isChecked() == (flag != 0))
        return;
    // Viewing the page writes nothing: the box shows the driver's flag without setting off the
    // flag write, and the controls that depend on it follow as a confirmed write would have left
    // them.
    m_reverting = true;
    SetBoxChecked(box, flag != 0);
    m_reverting = false;
    applyFlagControls();
}

void CLOPage::slot_ChangeCLOState()
{
    if (!live() || m_reverting)
        return;
    QCheckBox *box = m_ctl->ui->P7CheckBoxCLOEnable;
    if (!m_ctl->BeginChain(QStringLiteral("ChangeCLOState"))) {
        // Another chain holds the link: the change is not taken.
        m_reverting = true;
        SetBoxChecked(box, !box->isChecked());
        m_reverting = false;
        return;
    }
    showStatus(TransChangeCLOState[m_ctl->LanType]);
    m_bus.attach(this, SLOT(slotresult_ChangeCLOState(int)));
    sendFlagWrite(box->isChecked() ? 1 : 0);
}

void CLOPage::slotresult_ChangeCLOState(int state)
{
    m_bus.detach();
    if (!live())
        return;
    m_ctl->EndChain();
    state = m_bus.writeState(state);
    if (counters().listOnFlagWrite)
        m_ctl->ui->ItemFunctions->setEnabled(true);
    QCheckBox *box = m_ctl->ui->P7CheckBoxCLOEnable;
    if (state != 0) {
        showStatus(TransCommFailed[m_ctl->LanType]);
        m_reverting = true;
        SetBoxChecked(box, !box->isChecked());
        m_reverting = false;
        return;
    }
    showStatus(TransWriteSuccessfully[m_ctl->LanType]);
    applyFlagControls();
}

void CLOPage::applyFlagControls()
{
    Ui_MainWindow *ui = m_ctl->ui;
    const bool on = ui->P7CheckBoxCLOEnable->isChecked();
    const CLOValues::CounterModel model = counters();
    ui->P7ComBoxCLOChannel->setEnabled(on);
    if (!model.clearOnly)
        ui->P7LineEditCLOCurrentTimes1->setEnabled(on);
    ui->P7ButtonReadCLOCurrentTime->setEnabled(on && (m_bus.isDali() || !m_ctl->isBroadcast()));
    ui->P7ButtonWriteCLOCurrentTime->setEnabled(on);
    ui->P7CLOSetting->setEnabled(on);
}

// ---------------------------------------------------------------- current-time counters

void CLOPage::slot_ReadCurrentTime()
{
    if (!live())
        return;
    const int counter = counters().readCounter(m_ctl->ui->P7ComBoxCLOChannel->currentIndex());
    if (counter == 0 || !m_ctl->BeginChain(QStringLiteral("ReadCLOCurrentTime")))
        return;
    m_readCounter = counter;
    showStatus(TransReadingCLOTime[m_ctl->LanType]);
    m_bus.attach(this, SLOT(slotresult_ReadCurrentTime(int)));
    if (m_bus.isDali()) {
        const int first = counterLocation(counter);
        m_bus.started(m_bus.dali()->ReadConsecutiveMemBank(CLOBank, first, first + 3));
    } else {
        CMDRDMReadCLOCurrentTime[4] = char(0x10 + counter - 1);
        m_bus.sendRdm(CMDRDMReadCLOCurrentTime, Timing::LumenTimerAnswerPolls);
    }
}

void CLOPage::slotresult_ReadCurrentTime(int state)
{
    m_bus.detach();
    if (!live())
        return;
    m_ctl->EndChain();
    QVector<int> bytes;
    if (state != 0 || !m_bus.answerBytes(4, &bytes)) {
        showStatus(TransCommFailed[m_ctl->LanType]);
        return;
    }
    showStatus(TransReadSuccessfully[m_ctl->LanType]);
    m_ctl->ui->P7LineEditCLOCurrentTimes1->setText(
        CLOValues::secondsToHoursText(CLOValues::counterFromBytes(bytes)));
}

void CLOPage::slot_WriteCLOCurrentTime()
{
    if (!live())
        return;
    const CLOValues::CounterModel model = counters();
    const QVector<int> targets = model.writeCounters(m_ctl->ui->P7ComBoxCLOChannel->currentIndex());
    if (targets.isEmpty() || m_ctl->isChainRunning())
        return;
    quint32 seconds = 0;
    if (!model.clearOnly
        && !CLOValues::hoursTextToSeconds(m_ctl->ui->P7LineEditCLOCurrentTimes1->text(), &seconds)) {
        // Nothing is sent; the field keeps the text for the user to mend.
        showStatus(TransCLOTimeInvalid[m_ctl->LanType]);
        return;
    }
    const bool all = targets.size() > 1;
    const QString first = m_bus.isDali() ? QStringLiteral("WriteCLOCurrentTime")
                                         : (all ? QStringLiteral("WriteCLOAll1") : QStringLiteral("WriteCLOSingle"));
    if (!m_ctl->BeginChain(first))
        return;
    if (model.clearOnly)
        m_ctl->ui->P7LineEditCLOCurrentTimes1->setText(QStringLiteral("0"));
    m_writeCounters = targets;
    m_writeIndex = 0;
    m_writeSeconds = seconds;
    showStatus(TransWritingCLOTime[m_ctl->LanType]);
    m_bus.attach(this, SLOT(slotresult_WriteCLOCurrentTime(int)));
    if (m_bus.isDali()) {
        // The counters of one write lie side by side: one unlock, one block.
        QVector<int> data;
        for (int i = 0; i < targets.size(); ++i)
            data += CLOValues::counterBytes(seconds);
        const int from = counterLocation(targets.first());
        m_bus.started(m_bus.dali()->WriteConsecutiveMemBank(CLOBank, from, from + data.size() - 1, data));
    } else {
        sendCounterWrite();
    }
}

void CLOPage::sendCounterWrite()
{
    QByteArray &row = CMDRDMWriteCLOCurrenTime;
    row[4] = char(m_writeCounters.at(m_writeIndex) - 1);
    const QVector<int> bytes = CLOValues::counterBytes(m_writeSeconds);
    for (int i = 0; i < 4; ++i)
        row[5 + i] = char(bytes.at(i));
    m_bus.sendRdm(row, Timing::LumenTimerAnswerPolls);
}

void CLOPage::slotresult_WriteCLOCurrentTime(int state)
{
    if (!live()) {
        m_bus.detach();
        return;
    }
    state = m_bus.writeState(state);
    if (state == 0 && !m_bus.isDali() && m_writeIndex + 1 < m_writeCounters.size()) {
        ++m_writeIndex;
        m_ctl->CMDType = QStringLiteral("WriteCLOAll%1").arg(m_writeIndex + 1);
        PageChainPause();
        sendCounterWrite();
        return;
    }
    m_bus.detach();
    m_ctl->EndChain();
    showStatus(state == 0 ? TransWriteSuccessfully[m_ctl->LanType] : TransCommFailed[m_ctl->LanType]);
}

// ---------------------------------------------------------------- profile read and write

QString CLOPage::readStateName(int s) const
{
    const int k = stepNumber(s);
    if (m_bus.isDali())
        return (isTimeStep(s) ? QStringLiteral("ReadCLOHours%1") : QStringLiteral("ReadCLOPercent%1")).arg(k);
    return (isTimeStep(s) ? QStringLiteral("ReadCLOTimeStep%1") : QStringLiteral("ReadCLOLevelStep%1")).arg(k);
}

QString CLOPage::writeStateName(int s) const
{
    return (isTimeStep(s) ? QStringLiteral("WriteCLOTimeStep%1") : QStringLiteral("WriteCLOLevelStep%1"))
        .arg(stepNumber(s));
}

int CLOPage::stepFromState(const QString &state, bool write) const
{
    for (int s = 1; s <= 16; ++s) {
        if (state == (write ? writeStateName(s) : readStateName(s)))
            return s;
    }
    return 0;
}

void CLOPage::sendProfileRead(int s)
{
    const int k = stepNumber(s);
    const bool time = isTimeStep(s);
    if (m_bus.isDali()) {
        m_bus.started(
            m_bus.dali()->ReadMemoryBank(CLOBank, (time ? FirstTimeLocation : FirstLevelLocation) + k - 1));
    } else {
        QByteArray &row = time ? CMDRDMReadCLOTimeStep : CMDRDMReadCLOLevelStep;
        row[4] = char(0x10);
        row[5] = char(k - 1);
        m_bus.sendRdm(row, Timing::LumenTimerAnswerPolls);
    }
}

void CLOPage::sendProfileWrite(int s)
{
    const int k = stepNumber(s);
    const bool time = isTimeStep(s);
    // Taken from the box as the step goes out; both kinds fit one byte.
    const int value = time ? qBound(0, hourBox(k)->value(), 255) : PageValues::levelToByte(percentBox(k)->value());
    if (m_bus.isDali()) {
        m_bus.started(m_bus.dali()->WriteMemoryBank(
            CLOBank, (time ? FirstTimeLocation : FirstLevelLocation) + k - 1, value));
    } else {
        QByteArray &row = CMDRDMWriteCLO;
        row[3] = char(time ? TimeStepParameter : LevelStepParameter);
        row[5] = char(k - 1);
        row[6] = char(value);
        m_bus.sendRdm(row, Timing::LumenTimerAnswerPolls);
    }
}

void CLOPage::slot_ReadCLOSetting()
{
    if (!live() || !m_ctl->BeginChain(readStateName(1)))
        return;
    showStatus(TransReadingCLOSet[m_ctl->LanType]);
    for (QWidget *w : stepBoxes())
        w->setEnabled(false);
    m_bus.attach(this, SLOT(slotresult_ReadCLOSetting(int)));
    sendProfileRead(1);
}

void CLOPage::slotresult_ReadCLOSetting(int state)
{
    if (!live()) {
        m_bus.detach();
        return;
    }
    const int s = stepFromState(m_ctl->CMDType, false);
    if (s == 0)
        return;
    int byte = 0;
    if (state != 0 || !m_bus.answerByte(&byte)) {
        endProfileChain(false, false);
        return;
    }
    const int k = stepNumber(s);
    QSpinBox *box = isTimeStep(s) ? hourBox(k) : percentBox(k);
    // Runs the step editing, nested, when the value changes.
    box->setValue(isTimeStep(s) ? byte : PageValues::byteToLevel(byte));
    box->setEnabled(true);
    if (s < 16) {
        PageChainPause();
        m_ctl->CMDType = readStateName(s + 1);
        sendProfileRead(s + 1);
    } else {
        endProfileChain(true, false);
    }
}

void CLOPage::slot_WriteCLOSetting()
{
    if (!live() || !m_ctl->BeginChain(writeStateName(1)))
        return;
    showStatus(TransWritingCLOSet[m_ctl->LanType]);
    for (QWidget *w : stepBoxes())
        w->setEnabled(false);
    m_bus.attach(this, SLOT(slotresult_WriteCLOSetting(int)));
    sendProfileWrite(1);
}

void CLOPage::slotresult_WriteCLOSetting(int state)
{
    if (!live()) {
        m_bus.detach();
        return;
    }
    const int s = stepFromState(m_ctl->CMDType, true);
    if (s == 0)
        return;
    state = m_bus.writeState(state);
    if (state != 0) {
        endProfileChain(false, true);
        return;
    }
    const int k = stepNumber(s);
    (isTimeStep(s) ? hourBox(k) : percentBox(k))->setEnabled(true);
    if (s < 16) {
        PageChainPause();
        m_ctl->CMDType = writeStateName(s + 1);
        sendProfileWrite(s + 1);
    } else {
        endProfileChain(true, true);
    }
}

void CLOPage::endProfileChain(bool ok, bool write)
{
    m_bus.detach();
    m_ctl->EndChain();
    for (QWidget *w : stepBoxes())
        w->setEnabled(true);
    m_ctl->ui->P7ButtonReadCLO->setEnabled(true);
    m_ctl->ui->P7ButtonWriteCLO->setEnabled(true);
    const bool lan = m_ctl->LanType;
    showStatus(!ok ? TransCommFailed[lan] : (write ? TransWriteSuccessfully[lan] : TransReadSuccessfully[lan]));
}

// ---------------------------------------------------------------- step editing and curve

void CLOPage::slot_CLOParaValueChanged(int)
{
    // Time step 1 is 0 and every later time step at least the one before; a raised bound moves
    // the value and sets off a nested run through the box's value-changed signal.
    hourBox(1)->setValue(0);
    for (int k = 1; k <= 7; ++k) {
        Timing::sleep(Timing::CLOBoundPauseMs);
        hourBox(k + 1)->setMinimum(hourBox(k)->value());
    }
    DrawCLOCurve();
}

void CLOPage::DrawCLOCurve()
{
    Ui_MainWindow *ui = m_ctl->ui;
    auto *chart = new QChart;

    auto *axisX = new QValueAxis;
    axisX->setTickCount(11);
    axisX->setMinorTickCount(1);
    axisX->setLabelFormat(QStringLiteral("%d"));
    axisX->setLabelsFont(QFont(QStringLiteral("Arial"), 9));

    auto *axisY = new QCategoryAxis;
    axisY->setLabelsFont(QFont(QStringLiteral("Arial"), 9));
    axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int v : {50, 60, 80, 100, 120, 140, 150})
        axisY->append(QString::number(v), v);

    auto *series = new QLineSeries(chart);
    QVector<int> times, levels;
    for (int k = 1; k <= 8; ++k) {
        times << hourBox(k)->value();
        levels << percentBox(k)->value();
        series->append(times.last(), levels.last());
    }
    chart->addSeries(series);
    series->setColor(QColor(0x47, 0xA3, 0xFF));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    axisX->setRange(0, qMin(times.last() + 10, 255));
    axisY->setRange(50, 150);
    chart->legend()->hide();

    const bool en = m_ctl->LanType;
    axisX->setTitleText(en ? QStringLiteral("Operation Time (K Hours)") : QStringLiteral("工作时间 (K Hours)"));
    axisY->setTitleText(en ? QStringLiteral("Output Ratio (%)") : QStringLiteral("输出比例 (%)"));
    axisX->setTitleFont(QFont(QStringLiteral("Arial"), 10));
    axisY->setTitleFont(QFont(QStringLiteral("Arial"), 10));

    CLOChart = chart;
    CLOAxisX = axisX;
    CLOAxisY = axisY;
    CLOLineSeries = series;
    CLOTimeList = times;
    CLOLevelList = levels;

    QChart *old = ui->P7ChartViewCLO->chart();
    ui->P7ChartViewCLO->setChart(chart);
    ui->P7ChartViewCLO->setRenderHint(QPainter::Antialiasing);
    delete old; // the view gives up the chart it showed
}
