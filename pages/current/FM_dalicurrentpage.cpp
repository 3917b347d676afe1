// Source encoding: UTF-8.
// Current programming page on DALI: the read of every channel's current in one run and the write
// chain of one bank write per channel (the value mirrors are both buses', DRV_currentmirrors.cpp).
#include "DRV_dalicontroller.h"
#include "DRV_info.h"
#include "output/DRV_outputmap.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "DRV_currentwidgets.h"
#include "main_ui.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using namespace DALIOutput;

// ---------------------------------------------------------------- read

void DALIPageController::slot_ReadOutputCurrent()
{
    if (!BeginChain(QStringLiteral("ReadOutputCurrent")))
        return;
    ui->labelStatus->setText(TransReadingCurrent[LanType]);
    OutputLink(&DALIPageController::slotresult_ReadOutputCurrent);
    AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(CurrentBank, CurrentFirstLocation,
                                                             MapFor(Profile).currentReadLast));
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
    AccessStarted(DALINormalFunction->WriteConsecutiveMemBank(
        CurrentBank, location, location + 1,
        CurrentBytes(ui->P3SpinBoxProgramCurrentValueCH01->value(), min, max)));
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
    AccessStarted(DALINormalFunction->WriteConsecutiveMemBank(
        CurrentBank, location, location + 1, CurrentBytes(currentWidgets(ui).spin[c]->value(), min, max)));
}
