// The Firmware update page of the DALI page controllers: the two buttons hand over to the page's
// flow, which carries the read-out and the update chain.
#include "DRV_dalicontroller.h"
#include "DRV_fwupdateflow.h"

void DALIPageController::WireFirmwarePage()
{
    if (FWUpdate)
        return;
    if (const FirmwareUpdateModel *model = FirmwareUpdateModel::forController(QLatin1String(Profile.className)))
        FWUpdate = new FirmwareUpdateFlow(this, *model, this);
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
