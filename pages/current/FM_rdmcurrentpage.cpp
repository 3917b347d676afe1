// Source encoding: UTF-8.
// RDM output pages, part one: the chain plumbing they share, the Current programming page (per-channel
// read and write chains; the value mirrors are both buses', DRV_currentmirrors.cpp) and the
// output-current chart.
#include "output/DRV_outputdata.h"
#include "DRV_rdmcontroller.h"

#include "DRV_info.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DRV_currentwidgets.h"
#include "main_ui.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

using namespace RDMOutput;

namespace {

constexpr int kCurrentWait = 10;  // answer polls of a current frame

const QString kReadCurrent = QStringLiteral("ReadOutputCurrent");
const QString kWriteCurrent = QStringLiteral("WriteCH0%1Current");

} // namespace

// ---------------------------------------------------------------- chain plumbing

void RDMPageController::OutputLink(void (RDMPageController::*result)(int))
{
    OutputUnlink();
    m_outputLink = ListenLink(result);
}

void RDMPageController::OutputUnlink()
{
    if (m_outputLink) {
        disconnect(m_outputLink);
        m_outputLink = QMetaObject::Connection();
    }
}

void RDMPageController::OutputSend(const QByteArray &frame, int waittime)
{
    SendFrame(frame, waittime);
}

int RDMPageController::OutputStepState(int state, int answerBytes) const
{
    if (answerBytes <= 1)
        return BroadcastWriteState(state);
    return state == 0 && ToolSerial->AckData.size() >= answerBytes ? 0 : 1;
}

void RDMPageController::OutputEnd(const QString &status)
{
    OutputUnlink();
    EndChain();
    ui->labelStatus->setText(status);
}

// ---------------------------------------------------------------- frames

void RDMPageController::SendCurrentGet(int channel)
{
    PatchCurrentGet(LayoutFor(Profile).driverIndex.value(channel, channel));
    OutputSend(CMDRDMReadOutputCurrent, kCurrentWait);
}

void RDMPageController::SendCurrentSet(int channel, int mA)
{
    const int min = int(Profile.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(Profile.info->value(QStringLiteral("ProgrammableMaxCurrent")));
    PatchCurrentSet(LayoutFor(Profile).driverIndex.value(channel, channel), std::clamp(mA, min, max));
    OutputSend(CMDRDMSetOutputCurrent, kCurrentWait);
}

// ---------------------------------------------------------------- read chain

void RDMPageController::slot_ReadOutputCurrent()
{
    if (!BeginChain(kReadCurrent + QLatin1Char('1')))
        return;
    ui->labelStatus->setText(TransReadingCurrent[LanType]);
    m_writeChannel = 0;
    OutputLink(&RDMPageController::slotresult_ReadOutputCurrent);
    SendCurrentGet(0);
}

void RDMPageController::slotresult_ReadOutputCurrent(int state)
{
    if (!CMDType.startsWith(kReadCurrent))
        return;
    if (OutputStepState(state, 3) != 0)
        return OutputEnd(TransCommFailed[LanType]);
    const QByteArray &a = ToolSerial->AckData;
    const int value = quint8(a.at(1)) << 8 | quint8(a.at(2));
    const int c = m_writeChannel;
    currentWidgets(ui).slider[c]->setValue(value);
    if (c == 0 && Profile.addressMode)
        ui->P3HSliderProgramCurrentAll->setValue(value);
    if (c + 1 < Profile.channels) {
        m_writeChannel = c + 1;
        CMDType = kReadCurrent + QString::number(c + 2);
        Timing::sleep(Timing::OutputNextStepPauseMs);
        SendCurrentGet(c + 1);
        return;
    }
    OutputEnd(TransReadSuccessfully[LanType]);
}

// ---------------------------------------------------------------- write chain

void RDMPageController::slot_WriteOutputCurrent()
{
    if (!BeginChain(kWriteCurrent.arg(1)))
        return;
    ui->labelStatus->setText(TransWritingCurrent[LanType]);
    m_writeChannel = 0;
    OutputLink(&RDMPageController::slotresult_WriteOutputCurrent);
    SendCurrentSet(0, ui->P3SpinBoxProgramCurrentValueCH01->value());
}

void RDMPageController::slotresult_WriteOutputCurrent(int state)
{
    if (CMDType != kWriteCurrent.arg(m_writeChannel + 1))
        return;
    if (OutputStepState(state, 1) != 0)
        return OutputEnd(TransCommFailed[LanType]);
    const int c = m_writeChannel;
    if (c + 1 < Profile.channels) {
        m_writeChannel = c + 1;
        CMDType = kWriteCurrent.arg(c + 2);
        Timing::sleep(Timing::OutputNextStepPauseMs);
        // The value as it stands now, not as it stood when the chain began.
        SendCurrentSet(c + 1, currentWidgets(ui).spin[c + 1]->value());
        return;
    }
    OutputEnd(TransWriteSuccessfully[LanType]);
}

// ---------------------------------------------------------------- chart

void RDMPageController::DrawCurrentCurve()
{
    QSpinBox *const boxes[4] = {ui->P3SpinBoxProgramCurrentValueCH01,
                                Profile.channels >= 2 ? ui->P3SpinBoxProgramCurrentValueCH02 : nullptr,
                                Profile.channels >= 3 ? ui->P3SpinBoxProgramCurrentValueCH03 : nullptr,
                                Profile.channels >= 4 ? ui->P3SpinBoxProgramCurrentValueCH04 : nullptr};
    CurrentChart = OutputCharts::BuildCurrentChart(*Profile.info, boxes, LanType).chart;
    OutputCharts::ShowChart(ui->P3ChartViewOutputCurrent, CurrentChart);
}
