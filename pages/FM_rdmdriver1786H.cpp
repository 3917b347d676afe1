#include "FM_rdmdriver1786H.h"

MainWindow1786RDM::MainWindow1786RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                     const QVariantList &infobuffer)
    : RDMPageController(RDMProfiles::p1786(), customui, serialport, mode, infobuffer)
{
}
