// Source encoding: UTF-8.
// The Firmware update page of the DALI page controllers against the simulated tool, driver and
// bootloader and the local file-sharing server, with the protocol waits scaled to a tenth.
#include <QtTest>

#include "FwBench.h"

#include "DRV_bl.h"

#include "DRV_translation.h"

#include <QLabel>

#include <atomic>
#include <memory>

namespace {

using Kind = SimBootloader::Kind;

struct ModelFile {
    quint32 appFirst;
    quint32 infoFirst;
    bool byte32Version;
};

const ModelFile Group1{0x4000, 0x1FC00, false};
const ModelFile Group2{0x08004000, 0x0800F800, true};
const ModelFile Group3{0x08002800, 0x0800F800, true};

// A firmware file for a layout: the image at the area's start and a matching information block.
QByteArray FirmwareFile(const ModelFile &m, const QByteArray &image, quint8 b32 = 7, quint8 b33 = 1, quint8 b34 = 20,
                        qint64 sizeDelta = 0, qint64 sumDelta = 0)
{
    const QByteArray info = InfoBlock(quint32(image.size() + sizeDelta), ByteSum(image) + quint32(sumDelta), b32, b33, b34);
    return HexText({{m.appFirst, image}, {m.infoFirst, info}});
}

bool isStamped(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
    return re.match(line).hasMatch();
}

// Everything sent to the bootloader side: any frame of class 07 (entry), 06 (erase), 03 or 05.
bool anyBootloaderWork(const QList<QByteArray> &frames)
{
    for (const QByteArray &f : frames) {
        if (f.size() >= 3 && quint8(f.at(0)) == 0xFA
            && (quint8(f.at(2)) == 0x06 || quint8(f.at(2)) == 0x03 || quint8(f.at(2)) == 0x05
                || quint8(f.at(2)) == 0x07 || quint8(f.at(2)) == 0xFD))
            return true;
    }
    return false;
}

bool anyRateFrame(const QList<QByteArray> &frames)
{
    for (const QByteArray &f : frames)
        if (f.size() >= 3 && quint8(f.at(0)) == 0xFA && quint8(f.at(2)) == 0xFD)
            return true;
    return false;
}

// Where the busy dialog stood for each text it showed (its last place while the text was up),
// and whether the text had the room it needs; looked at before every event the application
// delivers.
class BusyDialogPlaces : public QObject
{
public:
    struct Place {
        QRect geometry;
        QSize minimum;       // what its layout needs
        QPoint windowCentre; // of the main window's frame
        bool textFits = false;
    };
    explicit BusyDialogPlaces(QWidget *mainWindow) : m_main(mainWindow) { qApp->installEventFilter(this); }
    ~BusyDialogPlaces() override { qApp->removeEventFilter(this); }
    QStringList texts;
    QHash<QString, Place> places;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!qobject_cast<WinProgress *>(w) || !w->isVisible())
                continue;
            const QLabel *label = w->findChild<QLabel *>(QStringLiteral("label_27"));
            const QString text = label->text();
            if (!texts.contains(text))
                texts << text;
            places[text] = {w->geometry(), w->minimumSize(), m_main->frameGeometry().center(),
                            label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text)};
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> m_main;
};

// A 1786 DALI driver connected, the server up with a version for it.
bool readyToUpdate(FwBench &fw)
{
    if (!fw.connect(QStringLiteral("KAMRO-A43LCx"), 0x1786) || !fw.startServer())
        return false;
    fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0203"), QStringLiteral("x"),
                     QStringLiteral("y"));
    return true;
}

} // namespace

class TestFwUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }
    void cleanupTestCase() { Timing::setScale(1.0); }

    // The dialog's value, its texts and its ways of closing.
    void parameterDialog()
    {
        for (bool english : {true, false}) {
            WinUpdatePata dialog;
            dialog.FWVersion = QStringLiteral("S01E20");
            dialog.FWSize = QString();
            dialog.FWChecksum = QStringLiteral("0X1A2B3C");
            dialog.GUILan = english;
            dialog.InitUI();
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Updating parameters"));
            QCOMPARE(dialog.ui->label_FWVersion->text(), QStringLiteral("S01E20"));
            QCOMPARE(dialog.ui->label_FWSize->text(), QString());
            QCOMPARE(dialog.ui->ComBoxCurrentMode->itemText(1), TransStatus108[english]);
            QCOMPARE(dialog.ui->ButtonUpdatingConfirm->text(), TransStatus115[english]);
            QCOMPARE(dialog.ui->label_FWChecksum_T->text(), TransStatus114[english]);

            QSignalSpy values(&dialog, &WinUpdatePata::SigResult);
            dialog.show();
            dialog.ui->ButtonUpdatingConfirm->click();
            QVERIFY(!values.isEmpty());
            QCOMPARE(values.first().first().toInt(), 0);
            QVERIFY(dialog.isHidden());

            values.clear();
            dialog.show();
            dialog.ui->ComBoxCurrentMode->setCurrentIndex(1);
            dialog.ui->ComBoxUpdatingMode->setCurrentIndex(1);
            dialog.close(); // a close request confirms
            QCOMPARE(values.size(), 1);
            QCOMPARE(values.first().first().toInt(), 0x11);

            values.clear();
            QSignalSpy cancelled(&dialog, &WinUpdatePata::SigCancelled);
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(cancelled.size(), 1);
            QCOMPARE(values.size(), 0);
            QVERIFY(dialog.isHidden());
        }
    }

    void textsOfTheLog()
    {
        QCOMPARE(FWChecksumText(0x1A2B3C), QStringLiteral("0X1A2B3C"));
        QCOMPARE(FWChecksumText(0), QStringLiteral("0X0"));
        QByteArray block = InfoBlock(0, 0, 0xFF, 0xFF, 0xFF);
        QCOMPARE(FWImageVersionText(&block, FirmwareVersionSource::MajorMinor), QStringLiteral("S255E255"));
        QCOMPARE(FWImageVersionText(&block, FirmwareVersionSource::VersionByte), QStringLiteral("S00E00"));
        QCOMPARE(quint8(block.at(32)), quint8(0)); // the held block then writes 0
        block[32] = char(123);
        QCOMPARE(FWImageVersionText(&block, FirmwareVersionSource::VersionByte), QStringLiteral("S00E123"));
    }

    // Read firmware info: driver version, then the latest version of the server.
    void versionReadOut_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<bool>("driverAnswers");
        QTest::addColumn<bool>("withServer");
        QTest::addColumn<bool>("busyDialog");
        QTest::addColumn<bool>("rdm");
        QTest::addColumn<bool>("en");
        QTest::newRow("1786, bus scan, server") << "KAMRO-A43LCx" << 0x1786 << true << true << true << false << true;
        QTest::newRow("1786, silent driver, no server")
            << "KAMRO-A43LCx" << 0x1786 << false << false << true << false << true;
        QTest::newRow("1767, DTR2 first, no dialog") << "KAMRO-A42LDx" << 0x0086 << true << false << false << false
                                                     << true;
        QTest::newRow("1786 RDM, probe first, server, Chinese")
            << "KAMRO-A43LCx" << 0x1786 << true << true << false << true << false;
        QTest::newRow("2164 RDM, short answer") << "KAMRO-A46RKx" << 0x2164 << false << false << false << true << true;
    }
    void versionReadOut()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(bool, driverAnswers);
        QFETCH(bool, withServer);
        QFETCH(bool, busyDialog);
        QFETCH(bool, rdm);
        QFETCH(bool, en);
        FwBench fw;
        QVERIFY(fw.connect(family, quint16(productIndex), rdm, en));
        fw.bench.driver->setMemory(0, 9, 1);
        fw.bench.driver->setMemory(0, 10, 102);
        fw.rdm.setFirmwareVersion(0x0166);
        if (withServer) {
            QVERIFY(fw.startServer());
            fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0x0102"), QStringLiteral("x"),
                             QStringLiteral("y"));
        }
        fw.bench.tool->clearFrames();
        if (!driverAnswers) {
            fw.bench.driver->silentBank = 0;
            fw.rdm.setReply(SimRdmDevice::ParamFirmwareVersion, SimRdmDevice::Reply::Short);
        }
        fw.ui()->P8ButtontextBrowserUpdateLog->clear();

        QVERIFY(fw.press(fw.ui()->P9ButtonReadInfo));
        QVERIFY(fw.ui()->P9ButtonReadInfo->isEnabled());
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
        QCOMPARE(fw.pilot->progressDialogs, busyDialog ? 1 : 0);
        QVERIFY(!QApplication::activeModalWidget());

        QStringList expected{TransStatus90[en]};
        // The DALI driver holds 1 and 102 in bank 0, the RDM driver the word 0x0166.
        expected << (driverAnswers ? QString::fromUtf8(en ? "Current firmware version: " : "当前版本为: ")
                                         + QStringLiteral("S01E102")
                                   : TransStatus91[en]);
        expected << TransCheckFirmwareVersion[en];
        expected << (withServer ? QString::fromUtf8(en ? "Latest firmware version: " : "最新版本为: ")
                                      + QStringLiteral("S01E02")
                                : TransStatus93[en]);
        QCOMPARE(fw.logMessages(), expected);
        for (const QString &line : fw.logLines())
            QVERIFY2(isStamped(line), qPrintable(line));

        const QList<QByteArray> frames = fw.bench.tool->frames();
        if (rdm) {
            const int probe = frames.indexOf(CMDCheckTool);
            QVERIFY(probe >= 0 && probe < frames.indexOf(CMDRDMReadFWVersion));
            return;
        }
        const int dtr2 = frames.indexOf(QByteArray::fromHex("C50001"));
        const int read = frames.indexOf(QByteArray::fromHex("C30001")); // DTR1 = bank 0 of the version read
        QVERIFY(read >= 0);
        if (!busyDialog)
            QVERIFY(dtr2 >= 0 && dtr2 < read);
    }

    // The firmware-information busy dialog keeps its form's size, and every step text, the long
    // ones of the bus search included, shows in full with the dialog on the main window's centre.
    void readOutBusyDialogStaysCentred()
    {
        FwBench fw;
        QVERIFY(fw.connect(QStringLiteral("KAMRO-A43LCx"), 0x1786));
        fw.bench.win->move(130, 90);
        BusyDialogPlaces seen(fw.bench.win.get());
        QVERIFY(fw.press(fw.ui()->P9ButtonReadInfo));
        QCOMPARE(fw.pilot->progressDialogs, 1);
        QVERIFY(seen.texts.size() >= 3);
        QCOMPARE(seen.texts.first(), TransCheckDALIAddr[true]);
        const QString opening = QStringLiteral("Start assigning DALI short addresses for multiple addresses mode");
        QVERIFY(seen.texts.contains(opening));
        QVERIFY(seen.places.value(opening).geometry.width() > 286); // wider than the form
        // The form's 286 x 77, grown only where the contents need more (the fonts of the system).
        const QSize form(286, 77);
        const BusyDialogPlaces::Place first = seen.places.value(seen.texts.first());
        QCOMPARE(first.geometry.size(), form.expandedTo(first.minimum));
        for (const QString &text : qAsConst(seen.texts)) {
            const BusyDialogPlaces::Place p = seen.places.value(text);
            QVERIFY2(p.textFits, qPrintable(text));
            // Never smaller than the form; a longer text widens it, a shorter one leaves it so.
            QVERIFY2(p.geometry.width() >= qMax(form.width(), p.minimum.width())
                         && p.geometry.height() == form.expandedTo(p.minimum).height(),
                     qPrintable(text));
            const QPoint off = p.geometry.center() - p.windowCentre;
            QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                     qPrintable(QStringLiteral("%1: %2, %3 off").arg(text).arg(off.x()).arg(off.y())));
        }
    }

    // A whole update from a local HEX file: the image arrives byte for byte, the information
    // writes carry the block's values, and the log ends as it should.
    void fullUpdateFromLocalFile_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<bool>("group1");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<bool>("rdm");
        QTest::newRow("1786: stable, flag last, acknowledged exit")
            << "KAMRO-A43LCx" << 0x1786 << true << 0x00 << 1300
            << QList<int>{int(Kind::InfoSize), int(Kind::InfoChecksum), int(Kind::InfoVersion), int(Kind::InfoFlag),
                          int(Kind::Exit)} << false;
        QTest::newRow("178D: power off, fast, flag first, checked exit")
            << "KAMRO-A41LDx" << 0x178D << false << 0x11 << 1024
            << QList<int>{int(Kind::InfoFlag), int(Kind::InfoSize), int(Kind::InfoChecksum), int(Kind::InfoVersion),
                          int(Kind::Exit)} << false;
        QTest::newRow("1786 RDM: power off, fast 19200, flag last, checked exit")
            << "KAMRO-A43LCx" << 0x1786 << true << 0x11 << 600
            << QList<int>{int(Kind::InfoSize), int(Kind::InfoChecksum), int(Kind::InfoVersion), int(Kind::InfoFlag),
                          int(Kind::Exit)} << true;
        QTest::newRow("00AA RDM: stable only, flag first")
            << "KAMRO-A42LRx" << 0x00AA << false << 0x00 << 1500
            << QList<int>{int(Kind::InfoFlag), int(Kind::InfoSize), int(Kind::InfoChecksum), int(Kind::InfoVersion),
                          int(Kind::Exit)} << true;
    }
    void fullUpdateFromLocalFile()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(bool, group1);
        QFETCH(int, value);
        QFETCH(int, length);
        QFETCH(QList<int>, order);
        QFETCH(bool, rdm);
        FwBench fw;
        QVERIFY(fw.connect(family, quint16(productIndex), rdm));
        QVERIFY(fw.startServer());
        fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0203"), QStringLiteral("x"),
                         QStringLiteral("y"));
        const QByteArray image = RandomImage(length, 7);
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(group1 ? Group1 : Group3, image));
        fw.pilot->paraValue = value;
        fw.bench.tool->clearFrames();

        // While the driver is in its bootloader nothing else may start, nor may the bar disconnect.
        bool heldWhileFlashing = false, refusedSecond = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!fw.target.bl.erased() || heldWhileFlashing)
                return;
            heldWhileFlashing = !fw.ui()->ButtonConnect->isEnabled() && !fw.ui()->P9ButtonFirmwareUpdate->isEnabled()
                                && !fw.ui()->P9ButtonReadInfo->isEnabled() && !fw.ui()->ItemFunctions->isEnabled();
            const int lines = fw.logLines().size();
            fw.callSlot("slot_FirmwareUpdate");
            fw.callSlot("slot_ReadFirmwareInfo");
            refusedSecond = fw.logLines().size() == lines;
        });
        watch.start(5);

        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000));
        watch.stop();
        QVERIFY(heldWhileFlashing);
        QVERIFY(refusedSecond);

        QCOMPARE(fw.target.bl.flashedImage(), image);
        QCOMPARE(fw.target.bl.infoSize(), quint32(length));
        QCOMPARE(fw.target.bl.infoChecksum(), ByteSum(image));
        QCOMPARE(fw.target.bl.infoVersion(), group1 ? 7 : 7);
        QVERIFY(fw.target.bl.infoFlag());
        QVERIFY(fw.target.bl.exited());

        // After the blocks: the model's order of information writes, then the exit.
        QList<Kind> k = fw.kinds();
        const int firstInfo = k.lastIndexOf(Kind::Block) + 1;
        QList<int> after;
        for (int i = firstInfo; i < k.size(); ++i)
            after << int(k.at(i));
        QCOMPARE(after, order);
        QVERIFY(k.indexOf(Kind::ModeCheck) < k.indexOf(Kind::Erase));

        const QStringList log = fw.logMessages();
        const QString sizeLine = QStringLiteral("hex file size: %1bytes").arg(length);
        QVERIFY(log.contains(sizeLine));
        QVERIFY(log.contains(QStringLiteral("hex file checksum: ") + FWChecksumText(ByteSum(image))));
        QCOMPARE(fw.pilot->paraLabels,
                 (QStringList{group1 ? QStringLiteral("S01E20") : QStringLiteral("S00E07"),
                              QStringLiteral("%1bytes").arg(length), FWChecksumText(ByteSum(image))}));
        QCOMPARE(fw.pilot->paraRateEnabled, productIndex != 0x00AA);
        QCOMPARE(log.mid(log.size() - 3),
                 (QStringList{TransStatus128[true] + QStringLiteral("100%"), TransStatus129[true], TransStatus137[true]}));
        QCOMPARE(log.count(TransStatus129[true]), 1);
        QCOMPARE(fw.ui()->progressBar->value(), 100);
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
        QVERIFY(fw.ui()->ButtonConnect->isEnabled());

        if (value == 0x11) {
            QVERIFY(fw.pilot->boxTexts.contains(TransStatus123[true]));
            QVERIFY(fw.pilot->boxTexts.contains(TransStatus124[true]));
            QVERIFY(fw.bench.tool->frames().contains(
                QByteArray::fromHex(rdm ? "FA09FD0300004B004E" : "FA09FD03000012C0D5")));
            QVERIFY(log.contains(QStringLiteral("Updating rate: Fast mode")));
        } else if (rdm) {
            QVERIFY(fw.bench.tool->frames().contains(QByteArray::fromHex("FA070A0001000C")));
            QVERIFY(!anyRateFrame(fw.bench.tool->frames()));
        } else {
            // The entry from the running application: bank 8 opened, then the request byte 0x01.
            const QList<QByteArray> frames = fw.bench.tool->frames();
            const int unlock = frames.indexOf(QByteArray::fromHex("C75503"));
            QVERIFY(unlock >= 0);
            QCOMPARE(frames.value(unlock + 2), QByteArray::fromHex("C70103"));
        }
    }

    // Files that do not fit the model, or whose block disagrees with the image, never reach the
    // bootloader; each ends with its one line and gives the buttons back.
    void imageRefusedBeforeBootloader_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("line");
        const QByteArray image = RandomImage(1100, 3);
        // 1741 reads 0x08004000..: a 178D file puts part of its image there, with a size for more.
        QTest::newRow("178D file on 1741") << "KAMRO-A40LDx" << 0x0081
                                           << FirmwareFile(Group3, RandomImage(0x1800 + 600, 5)) << TransStatus99[true];
        QTest::newRow("1786 file on 178D") << "KAMRO-A41LDx" << 0x178D << FirmwareFile(Group1, image)
                                           << TransStatus98[true];
        QTest::newRow("checksum one higher") << "KAMRO-A43LCx" << 0x1786 << FirmwareFile(Group1, image, 0, 1, 1, 0, 1)
                                             << TransStatus100[true];
        QTest::newRow("no information block") << "KAMRO-A43LCx" << 0x1786 << HexText({{Group1.appFirst, image}})
                                              << TransStatus99[true];
        QTest::newRow("file choice cancelled") << "KAMRO-A43LCx" << 0x1786 << QByteArray() << TransStatus117[true];
        // A valid file made larger than any firmware file can be (blank lines the reader would skip).
        QTest::newRow("file above the size bound")
            << "KAMRO-A43LCx" << 0x1786
            << FirmwareFile(Group1, image) + QByteArray(int(MaxHexFileBytes), '\n') << TransStatus98[true];
    }
    void imageRefusedBeforeBootloader()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(QByteArray, file);
        QFETCH(QString, line);
        FwBench fw;
        QVERIFY(fw.connect(family, quint16(productIndex)));
        QVERIFY(fw.startServer());
        fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0203"), QStringLiteral("x"),
                         QStringLiteral("y"));
        fw.pilot->file = file.isEmpty() ? QString() : fw.writeFile(QStringLiteral("other.hex"), file);
        fw.bench.tool->clearFrames();
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate));
        QCOMPARE(fw.logMessages().last(), line);
        QVERIFY(fw.pilot->paraLabels.isEmpty());
        QVERIFY(!anyBootloaderWork(fw.bench.tool->frames()));
        QVERIFY(fw.flow()->FlashApp.isEmpty() || line == TransStatus117[true]);
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
        QVERIFY(fw.ui()->P9ButtonReadInfo->isEnabled());
    }

    // The server's latest firmware: downloaded, checked and flashed; a failed download stops there.
    void downloadThenFlash_data()
    {
        QTest::addColumn<int>("fileStatus");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("hidden"); // the download dialog hidden with Escape while it runs
        QTest::newRow("downloaded") << 200 << "KAMRO-A43LCA_S01E20.hex" << false;
        QTest::newRow("downloaded, its dialog hidden") << 200 << "KAMRO-A43LCA_S01E20.hex" << true;
        QTest::newRow("download fails: the link's password is refused") << 403 << "KAMRO-A43LCA_S01E20.hex"
                                                                         << false;
        // The download folder holds the settings: a file named after one is never stored.
        QTest::newRow("download fails: the file is named lan.ini") << 0 << "LAN.ini" << false;
        // A file larger than any firmware file can be is never stored.
        QTest::newRow("download fails: the file is above the firmware bound")
            << 1 << "KAMRO-A43LCA_S01E20.hex" << false;
    }
    void downloadThenFlash()
    {
        QFETCH(int, fileStatus);
        QFETCH(QString, fileName);
        QFETCH(bool, hidden);
        FwBench fw;
        QVERIFY(fw.connect(QStringLiteral("KAMRO-A43LCx"), 0x1786));
        QVERIFY(fw.startServer());
        if (hidden) {
            TestHttpsServer::Switches slow;
            slow.slowChunkBytes = 200;
            slow.slowChunkDelayMs = 50;
            fw.server->setSwitches(slow);
            fw.pilot->hideDownload = true;
        }
        const QByteArray lanBefore = "[General]\nLanguage=1\n";
        QFile lan(QStringLiteral("Profile/lan.ini"));
        QVERIFY(QDir().mkpath(QStringLiteral("Profile")) && lan.open(QIODevice::WriteOnly));
        QCOMPARE(lan.write(lanBefore), qint64(lanBefore.size()));
        lan.close();
        const QByteArray image = RandomImage(700, 11);
        QByteArray file = FirmwareFile(Group1, image);
        if (fileStatus == 1)
            file += QByteArray(int(MaxHexFileBytes), '\n');
        fw.server->addShare(
            {QStringLiteral("FwShare0123456789"), QStringLiteral("FwPw1234"), fileName, file});
        fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0114"),
                         fw.server->shareLink(QStringLiteral("FwShare0123456789")),
                         fileStatus == 403 ? QStringLiteral("NotThePassword") : QStringLiteral("FwPw1234"));
        fw.pilot->choice = DialogPilot::Choice::Remote;
        fw.bench.tool->clearFrames();
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000));
        const QStringList log = fw.logMessages();
        const QStringList offers = fw.pilot->boxTexts.filter(QStringLiteral("Choose latest firmware"));
        QCOMPARE(offers.size(), 1);
        QVERIFY(offers.first().startsWith(QStringLiteral("Latest firmware version: S01E20\nChange history:")));
        QCOMPARE(fw.pilot->downloadHidden, hidden);
        if (fileStatus == 200) {
            QCOMPARE(fw.target.bl.flashedImage(), image);
            QVERIFY(log.contains(TransStatus102[true]));
            QCOMPARE(log.last(), TransStatus137[true]);
            QVERIFY(QFile::exists(QStringLiteral("Profile/KAMRO-A43LCA_S01E20.hex")));
        } else {
            QCOMPARE(log.last(), TransStatus97[true]);
            QVERIFY(fw.pilot->boxTexts.contains(QStringLiteral("Download failed. Please try again.")));
            QVERIFY(!anyBootloaderWork(fw.bench.tool->frames()));
            QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
            QVERIFY(lan.open(QIODevice::ReadOnly));
            QCOMPARE(lan.readAll(), lanBefore);
            QVERIFY(!QFile::exists(QStringLiteral("Profile/") + fileName) ||
                    fileName == QStringLiteral("LAN.ini"));
        }
    }

    // Without the server the update still takes a local file: the log says the server could not
    // be reached (not that the driver's version could not be read), and no server choice is
    // offered; a cancelled choice ends the attempt with nothing sent to the bootloader.
    void updateWithoutServer_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("local file") << true;
        QTest::newRow("choice cancelled") << false;
    }
    void updateWithoutServer()
    {
        QFETCH(bool, pick);
        FwBench fw;
        QVERIFY(fw.connect(QStringLiteral("KAMRO-A43LCx"), 0x1786));
        const QByteArray image = RandomImage(1024, 5);
        fw.pilot->file = pick ? fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(Group1, image)) : QString();
        fw.ui()->P8ButtontextBrowserUpdateLog->clear();
        fw.bench.tool->clearFrames();
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000));
        const QStringList log = fw.logMessages();
        QCOMPARE(log.value(1), TransStatus93[true]);
        QVERIFY(!log.contains(TransStatus91[true]));
        QVERIFY(fw.pilot->boxTexts.filter(QStringLiteral("Choose latest firmware")).isEmpty());
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
        if (pick) {
            QCOMPARE(fw.target.bl.flashedImage(), image);
            QCOMPARE(log.mid(log.size() - 3), (QStringList{TransStatus128[true] + QStringLiteral("100%"),
                                                           TransStatus129[true], TransStatus137[true]}));
        } else {
            QCOMPARE(log.last(), TransStatus117[true]);
            QVERIFY(!anyBootloaderWork(fw.bench.tool->frames()));
        }
    }

    // A failure at any step of the bootloader part ends the attempt once, with the driver left as
    // the step left it, and gives the buttons back.
    void failureInBootloader_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("refused");  // tool frame prefix answered 00
        QTest::addColumn<int>("refusedBlock");    // or this bootloader frame number
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<bool>("flashed");
        const QStringList failed{TransStatus127[true]};
        QTest::newRow("mode check") << "KAMRO-A43LCx" << 0x1786 << 0x00 << QByteArray::fromHex("FA0401") << 0
                                    << QStringList{TransCommFailed[true], TransStatus127[true]} << false;
        QTest::newRow("erase") << "KAMRO-A43LCx" << 0x1786 << 0x00 << QByteArray::fromHex("FA050605") << 0
                               << QStringList{TransStatus128[true] + "0%", TransStatus127[true]} << false;
        // Bootloader frames: entry 1, 2, mode check 3, erase 4, header 5, block 6, header 7, block 8.
        QTest::newRow("second block") << "KAMRO-A43LCx" << 0x1786 << 0x00 << QByteArray() << 8
                                      << QStringList{TransStatus128[true] + "50%", TransStatus127[true]} << false;
        QTest::newRow("size write") << "KAMRO-A43LCx" << 0x1786 << 0x00 << QByteArray::fromHex("FA090505") << 0
                                    << QStringList{TransStatus128[true] + "100%", TransStatus127[true]} << true;
        QTest::newRow("exit, acknowledged kind")
            << "KAMRO-A43LCx" << 0x1786 << 0x00 << QByteArray::fromHex("FA040402") << 0
            << QStringList{TransStatus128[true] + "100%", TransStatus127[true]} << true;
        QTest::newRow("rate set, 1786 ends") << "KAMRO-A43LCx" << 0x1786 << 0x01 << QByteArray::fromHex("FA09FD03") << 0
                                             << QStringList{QStringLiteral("Updating rate: Fast mode"), TransStatus126[true]}
                                             << false;
        QTest::newRow("mode check, 2175 RDM") << "KAMRO-A44LCx" << 0x2175 << 0x00 << QByteArray::fromHex("FA0401") << 0
                                             << QStringList{TransCommFailed[true], TransStatus127[true]} << false;
        QTest::newRow("check after exit, 178D") << "KAMRO-A41LDx" << 0x178D << 0x00 << QByteArray() << -1
                                                << QStringList{TransStatus128[true] + "100%", TransStatus127[true]} << true;
    }
    void failureInBootloader()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(int, value);
        QFETCH(QByteArray, refused);
        QFETCH(int, refusedBlock);
        QFETCH(QStringList, tail);
        QFETCH(bool, flashed);
        FwBench fw;
        const bool rdm = productIndex == 0x2175;
        QVERIFY(fw.connect(family, quint16(productIndex), rdm));
        QVERIFY(fw.startServer());
        fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0203"), QStringLiteral("x"),
                         QStringLiteral("y"));
        const bool group1 = productIndex != 0x178D;
        const QByteArray image = RandomImage(1024, 9);
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(group1 ? Group1 : Group3, image));
        fw.pilot->paraValue = value;
        if (!refused.isEmpty())
            fw.target.refuse(refused);
        if (refusedBlock > 0) {
            fw.target.bl.refuseAt(refusedBlock);
        }
        if (refusedBlock < 0) // the driver's application does not answer after the exit
            fw.bench.driver->present = false;
        fw.bench.tool->clearFrames();
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000));
        const QStringList log = fw.logMessages();
        QCOMPARE(log.mid(log.size() - tail.size()), tail);
        QCOMPARE(log.count(TransStatus127[true]), tail.contains(TransStatus127[true]) ? 1 : 0);
        QVERIFY(!log.contains(TransStatus129[true])); // never success and then failure
        QVERIFY(!log.contains(TransStatus137[true]));
        QCOMPARE(fw.target.bl.flashedImage() == image, flashed);
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
        QVERIFY(fw.ui()->P9ButtonReadInfo->isEnabled());
        QVERIFY(fw.ui()->ButtonConnect->isEnabled());
        // Nothing is sent after the failed step: no exit unless the exit itself failed.
        const QList<Kind> k = fw.kinds();
        if (refused != QByteArray::fromHex("FA040402") && refusedBlock >= 0)
            QVERIFY(!k.contains(Kind::Exit));
        if (refused == QByteArray::fromHex("FA09FD03")) {
            QVERIFY(!k.contains(Kind::ModeCheck));
            QVERIFY(!k.contains(Kind::Erase));
        }
        // A new attempt after the failure runs again.
        QVERIFY(!fw.controller()->isChainRunning());
    }

    // A refused rate step falls back to the stable rate where the model allows it, and flashes.
    void rateFallBack_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<QByteArray>("refused");
        QTest::newRow("reset refused, 1786") << "KAMRO-A43LCx" << 0x1786 << QByteArray::fromHex("FA05FD02");
        QTest::newRow("rate set refused, 1741 goes on") << "KAMRO-A40LDx" << 0x0081 << QByteArray::fromHex("FA09FD03");
    }
    void rateFallBack()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(QByteArray, refused);
        FwBench fw;
        QVERIFY(fw.connect(family, quint16(productIndex)));
        QVERIFY(fw.startServer());
        fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0203"), QStringLiteral("x"),
                         QStringLiteral("y"));
        const QByteArray image = RandomImage(800, 21);
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"),
                                      FirmwareFile(productIndex == 0x1786 ? Group1 : Group2, image));
        fw.pilot->paraValue = 0x01;
        fw.target.refuse(refused);
        fw.bench.tool->clearFrames();
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000));
        const QStringList log = fw.logMessages();
        QCOMPARE(log.count(TransStatus126[true]), 1);
        QCOMPARE(fw.target.bl.flashedImage(), image);
        QCOMPARE(log.last(), TransStatus137[true]);
        int rateSets = 0;
        for (const QByteArray &f : fw.bench.tool->frames())
            rateSets += f.startsWith(QByteArray::fromHex("FA09FD03")) ? 1 : 0;
        // A refused reset sends no rate; a refused rate set was tried once and once more by the link.
        QCOMPARE(rateSets, refused.startsWith(QByteArray::fromHex("FA05")) ? 0 : 2);
        QCOMPARE(fw.target.bl.infoFlag(), productIndex == 0x1786); // 1741 writes no flag; 1786 writes it last
    }

    // The tool unplugged in the middle of the blocks: one failure line, and the chain ends.
    void toolLostWhileFlashing()
    {
        FwBench fw;
        QVERIFY(readyToUpdate(fw));
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(Group1, RandomImage(1536, 4)));
        fw.target.bl.vanishAt(8); // the second block
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000));
        QTest::qWait(300);
        const QStringList log = fw.logMessages();
        QCOMPARE(log.count(TransStatus127[true]), 1);
        QCOMPARE(log.mid(log.size() - 2), (QStringList{TransStatus128[true] + "33%", TransStatus127[true]}));
        QVERIFY(!fw.kinds().contains(Kind::InfoSize));
        // The lost tool ends the connection: no controller, the no-tool state.
        QVERIFY(!fw.controller());
        QCOMPARE(fw.ui()->labelStatus->text(), TransToolDisconnect[true]);
        QVERIFY(!fw.ui()->ButtonConnect->isEnabled());
    }

    // The tool lost while the first "Tip" box of the power-off entry is open: the end closes the box,
    // the second box never opens, and the tool found again gets no entry frame of the ended update.
    void toolLostUnderPowerOffTip()
    {
        FwBench fw;
        QVERIFY(readyToUpdate(fw));
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(Group1, RandomImage(600, 1)));
        fw.pilot->paraValue = 0x11;
        SimTool again;
        fw.bench.toolFrames.install(again);
        // Should the end leave the box up, it is answered later (and noted) so the test gets control back.
        bool lost = false, leftOpen = false;
        fw.pilot->hold = [&](const QMessageBox *box) {
            if (box->text() != TransStatus123[true] || leftOpen)
                return false;
            if (!lost) {
                lost = true;
                fw.bench.tool->vanish();
                qputenv("TOOL_EXTRA_PORTS", again.portPath().toLocal8Bit());
                QTimer::singleShot(3000, fw.pilot, [&leftOpen] { leftOpen = true; });
            }
            return true;
        };
        QTimer::singleShot(0, fw.ui()->P9ButtonFirmwareUpdate, [&fw] { fw.ui()->P9ButtonFirmwareUpdate->click(); });
        QTRY_VERIFY_WITH_TIMEOUT(lost, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(fw.ui()->btnState->isEnabled() && again.frameCount() > 0, 10000);
        QTest::qWait(Timing::ms(Timing::BLPowerOffPauseMs + 2 * Timing::ResendPauseMs) + 300);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!fw.pilot->boxTexts.contains(TransStatus123[true])); // the end closed it, not the pilot
        QVERIFY(!fw.pilot->boxTexts.contains(TransStatus124[true]));
        QCOMPARE(again.frames(), QList<QByteArray>{CMDCheckTool});
        QCOMPARE(fw.ui()->labelStatus->text(), TransToolConnect[true]);
        QVERIFY(!fw.controller());
    }

    // The firmware file dialog is drawn by Qt and belongs to the controller: the tool lost while it
    // is open closes it, and nothing of the update follows.
    void toolLostUnderFileDialog()
    {
        FwBench fw;
        QVERIFY(readyToUpdate(fw));
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(Group1, RandomImage(600, 1)));
        QPointer<QFileDialog> seen;
        bool shown = false, qtDrawn = false, ownedByController = false;
        fw.pilot->holdAny = [&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog || shown)
                return dialog != nullptr && seen == dialog;
            seen = dialog;
            shown = true;
            qtDrawn = dialog->testOption(QFileDialog::DontUseNativeDialog) &&
                      dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ownedByController = dialog->parent() == fw.controller();
            fw.bench.tool->vanish();
            return true;
        };
        fw.bench.tool->clearFrames();
        QTimer::singleShot(0, fw.ui()->P9ButtonFirmwareUpdate,
                           [&fw] { fw.ui()->P9ButtonFirmwareUpdate->click(); });
        QTRY_VERIFY_WITH_TIMEOUT(shown, 30000);
        QVERIFY(qtDrawn);
        QVERIFY(ownedByController);
        QTRY_VERIFY_WITH_TIMEOUT(!seen || !seen->isVisible(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!fw.controller(), 5000);
        QTest::qWait(300);
        QVERIFY(!QApplication::activeModalWidget());
        const QStringList log = fw.logMessages();
        QCOMPARE(log.last(), TransStatus127[true]);
        QCOMPARE(log.count(TransStatus127[true]), 1);
        QVERIFY(!log.contains(TransStatus117[true]));
        QVERIFY(!log.contains(TransStatus98[true]));
        QVERIFY(fw.pilot->paraLabels.isEmpty());
        QCOMPARE(fw.ui()->labelStatus->text(), TransToolDisconnect[true]);
    }

    // The download's result box is the controller's: unplugging the tool while "Download
    // successfully." is up closes it, and nothing follows (no read of the file, no further box).
    void toolLostUnderDownloadResultBox()
    {
        FwBench fw;
        QVERIFY(fw.connect(QStringLiteral("KAMRO-A43LCx"), 0x1786));
        QVERIFY(fw.startServer());
        fw.server->addShare({QStringLiteral("FwShare0123456789"), QStringLiteral("FwPw1234"),
                             QStringLiteral("KAMRO-A43LCA_S01E20.hex"),
                             FirmwareFile(Group1, RandomImage(700, 11))});
        fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0114"),
                         fw.server->shareLink(QStringLiteral("FwShare0123456789")),
                         QStringLiteral("FwPw1234"));
        fw.pilot->choice = DialogPilot::Choice::Remote;
        QPointer<QMessageBox> resultBox;
        bool shown = false, leftOpen = false;
        fw.pilot->hold = [&](const QMessageBox *box) {
            if (box->text() != QStringLiteral("Download successfully.") || leftOpen)
                return false;
            if (!shown) {
                shown = true;
                resultBox = const_cast<QMessageBox *>(box);
                fw.bench.tool->vanish();
                // Should the end leave it up, it is answered later (and noted) so the test goes on.
                QTimer::singleShot(3000, fw.pilot, [&leftOpen] { leftOpen = true; });
            }
            return true;
        };
        QTimer::singleShot(0, fw.ui()->P9ButtonFirmwareUpdate,
                           [&fw] { fw.ui()->P9ButtonFirmwareUpdate->click(); });
        QTRY_VERIFY_WITH_TIMEOUT(shown, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!resultBox || !resultBox->isVisible(), 5000);
        QVERIFY(!leftOpen);
        QTRY_VERIFY_WITH_TIMEOUT(!fw.controller(), 5000);
        QTest::qWait(500);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!fw.pilot->boxTexts.contains(QStringLiteral("Download successfully."))); // the end closed it
        QVERIFY(!fw.pilot->boxTexts.contains(QStringLiteral("Download failed. Please try again.")));
        const QStringList log = fw.logMessages();
        QCOMPARE(log.last(), TransStatus127[true]);
        QCOMPARE(log.count(TransStatus127[true]), 1);
        for (const QString &after :
             {TransStatus102[true], TransStatus103[true], TransStatus97[true], TransStatus98[true]})
            QVERIFY2(!log.contains(after), qPrintable(after));
        QVERIFY(fw.pilot->paraLabels.isEmpty());
        QCOMPARE(fw.ui()->labelStatus->text(), TransToolDisconnect[true]);
    }

    // An update ended in the middle of its blocks, by the tool unplugged (its port leaves the list)
    // or by an I/O error of the port: the engine stops, nothing reaches the bootloader after the
    // end, the log has one failure line, and an update on the tool found again flashes the image
    // whole.
    void flashEndedAfterSomeBlocks_data()
    {
        QTest::addColumn<bool>("portError");
        QTest::newRow("tool unplugged") << false;
        QTest::newRow("port I/O error") << true;
    }
    void flashEndedAfterSomeBlocks()
    {
        QFETCH(bool, portError);
        FwBench fw;
        QVERIFY(readyToUpdate(fw));
        const QByteArray image = RandomImage(512 * 5 + 100, 31);
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(Group1, image));
        // Bootloader frames: entry 1 and 2, mode check 3, erase 4, then a header and a block each:
        // the third block is frame 10. The end comes while the engine waits for its answer.
        const int thirdBlock = 10;
        if (portError)
            fw.target.bl.vanishAt(thirdBlock);
        else
            fw.target.bl.lateAt(thirdBlock, 1500);

        // The engine's own account of its end, taken as it reports.
        QString reason;
        std::atomic<bool> reported{false};
        bool hooked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            FirmwareUpdateFlow *flow = fw.controller() ? fw.flow() : nullptr;
            ThreadDownloadAppFLash *engine = flow ? flow->ThreadDownload.data() : nullptr;
            if (hooked || !engine)
                return;
            hooked = true;
            QObject::connect(
                engine, &ThreadDownloadAppFLash::SigUpdateState, engine,
                [&reason, &reported, engine](bool) {
                    reason = engine->FailReason;
                    reported = true;
                },
                Qt::DirectConnection);
        });
        watch.start(1);

        QTimer::singleShot(0, fw.ui()->P9ButtonFirmwareUpdate,
                           [&fw] { fw.ui()->P9ButtonFirmwareUpdate->click(); });
        QTRY_VERIFY_WITH_TIMEOUT(fw.target.bl.frames().size() >= thirdBlock, 60000);
        QVERIFY(hooked);
        if (!portError)
            QVERIFY(QFile::remove(fw.bench.tool->portPath()));
        QTRY_VERIFY_WITH_TIMEOUT(!fw.controller(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reported, 10000);
        QVERIFY2(reason.startsWith(QStringLiteral("The flashing was stopped.")), qPrintable(reason));
        if (!portError)
            QCOMPARE(reason, QStringLiteral("The flashing was stopped."));
        // The held answer of the third block comes and goes; no header follows it.
        QTest::qWait(2000);
        QCOMPARE(fw.target.bl.frames().size(), thirdBlock);
        QCOMPARE(fw.kinds().last(), Kind::Block);
        QStringList log = fw.logMessages();
        QCOMPARE(log.count(TransStatus127[true]), 1);
        QVERIFY(!log.contains(TransStatus129[true]));
        QCOMPARE(fw.ui()->labelStatus->text(), TransToolDisconnect[true]);

        // The tool comes back: the same one on its path, or another tool after the port's error.
        std::unique_ptr<SimTool> again;
        if (portError) {
            again = std::make_unique<SimTool>();
            again->setDaliBus(fw.bench.driver.get());
            fw.bench.toolFrames.install(*again);
            fw.rdm.install(*again);
            fw.target.install(again.get());
            fw.target.bl.revive();
            qputenv("TOOL_EXTRA_PORTS", again->portPath().toLocal8Bit());
        } else {
            QVERIFY(QFile::link(fw.bench.tool->devicePath(), fw.bench.tool->portPath()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(fw.ui()->btnState->isEnabled(), 10000);
        fw.bench.chooseFamily(0, QStringLiteral("KAMRO-A43LCx"));
        QVERIFY(fw.bench.pressConnect());
        QVERIFY(fw.controller());
        QVERIFY(QTest::qWaitFor([&fw] { return !fw.controller()->isChainRunning(); }, 10000));
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000));
        QCOMPARE(fw.target.bl.flashedImage(), image);
        log = fw.logMessages();
        QCOMPARE(log.last(), TransStatus137[true]);
        QCOMPARE(log.count(TransStatus127[true]), 1);
        QCOMPARE(log.count(TransStatus129[true]), 1);
    }

    // Escape in the parameter dialog gives up before anything reaches the bootloader.
    void escapeInParameterDialog()
    {
        FwBench fw;
        QVERIFY(readyToUpdate(fw));
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(Group1, RandomImage(600, 1)));
        fw.pilot->escapeParams = true;
        fw.bench.tool->clearFrames();
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate));
        QCOMPARE(fw.logMessages().last(), TransStatus104[true]);
        QVERIFY(!anyBootloaderWork(fw.bench.tool->frames()));
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
    }
};

QTEST_MAIN(TestFwUpdate)
#include "tst_fwupdate.moc"
