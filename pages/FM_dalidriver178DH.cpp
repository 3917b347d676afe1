#include "FM_dalidriver178DH.h"

MainWindow178DDALI::MainWindow178DDALI(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                       const QVariantList &infobuffer)
    : DALIPageController(DALIProfiles::p178D(), customui, serialport, mode, infobuffer)
{
}
