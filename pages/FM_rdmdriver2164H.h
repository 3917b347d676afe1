#pragma once
// The RDM page controller of the 2164 family; everything it does comes from the family profile.

#include "DRV_rdmcontroller.h"

class MainWindow2164RDM : public RDMPageController
{
    Q_OBJECT

public:
    MainWindow2164RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
