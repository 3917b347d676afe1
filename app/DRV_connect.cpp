// Source encoding: UTF-8.
// Connection of the main window: the Connect button connects (normal, broadcast or update-only
// mode) by building the page controller of the chosen family, or disconnects, by its text.

#include "mainwindow.h"

#include "DRV_pagecontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

void MainWindow::SetConnectAppearance(int which)
{
    switch (which) {
    case 0:
        ui->ButtonConnect->setText(TransConnect[LanType]);
        ui->ButtonConnect->setStyleSheet(USButtonConnectNormal);
        ui->ButtonConnect->setEnabled(true);
        break;
    case 1:
        ui->ButtonConnect->setText(TransConnecting[LanType]);
        ui->ButtonConnect->setStyleSheet(USButtonDisconnect);
        ui->ButtonConnect->setEnabled(false);
        break;
    default:
        ui->ButtonConnect->setText(TransDisconnect[LanType]);
        ui->ButtonConnect->setStyleSheet(USButtonDisconnect);
        ui->ButtonConnect->setEnabled(true);
        break;
    }
}

void MainWindow::EndPageControllers()
{
    for (QObject **slot : {&DALIWindow, &RDMWindow}) {
        if (auto *controller = qobject_cast<DriverPageController *>(*slot))
            controller->EndController();
        else
            delete *slot;
        *slot = nullptr;
    }
    // A controller still in its set-up is not held here yet; it ends too.
    DriverPageController::EndAllControllers();
}

void MainWindow::slot_Connect()
{
    if (ui->ButtonConnect->text() == TransDisconnect[LanType]) {
        EndOperations();
        InitializeUI();
        ui->ButtonDetect->setEnabled(true);
        ui->CheckBoxCommWay->setEnabled(true);
        SetCommWayUnchecked();
        SetConnectAppearance(0);
        ApplyToolPresence();
        return;
    }

    // A tool lost while the box is open closes it and leaves what tool discovery left.
    if (!ShowDebugInfo(TransConnectPowerOn[LanType]) || !HasTool())
        return;
    m_connecting = true;

    ui->CheckBoxCommWay->setEnabled(false);
    SetConnectAppearance(1);
    ui->ButtonDetect->setEnabled(false);
    ui->ComboBoxInterface->setEnabled(false);
    ui->ComboBoxModelName->setEnabled(false);
    ui->labelStatus->setText(TransConnecting[LanType]);

    m_connectBus = ui->ComboBoxInterface->currentIndex() == 1 ? 1 : 0;
    m_connectFamily = ui->ComboBoxModelName->currentText();
    const auto bus = m_connectBus == 1 ? ModelTables::Bus::RDM : ModelTables::Bus::DALI;
    const ModelTables::FamilyConnection *row = ModelTables::familyConnection(bus, m_connectFamily);

    if (ui->CheckBoxCommWay->isChecked()) {
        if (!row) {
            ConnectFailedReset();
            return;
        }
        SetConnectAppearance(2);
        ui->labelStatus->setText((m_connectBus == 0 ? TransDriverConnected : TransRDMDriverConnected)[LanType]
                                 + m_connectFamily);
        ui->ButtonDetect->setEnabled(false);
        m_connecting = false;
        BuildPageController(255, row->broadcastVariant);
        return;
    }

    if (m_connectLink)
        disconnect(m_connectLink);
    m_connectFrames.stop();
    if (m_connectBus == 0) {
        m_connectLink = connect(DALINormalFunction, &ModuleDALInormal::SigOPState, this, &MainWindow::slotresult_Connect);
        if (!DALINormalFunction->ReadConsecutiveMemBank(2, 3, 4))
            FailRefusedStep(m_connectLink, &MainWindow::slotresult_Connect);
    } else {
        // A refused frame reaches slotresult_Connect through the listener, as its completion.
        m_connectLink =
            m_connectFrames.listen(ToolSerial, this, [this](int state) { slotresult_Connect(state); });
        m_connectFrames.send(CMDReadRDMProductIndex, Timing::ConnectRDMReadWaitPolls);
    }
}

void MainWindow::slotresult_Connect(int state)
{
    m_connectFrames.stop();
    if (m_connectLink) {
        disconnect(m_connectLink);
        m_connectLink = QMetaObject::Connection();
    }
    // The attempt was ended meanwhile (the tool was lost): the window stays as that end left it.
    if (!m_connecting)
        return;
    m_connecting = false;

    const auto bus = m_connectBus == 1 ? ModelTables::Bus::RDM : ModelTables::Bus::DALI;
    const ModelTables::FamilyConnection *row = ModelTables::familyConnection(bus, m_connectFamily);
    const TransTable &busText = m_connectBus == 0 ? TransDriverConnected : TransRDMDriverConnected;

    if (state != 0) {
        Timing::sleep(Timing::ConnectBootCheckPauseMs);
        const QByteArray answer = ToolSerial->SerialWriteAbort(CMDCheckMCUMode, Timing::ConnectBootCheckWaitPolls);
        if (!answer.isEmpty() && quint8(answer.at(0)) == 1 && row) {
            SetConnectAppearance(2);
            ui->labelStatus->setText(busText[LanType] + m_connectFamily);
            BuildPageController(254, row->updateVariant);
            return;
        }
        ConnectFailedReset();
        return;
    }

    std::optional<quint16> index;
    if (m_connectBus == 0)
        index = ModelTables::decodeProductIndexDALI(DALINormalFunction->OutputPara);
    else
        index = ModelTables::decodeProductIndexRDM(ToolSerial->AckData);
    const ModelTables::AcceptedIndex *accepted = (row && index) ? ModelTables::acceptedIndex(*row, *index) : nullptr;
    if (!accepted) {
        ConnectFailedReset();
        return;
    }
    ui->CheckBoxCommWay->setEnabled(false);
    SetConnectAppearance(2);
    ui->labelStatus->setText(busText[LanType] + accepted->shownName);
    ui->ButtonDetect->setEnabled(false);
    BuildPageController(0, accepted->variant);
}

void MainWindow::BuildPageController(int mode, const QString &variant)
{
    EndPageControllers();
    const quint64 ends = m_ends;

    const auto bus = m_connectBus == 1 ? ModelTables::Bus::RDM : ModelTables::Bus::DALI;
    const ModelTables::FamilyConnection *row = ModelTables::familyConnection(bus, m_connectFamily);
    QVariantList info;
    info << LanType << variant;
    if (m_connectBus == 0)
        info << DALIDriverDataBaseGTIN.value(variant) << (mode == 0 ? 255 : DALIAddr);
    else
        info << RDMDriverDataBaseProductIndex.value(variant);

    DriverPageController *controller =
        row ? CreatePageController(row->controller, ui, ToolSerial, mode, info) : nullptr;
    if (!controller) {
        ConnectFailedReset();
        return;
    }
    // The controller may have ended the connection from inside its start-up already, or the tool
    // was lost while a dialog of its start-up was open.
    if (controller->isEnded())
        return;
    if (ends != m_ends) {
        controller->EndController();
        return;
    }
    if (m_connectBus == 0)
        DALIWindow = controller;
    else
        RDMWindow = controller;
}

void MainWindow::ConnectFailedReset()
{
    ui->labelStatus->setText(TransConnectFailed[LanType]);
    InitializeUI();
    ui->CheckBoxCommWay->setEnabled(true);
    SetCommWayUnchecked();
    SetConnectAppearance(0);
    ui->ComboBoxInterface->setEnabled(true);
    ui->ComboBoxModelName->setEnabled(true);
    ApplyToolPresence();
}
