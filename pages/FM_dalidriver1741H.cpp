#include "FM_dalidriver1741H.h"

MainWindow1741DALI::MainWindow1741DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                       const QVariantList &infobuffer)
    : DALIPageController(DALIProfiles::p1741(), customui, serialport, mode, infobuffer)
{
}
