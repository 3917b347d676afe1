#pragma once
// The DALI page controller of the 178D family; everything it does comes from the family profile.

#include "DRV_dalicontroller.h"

class MainWindow178DDALI : public DALIPageController
{
    Q_OBJECT

public:
    MainWindow178DDALI(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
