#include "FM_dalidriver2175H.h"

MainWindow2175DALI::MainWindow2175DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                       const QVariantList &infobuffer)
    : DALIPageController(DALIProfiles::p2175(), customui, serialport, mode, infobuffer)
{
}
