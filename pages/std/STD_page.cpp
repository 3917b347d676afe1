// Source encoding: UTF-8.
#include "STD_page.h"

#include "STD_values.h"
#include "clo/CLO_values.h"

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
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>

// Keeps the five-step dimming schedule of a controller's page: the widgets hold the data, the
// chart is drawn from them, and bus runs move them to and from the driver over DALI memory or RDM
// frames. A run takes the controller's chain, attaches a result slot and sends one request; each
// answer is matched by CMDType and followed by the next request until endModeChain or endDataChain
// detaches the slot and frees the chain. The midnight layout treats the five times as clock times,
// the other one as durations, which chart, presets and time conversion all depend on.
QT_CHARTS_USE_NAMESPACE

namespace {

// The steps fill three blocks of the bank, times at 4..8, levels at 10..14 and fades at 17..21,
// with the shift at 16 just before the fades. The DALI write sends each block whole, so the five
// locations must stay consecutive.
constexpr int STDBank = 6;
constexpr int ModeLocation = 3;
constexpr int ShiftLocation = 16;
constexpr int FirstTime = 4;   // step i at 3 + i
constexpr int FirstLevel = 10; // step i at 9 + i
constexpr int FirstFade = 17;  // step i at 16 + i

// Step s = 1..15: step (s + 2) / 3, kind (s - 1) % 3 (0 time, 1 level, 2 fade).
int stepOf(int s)
{
    // Integer division groups the counter by threes: s = 5 gives step 2, and kindOf(5) = 1 makes
    // it the level of step 2; s = 15 is the fade of step 5.
    return (s + 2) / 3;
}

int kindOf(int s)
{
    return (s - 1) % 3;
}

QDateTime localAt(int day, const QTime &time)
{
    return QDateTime(QDate(1970, 1, day), time, Qt::LocalTime);
}

// The enable and mode values of an RDM driver for a list index.
void rdmModeValues(int index, int *enable, int *mode)
{
    // An index of -1, an empty selection, is clamped to 0 and so switches the function off. Index
    // 3 gives enable 1 and mode 2; index 0 leaves the mode at 0.
    index = qBound(0, index, 3);
    *enable = index == 0 ? 0 : 1;
    *mode = index == 0 ? 0 : index - 1;
}

} // namespace

STDPage::STDPage(DriverPageController *ctl, ModuleDALInormal *dali) : QObject(ctl), m_ctl(ctl), m_bus(ctl, dali) {}

// One page per controller: it is a direct child of the controller, found again on later calls and
// deleted with it. The DALI object counts only when the page is created; an existing page is
// returned whatever is passed.
STDPage *STDPage::forDali(DriverPageController *ctl, ModuleDALInormal *dali)
{
    if (auto *page = ctl->findChild<STDPage *>(QString(), Qt::FindDirectChildrenOnly))
        return page;
    return new STDPage(ctl, dali);
}

STDPage *STDPage::forRdm(DriverPageController *ctl)
{
    return forDali(ctl, nullptr);
}

bool STDPage::live() const
{
    return !m_ctl->isEnded();
}

void STDPage::showStatus(const QString &text)
{
    m_ctl->ui->labelStatus->setText(text);
}

// Steps count from 1 here and in the two methods below, and the index is not checked: i has to be
// 1..5.
QTimeEdit *STDPage::timeEdit(int i) const
{
    Ui_MainWindow *ui = m_ctl->ui;
    QTimeEdit *e[] = {ui->P8TimeEditSTDTime1, ui->P8TimeEditSTDTime2, ui->P8TimeEditSTDTime3, ui->P8TimeEditSTDTime4,
                      ui->P8TimeEditSTDTime5};
    return e[i - 1];
}

QSpinBox *STDPage::percentBox(int i) const
{
    Ui_MainWindow *ui = m_ctl->ui;
    QSpinBox *b[] = {ui->P8SpinBoxSTDPercent1, ui->P8SpinBoxSTDPercent2, ui->P8SpinBoxSTDPercent3,
                     ui->P8SpinBoxSTDPercent4, ui->P8SpinBoxSTDPercent5};
    return b[i - 1];
}

QSpinBox *STDPage::fadeBox(int i) const
{
    Ui_MainWindow *ui = m_ctl->ui;
    QSpinBox *b[] = {ui->P8SpinBoxSTDFadeTime1, ui->P8SpinBoxSTDFadeTime2, ui->P8SpinBoxSTDFadeTime3,
                     ui->P8SpinBoxSTDFadeTime4, ui->P8SpinBoxSTDFadeTime5};
    return b[i - 1];
}

QWidget *STDPage::stepEditor(int s) const
{
    const int i = stepOf(s);
    switch (kindOf(s)) {
    case 0: return timeEdit(i);
    case 1: return percentBox(i);
    default: return fadeBox(i);
    }
}

QList<QWidget *> STDPage::stepEditors() const
{
    QList<QWidget *> list;
    for (int s = 1; s <= 15; ++s)
        list << stepEditor(s);
    return list;
}

bool STDPage::midnight() const
{
    return m_ctl->ui->P8ComBoxSTDMode->currentIndex() == STDValues::MidnightIndex;
}

// The test is on the exact class name of the running controller, so renaming that class or
// deriving another from it changes the unit in which fades are read and written.
bool STDPage::fadeInTenths() const
{
    // RDM drivers keep tenths of a second; of the DALI families only the 1741 does.
    return !m_bus.isDali() || qstrcmp(m_ctl->metaObject()->className(), "MainWindow1741DALI") == 0;
}

// ---------------------------------------------------------------- editing rules

void STDPage::slot_STDTimeChange()
{
    // In the midnight layout the five clock times are independent. As durations, only the first
    // four are free and the fifth is worked out from them.
    if (!midnight()) {
        // Setting the fifth time runs this again (nested) when it changes.
        timeEdit(5)->setTime(
            STDValues::fifthStepTime(timeEdit(1)->time(), timeEdit(2)->time(), timeEdit(3)->time(), timeEdit(4)->time()));
    }
    DrawSTDCurve();
}

// Loads the preset times of the selected layout. The clock preset runs from 16:00 over midnight to
// 05:00; the durations 2, 5, 6, 7 and 4 hours add up to the 24 hours of the chart. Each setTime
// that changes a value may run slot_STDTimeChange, so the fifth preset is set last, after the four
// it depends on.
void STDPage::slot_SetSTDCurve()
{
    Ui_MainWindow *ui = m_ctl->ui;
    const bool mid = midnight();
    static const int clock[] = {16, 20, 1, 3, 5};
    static const int duration[] = {2, 5, 6, 7, 4};
    ui->P8SpinBoxSTDMidnightShift->setEnabled(mid);
    for (int i = 1; i <= 5; ++i)
        timeEdit(i)->setTime(QTime(mid ? clock[i - 1] : duration[i - 1], 0));
    timeEdit(5)->setEnabled(mid);
    // The preset redraws through the times it changes; a change between the two layouts that
    // changed no time still needs the chart of the new layout.
    if (mid != m_drawnMidnight)
        DrawSTDCurve();
}

// ---------------------------------------------------------------- chart

void STDPage::DrawSTDCurve()
{
    Ui_MainWindow *ui = m_ctl->ui;
    auto *chart = new QChart;
    STDChart = chart;

    auto *axisX = new QDateTimeAxis;
    // 13 ticks make 12 intervals, a label every two hours over the 24 hours shown.
    axisX->setTickCount(13);
    axisX->setFormat(QStringLiteral("hh:mm"));
    axisX->setLabelsFont(QFont(QStringLiteral("Arial"), 7));
    axisX->setRange(localAt(2, QTime(0, 0)), localAt(3, QTime(0, 0)));
    chart->addAxis(axisX, Qt::AlignBottom);
    STDAxisX = axisX;

    auto *axisY = new QCategoryAxis;
    axisY->setLabelsFont(QFont(QStringLiteral("Arial"), 9));
    axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int v : {0, 20, 40, 60, 80, 100})
        axisY->append(QString::number(v), v);
    STDAxisY = axisY;

    // Both axes have to be stored in their members before this call, which attaches the series to
    // them. It also works out x0Time and x5Time, so the final X range can be set only afterwards
    // and replaces the provisional one above.
    STDDrawChart();

    axisY->setRange(0, 100);
    axisX->setRange(x0Time, x5Time);
    chart->legend()->hide();
    axisX->setTitleText(QStringLiteral("Operation Time (HH:MM)"));
    axisY->setTitleText(QStringLiteral("Output Level (%)"));
    axisX->setTitleFont(QFont(QStringLiteral("Arial"), 10));
    axisY->setTitleFont(QFont(QStringLiteral("Arial"), 10));

    QChart *old = ui->P8ChartViewSTD->chart();
    ui->P8ChartViewSTD->setChart(chart);
    ui->P8ChartViewSTD->setRenderHint(QPainter::Antialiasing);
    delete old; // the view gives up the chart it showed
}

void STDPage::STDDrawChart()
{
    const bool mid = midnight();
    m_drawnMidnight = mid;
    // The midnight layout is drawn from noon to noon, so that the night lies unbroken in the
    // middle; the duration layout runs from 00:00 to 00:00 of the next day.
    x0Time = mid ? localAt(1, QTime(12, 0)) : localAt(2, QTime(0, 0));
    x5Time = x0Time.addDays(1);
    const qint64 x0 = x0Time.toMSecsSinceEpoch();
    const qint64 x5 = x5Time.toMSecsSinceEpoch();

    int p[6];
    qint64 t[6];
    qint64 running = x0;
    for (int i = 1; i <= 5; ++i) {
        p[i] = percentBox(i)->value();
        const QTime time = timeEdit(i)->time();
        if (mid) {
            // The dates are only carriers for the axis. Times from 12:00 on belong to the first
            // day and earlier ones to the second: 16:00 lands on 1 January, 01:00 on 2 January, to
            // its right.
            t[i] = localAt(time.hour() >= 12 ? 1 : 2, time).toMSecsSinceEpoch();
        } else {
            // Durations are added up to end times: the preset 2, 5, 6, 7, 4 hours gives 02:00,
            // 07:00, 13:00, 20:00 and 24:00, the right edge.
            running += qint64(time.msecsSinceStartOfDay());
            t[i] = running;
        }
    }

    STDPointList.clear();
    if (mid) {
        // A clock time starts its step: level i holds from time i to time i + 1. The schedule
        // repeats daily, so the stretch from noon to the first time still shows the level of step
        // 5, as does the end of the chart.
        STDPointList << qMakePair(x0, p[5]) << qMakePair(t[1], p[5]);
        for (int i = 1; i <= 4; ++i)
            STDPointList << qMakePair(t[i], p[i]) << qMakePair(t[i + 1], p[i]);
        STDPointList << qMakePair(t[5], p[5]) << qMakePair(x5, p[5]);
    } else {
        // A duration ends its step: level 1 holds from the left edge to t[1], where two points
        // with the same time draw the upright edge to level 2. The last two points carry level 5
        // to the right edge.
        STDPointList << qMakePair(x0, p[1]);
        for (int i = 1; i <= 4; ++i)
            STDPointList << qMakePair(t[i], p[i]) << qMakePair(t[i], p[i + 1]);
        STDPointList << qMakePair(t[5], p[5]) << qMakePair(x5, p[5]);
    }

    auto *series = new QLineSeries(STDChart);
    for (const auto &point : qAsConst(STDPointList))
        series->append(qreal(point.first), point.second);
    // Series and axis both have to be in the chart before attachAxis can join them. The X axis was
    // added by DrawSTDCurve, the Y axis is added here.
    STDChart->addSeries(series);
    series->setColor(QColor(0x47, 0xA3, 0xFF));
    STDChart->addAxis(STDAxisY, Qt::AlignLeft);
    series->attachAxis(STDAxisX);
    series->attachAxis(STDAxisY);
    STDLineSeries = series;
}

// ---------------------------------------------------------------- mode and midnight shift

void STDPage::sendRdmRow(QByteArray &row)
{
    m_bus.sendRdm(row, Timing::LumenTimerAnswerPolls);
}

void STDPage::slot_ReadSTDMode()
{
    if (!live())
        return;
    // If the chain is refused although none is running, no answer will come to unlock the function
    // list, so it is unlocked here; otherwise it is left alone.
    if (!m_ctl->BeginChain(QStringLiteral("ReadSTDMode1"))) {
        if (!m_ctl->isChainRunning())
            m_ctl->ui->ItemFunctions->setEnabled(true);
        return;
    }
    m_scheduleButtons.reset();
    showStatus(TransReadSTDMode[m_ctl->LanType]);
    m_bus.attach(this, SLOT(slotresult_ReadSTDMode(int)));
    if (m_bus.isDali())
        m_bus.started(m_bus.dali()->ReadMemoryBank(STDBank, ModeLocation));
    else
        m_bus.send(CMDRDMReadSTDEnable, Timing::LumenTimerAnswerPolls);
}

// DALI needs two answers, the mode byte and the shift. RDM splits the mode in two: ReadSTDMode1
// brings the enable byte, and only if that is not 0 does ReadSTDMode2 ask for the mode before the
// shift is read. In each branch CMDType is changed before the next request is sent.
void STDPage::slotresult_ReadSTDMode(int state)
{
    if (!live()) {
        m_bus.detach();
        return;
    }
    Ui_MainWindow *ui = m_ctl->ui;
    // The page entry locked the list until the first answer; the frames still to come keep the
    // link to themselves through the chain guard, which holds every other chain's starter.
    ui->ItemFunctions->setEnabled(true);
    const QString step = m_ctl->CMDType;
    int byte = 0;
    if (state != 0 || !m_bus.answerByte(&byte)) {
        endModeChain(false, false);
        return;
    }
    const bool dali = m_bus.isDali();
    // A mode byte that no item stands for leaves the list as it is, and the schedule buttons
    // follow the item the list shows; the shift is read all the same.
    const auto takeMode = [ui, this](int index) {
        if (index >= 0)
            ui->P8ComBoxSTDMode->setCurrentIndex(index); // a new index loads its presets now
        m_scheduleButtons = ui->P8ComBoxSTDMode->currentIndex() != 0;
    };
    if (step == QLatin1String("ReadSTDMode1") && dali) {
        takeMode(STDValues::daliModeIndex(byte));
        PageChainPause();
        m_ctl->CMDType = QStringLiteral("ReadSTDMID");
        m_bus.started(m_bus.dali()->ReadMemoryBank(STDBank, ShiftLocation));
    } else if (step == QLatin1String("ReadSTDMode1")) {
        PageChainPause();
        if (byte != 0) {
            // The enable byte alone is enough to release the schedule buttons, so they follow it
            // even if the mode read then fails; a successful ReadSTDMode2 replaces this by what
            // the list shows.
            m_scheduleButtons = true;
            m_ctl->CMDType = QStringLiteral("ReadSTDMode2");
            m_bus.send(CMDRDMReadSTDMode, Timing::LumenTimerAnswerPolls);
        } else {
            ui->P8ComBoxSTDMode->setCurrentIndex(0);
            m_scheduleButtons = false;
            m_ctl->CMDType = QStringLiteral("ReadSTDMID");
            m_bus.send(CMDRDMReadSTDMidnightShift, Timing::LumenTimerAnswerPolls);
        }
    } else if (step == QLatin1String("ReadSTDMode2") && !dali) {
        takeMode(byte <= 2 ? byte + 1 : -1); // modes 0..2 are the three timers
        PageChainPause();
        m_ctl->CMDType = QStringLiteral("ReadSTDMID");
        m_bus.send(CMDRDMReadSTDMidnightShift, Timing::LumenTimerAnswerPolls);
    } else if (step == QLatin1String("ReadSTDMID")) {
        ui->P8SpinBoxSTDMidnightShift->setValue(STDValues::byteToShift(byte));
        endModeChain(true, false);
    }
}

void STDPage::slot_WriteSTDMode()
{
    if (!live() || !m_ctl->BeginChain(QStringLiteral("WriteSTDMode1")))
        return;
    m_scheduleButtons.reset();
    showStatus(TransWriteSTDMode[m_ctl->LanType]);
    m_bus.attach(this, SLOT(slotresult_WriteSTDMode(int)));
    const int index = m_ctl->ui->P8ComBoxSTDMode->currentIndex();
    if (m_bus.isDali()) {
        m_bus.started(m_bus.dali()->WriteMemoryBank(STDBank, ModeLocation, STDValues::daliModeByte(index)));
    } else {
        int enable = 0, mode = 0;
        // Both rows are filled from one reading of the list, although the mode row is sent only
        // after the enable row has been confirmed. For index 0 the mode row is still sent, with 0.
        rdmModeValues(index, &enable, &mode);
        CMDRDMWriteSTDEnable[5] = char(enable);
        ToolCmdSetChecksum(CMDRDMWriteSTDEnable);
        CMDRDMWriteSTDMode[5] = char(mode);
        ToolCmdSetChecksum(CMDRDMWriteSTDMode);
        sendRdmRow(CMDRDMWriteSTDEnable);
    }
}

void STDPage::slotresult_WriteSTDMode(int state)
{
    if (!live()) {
        m_bus.detach();
        return;
    }
    Ui_MainWindow *ui = m_ctl->ui;
    state = m_bus.writeState(state);
    if (state != 0) {
        endModeChain(false, true);
        return;
    }
    const QString step = m_ctl->CMDType;
    const int shift = STDValues::shiftToByte(ui->P8SpinBoxSTDMidnightShift->value());
    if (m_bus.isDali()) {
        if (step == QLatin1String("WriteSTDMode1")) {
            // Noted once the driver has accepted the mode and applied in endModeChain, so the
            // buttons match the new mode even if writing the shift fails. RDM waits for enable and
            // mode to be confirmed.
            m_scheduleButtons = ui->P8ComBoxSTDMode->currentIndex() != 0;
            m_ctl->CMDType = QStringLiteral("WriteSTDMode2");
            m_bus.started(m_bus.dali()->WriteMemoryBank(STDBank, ShiftLocation, shift));
        } else if (step == QLatin1String("WriteSTDMode2")) {
            endModeChain(true, true);
        }
        return;
    }
    if (step == QLatin1String("WriteSTDMode1")) {
        m_ctl->CMDType = QStringLiteral("WriteSTDMode2");
        PageChainPause();
        sendRdmRow(CMDRDMWriteSTDMode);
    } else if (step == QLatin1String("WriteSTDMode2")) {
        m_scheduleButtons = ui->P8ComBoxSTDMode->currentIndex() != 0;
        m_ctl->CMDType = QStringLiteral("WriteSTDMode3");
        PageChainPause();
        CMDRDMWriteSTDMidnightShift[5] = char(STDValues::shiftToByte(ui->P8SpinBoxSTDMidnightShift->value()));
        sendRdmRow(CMDRDMWriteSTDMidnightShift);
    } else if (step == QLatin1String("WriteSTDMode3")) {
        endModeChain(true, true);
    }
}

// Common end of mode reads and writes, failed ones included. The slot is detached first, so that
// no further answer reaches the run. m_scheduleButtons is empty if the run failed before a mode
// was known; the schedule buttons are then not touched here.
void STDPage::endModeChain(bool ok, bool write)
{
    Ui_MainWindow *ui = m_ctl->ui;
    m_bus.detach();
    m_ctl->EndChain();
    if (m_scheduleButtons) {
        ui->P8ButtonReadSTD->setEnabled(*m_scheduleButtons);
        ui->P8ButtonWriteSTD->setEnabled(*m_scheduleButtons);
        m_scheduleButtons.reset();
    }
    const bool lan = m_ctl->LanType;
    if (write) {
        ui->P8ButtonWriteSTDMode->setEnabled(true);
    } else {
        ui->ItemFunctions->setEnabled(true);
        ui->P8ButtonReadSTDMode->setEnabled(true);
    }
    showStatus(!ok ? TransCommFailed[lan] : (write ? TransWriteSuccessfully[lan] : TransReadSuccessfully[lan]));
    // The list came back at the read's first answer: a page chosen while the last frames were on
    // the link found the link taken, and its entry read runs now.
    if (!write && ui->stackedWidget->currentWidget() != ui->pageSTD)
        m_ctl->slot_PageSignalAndSlot();
}

// ---------------------------------------------------------------- schedule

QString STDPage::dataReadState(int s) const
{
    // The names are built from kind and step: s = 5 gives ReadSTDLevelStep2, and WriteSTDLevel2 in
    // dataWriteState.
    static const char *const kinds[] = {"ReadSTDTimeStep%1", "ReadSTDLevelStep%1", "ReadSTDFadeTime%1"};
    return QString::fromLatin1(kinds[kindOf(s)]).arg(stepOf(s));
}

QString STDPage::dataWriteState(int s) const
{
    static const char *const kinds[] = {"WriteSTDTime%1", "WriteSTDLevel%1", "WriteSTDFadeTime%1"};
    return QString::fromLatin1(kinds[kindOf(s)]).arg(stepOf(s));
}

// Turns a state name back into its counter by building the 15 names and comparing. 0 means that
// the state is no single-step state, and the result slots then ignore the answer.
int STDPage::dataStep(const QString &state, bool write) const
{
    for (int s = 1; s <= 15; ++s) {
        if (state == (write ? dataWriteState(s) : dataReadState(s)))
            return s;
    }
    return 0;
}

void STDPage::sendDataRead(int s)
{
    const int i = stepOf(s);
    const int kind = kindOf(s);
    if (m_bus.isDali()) {
        // The table is indexed by kind: s = 5, the level of step 2, reads location 10 + 2 - 1 =
        // 11. RDM instead picks the row by kind and puts the zero-based step into byte 5.
        static const int first[] = {FirstTime, FirstLevel, FirstFade};
        m_bus.started(m_bus.dali()->ReadMemoryBank(STDBank, first[kind] + i - 1));
        return;
    }
    QByteArray &row = kind == 0 ? CMDRDMReadSTDTimeStep : (kind == 1 ? CMDRDMCMDReadSTDPercent : CMDRDMCMDReadSTDFadeTime);
    row[5] = char(i - 1);
    sendRdmRow(row);
}

void STDPage::slot_ReadSTDData()
{
    if (!live() || !m_ctl->BeginChain(dataReadState(1)))
        return;
    showStatus(TransReadSTDData[m_ctl->LanType]);
    // The editors are locked for the run and released one by one as their values land; after a
    // failure endDataChain releases the rest.
    for (QWidget *w : stepEditors())
        w->setEnabled(false);
    m_bus.attach(this, SLOT(slotresult_ReadSTDData(int)));
    sendDataRead(1);
}

void STDPage::slotresult_ReadSTDData(int state)
{
    if (!live()) {
        m_bus.detach();
        return;
    }
    // CMDType decides where the byte goes, which is why it is moved on before the next request and
    // only after this value has been stored.
    const int s = dataStep(m_ctl->CMDType, false);
    if (s == 0)
        return;
    int byte = 0;
    if (state != 0 || !m_bus.answerByte(&byte)) {
        endDataChain(false, false);
        return;
    }
    const int i = stepOf(s);
    // Times and levels run the editing rule and redraw as they land.
    switch (kindOf(s)) {
    case 0: timeEdit(i)->setTime(STDValues::countToTime(byte, midnight())); break;
    case 1: percentBox(i)->setValue(PageValues::byteToLevel(byte)); break;
    default: fadeBox(i)->setValue(STDValues::byteToFade(byte, fadeInTenths())); break;
    }
    stepEditor(s)->setEnabled(true);
    if (s < 15) {
        PageChainPause();
        m_ctl->CMDType = dataReadState(s + 1);
        sendDataRead(s + 1);
    } else {
        endDataChain(true, false);
    }
}

void STDPage::slot_WriteSTDData()
{
    if (!live())
        return;
    // DALI writes three blocks under names without a step number, RDM 15 single values under
    // numbered ones. The state passed to BeginChain already has to fit the first request.
    const bool dali = m_bus.isDali();
    if (!m_ctl->BeginChain(dali ? QStringLiteral("WriteSTDTime") : dataWriteState(1)))
        return;
    showStatus(TransWriteSTDData[m_ctl->LanType]);
    m_bus.attach(this, SLOT(slotresult_WriteSTDData(int)));
    if (!dali) {
        for (QWidget *w : stepEditors())
            w->setEnabled(false);
    }
    // Whole 6-minute steps, put back into the editors before anything is sent; in the duration
    // modes the fifth time follows from the first four as they are put back.
    const bool mid = midnight();
    TempTimeData.clear();
    // The order matters in the duration layout: putting back times 1 to 4 can change the fifth,
    // which is therefore counted last. The counts are kept in TempTimeData for the whole run,
    // whereas levels and fades are taken from their boxes when their turn comes.
    for (int i = 1; i <= 5; ++i) {
        const int count = STDValues::timeToCount(timeEdit(i)->time(), mid);
        TempTimeData << count;
        timeEdit(i)->setTime(STDValues::countToTime(count, mid));
    }
    if (dali)
        m_bus.started(m_bus.dali()->WriteConsecutiveMemBank(STDBank, FirstTime, FirstTime + 4, TempTimeData));
    else
        sendRdmDataWrite(1);
}

// Sends one value, with the zero-based step in byte 5 and the value in byte 6. A time missing from
// TempTimeData counts as 0, and the clamp keeps the count within one byte. The fade unit is fixed
// to tenths, matching fadeInTenths for RDM.
void STDPage::sendRdmDataWrite(int s)
{
    const int i = stepOf(s);
    int value = 0;
    QByteArray *row = nullptr;
    switch (kindOf(s)) {
    case 0:
        row = &CMDRDMWriteSTDTime;
        value = qBound(0, TempTimeData.value(i - 1), 255);
        break;
    case 1:
        row = &CMDRDMWriteSTDLevel;
        value = PageValues::levelToByte(percentBox(i)->value());
        break;
    default:
        row = &CMDRDMWriteSTDFadeTime;
        value = STDValues::fadeToByte(fadeBox(i)->value(), true);
        break;
    }
    (*row)[5] = char(i - 1);
    (*row)[6] = char(value);
    sendRdmRow(*row);
}

// For DALI the confirmed times lead to the levels and these to the fades, each as one block of
// five. For RDM each confirmation releases one editor and sends the next of the 15 values. The
// first failure ends the run; what was written before it is not taken back.
void STDPage::slotresult_WriteSTDData(int state)
{
    if (!live()) {
        m_bus.detach();
        return;
    }
    state = m_bus.writeState(state);
    const QString step = m_ctl->CMDType;
    if (m_bus.isDali()) {
        if (state != 0) {
            endDataChain(false, true);
        } else if (step == QLatin1String("WriteSTDTime")) {
            QVector<int> levels;
            for (int i = 1; i <= 5; ++i)
                levels << PageValues::levelToByte(percentBox(i)->value());
            m_ctl->CMDType = QStringLiteral("WriteSTDPercent");
            m_bus.started(m_bus.dali()->WriteConsecutiveMemBank(STDBank, FirstLevel, FirstLevel + 4, levels));
        } else if (step == QLatin1String("WriteSTDPercent")) {
            QVector<int> fades;
            for (int i = 1; i <= 5; ++i)
                fades << STDValues::fadeToByte(fadeBox(i)->value(), fadeInTenths());
            m_ctl->CMDType = QStringLiteral("WriteSTDFadeTime");
            m_bus.started(m_bus.dali()->WriteConsecutiveMemBank(STDBank, FirstFade, FirstFade + 4, fades));
        } else if (step == QLatin1String("WriteSTDFadeTime")) {
            endDataChain(true, true);
        }
        return;
    }
    const int s = dataStep(step, true);
    if (s == 0)
        return;
    if (state != 0) {
        endDataChain(false, true);
        return;
    }
    stepEditor(s)->setEnabled(true);
    if (s < 15) {
        PageChainPause();
        m_ctl->CMDType = dataWriteState(s + 1);
        sendRdmDataWrite(s + 1);
    } else {
        endDataChain(true, true);
    }
}

// Common end of schedule reads and writes, failed ones included. Only the button of the direction
// that ran is switched on here, and the status text tells success from failure.
void STDPage::endDataChain(bool ok, bool write)
{
    Ui_MainWindow *ui = m_ctl->ui;
    m_bus.detach();
    m_ctl->EndChain();
    if (!write || !m_bus.isDali()) { // the DALI schedule write leaves the editors alone
        for (QWidget *w : stepEditors())
            w->setEnabled(true);
    }
    (write ? ui->P8ButtonWriteSTD : ui->P8ButtonReadSTD)->setEnabled(true);
    const bool lan = m_ctl->LanType;
    showStatus(!ok ? TransCommFailed[lan] : (write ? TransWriteSuccessfully[lan] : TransReadSuccessfully[lan]));
}
