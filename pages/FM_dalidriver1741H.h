#pragma once
// The DALI page controller of the 1741 family; everything it does comes from the family profile.

#include "DRV_dalicontroller.h"

class MainWindow1741DALI : public DALIPageController
{
    Q_OBJECT

public:
    MainWindow1741DALI(Ui_MainWindow *customui, SerialPort *serialport, int mode, const QVariantList &infobuffer);
};
