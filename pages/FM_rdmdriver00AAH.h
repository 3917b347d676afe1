#pragma once
// The RDM page controller of the 00AA family; everything it does comes from the family profile.

#include "DRV_rdmcontroller.h"

class MainWindow00AARDM : public RDMPageController
{
    Q_OBJECT

public:
    MainWindow00AARDM(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
