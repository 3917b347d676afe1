#include "WinProgrress_ui.h"

#include <QCoreApplication>
#include <QFont>

void Ui_WinProgressDialog::setupUi(QDialog *Dialog)
{
    if (Dialog->objectName().isEmpty())
        Dialog->setObjectName(QString::fromUtf8("Dialog"));
    Dialog->resize(286, 77);

    horizontalLayout = new QHBoxLayout(Dialog);
    horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));

    progressBar = new QProgressBar(Dialog);
    progressBar->setObjectName(QString::fromUtf8("progressBar"));
    progressBar->setStyleSheet(QString::fromUtf8("QProgressBar {\n"
                                                 "    border: 2px solid #2196F3;\n"
                                                 "    border-radius: 5px;\n"
                                                 "    background-color: #E0E0E0;\n"
                                                 "}\n"
                                                 "QProgressBar::chunk {\n"
                                                 "    background-color: #2196F3;\n"
                                                 "    width: 10px;\n"
                                                 "    margin: 0.5px;\n"
                                                 "}"));
    progressBar->setRange(0, 100);
    progressBar->setValue(24);
    progressBar->setTextVisible(false);
    verticalLayout->addWidget(progressBar);

    label_27 = new QLabel(Dialog);
    label_27->setObjectName(QString::fromUtf8("label_27"));
    QFont font;
    font.setFamily(QString::fromUtf8("Arial"));
    font.setPointSize(10);
    font.setBold(false);
    font.setWeight(QFont::Normal);
    label_27->setFont(font);
    label_27->setFrameShape(QFrame::Panel);
    verticalLayout->addWidget(label_27);

    horizontalLayout->addLayout(verticalLayout);

    retranslateUi(Dialog);
}

void Ui_WinProgressDialog::retranslateUi(QDialog *Dialog)
{
    Dialog->setWindowTitle(QCoreApplication::translate("Dialog", "Dialog", nullptr));
    label_27->setText(QCoreApplication::translate("Dialog", "Reading basic information", nullptr));
}
