#include "FM_dalidriver218AH.h"

MainWindow218ADALI::MainWindow218ADALI(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                       const QVariantList &infobuffer)
    : DALIPageController(DALIProfiles::p218A(), customui, serialport, mode, infobuffer)
{
}
