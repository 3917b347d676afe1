#pragma once
// The main window controller: owns the form, the one serial link to the tool, the main window's
// DALI access object and the language flag. It resets the controls to their start state, finds
// the tool on the serial ports, runs the connection bar and the language switch, and ends the
// process when the window is closed. Detection and connection run from the same object.

#include "DRV_modeltables.h"
#include "DRV_serialdrv.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class QCloseEvent;
class QMessageBox;
class QThread;
class UpdateCheck;
class SerialPort;
class ModuleDALInormal;
class ThreadScanAllDALIDrivers;
class Ui_MainWindow;
class WinProgress;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // toolSerial is the program's one serial link object; it is created before the window and
    // outlives it (the window never deletes it).
    explicit MainWindow(SerialPort *toolSerial, QWidget *parent = nullptr);
    ~MainWindow() override;

    Ui_MainWindow *ui;
    SerialPort *ToolSerial;
    ModuleDALInormal *DALINormalFunction = nullptr;

    bool LanType = true;   // true English, false Chinese
    QString CMDType;       // pending step of the detection chain
    int DALIAddr = 255;    // address byte of the driver's root device; 255 broadcast
    QString dirVersionFile;  // <working directory>/Profile/Version.ini
    QString dirLanFile;      // <working directory>/Profile/lan.ini

    const QStringList DriverToolType = ModelTables::DriverToolType();
    const QStringList DriverTypesDALI = ModelTables::DriverTypesDALI();
    const QStringList DriverTypesRDM = ModelTables::DriverTypesRDM();
    const ModelTables::VariantMap &DALIDriverDataBaseGTIN = ModelTables::DALIDriverDataBaseGTIN();
    const ModelTables::VariantMap &RDMDriverDataBaseProductIndex = ModelTables::RDMDriverDataBaseProductIndex();

    UpdateCheck *ProgramUpdate = nullptr;  // the program's own update check and its lookups
    QObject *DALIWindow = nullptr;         // current DALI page controller
    QObject *RDMWindow = nullptr;          // current RDM page controller

    // The language the language file asks for: English when the file is missing, otherwise
    // English only for a value of decimal digits whose number is not 0.
    static bool LanguageFromFile(const QString &path);
    // Object names of the page widgets that the language switch relabels.
    static QStringList RelabelledPageWidgets();

    void InitializeUI();
    void SignalAndSlot();
    // A modal "Tip" box. False when an operation ended by the way of a lost tool, Disconnect or a
    // new connection while it was open (that end closes the box): the caller then does nothing more.
    bool ShowDebugInfo(const QString &text);
    void StartToolScanning();
    void ReadServerVersion();

public slots:
    void slot_StartToolScanning();
    // An I/O error closed the tool's port: the tool counts as lost.
    void slot_PortFailed();
    void slot_CheckBoxCommway(int state);
    void slot_ComboBoxInterface();
    void slot_LanChinese();
    void slot_LanEnglish();
    void slotresult_LanChange(bool state);
    void slot_ActionUpdate();

    // Driver detection from the Detect button (DRV_detect.cpp).
    void slot_Detect();
    void slotresult_Detect(int state);
    // Connection, broadcast connection and Disconnect from the Connect button (DRV_connect.cpp).
    void slot_Connect();
    void slotresult_Connect(int state);

public:
    WinProgress *ReadProgress = nullptr;                 // busy dialog of the running detection
    ThreadScanAllDALIDrivers *ThreadScanAllDALI = nullptr; // bus search of the running detection

protected:
    void closeEvent(QCloseEvent *event) override;
    // Ends the process with status 0 once the shutdown has released the port.
    virtual void EndProcess();

private:
    // The one end of whatever runs when it is cut short (tool lost or failed, Disconnect, a new
    // connection, the window closing): the detection chain, a connection attempt and the page
    // controllers end, their dialogs close, and a completion that comes later finds nobody
    // listening. The window's state is then set by the caller.
    void EndOperations();
    // The tool's port is gone: every operation ends and the window shows the no-tool state.
    void ToolLost();
    // Probes the listed ports for the tool (the port is closed on entry).
    void ProbePorts();
    // Without an open tool port, Connect and the broadcast box are disabled whatever a reset or an
    // end enabled.
    void ApplyToolPresence();
    bool HasTool() const;
    // A step whose start the access object refused (it still runs another chain) fails as a step
    // without answer would: link, the step's listener, is cut first, so that the end of the other
    // chain never reaches the handler, which hears 1 once, from the event loop (not at all once an
    // end of the window's operations came meanwhile).
    void FailRefusedStep(QMetaObject::Connection &link, void (MainWindow::*handler)(int));
    quint64 m_ends = 0;           // counts EndOperations, so a nested run can tell that one came
    QVector<QPointer<QMessageBox>> m_openBoxes; // the boxes ShowDebugInfo is running
    bool m_detecting = false;     // the detection chain runs
    bool m_connecting = false;    // a connection attempt runs (from its power-on box to its result)

    // Detection.
    void DetectListen(QObject *source);
    void DetectUnlisten();
    void DetectGoDALIBootloader();
    void DetectSend(const QByteArray &frame); // a tool frame of the chain, on the link
    void DetectStartRead(bool started);       // a memory read of the chain was started, or refused
    void DetectEndFound(bool overDALI, const QString &family, const QString &shownName);
    void DetectEndButtons();
    QMetaObject::Connection m_detectLink;
    LinkListener m_detectFrames; // the chain's tool frames and their completions
    // Connection.
    void EndPageControllers();
    void BuildPageController(int mode, const QString &variant);
    void ConnectFailedReset();
    void SetConnectAppearance(int which);  // 0 Connect, 1 Connecting, 2 Disconnect
    QMetaObject::Connection m_connectLink;
    LinkListener m_connectFrames; // the RDM product-index read and its completion
    int m_connectBus = 0;
    QString m_connectFamily;

    void SaveLanguage(int language);
    void SetCommWayUnchecked();
    void RefillModelBox(const QStringList &families);
};
