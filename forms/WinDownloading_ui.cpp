#include "WinDownloading_ui.h"

#include <QFont>

namespace {
const char *const AbortButtonStyle =
    "QPushButton {\n"
    "  background-color: rgb(85, 170, 255);\n"
    "  color: white;\n"
    "  border: 1px solid #32414B;\n"
    "  border-radius: 4px;\n"
    "  padding: 3px;\n"
    "  min-width: 80px;\n"
    "}\n"
    "QPushButton:disabled {\n"
    "  background-color: rgb(228, 230, 229);\n"
    "  color: black;\n"
    "}\n"
    "QPushButton:pressed {\n"
    "  background-color: rgb(85, 85, 255);\n"
    "}\n"
    "QPushButton:hover {\n"
    "  border: 1px solid #148CD2;\n"
    "}\n"
    "QPushButton:focus {\n"
    "  border: 1px solid #1464A0;\n"
    "}\n";
}

void Ui_WinDownloading::setupUi(QDialog *Dialog)
{
    if (Dialog->objectName().isEmpty())
        Dialog->setObjectName(QStringLiteral("WinDownloading"));
    Dialog->resize(436, 55);

    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);

    horizontalLayout = new QHBoxLayout(Dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    progressBar = new QProgressBar(Dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setFont(font);
    horizontalLayout->addWidget(progressBar);

    ButtonAbort = new QPushButton(Dialog);
    ButtonAbort->setObjectName(QStringLiteral("ButtonAbort"));
    ButtonAbort->setFont(font);
    ButtonAbort->setStyleSheet(QString::fromLatin1(AbortButtonStyle));
    ButtonAbort->setAutoDefault(false);
    horizontalLayout->addWidget(ButtonAbort);

    retranslateUi(Dialog);
}

void Ui_WinDownloading::retranslateUi(QDialog *Dialog)
{
    Dialog->setWindowTitle(QStringLiteral("Downloading"));
    ButtonAbort->setText(QStringLiteral("Abort"));
}
