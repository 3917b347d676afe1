#pragma once
// Form of the firmware version choice dialog: the variant, the version range, the change-history
// button and the confirm button in one column.

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

class Ui_CheckFWChange
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QComboBox *ComboBoxDriverType = nullptr;
    QComboBox *ComboBoxIFWVersion = nullptr;
    QPushButton *ButtonCheckFWHistory = nullptr;
    QPushButton *ButtonConfirmVersion = nullptr;

    void setupUi(QDialog *Dialog);
    void retranslateUi(QDialog *Dialog);
};
