// Source encoding: UTF-8.
#include "DRV_diagnostics.h"

#include "DRV_pagecontroller.h"
#include "DRV_translation.h"
#include "FM_dimdiagvalues.h"
#include "main_ui.h"

#include <QLineEdit>
#include <QRadioButton>

namespace Diagnostics {

const char kDeviceHours[] = "ReadDeivceHours";
const char kLampHours[] = "ReadLampHours";

QString outputState(int channel)
{
    return channel == 1 ? QStringLiteral("ReadCurrentStatus_OutputVoltage")
                        : QStringLiteral("ReadCurrentStatus_OutputVoltage%1").arg(channel - 1);
}

int selectedChannel(Ui_MainWindow *ui)
{
    QRadioButton *radios[] = {ui->P11RButtonCH01Pro, ui->P11RButtonCH02Pro, ui->P11RButtonCH03Pro,
                              ui->P11RButtonCH04Pro};
    for (int c = 0; c < 4; ++c) {
        if (radios[c]->isChecked())
            return c + 1;
    }
    return 0;
}

void WorkHoursStep(DriverPageController *ctl, int state, std::optional<quint32> count, const HoursBus &bus)
{
    if (ctl->isEnded())
        return;
    const bool device = ctl->CMDType == QLatin1String(kDeviceHours);
    if (!device && ctl->CMDType != QLatin1String(kLampHours))
        return;
    if (state != 0 || !count)
        return bus.end(TransCommFailed[ctl->LanType]);
    const QString text = DimDiag::thousandthsText(*count, DimDiag::ScaleHours);
    if (device) {
        ctl->ui->P11LineEditRDMDeviceHours->setText(text);
        ctl->CMDType = QLatin1String(kLampHours);
        bus.readLamp();
    } else {
        ctl->ui->P11LineEditRDMLampHours->setText(text);
        bus.end(TransReadSuccessfully[ctl->LanType]);
    }
}

} // namespace Diagnostics
