// Source encoding: UTF-8.
// The page handlers and charts of the DALI page controller that the page modules fill in. Until a
// page module is added, its handlers here do nothing; the first reads of the page switch give the
// function list back at once, as their result handlers will.
#include "DRV_dalicontroller.h"

#include "main_ui.h"

#include <QListWidget>
#include <QSpinBox>

void DALIPageController::slot_ReadFirmwareInfo()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_FirmwareUpdate()
{
    // Not built yet: page handler.
}
