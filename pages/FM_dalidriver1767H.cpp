#include "FM_dalidriver1767H.h"

MainWindow1767DALI::MainWindow1767DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                       const QVariantList &infobuffer)
    : DALIPageController(DALIProfiles::p1767(), customui, serialport, mode, infobuffer)
{
}
