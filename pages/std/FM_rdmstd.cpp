// The smart timer dimming page of the RDM page controllers: RDM parameters 26 to 31 through the
// serial link.
#include "DRV_rdmcontroller.h"
#include "STD_page.h"

void RDMPageController::slot_ReadSTDMode() { STDPage::forRdm(this)->slot_ReadSTDMode(); }
void RDMPageController::slot_WriteSTDMode() { STDPage::forRdm(this)->slot_WriteSTDMode(); }
void RDMPageController::slot_ReadSTDData() { STDPage::forRdm(this)->slot_ReadSTDData(); }
void RDMPageController::slot_WriteSTDData() { STDPage::forRdm(this)->slot_WriteSTDData(); }
void RDMPageController::slot_STDTimeChange() { STDPage::forRdm(this)->slot_STDTimeChange(); }
void RDMPageController::slot_SetSTDCurve() { STDPage::forRdm(this)->slot_SetSTDCurve(); }
void RDMPageController::DrawSTDCurve() { STDPage::forRdm(this)->DrawSTDCurve(); }
