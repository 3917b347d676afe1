// Source encoding: UTF-8.
// The page handlers and charts of the RDM page controller that the page modules fill in. Until a
// page module is added, its handlers here do nothing; the entry reads of the page switch give the
// function list back at once, as their result handlers will.
#include "DRV_rdmcontroller.h"

#include "main_ui.h"

#include <QListWidget>
#include <QSpinBox>

void RDMPageController::slot_ReadAllDataAndStatus()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_actionSave()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_actionLoad()
{
    // Not built yet: page handler.
}
