// Helper program of the shell test: builds the main window on the simulated tool, starts a frame
// write that waits for an answer that never comes, and closes the window. The process must end at
// once with status 0; returning from close() is a failure (status 3).
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "SimTool.h"
#include "main_ui.h"
#include "mainwindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Timing::setScale(0.1);
    SimTool sim;
    qputenv("TOOL_EXTRA_PORTS", sim.portPath().toLocal8Bit());
    SerialPort *link = new SerialPort;
    MainWindow *window = new MainWindow(link);
    window->show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window->ui->btnState->isEnabled())
            return;
        poll.stop();
        sim.setAnswerMode(SimTool::AnswerMode::Silent);
        link->SerialWrite(QByteArray::fromHex("FF9001"), 100000); // 1000 s; 100 s under the scale
        window->close();
        std::_Exit(3);
    });
    poll.start(10);
    QTimer::singleShot(90000, [] { std::_Exit(4); }); // the tool was never found
    return app.exec();
}
