#pragma once
// The DALI page controller of the 1786 family; everything it does comes from the family profile.

#include "DRV_dalicontroller.h"

class MainWindow1786DALI : public DALIPageController
{
    Q_OBJECT

public:
    MainWindow1786DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
