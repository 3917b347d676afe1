#include "FM_rdmdriver00A6H.h"

MainWindow00A6RDM::MainWindow00A6RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                     const QVariantList &infobuffer)
    : RDMPageController(RDMProfiles::p00A6(), customui, serialport, mode, infobuffer)
{
}
