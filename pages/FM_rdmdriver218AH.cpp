#include "FM_rdmdriver218AH.h"

MainWindow218ARDM::MainWindow218ARDM(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                     const QVariantList &infobuffer)
    : RDMPageController(RDMProfiles::p218A(), customui, serialport, mode, infobuffer)
{
}
