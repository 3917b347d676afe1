// The yardstick of the start-up measure: an empty main window of the program's size, started the way
// the program starts (same high-DPI settings, same fixed size), and nothing else.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(1144, 665);
    window.show();
    return app.exec();
}
