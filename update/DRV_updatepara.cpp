// Source encoding: UTF-8.
#include "DRV_updatepara.h"

#include "DRV_translation.h"
#include "updatepara_ui.h"

#include <QCloseEvent>

WinUpdatePata::WinUpdatePata() : QDialog(nullptr), ui(new Ui_UpdateParaDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
}

WinUpdatePata::~WinUpdatePata()
{
    delete ui;
}

void WinUpdatePata::InitUI()
{
    ui->label_FWVersion->setText(FWVersion);
    ui->label_FWSize->setText(FWSize);
    ui->label_FWChecksum->setText(FWChecksum);
    ui->label_DCurrentMode->setText(TransStatus106[GUILan]);
    ui->ComBoxCurrentMode->clear();
    ui->ComBoxCurrentMode->addItems({TransStatus107[GUILan], TransStatus108[GUILan]});
    ui->label_UpdatingRate->setText(TransStatus109[GUILan]);
    ui->ComBoxUpdatingMode->clear();
    ui->ComBoxUpdatingMode->addItems({TransStatus110[GUILan], TransStatus111[GUILan]});
    ui->label_FWVersion_T->setText(TransStatus112[GUILan]);
    ui->label_FWSize_T->setText(TransStatus113[GUILan]);
    ui->label_FWChecksum_T->setText(TransStatus114[GUILan]);
    ui->ButtonUpdatingConfirm->setText(TransStatus115[GUILan]);
    connect(ui->ButtonUpdatingConfirm, &QPushButton::released, this, &WinUpdatePata::slot_ButtonConfig);
}

int WinUpdatePata::CurrentValue() const
{
    const int mode = qMax(0, ui->ComBoxCurrentMode->currentIndex());
    const int rate = qMax(0, ui->ComBoxUpdatingMode->currentIndex());
    return (mode << 4) + rate;
}

void WinUpdatePata::slot_ButtonConfig()
{
    emit SigResult(CurrentValue());
    close();
}

void WinUpdatePata::closeEvent(QCloseEvent *event)
{
    emit SigResult(CurrentValue());
    event->accept();
}

void WinUpdatePata::reject()
{
    if (!isVisible())
        return;
    emit SigCancelled();
    QDialog::reject();
}
