#include "FM_dalidriver1786H.h"

MainWindow1786DALI::MainWindow1786DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                       const QVariantList &infobuffer)
    : DALIPageController(DALIProfiles::p1786(), customui, serialport, mode, infobuffer)
{
}
