// The constant lumen output page of the DALI page controllers: bank 5 of the driver through the
// controller's DALI access object.
#include "CLO_page.h"
#include "DRV_dalicontroller.h"

namespace {
CLOPage *page(DALIPageController *c)
{
    return CLOPage::forDali(c, c->DALINormalFunction);
}
} // namespace

void DALIPageController::slot_ReadCLOState() { page(this)->slot_ReadCLOState(); }
void DALIPageController::slot_ChangeCLOState() { page(this)->slot_ChangeCLOState(); }
void DALIPageController::slot_ReadCurrentTime() { page(this)->slot_ReadCurrentTime(); }
void DALIPageController::slot_WriteCLOCurrentTime() { page(this)->slot_WriteCLOCurrentTime(); }
void DALIPageController::slot_ReadCLOSetting() { page(this)->slot_ReadCLOSetting(); }
void DALIPageController::slot_WriteCLOSetting() { page(this)->slot_WriteCLOSetting(); }
void DALIPageController::slot_CLOParaValueChanged(int value) { page(this)->slot_CLOParaValueChanged(value); }
void DALIPageController::DrawCLOCurve() { page(this)->DrawCLOCurve(); }
