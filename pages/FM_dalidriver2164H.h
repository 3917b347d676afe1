#pragma once
// The DALI page controller of the 2164 family; everything it does comes from the family profile.

#include "DRV_dalicontroller.h"

class MainWindow2164DALI : public DALIPageController
{
    Q_OBJECT

public:
    MainWindow2164DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
