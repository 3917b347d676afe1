#include "FM_rdmdriver2175H.h"

MainWindow2175RDM::MainWindow2175RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                     const QVariantList &infobuffer)
    : RDMPageController(RDMProfiles::p2175(), customui, serialport, mode, infobuffer)
{
}
