#pragma once
// A connected DALI page controller on the simulated tool, with a driver whose bootloader takes
// over the tool frames of the update, a local HTTPS file-sharing server, and a pilot that answers
// every modal dialog of the update as the test asks.

#include "DRV_autoupdate.h"
#include "DRV_dalicontroller.h"
#include "DRV_download.h"
#include "DRV_fwupdateflow.h"
#include "DRV_progresswin.h"
#include "DRV_toolcmd.h"
#include "DRV_updatepara.h"
#include "DriverBench.h"
#include "DRV_rdmcontroller.h"
#include "SimBootloader.h"
#include "SimRdmDevice.h"
#include "TestHttpsServer.h"
#include "TestPki.h"
#include "updatepara_ui.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextBrowser>

#include <atomic>
#include <functional>

// Intel HEX text of the given blocks (address, bytes), with extended linear address records.
inline QByteArray HexText(const QList<QPair<quint32, QByteArray>> &blocks)
{
    QByteArray out;
    auto record = [&out](int type, quint16 offset, const QByteArray &data) {
        QByteArray r;
        r.append(char(data.size()));
        r.append(char(offset >> 8));
        r.append(char(offset & 0xFF));
        r.append(char(type));
        r.append(data);
        quint8 sum = 0;
        for (char b : qAsConst(r))
            sum = quint8(sum + quint8(b));
        r.append(char(quint8(-sum)));
        out += ':' + r.toHex().toUpper() + "\r\n";
    };
    quint32 upper = 0xFFFFFFFF;
    for (const auto &block : blocks) {
        for (int i = 0; i < block.second.size(); i += 16) {
            const quint32 addr = block.first + quint32(i);
            if ((addr >> 16) != upper) {
                upper = addr >> 16;
                QByteArray ext;
                ext.append(char(upper >> 8));
                ext.append(char(upper & 0xFF));
                record(4, 0, ext);
            }
            const int n = qMin(16, int(0x10000 - (addr & 0xFFFF)));
            record(0, quint16(addr & 0xFFFF), block.second.mid(i, qMin(n, 16)));
        }
    }
    record(1, 0, QByteArray());
    return out;
}

inline QByteArray RandomImage(int length, quint32 seed)
{
    QByteArray b(length, 0);
    QRandomGenerator rng(seed);
    for (int i = 0; i < length; ++i)
        b[i] = char(rng.bounded(256));
    return b;
}

inline quint32 ByteSum(const QByteArray &b)
{
    quint32 s = 0;
    for (char c : b)
        s += quint8(c);
    return s;
}

// The first 76 bytes of an information block: version bytes 32 to 34, checksum 40..43 and size
// 72..75 little-endian, the rest 0xFF.
inline QByteArray InfoBlock(quint32 size, quint32 checksum, quint8 b32, quint8 b33, quint8 b34)
{
    QByteArray b(76, char(0xFF));
    b[32] = char(b32);
    b[33] = char(b33);
    b[34] = char(b34);
    for (int i = 0; i < 4; ++i) {
        b[40 + i] = char(checksum >> (8 * i));
        b[72 + i] = char(size >> (8 * i));
    }
    return b;
}

// The driver's side of the tool frames during an update: bootloader frames go to the simulated
// bootloader (which answers the mode check only once an entry frame has been seen), DALI frames
// and RDM frames to the tool's usual handlers.
struct BootTarget {
    SimBootloader bl;
    std::atomic<bool> entered{false};
    // Frames starting with one of these prefixes are answered 00 (not handed to the bootloader).
    QList<QByteArray> refused;
    QMutex lock;

    void install(SimTool *tool)
    {
        bl.setSender([tool](const QByteArray &b) { tool->inject(b); });
        bl.setVanisher([tool] { tool->vanish(); });
        tool->setRawHandler([this](const QByteArray &input, QByteArray *answer) -> int {
            answer->clear();
            const int raw = bl.rawBytesExpected();
            if (raw > 0) {
                const int take = qMin(raw, input.size());
                bl.feed(input.left(take));
                return take;
            }
            if (quint8(input.at(0)) != 0xFA)
                return -1;
            if (input.size() < 2)
                return 0;
            const int len = quint8(input.at(1));
            if (len < 4)
                return -1;
            if (input.size() < len)
                return 0;
            const QByteArray frame = input.left(len);
            if (quint8(frame.at(2)) == 0x15)
                return -1; // RDM parameter access
            {
                QMutexLocker l(&lock);
                for (const QByteArray &p : qAsConst(refused)) {
                    if (frame.startsWith(p)) {
                        *answer = QByteArray(1, char(0));
                        return len;
                    }
                }
            }
            if (frame == CMDEnterBL)
                entered = true;
            if (quint8(frame.at(2)) == 0x01 && !entered) {
                *answer = QByteArray(1, char(0)); // the application does not answer the mode check
                return len;
            }
            bl.feed(frame);
            return len;
        });
    }
    void refuse(const QByteArray &prefix)
    {
        QMutexLocker l(&lock);
        refused << prefix;
    }
};

// Answers the modal dialogs of an update.
struct DialogPilot : QObject {
    enum class Choice { Remote, Local };
    Choice choice = Choice::Local;
    QString file;          // local file to pick; empty cancels the file dialog
    int paraValue = 0;     // mode << 4 | rate for the parameter dialog
    bool escapeParams = false;
    bool hideDownload = false;  // Escape on the download dialog as soon as it is up
    bool downloadHidden = false; // it went away while its download still ran
    QStringList boxTexts;  // every message box, in order
    QStringList paraLabels; // version, size, checksum the parameter dialog showed
    bool paraRateEnabled = true;
    int progressDialogs = 0;
    std::function<bool(const QMessageBox *)> hold; // a box it returns true for is left open
    std::function<bool(QWidget *)> holdAny;        // any modal dialog it returns true for is left open

    DialogPilot()
    {
        connect(&timer, &QTimer::timeout, this, &DialogPilot::poll);
        timer.start(5);
        qApp->installEventFilter(this);
    }

    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == handled.data())
            return;
        if (holdAny && holdAny(w))
            return;
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (hold && hold(box))
                return;
            handled = w;
            boxTexts << box->text();
            QAbstractButton *pick = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                const QString t = b->text();
                if ((choice == Choice::Remote && (t == "remote" || t == QString::fromUtf8("远程")))
                    || (choice == Choice::Local && (t == "local" || t == QString::fromUtf8("本地"))))
                    pick = b;
            }
            QPointer<QMessageBox> p(box);
            QTimer::singleShot(0, [p, pick] {
                if (!p)
                    return;
                if (pick)
                    pick->click();
                else
                    p->accept();
            });
        } else if (auto *fd = qobject_cast<QFileDialog *>(w)) {
            handled = w;
            QPointer<QFileDialog> p(fd);
            const QString f = file;
            QTimer::singleShot(0, [p, f] {
                if (!p)
                    return;
                if (f.isEmpty()) {
                    p->reject();
                } else {
                    if (auto *edit = p->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                        edit->setText(f);
                    QMetaObject::invokeMethod(p.data(), "accept");
                }
            });
        } else if (auto *para = qobject_cast<WinUpdatePata *>(w)) {
            handled = w;
            paraLabels = QStringList{para->ui->label_FWVersion->text(), para->ui->label_FWSize->text(),
                                     para->ui->label_FWChecksum->text()};
            paraRateEnabled = para->ui->ComBoxUpdatingMode->isEnabled();
            QPointer<WinUpdatePata> p(para);
            const int v = paraValue;
            const bool esc = escapeParams;
            QTimer::singleShot(0, [p, v, esc] {
                if (!p)
                    return;
                if (esc) {
                    QTest::keyClick(p.data(), Qt::Key_Escape);
                    return;
                }
                p->ui->ComBoxCurrentMode->setCurrentIndex(v >> 4);
                if (p->ui->ComBoxUpdatingMode->isEnabled())
                    p->ui->ComBoxUpdatingMode->setCurrentIndex(v & 0x0F);
                p->ui->ButtonUpdatingConfirm->click();
            });
        } else if (auto *download = qobject_cast<WinDownloading *>(w)) {
            handled = w;
            if (!hideDownload)
                return;
            QPointer<WinDownloading> p(download);
            QTimer::singleShot(0, [this, p] {
                if (!p || !p->isBusy())
                    return;
                QTest::keyClick(p.data(), Qt::Key_Escape);
                downloadHidden = !p->isVisible() && p->isBusy();
            });
        }
    }

    // A busy dialog may come and go between two polls on a loaded machine: it is counted as it is
    // shown, and Escape (which must not end it) goes to it while it is still up.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<WinProgress *>(watched)) {
            ++progressDialogs;
            QPointer<QWidget> p(static_cast<QWidget *>(watched));
            QTimer::singleShot(0, [p] {
                if (p && p->isVisible())
                    QTest::keyClick(p.data(), Qt::Key_Escape);
            });
        }
        return false;
    }

    QTimer timer;
    QPointer<QWidget> handled;
};

// The whole world of one update test.
struct FwBench {
    DriverBench bench;
    BootTarget target;
    DialogPilot *pilot = nullptr;
    TestPki pki;
    std::unique_ptr<TestHttpsServer> server;

    static constexpr const char *InfoShareId = "InfoShare0123456789";
    static constexpr const char *InfoPassword = "InfoPw0123";

    ~FwBench() { delete pilot; }

    SimRdmDevice rdm;

    // Connects a driver of the product index in normal mode through the family's controller of
    // the bus.
    bool connect(const QString &family, quint16 productIndex, bool overRDM = false, bool english = true)
    {
        if (!english) {
            QDir().mkpath(QStringLiteral("Profile"));
            QSettings(QStringLiteral("Profile/lan.ini"), QSettings::IniFormat).setValue("Language", 0);
        }
        bench.addDriver(0, productIndex);
        target.install(bench.tool.get());
        rdm.install(*bench.tool);
        rdm.setFirmwareVersion(0x0203);
        if (overRDM)
            bench.toolFrames.rdmProductIndex = productIndex;
        if (!bench.start())
            return false;
        bench.boxes.reset(); // the pilot answers the boxes from here on
        pilot = new DialogPilot;
        bench.chooseFamily(overRDM ? 1 : 0, family);
        if (!bench.pressConnect())
            return false;
        if (!controller())
            return false;
        return QTest::qWaitFor([this] { return !controller()->isChainRunning(); }, 10000);
    }

    DriverPageController *controller() const
    {
        QObject *c = bench.win->DALIWindow ? bench.win->DALIWindow : bench.win->RDMWindow;
        return qobject_cast<DriverPageController *>(c);
    }
    FirmwareUpdateFlow *flow() const
    {
        if (auto *d = qobject_cast<DALIPageController *>(controller()))
            return d->FWUpdate;
        if (auto *r = qobject_cast<RDMPageController *>(controller()))
            return r->FWUpdate;
        return nullptr;
    }
    // The page's two slots, called directly (as a second press would).
    void callSlot(const char *slot) { QMetaObject::invokeMethod(controller(), slot, Qt::DirectConnection); }
    Ui_MainWindow *ui() const { return bench.ui(); }

    QStringList logLines() const
    {
        return ui()->P8ButtontextBrowserUpdateLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The log's messages without their time stamps.
    QStringList logMessages() const
    {
        QStringList out;
        for (const QString &l : logLines())
            out << l.mid(13);
        return out;
    }

    bool startServer()
    {
        QString error;
        if (!pki.make(&error))
            return false;
        server = std::make_unique<TestHttpsServer>();
        if (!server->start(pki))
            return false;
        ServerSettings s;
        s.BaseAddress = server->baseAddress();
        s.ShareId = QString::fromLatin1(InfoShareId);
        s.SharePassword = QString::fromLatin1(InfoPassword);
        s.ExtraCaFile = pki.caCertificate();
        return s.save();
    }
    void setServerInfo(const QString &type, const QString &version, const QString &link, const QString &password)
    {
        const QString text = QStringLiteral("[%1_Info_Begin]\r\nLatestVersion=[%2]\r\nLatestLink=[%3]\r\n"
                                            "LatestPassword=[%4]\r\nChangeHistory=[1. fixes]\r\n[%1_Info_End]\r\n")
                                 .arg(type, version, link, password);
        server->addShare({QString::fromLatin1(InfoShareId), QString::fromLatin1(InfoPassword),
                          QStringLiteral("ServerInfo.txt"), text.toUtf8()});
    }

    // Presses a page button and waits until the controller's chain has ended (or the controller
    // with it, as when the tool is lost).
    bool press(QPushButton *button, int timeoutMs = 60000)
    {
        QTimer::singleShot(0, button, [button] { button->click(); });
        (void)QTest::qWaitFor([this] { return controller() && controller()->isChainRunning(); }, 2000);
        return QTest::qWaitFor([this] { return !controller() || !controller()->isChainRunning(); }, timeoutMs);
    }

    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = QDir::current().absoluteFilePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(content);
        return path;
    }

    QList<SimBootloader::Kind> kinds() const
    {
        QList<SimBootloader::Kind> k;
        for (const auto &f : target.bl.frames())
            k << f.kind;
        return k;
    }
};
