// Program entry: the serial link to the tool exists before the main window and stays until the
// process ends; closing the window ends the process.
#include "DRV_firstprobe.h"
#include "DRV_serialdrv.h"
#include "mainwindow.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // No widget of the program draws with OpenGL: plain raster windows spare the start-up the
    // loading of the system's OpenGL libraries.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(rc);

    SerialPort *ToolSerial = new SerialPort;  // kept until the process ends
    MainWindow window(ToolSerial);
    FirstProbeAfterPaint firstProbe(ToolSerial, &window);  // the window is drawn before the first probe
    window.show();
    app.exec();
    return 0;
}
