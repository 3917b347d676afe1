// The smart timer dimming page of the DALI page controllers: bank 6 of the driver through the
// controller's DALI access object.
#include "DRV_dalicontroller.h"
#include "STD_page.h"

namespace {
STDPage *page(DALIPageController *c)
{
    return STDPage::forDali(c, c->DALINormalFunction);
}
} // namespace

void DALIPageController::slot_ReadSTDMode() { page(this)->slot_ReadSTDMode(); }
void DALIPageController::slot_WriteSTDMode() { page(this)->slot_WriteSTDMode(); }
void DALIPageController::slot_ReadSTDData() { page(this)->slot_ReadSTDData(); }
void DALIPageController::slot_WriteSTDData() { page(this)->slot_WriteSTDData(); }
void DALIPageController::slot_STDTimeChange() { page(this)->slot_STDTimeChange(); }
void DALIPageController::slot_SetSTDCurve() { page(this)->slot_SetSTDCurve(); }
void DALIPageController::DrawSTDCurve() { page(this)->DrawSTDCurve(); }
