#include "FM_dalidriver2164H.h"

MainWindow2164DALI::MainWindow2164DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                       const QVariantList &infobuffer)
    : DALIPageController(DALIProfiles::p2164(), customui, serialport, mode, infobuffer)
{
}
