#pragma once
// Form of the update-parameter dialog: the driver's current mode, the updating rate, and the
// version, size and checksum of the image about to be flashed, above one Confirm button.

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Named after its dialog so that it does not clash with the other dialog forms.
class Ui_UpdateParaDialog
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_DCurrentMode = nullptr;
    QComboBox *ComBoxCurrentMode = nullptr;
    QLabel *label_UpdatingRate = nullptr;
    QComboBox *ComBoxUpdatingMode = nullptr;
    QLabel *label_FWVersion_T = nullptr;
    QLabel *label_FWVersion = nullptr;
    QLabel *label_FWSize_T = nullptr;
    QLabel *label_FWSize = nullptr;
    QLabel *label_FWChecksum_T = nullptr;
    QLabel *label_FWChecksum = nullptr;
    QPushButton *ButtonUpdatingConfirm = nullptr;

    void setupUi(QDialog *Dialog);
    void retranslateUi(QDialog *Dialog);
};
