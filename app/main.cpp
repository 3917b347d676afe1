#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("SIVEN/KAMRO Series programming tool V0.1"));
    window.setFixedSize(1144, 665);
    window.show();
    return app.exec();
}
