// Source encoding: UTF-8.
// Current programming page: the value mirrors between its sliders and spin boxes and the
// Overview's current boxes, the read of every channel's current in one run and the write chain
// of one bank write per channel.
#include "DRV_dalicontroller.h"
#include "DRV_info.h"
#include "output/DRV_outputmap.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using namespace DALIOutput;

namespace {

struct CurrentWidgets {
    QSlider *slider[4];
    QSpinBox *spin[4];
    QSpinBox *quick[4];
};

CurrentWidgets currentWidgets(Ui_MainWindow *ui)
{
    return {{ui->P3HSliderProgramCurrentCH01, ui->P3HSliderProgramCurrentCH02, ui->P3HSliderProgramCurrentCH03,
             ui->P3HSliderProgramCurrentCH04},
            {ui->P3SpinBoxProgramCurrentValueCH01, ui->P3SpinBoxProgramCurrentValueCH02,
             ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04},
            {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current, ui->P1SpinBoxCH4Current}};
}

} // namespace

// ---------------------------------------------------------------- mirrors

void DALIPageController::CurrentMirrorChannel(int channel, int value, bool fromSlider)
{
    if (channel >= MapFor(Profile).channels)
        return;
    const CurrentWidgets w = currentWidgets(ui);
    if (fromSlider)
        w.spin[channel]->setValue(value);
    else
        w.slider[channel]->setValue(value);
    w.quick[channel]->setValue(value);
    DrawCurrentCurve();
}

void DALIPageController::CurrentMirrorAll(int value, bool fromSlider)
{
    const CurrentWidgets w = currentWidgets(ui);
    ui->P1SpinBoxAllCurrent->setValue(value);
    if (fromSlider)
        ui->P3SpinBoxProgramCurrentValueAll->setValue(value);
    else
        ui->P3HSliderProgramCurrentAll->setValue(value);
    const int channels = MapFor(Profile).channels;
    for (int c = 0; c < channels; ++c)
        w.slider[c]->setValue(value);
    for (int c = 0; c < channels; ++c)
        w.spin[c]->setValue(value);
    DrawCurrentCurve();
}

void DALIPageController::slot_P1CurrentAllChanged(int value)
{
    const CurrentWidgets w = currentWidgets(ui);
    for (int c = 0; c < MapFor(Profile).channels; ++c)
        w.quick[c]->setValue(value);
    ui->P3HSliderProgramCurrentAll->setValue(value);
}

void DALIPageController::slot_P1CurrentCH01Changed(int value)
{
    ui->P3HSliderProgramCurrentCH01->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH01->setValue(value);
}

void DALIPageController::slot_P1CurrentCH02Changed(int value)
{
    ui->P3HSliderProgramCurrentCH02->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH02->setValue(value);
}

void DALIPageController::slot_P1CurrentCH03Changed(int value)
{
    ui->P3HSliderProgramCurrentCH03->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH03->setValue(value);
}

void DALIPageController::slot_P1CurrentCH04Changed(int value)
{
    ui->P3HSliderProgramCurrentCH04->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH04->setValue(value);
}

void DALIPageController::slot_CurrentProgramAllChange(int value)
{
    CurrentMirrorAll(value, true);
}

void DALIPageController::slot_CurrentProgramAllSpinBox(int value)
{
    CurrentMirrorAll(value, false);
}

void DALIPageController::slot_CurrentSliderCH1Chagned(int value)
{
    CurrentMirrorChannel(0, value, true);
}

void DALIPageController::slot_CurrentSliderCH2Chagned(int value)
{
    CurrentMirrorChannel(1, value, true);
}

void DALIPageController::slot_CurrentSliderCH3Chagned(int value)
{
    CurrentMirrorChannel(2, value, true);
}

void DALIPageController::slot_CurrentSliderCH4Chagned(int value)
{
    CurrentMirrorChannel(3, value, true);
}

void DALIPageController::slot_CurrentSpinCH1Changec(int value)
{
    CurrentMirrorChannel(0, value, false);
}

void DALIPageController::slot_CurrentSpinCH2Changec(int value)
{
    CurrentMirrorChannel(1, value, false);
}

void DALIPageController::slot_CurrentSpinCH3Changec(int value)
{
    CurrentMirrorChannel(2, value, false);
}

void DALIPageController::slot_CurrentSpinCH4Changec(int value)
{
    CurrentMirrorChannel(3, value, false);
}

// ---------------------------------------------------------------- read

void DALIPageController::slot_ReadOutputCurrent()
{
    if (!BeginChain(QStringLiteral("ReadOutputCurrent")))
        return;
    ui->labelStatus->setText(TransReadingCurrent[LanType]);
    OutputLink(&DALIPageController::slotresult_ReadOutputCurrent);
    DALINormalFunction->ReadConsecutiveMemBank(CurrentBank, CurrentFirstLocation, MapFor(Profile).currentReadLast);
}

void DALIPageController::slotresult_ReadOutputCurrent(int state)
{
    if (isEnded())
        return;
    OutputUnlink();
    EndChain();
    const Map &map = MapFor(Profile);
    const QVector<int> out = DALINormalFunction->OutputPara;
    if (state != 0 || out.size() < map.currentRunLength()) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    const CurrentWidgets w = currentWidgets(ui);
    for (int c = 0; c < map.channels && c < 4; ++c)
        w.slider[c]->setValue(CurrentFromRun(map, out, c));
    ui->labelStatus->setText(TransReadSuccessfully[LanType]);
}

// ---------------------------------------------------------------- write chain

void DALIPageController::slot_WriteOutputCurrent()
{
    if (!BeginChain(QStringLiteral("WriteCH01Current")))
        return;
    ui->labelStatus->setText(TransWritingCurrent[LanType]);
    OutputLink(&DALIPageController::slotresult_WriteOutputCurrent);
    m_writeChannel = 0;
    const Map &map = MapFor(Profile);
    const int min = int(Profile.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(Profile.info->value(QStringLiteral("ProgrammableMaxCurrent")));
    const int location = map.currentLocation(0);
    DALINormalFunction->WriteConsecutiveMemBank(CurrentBank, location, location + 1,
                                                CurrentBytes(ui->P3SpinBoxProgramCurrentValueCH01->value(), min, max));
}

void DALIPageController::slotresult_WriteOutputCurrent(int state)
{
    if (isEnded())
        return;
    const Map &map = MapFor(Profile);
    if (BroadcastWriteState(state) != 0) {
        OutputUnlink();
        EndChain();
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    if (++m_writeChannel >= map.channels) {
        OutputUnlink();
        EndChain();
        ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
        return;
    }
    const int c = m_writeChannel;
    const int min = int(Profile.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(Profile.info->value(QStringLiteral("ProgrammableMaxCurrent")));
    const int location = map.currentLocation(c);
    CMDType = QStringLiteral("WriteCH%1Current").arg(c + 1, 2, 10, QLatin1Char('0'));
    DALINormalFunction->WriteConsecutiveMemBank(CurrentBank, location, location + 1,
                                                CurrentBytes(currentWidgets(ui).spin[c]->value(), min, max));
}
