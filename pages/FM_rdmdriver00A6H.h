#pragma once
// The RDM page controller of the 00A6 family; everything it does comes from the family profile.

#include "DRV_rdmcontroller.h"

class MainWindow00A6RDM : public RDMPageController
{
    Q_OBJECT

public:
    MainWindow00A6RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
