#pragma once
// The RDM page controller of the 1786 family; everything it does comes from the family profile.

#include "DRV_rdmcontroller.h"

class MainWindow1786RDM : public RDMPageController
{
    Q_OBJECT

public:
    MainWindow1786RDM(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
