#pragma once
// The RDM page controller of the 2175 family; everything it does comes from the family profile.

#include "DRV_rdmcontroller.h"

class MainWindow2175RDM : public RDMPageController
{
    Q_OBJECT

public:
    MainWindow2175RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
