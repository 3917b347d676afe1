#pragma once
// The DALI page controller of the 1767 family; everything it does comes from the family profile.

#include "DRV_dalicontroller.h"

class MainWindow1767DALI : public DALIPageController
{
    Q_OBJECT

public:
    MainWindow1767DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
