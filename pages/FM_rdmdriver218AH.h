#pragma once
// The RDM page controller of the 218A family; everything it does comes from the family profile.

#include "DRV_rdmcontroller.h"

class MainWindow218ARDM : public RDMPageController
{
    Q_OBJECT

public:
    MainWindow218ARDM(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
