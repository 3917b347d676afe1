/*
 * Builds the widgets of a small dialog and lays them out as a grid of five label and value rows
 * above one button. The local helpers give labels and combo boxes a uniform look, and setupUi
 * places what they return. The visible texts live only in retranslateUi, which setupUi calls last,
 * so widgets and combo entries exist before they are given text.
 */
#include "updatepara_ui.h"

#include "main_ui_sheets.h"

namespace {

// The dialog is the parent, so it deletes the label. Minimum and maximum height are both 21, which
// fixes the height, while the width may grow from 111 to 1000.
QLabel *makeLabel(QDialog *dialog, const char *name)
{
    auto *label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setFont(FormFont::arial(12, FormFont::Weight::Bold));
    label->setMinimumSize(111, 21);
    label->setMaximumSize(1000, 21);
    return label;
}

// Returns a box without entries. The caller adds them, and retranslateUi later names them by
// index.
QComboBox *makeCombo(QDialog *dialog, const char *name)
{
    auto *combo = new QComboBox(dialog);
    combo->setObjectName(QLatin1String(name));
    combo->setFont(FormFont::arial(12, FormFont::Weight::Normal));
    combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    combo->setMinimumSize(61, 20);
    combo->setMaximumSize(500, 31);
    combo->setStyleSheet(FormSheet::Combo);
    FormBuild::boldCurrentItem(combo);
    return combo;
}

} // namespace

// Call this before anything uses the member pointers, which are null until then. The widgets
// belong to the dialog, so the pointers dangle once it is deleted.
void Ui_UpdateParaDialog::setupUi(QDialog *Dialog)
{
    // A name the caller has already given the dialog is kept.
    if (Dialog->objectName().isEmpty())
        Dialog->setObjectName(QStringLiteral("Dialog"));
    Dialog->resize(373, 215);
    Dialog->setMinimumSize(373, 215);

    // Constructing the layout with the dialog installs it as the dialog's own layout. The grid
    // below starts without a parent and gets one through addLayout.
    horizontalLayout = new QHBoxLayout(Dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    label_DCurrentMode = makeLabel(Dialog, "label_DCurrentMode");
    ComBoxCurrentMode = makeCombo(Dialog, "ComBoxCurrentMode");
    // The empty entries reserve indexes 0 and 1. setItemText ignores an index that does not exist,
    // so an entry missing here would never show its text.
    ComBoxCurrentMode->addItem(QString());
    ComBoxCurrentMode->addItem(QString());
    label_UpdatingRate = makeLabel(Dialog, "label_UpdatingRate");
    ComBoxUpdatingMode = makeCombo(Dialog, "ComBoxUpdatingMode");
    ComBoxUpdatingMode->addItem(QString());
    ComBoxUpdatingMode->addItem(QString());
    label_FWVersion_T = makeLabel(Dialog, "label_FWVersion_T");
    label_FWVersion = makeLabel(Dialog, "label_FWVersion");
    label_FWSize_T = makeLabel(Dialog, "label_FWSize_T");
    label_FWSize = makeLabel(Dialog, "label_FWSize");
    label_FWChecksum_T = makeLabel(Dialog, "label_FWChecksum_T");
    label_FWChecksum = makeLabel(Dialog, "label_FWChecksum");

    ButtonUpdatingConfirm = new QPushButton(Dialog);
    ButtonUpdatingConfirm->setObjectName(QStringLiteral("ButtonUpdatingConfirm"));
    ButtonUpdatingConfirm->setFont(FormFont::arial(12, FormFont::Weight::Bold));
    ButtonUpdatingConfirm->setStyleSheet(FormSheet::BlueButton);

    gridLayout->addWidget(label_DCurrentMode, 0, 0);
    gridLayout->addWidget(ComBoxCurrentMode, 0, 1);
    gridLayout->addWidget(label_UpdatingRate, 1, 0);
    gridLayout->addWidget(ComBoxUpdatingMode, 1, 1);
    gridLayout->addWidget(label_FWVersion_T, 2, 0);
    gridLayout->addWidget(label_FWVersion, 2, 1);
    gridLayout->addWidget(label_FWSize_T, 3, 0);
    gridLayout->addWidget(label_FWSize, 3, 1);
    gridLayout->addWidget(label_FWChecksum_T, 4, 0);
    gridLayout->addWidget(label_FWChecksum, 4, 1);
    // Row 5, column 0, one row high and two columns wide, so the button spans labels and values.
    gridLayout->addWidget(ButtonUpdatingConfirm, 5, 0, 1, 2);
    horizontalLayout->addLayout(gridLayout);

    retranslateUi(Dialog);
}

// Can run again after setupUi, but each run also puts the three firmware value labels back to
// "Text", so real values must be set afterwards.
void Ui_UpdateParaDialog::retranslateUi(QDialog *Dialog)
{
    Dialog->setWindowTitle(QStringLiteral("Updating parameters"));
    label_DCurrentMode->setText(QStringLiteral("Current driver mode: "));
    ComBoxCurrentMode->setItemText(0, QStringLiteral("Normal work mode"));
    ComBoxCurrentMode->setItemText(1, QStringLiteral("Firmware update mode"));
    label_UpdatingRate->setText(QStringLiteral("Updating rate: "));
    ComBoxUpdatingMode->setItemText(0, QStringLiteral("Stable mode"));
    ComBoxUpdatingMode->setItemText(1, QStringLiteral("Fast mode"));
    label_FWVersion_T->setText(QStringLiteral("Firmware version: "));
    label_FWVersion->setText(QStringLiteral("Text"));
    label_FWSize_T->setText(QStringLiteral("Firmware size: "));
    label_FWSize->setText(QStringLiteral("Text"));
    label_FWChecksum_T->setText(QStringLiteral("Firmware checksum: "));
    label_FWChecksum->setText(QStringLiteral("Text"));
    ButtonUpdatingConfirm->setText(QStringLiteral("Confirm"));
}
