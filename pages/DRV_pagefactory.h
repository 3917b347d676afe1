#pragma once
// Builds the page controller named by the connection table ("MainWindow2164DALI", ...).

#include <QString>
#include <QVariantList>

class DriverPageController;
class SerialPort;
class Ui_MainWindow;

// nullptr when no controller of that name is built into the program.
DriverPageController *CreatePageController(const QString &className, Ui_MainWindow *customui,
                                           SerialPort *serialport, int mode, const QVariantList &infobuffer);
