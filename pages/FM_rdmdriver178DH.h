#pragma once
// The RDM page controller of the 178D family; everything it does comes from the family profile.

#include "DRV_rdmcontroller.h"

class MainWindow178DRDM : public RDMPageController
{
    Q_OBJECT

public:
    MainWindow178DRDM(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
