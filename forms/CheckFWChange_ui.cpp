#include "CheckFWChange_ui.h"

#include <QFont>

namespace {
const char *const ComboStyle =
    "QComboBox {\n"
    "  border: 1px solid #32414B;\n"
    "  border-radius: 4px;\n"
    "  selection-background-color: #1464A0;\n"
    "  padding-left: 4px;\n"
    "}\n"
    "QComboBox::drop-down {\n"
    "  subcontrol-origin: padding;\n"
    "  subcontrol-position: top right;\n"
    "  width: 12px;\n"
    "  border-left: 0px;\n"
    "}\n"
    "QComboBox::down-arrow {\n"
    "  image: url(:/rc/rc/arrow_down_disabled.png);\n"
    "  width: 12px;\n"
    "  height: 12px;\n"
    "}\n"
    "QComboBox::down-arrow:on, QComboBox::down-arrow:hover, QComboBox::down-arrow:focus {\n"
    "  image: url(:/rc/rc/arrow_down.png);\n"
    "}\n";

// The blue push button of the download dialog.
const char *const ButtonStyle =
    "QPushButton {\n"
    "  background-color: rgb(85, 170, 255);\n"
    "  color: white;\n"
    "  border: 1px solid #32414B;\n"
    "  border-radius: 4px;\n"
    "  padding: 3px;\n"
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

QComboBox *combo(QDialog *parent, const char *name, const QFont &font)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(font);
    box->setMinimumSize(100, 20);
    box->setMaximumSize(200, 31);
    box->setStyleSheet(QString::fromLatin1(ComboStyle));
    return box;
}

QPushButton *button(QDialog *parent, const char *name, const QFont &font)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(font);
    b->setStyleSheet(QString::fromLatin1(ButtonStyle));
    b->setAutoDefault(false);
    return b;
}
} // namespace

void Ui_CheckFWChange::setupUi(QDialog *Dialog)
{
    if (Dialog->objectName().isEmpty())
        Dialog->setObjectName(QStringLiteral("CheckFWChange"));
    Dialog->setFixedSize(195, 116);

    QFont plain;
    plain.setFamily(QStringLiteral("Arial"));
    plain.setPointSize(12);
    QFont bold = plain;
    bold.setBold(true);

    verticalLayout = new QVBoxLayout(Dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 4, 6, 4);
    verticalLayout->setSpacing(2);

    ComboBoxDriverType = combo(Dialog, "ComboBoxDriverType", plain);
    ComboBoxIFWVersion = combo(Dialog, "ComboBoxIFWVersion", plain);
    ButtonCheckFWHistory = button(Dialog, "ButtonCheckFWHistory", bold);
    ButtonConfirmVersion = button(Dialog, "ButtonConfirmVersion", bold);
    for (QWidget *w : {static_cast<QWidget *>(ComboBoxDriverType), static_cast<QWidget *>(ComboBoxIFWVersion),
                       static_cast<QWidget *>(ButtonCheckFWHistory), static_cast<QWidget *>(ButtonConfirmVersion)})
        verticalLayout->addWidget(w, 0, Qt::AlignHCenter);

    retranslateUi(Dialog);
}

void Ui_CheckFWChange::retranslateUi(QDialog *Dialog)
{
    Dialog->setWindowTitle(QStringLiteral("Config"));
    ButtonCheckFWHistory->setText(QStringLiteral("Check change history"));
    ButtonConfirmVersion->setText(QStringLiteral("OK"));
}
