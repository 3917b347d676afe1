#include "FM_rdmdriver178DH.h"

MainWindow178DRDM::MainWindow178DRDM(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                     const QVariantList &infobuffer)
    : RDMPageController(RDMProfiles::p178D(), customui, serialport, mode, infobuffer)
{
}
