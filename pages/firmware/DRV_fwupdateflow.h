#pragma once
// The Firmware update page of a page controller: the version read-out and the whole firmware
// update, from the server lookup and the choice of file over the image check, the bootloader
// entry and the rate switch to the flashing, the information writes and the exit.
//
// One object serves one page controller of either bus. What differs between the controllers is
// data (FirmwareUpdateModel). Both chains run under the controller's one-chain guard, so a
// read-out, an update and every other chain of the controller exclude each other; from the
// bootloader entry until the chain ends the connection bar's Connect button is held as well, so
// nothing else can reach the tool while the driver is in its bootloader.
//
// Safety order of an update: the image is read from the model's application area, the
// information block from its information range, and both are checked against each other and
// against the model's area before the parameter dialog opens; nothing reaches the bootloader
// before that dialog's value.

#include "DRV_hexfile.h"
#include "DRV_serialdrv.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class DALIPageController;
class QPushButton;
class DriverPageController;
class ThreadDownloadAppFLash;
class ThreadGetServerInfo;
class ThreadReadHexFile;
class ThreadScanAllDALIDrivers;
class WinDownloading;
class WinProgress;
class WinUpdatePata;

// How one page controller runs its firmware page.
struct FirmwareUpdateModel {
    enum class ReadOut { BusScan, Dtr2, ToolProbe };
    enum class Flag { First, Last, None };
    enum class Exit { Acknowledged, Checked };

    const char *controller;     // "MainWindow1786DALI"
    bool rdm;
    ReadOut readOut;
    int scanChannels;           // channel count given to the bus scan
    const FlashLayout *layout;
    quint8 requestByte;         // DALI entry: bootloader request written to bank 8, location 8
    bool rateChoice;            // the dialog offers the fast rate
    bool rateSwitch;            // a fast-rate value runs the rate switch
    bool modeCheckAfterFailedRateSet; // a failed rate set goes on with the mode check
    bool pauseAfterDialog;
    int firstModeCheckPolls;    // mode check sent straight after the entry
    Flag flag;
    bool pauseBeforeFirstWrite;
    Exit exit;
    int exitBlockingPolls;      // Checked: polls of the blocking exit
    int checkPolls;             // Checked: polls of the application check

    // The row of a controller class name; nullptr when it has none.
    static const FirmwareUpdateModel *forController(const QString &controllerName);
};

// "hh:mm:ss.zzz" of one clock reading, milliseconds truncated.
QString FWLogTimeStamp();
// The checksum text of the log and the dialog: "0X" and upper-case hexadecimal digits.
QString FWChecksumText(quint32 checksum);
// The version shown for an image, from its information block; on models that show byte 32 a
// value of 0xFF is first replaced by 0 in the block itself.
QString FWImageVersionText(QByteArray *flashData, FirmwareVersionSource source);

class FirmwareUpdateFlow : public QObject
{
    Q_OBJECT
public:
    // dali: the controller itself when it serves a DALI driver, else nullptr.
    FirmwareUpdateFlow(DriverPageController *page, const FirmwareUpdateModel &model, DALIPageController *dali);
    ~FirmwareUpdateFlow() override;

    const FirmwareUpdateModel &Model;

    // Fields of the running or last update.
    QString HexFileAddr;
    QString HexDir;
    QByteArray FlashApp;
    QByteArray FlashData;
    int WorkMode = 0;
    int UpdatingRate = 0;
    int LastPercent = 0;
    int MajorVersion = -1; // version bytes last read from a DALI driver
    int MinorVersion = -1;

    QPointer<ThreadGetServerInfo> ThreadReadFWInfo;
    QPointer<ThreadScanAllDALIDrivers> ThreadAddr;
    QPointer<ThreadReadHexFile> ThreadReadFlash;
    QPointer<ThreadReadHexFile> ThreadReadFlashData;
    QPointer<ThreadDownloadAppFLash> ThreadDownload;
    QPointer<WinDownloading> windowBL;
    QPointer<WinUpdatePata> WinUpdating;
    QPointer<WinProgress> ReadProgress;

    bool isBusy() const { return m_chain != Chain::None; }
    // The page's controller ends under a running chain (the tool was lost): an update attempt
    // logs its one failure line, and nothing of the flow acts on a later completion.
    void PageEnded();

public slots:
    // Version read-out.
    void slot_ReadFirmwareInfo();
    void slotresult_ReadFirmwareInfo(int state);
    void slotresult_ReadFirmwareInfo2(bool failed);
    // Update start.
    void slot_FirmwareUpdate();
    void slotresult_FirmwareUpdate(bool failed);
    void slotresult_firmwareupdateremote(int state);
    void slotresult_ReadHexFile(bool ok);
    // Bootloader entry and rate switch.
    void slotresult_UpdatingPara(int value);
    void slotresult_UpdatingCancelled();
    void slotresult_CheckTool(int state);
    // Flashing and information writes.
    void slotresult_DownalodProcess(int percent);
    void slotresult_Downloading(bool ok);
    void slotresult_WriteFirmwareInfo(int state);

private:
    enum class Chain { None, ReadOut, Update };

    void Log(const QString &text);
    QString Text(const char *en, const char *cn) const;
    void StartServerLookup(bool forReadOut);
    void ChooseLocalFile();
    void StartApplicationRead();
    void CheckImage();
    void EnterBootloader();
    void DALIEnterBLFromApp();
    void StartFlashing();
    void ShowProgress(int percent);
    void SendInfoWrite(const char *state, const QByteArray &frame);
    void LeaveBootloader();
    void AttachLink(void (FirmwareUpdateFlow::*slot)(int));
    // One frame of the chain on the link; a refused frame fails the chain (the attached slot
    // hears 1 once, queued).
    void Send(const QByteArray &frame, int polls);
    void DetachLink();
    // A "Tip" box in the controller's modal run; false once the controller has ended.
    bool ShowTip(const QString &text);
    void HoldConnectButton();
    // Ends the running chain: every attachment undone, the controls given back. The one exit of
    // every chain, so each attempt ends exactly once.
    void EndFlow();

    DriverPageController *m_page;
    DALIPageController *m_dali;
    Chain m_chain = Chain::None;
    bool m_dialogValueTaken = false;
    LinkListener m_listener; // the chain's frames on the link and their completions
    QMetaObject::Connection m_link;
    QMetaObject::Connection m_dalilink;
    QByteArray m_frame; // the frame in flight of the information writes
    QPointer<QPushButton> m_heldConnect;
    bool m_heldConnectEnabled = false;
};
