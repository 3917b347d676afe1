// The Firmware update page of the RDM page controllers: the two buttons hand over to the page's
// flow, which carries the read-out and the update chain.
#include "DRV_fwupdateflow.h"
#include "DRV_rdmcontroller.h"

namespace {

FirmwareUpdateFlow *FlowOf(RDMPageController *page, FirmwareUpdateFlow **field)
{
    if (!*field) {
        const FirmwareUpdateModel *model =
            FirmwareUpdateModel::forController(QLatin1String(page->Profile.className));
        if (model)
            *field = new FirmwareUpdateFlow(page, *model, nullptr);
    }
    return *field;
}

} // namespace

void RDMPageController::slot_ReadFirmwareInfo()
{
    if (isEnded())
        return;
    if (FirmwareUpdateFlow *flow = FlowOf(this, &FWUpdate))
        flow->slot_ReadFirmwareInfo();
}

void RDMPageController::slot_FirmwareUpdate()
{
    if (isEnded())
        return;
    if (FirmwareUpdateFlow *flow = FlowOf(this, &FWUpdate))
        flow->slot_FirmwareUpdate();
}
