#include "FM_rdmdriver2164H.h"

MainWindow2164RDM::MainWindow2164RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                     const QVariantList &infobuffer)
    : RDMPageController(RDMProfiles::p2164(), customui, serialport, mode, infobuffer)
{
}
