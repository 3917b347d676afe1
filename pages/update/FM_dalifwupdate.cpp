// The Firmware update page of the DALI page controllers: the two buttons hand over to the page's
// flow, which carries the read-out and the update chain.
#include "DRV_dalicontroller.h"
#include "DRV_fwupdateflow.h"

#include "main_ui.h"

#include <QPushButton>

void DALIPageController::WireFirmwarePage()
{
    if (!FWUpdate) {
        const FirmwareUpdateModel *model = FirmwareUpdateModel::forController(QLatin1String(Profile.className));
        if (!model)
            return;
        FWUpdate = new FirmwareUpdateFlow(this, *model, this);
    }
    connect(ui->P9ButtonReadInfo, &QPushButton::released, this, &DALIPageController::slot_ReadFirmwareInfo,
            Qt::UniqueConnection);
    connect(ui->P9ButtonFirmwareUpdate, &QPushButton::released, this, &DALIPageController::slot_FirmwareUpdate,
            Qt::UniqueConnection);
}

void DALIPageController::slot_ReadFirmwareInfo()
{
    if (FWUpdate && !isEnded())
        FWUpdate->slot_ReadFirmwareInfo();
}

void DALIPageController::slot_FirmwareUpdate()
{
    if (FWUpdate && !isEnded())
        FWUpdate->slot_FirmwareUpdate();
}
