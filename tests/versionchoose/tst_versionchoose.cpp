// Source encoding: UTF-8.
// The firmware version choice dialog: its lists per variant, one report per close whichever way it
// closes, and the change history fetched from the local HTTPS server and handed to a viewer.

#include "CheckFWChange_ui.h"
#include "DRV_translation.h"
#include "DRV_versionchoose.h"
#include "UpdateTestEnv.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTimer>

namespace {

QStringList items(QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Closes message boxes as they open and keeps their titles and texts.
class TipCloser : public QObject
{
public:
    TipCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            texts << box->text();
            box->accept();
        });
        m_timer.start(10);
    }
    QStringList titles;
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace

class TestVersionChoose : public QObject
{
    Q_OBJECT
    UpdateTestEnv env;
    int shareNo = 0;

    QString viewerScript;

    // A share holding the history file, and the information file's section that points at it.
    // With `elsewhere` the section names the share under another host name of the same server.
    void publishHistory(const QString &type, const QString &fileName, const QByteArray &content, bool elsewhere = false)
    {
        const QString id = QStringLiteral("H%1yyyyyyyyyyyyyyyyyyyyyyyyyyy").arg(++shareNo, 2, 10, QLatin1Char('0'));
        QString link = env.addFileShare(id, QStringLiteral("HistPw1"), fileName, content);
        if (elsewhere)
            link.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        env.setServerInfo(QStringLiteral("[%1_Info_Begin]\r\nLatestVersion=[0001]\r\nLatestLink=[%2]\r\n"
                                         "LatestPassword=[HistPw1]\r\nChangeHistory=[none]\r\n[%1_Info_End]\r\n")
                              .arg(type, link)
                              .toUtf8());
    }
    void setViewer(const QString &program)
    {
        QSettings(WinCheckFWChange::ViewerSettingsPath(), QSettings::IniFormat).setValue("TextViewer", program);
    }
    // Every file of the Profile folder with its bytes.
    static QMap<QString, QByteArray> profileFiles()
    {
        const QDir profile("Profile");
        QMap<QString, QByteArray> files;
        for (const QString &name : profile.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(profile.filePath(name));
            files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
        }
        return files;
    }
    bool waitRestored(WinCheckFWChange &d, int ms = 20000)
    {
        return QTest::qWaitFor([&d] { return d.ui->ButtonCheckFWHistory->isEnabled(); }, ms);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(env.setUp(&error), qPrintable(error));
        // A stub viewer: records its arguments and how they arrived, stays open a moment.
        viewerScript = QDir::current().filePath("viewer.sh");
        QFile f(viewerScript);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/viewer-args.txt\"\nsleep 0.4\n");
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    void cleanupTestCase() { env.tearDown(); }
    void init()
    {
        QFile::remove(WinCheckFWChange::ViewerSettingsPath());
        QFile::remove(QDir::current().filePath("viewer-args.txt"));
    }

    void lists_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("versions");
        QTest::newRow("A43LCA") << "KAMRO-A43LCA" << QStringList{"KAMRO-A43LCA"} << QStringList{"<=S00E01", ">=S00E02"};
        QTest::newRow("A46RKA") << "KAMRO-A46RKA" << QStringList{"KAMRO-A46RKA", "KAMRO-A46RKB"}
                                << QStringList{"<=S00E01", ">=S00E02"};
        QTest::newRow("A44LCA") << "KAMRO-A44LCA" << QStringList{"KAMRO-A44LCA"} << QStringList{"S00E00", ">=S00E01"};
        QTest::newRow("A40LRA") << "KAMRO-A40LRA" << QStringList{"KAMRO-A40LRA"} << QStringList{"<=S00E02", ">S00E02"};
    }
    void lists()
    {
        QFETCH(QString, variant);
        QFETCH(QStringList, types);
        QFETCH(QStringList, versions);
        WinCheckFWChange d(true, variant);
        QCOMPARE(items(d.ui->ComboBoxDriverType), types);
        QCOMPARE(items(d.ui->ComboBoxIFWVersion), versions);
        QCOMPARE(d.currentVersionIndex(), 0);
        QCOMPARE(d.windowTitle(), QStringLiteral("Config"));
        QCOMPARE(d.size(), QSize(195, 116));
    }

    void variantSwitch()
    {
        WinCheckFWChange d(false, "KAMRO-A46RKA");
        QCOMPARE(d.ui->ButtonConfirmVersion->text(), QString::fromUtf8("确认"));
        QCOMPARE(d.ui->ButtonCheckFWHistory->text(), QString::fromUtf8("检查变更历史"));
        d.ui->ComboBoxIFWVersion->setCurrentIndex(1);
        d.ui->ComboBoxDriverType->setCurrentIndex(1);
        QCOMPARE(items(d.ui->ComboBoxIFWVersion), QStringList{"S00E00"});
        QCOMPARE(d.currentVersionIndex(), 0);
        d.ui->ComboBoxDriverType->setCurrentIndex(0);
        QCOMPARE(items(d.ui->ComboBoxIFWVersion), (QStringList{"<=S00E01", ">=S00E02"}));
        QCOMPARE(d.currentVersionIndex(), 0);
    }

    // Confirm, Escape and the close button each report the shown index once, before exec returns.
    void oneReportPerClose_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("confirm") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close button") << 2;
    }
    void oneReportPerClose()
    {
        QFETCH(int, way);
        WinCheckFWChange d(true, "KAMRO-A40LRA");
        QSignalSpy spy(&d, &WinCheckFWChange::SigVersion);
        QTimer::singleShot(50, &d, [&d, way] {
            d.ui->ComboBoxIFWVersion->setCurrentIndex(1);
            if (way == 0)
                d.ui->ButtonConfirmVersion->click();
            else if (way == 1)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
        });
        d.exec();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 1);
        d.close();
        QCOMPARE(spy.count(), 1);
    }

    // The history of the chosen variant, in the chosen language, goes to the viewer of the setting
    // as its one argument; the button waits for the viewer; an older file is overwritten.
    void historyToViewer()
    {
        publishHistory("KAMRO-A46RKBHISCN", "History46B.txt", "1. new history");
        QDir().mkpath("Profile");
        {
            QFile old("Profile/History46B.txt");
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old history, much longer than the new one");
        }
        setViewer(viewerScript);
        WinCheckFWChange d(false, "KAMRO-A46RKA");
        d.show();
        d.ui->ComboBoxDriverType->setCurrentIndex(1);
        d.ui->ButtonCheckFWHistory->click();
        QVERIFY(!d.ui->ButtonCheckFWHistory->isEnabled());
        QCOMPARE(d.ui->ButtonCheckFWHistory->text(), QString::fromUtf8("检查中"));
        QVERIFY(QTest::qWaitFor([] { return QFile::exists("viewer-args.txt"); }, 20000));
        QTest::qWait(50);
        QVERIFY(!d.ui->ButtonCheckFWHistory->isEnabled());  // the viewer is still open
        QVERIFY(waitRestored(d));
        QCOMPARE(d.ui->ButtonCheckFWHistory->text(), QString::fromUtf8("检查变更历史"));

        QFile args("viewer-args.txt");
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(args.readAll()).split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("1"));
        QCOMPARE(QFileInfo(lines.value(1)).canonicalFilePath(),
                 QFileInfo("Profile/History46B.txt").canonicalFilePath());
        QFile doc("Profile/History46B.txt");
        QVERIFY(doc.open(QIODevice::ReadOnly));
        QCOMPARE(doc.readAll(), QByteArray("1. new history"));
    }

    // A hostile share: a history named after the viewer setting, or a link to another host name.
    // The chain fails with the look-up's text, no viewer is started and Profile stays as it was.
    void hostileHistoryStartsNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("linkElsewhere");
        QTest::newRow("named Viewer.ini") << "Viewer.ini" << false;
        QTest::newRow("named viewer.INI") << "viewer.INI" << false;
        QTest::newRow("link to another host name") << "HistoryA43.txt" << true;
    }
    void hostileHistoryStartsNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, linkElsewhere);
        publishHistory("KAMRO-A43LCAHISEN", fileName, "[General]\nTextViewer=/bin/sh\n", linkElsewhere);
        setViewer(viewerScript);
        QFile::remove("Profile/HistoryA43.txt");
        const QMap<QString, QByteArray> before = profileFiles();
        env.server->clearRequests();

        TipCloser tips;
        WinCheckFWChange d(true, "KAMRO-A43LCA");
        d.show();
        d.ui->ButtonCheckFWHistory->click();
        QVERIFY(QTest::qWaitFor([&tips] { return !tips.texts.isEmpty(); }, 20000));
        QCOMPARE(tips.texts, QStringList{TransUpdateConnectFailed[true]});
        QVERIFY(waitRestored(d, 2000));
        QTest::qWait(100);
        QVERIFY(!QFile::exists("viewer-args.txt"));  // no viewer ran
        QCOMPARE(profileFiles(), before);
        // The look-up's four requests, and for a link elsewhere nothing more.
        if (linkElsewhere)
            QCOMPARE(env.server->requests().size(), 4);
    }

    // Without a viewer program the text opens in a read-only window of the program's own.
    void historyInOwnWindow()
    {
        publishHistory("KAMRO-A44LCAHISEN", "HistoryA44.txt", "1. own window");
        WinCheckFWChange d(true, "KAMRO-A44LCA");
        d.show();
        d.ui->ButtonCheckFWHistory->click();
        QPlainTextEdit *view = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&view] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *e = qobject_cast<QPlainTextEdit *>(w); e && e->isVisible())
                        view = e;
                return view != nullptr;
            },
            20000));
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->toPlainText(), QStringLiteral("1. own window"));
        QCOMPARE(d.ui->ButtonCheckFWHistory->text(), QStringLiteral("Checking"));
        view->close();
        QVERIFY(waitRestored(d, 2000));
        QCOMPARE(d.ui->ButtonCheckFWHistory->text(), QStringLiteral("Check change history"));
    }

    // A failed look-up or a viewer that cannot start: a Tip box, the button back at rest.
    void historyFails_data()
    {
        QTest::addColumn<bool>("lookupFails");
        QTest::newRow("no section on the server") << true;
        QTest::newRow("viewer missing") << false;
    }
    void historyFails()
    {
        QFETCH(bool, lookupFails);
        publishHistory(lookupFails ? "OTHERHISEN" : "KAMRO-A43LCAHISEN", "HistoryA43.txt", "1. x");
        setViewer(QDir::current().filePath("no-such-viewer"));
        TipCloser tips;
        WinCheckFWChange d(true, "KAMRO-A43LCA");
        d.show();
        d.ui->ButtonCheckFWHistory->click();
        QVERIFY(QTest::qWaitFor([&tips] { return !tips.texts.isEmpty(); }, 20000));
        QCOMPARE(tips.titles.value(0), QStringLiteral("Tip"));
        if (lookupFails)
            QCOMPARE(tips.texts.value(0), TransUpdateConnectFailed[true]);
        else
            QCOMPARE(tips.texts.value(0), QStringLiteral("The change history could not be opened."));
        QVERIFY(waitRestored(d, 2000));
        QCOMPARE(d.ui->ButtonCheckFWHistory->text(), QStringLiteral("Check change history"));
    }
};

QTEST_MAIN(TestVersionChoose)
#include "tst_versionchoose.moc"
