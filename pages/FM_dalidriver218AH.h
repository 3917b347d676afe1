#pragma once
// The DALI page controller of the 218A family; everything it does comes from the family profile.

#include "DRV_dalicontroller.h"

class MainWindow218ADALI : public DALIPageController
{
    Q_OBJECT

public:
    MainWindow218ADALI(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
