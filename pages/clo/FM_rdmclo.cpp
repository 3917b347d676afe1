// The constant lumen output page of the RDM page controllers: RDM parameters 22 to 25 through the
// serial link.
#include "CLO_page.h"
#include "DRV_rdmcontroller.h"

void RDMPageController::slot_ReadCLOState() { CLOPage::forRdm(this)->slot_ReadCLOState(); }
void RDMPageController::slot_ChangeCLOState() { CLOPage::forRdm(this)->slot_ChangeCLOState(); }
void RDMPageController::slot_ReadCurrentTime() { CLOPage::forRdm(this)->slot_ReadCurrentTime(); }
void RDMPageController::slot_WriteCLOCurrentTime() { CLOPage::forRdm(this)->slot_WriteCLOCurrentTime(); }
void RDMPageController::slot_ReadCLOSetting() { CLOPage::forRdm(this)->slot_ReadCLOSetting(); }
void RDMPageController::slot_WriteCLOSetting() { CLOPage::forRdm(this)->slot_WriteCLOSetting(); }
void RDMPageController::slot_CLOParaValueChanged(int value) { CLOPage::forRdm(this)->slot_CLOParaValueChanged(value); }
void RDMPageController::DrawCLOCurve() { CLOPage::forRdm(this)->DrawCLOCurve(); }
