#pragma once
// The DALI page controller of the 2175 family; everything it does comes from the family profile.

#include "DRV_dalicontroller.h"

class MainWindow2175DALI : public DALIPageController
{
    Q_OBJECT

public:
    MainWindow2175DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
