#include "FM_rdmdriver00AAH.h"

MainWindow00AARDM::MainWindow00AARDM(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                     const QVariantList &infobuffer)
    : RDMPageController(RDMProfiles::p00AA(), customui, serialport, mode, infobuffer)
{
}
