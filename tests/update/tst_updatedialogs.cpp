// The download dialog and the program update check against the local HTTPS server. Message boxes
// are answered by a timer that records what each box showed before pressing a button.

#include "DRV_download.h"
#include "DRV_translation.h"
#include "DRV_updatecheck.h"
#include "UpdateTestEnv.h"
#include "WinDownloading_ui.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

// Copy of a message box's state, taken while the box is open. Tests compare these copies after the
// box has gone, so nothing here points back into a widget.
struct SeenBox
{
    QString title;
    QString text;
    QStringList buttons;
    // Stays false when the action had no leading '!', so it says something only for boxes where
    // Escape was really tried.
    bool survivedEscape = false;
    bool plainText = false;
    int resultsBefore = -1; // the watched signal's count when the box came up
};

// Answers modal message boxes one after the other. An action is the text of the button to press;
// a leading '!' presses Escape first and presses the button only if the box is still open.
class BoxClicker : public QObject
{
public:
    // The timer runs from construction, so build the clicker before the call that may open a box.
    // A modal box runs its own event loop, and the ticks that answer it arrive inside that loop.
    // The counter is optional; without it resultsBefore stays -1.
    explicit BoxClicker(QStringList actions, std::function<int()> counter = {})
        : m_actions(std::move(actions)), m_counter(std::move(counter))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxClicker::tick);
        m_timer.start(20);
    }
    QList<SeenBox> seen;

private:
    // Handles at most one box per tick: records it, tries Escape if asked to, then presses the
    // wanted button. Modal widgets that are not message boxes are left alone, so a test can drive
    // a file dialog with a timer of its own.
    void tick()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A box already answered may still be the active modal widget on the next tick; without
        // the m_last test it would use up the answer meant for the following box. m_last is a
        // QPointer and turns null when its box is deleted, so a new box at the same address is not
        // mistaken for the old one.
        if (!box || box == m_last || !box->isVisible())
            return;
        m_last = box;
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.plainText = box->textFormat() == Qt::PlainText;
        for (QAbstractButton *b : box->buttons())
            s.buttons << b->text();
        // Read before any key or button reaches the box, so the count shows what had been emitted
        // while the box was still waiting.
        s.resultsBefore = m_counter ? m_counter() : -1;
        // When the answers run out, "OK" is pressed. A test that expects no box passes an empty
        // list: an unexpected box is then closed and recorded, and the test fails on the record
        // instead of hanging.
        QString action = m_actions.isEmpty() ? QStringLiteral("OK") : m_actions.takeFirst();
        if (action.startsWith(QLatin1Char('!'))) {
            QTest::keyClick(box, Qt::Key_Escape);
            s.survivedEscape = box->isVisible();
            action.remove(0, 1);
        }
        // Stored after the Escape attempt, so that survivedEscape is in the copy, and before the
        // exits below, so that a box closed by Escape is recorded too.
        seen << s;
        // The action "!" has no button text left at this point. Should the box have survived
        // Escape, it stays open and m_last keeps later ticks off it, so use a bare "!" just for
        // boxes that Escape closes.
        if (!box->isVisible() || action.isEmpty())
            return;
        // The label is compared whole, so an answer must be spelled exactly as the button is, in
        // the language the box is shown in.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == action) {
                b->click();
                return;
            }
        // No button carries the wanted text. Closing the box ends its modal loop, and the test
        // goes on to fail on its comparisons rather than block.
        box->done(0);
    }

    QStringList m_actions;
    std::function<int()> m_counter;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// The update check with the folder choice replaced.
class TestUpdateCheck : public UpdateCheck
{
public:
    using UpdateCheck::UpdateCheck;
    QString folder;
    int folderAsked = 0;

protected:
    // An empty folder plays the part of a cancelled choice. folderAsked lets a test prove that the
    // question was put, or that it was not.
    QString chooseDownloadFolder() override
    {
        ++folderAsked;
        return folder;
    }
};

// Builds the update text the server hands out. The three-argument arg() fills the markers in one
// pass, so a percent sign followed by a digit inside the link or password is not taken for another
// marker. The change history is one line here; the box is expected to break it before "1." and
// "2.".
QByteArray guiInfo(const QString &version, const QString &link, const QString &password)
{
    return QStringLiteral("[GUI_Info_Begin]\nLatestVersion=[%1]\nLatestLink=[%2]\nLatestPassword=[%3]\n"
                          "ChangeHistory=[1. Faster start. 2. New icons.]\n[GUI_Info_End]\n")
        .arg(version, link, password)
        .toUtf8();
}

} // namespace

// One server and one work folder serve the whole run. init() puts the shared state back before
// each test function and data row, so a test may change server switches, settings, server
// information or lanType without undoing it. Files downloaded into the work folder are not removed
// by init(), hence the separate folder names in the tests.
class TestUpdateDialogs : public QObject
{
    Q_OBJECT
    UpdateTestEnv env;
    // Link to the 5000-byte share made in initTestCase(). init() writes it into the server
    // information, so it has to exist before the first test.
    QString appLink;
    // True selects English, false Chinese, the same sense as the WinDownloading constructor
    // argument. The checks get a lambda that reads this member when called, not a copy of its
    // value.
    bool lanType = true;

    // The place where UpdateCheck is expected to keep the ignored version by default;
    // startupBoxAndIgnore() compares it with dirVersionFile.
    QString versionFile() const { return QDir(env.work.path()).filePath("Profile/Version.ini"); }

    // The server sends file bodies in chunks of this size, with a pause before each.
    void slowServer(int chunkBytes, int delayMs)
    {
        // Starts from default switches, so an earlier switch is dropped, not combined. With 500
        // bytes and 100 ms the 5000-byte share takes 10 chunks, about a second, which leaves time
        // to act in mid-transfer.
        TestHttpsServer::Switches sw;
        sw.slowChunkBytes = chunkBytes;
        sw.slowChunkDelayMs = delayMs;
        env.server->setSwitches(sw);
    }

    // Runs one lookup (start-up or on demand) and answers its boxes.
    QList<SeenBox> runCheck(UpdateCheck &check, bool startup, const QStringList &answers)
    {
        // Spy and clicker must exist before the lookup starts, or an early signal or box would be
        // missed. The clicker ends with this call, so boxes that come up after SigLookupHandled
        // are not answered here.
        QSignalSpy done(&check, &UpdateCheck::SigLookupHandled);
        BoxClicker clicker(answers);
        if (startup)
            check.ReadServerVersion();
        else
            check.slot_ActionUpdate();
        // wait() waits for a further emission. If the signal has already come during the call
        // above, waiting would sit out the full 20 seconds.
        if (done.isEmpty())
            done.wait(20000);
        return clicker.seen;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(env.setUp(&error), qPrintable(error));
        // The shared name has a folder part with a backslash, while the tests look for plain
        // "Setup.zip" in the target folder: just the last part of the name may be used for the
        // file.
        appLink = env.addFileShare("AppShare0123456789abcdefghijkl", "AppPw1234567", "Tool\\Setup.zip", QByteArray(5000, 'z'));
    }
    void cleanupTestCase() { env.tearDown(); }
    void init()
    {
        env.server->setSwitches({});
        env.server->clearRequests();
        // failedLookupDisablesUpdate() deletes the settings file, so it is written anew before
        // each row.
        QVERIFY(env.writeSettings());
        // Version 2 is newer than the program's own S00E01, and with the version file removed
        // nothing is ignored. An untouched start-up check therefore offers the update.
        env.setServerInfo(guiInfo("0002", appLink, "AppPw1234567"));
        QFile::remove(versionFile());
        lanType = true;
    }

    // ---- download dialog ----

    void dialogReportsTheOutcomeBeforeItsResult_data()
    {
        QTest::addColumn<bool>("lan");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("success en") << true << false << "Tip" << "Download successfully.";
        QTest::newRow("failure en") << true << true << "Tip" << "Download failed.";
        QTest::newRow("success cn") << false << false << "提示" << "下载成功.";
        QTest::newRow("failure cn") << false << true << "提示" << "下载失败.";
    }
    void dialogReportsTheOutcomeBeforeItsResult()
    {
        QFETCH(bool, lan);
        QFETCH(bool, fail);
        QFETCH(QString, title);
        QFETCH(QString, text);
        TestHttpsServer::Switches sw;
        // The dialog is given the right password in both cases; the failure comes from the
        // server's switch alone.
        sw.wrongPassword = fail;
        env.server->setSwitches(sw);
        // The two flags give each row a folder of its own, "dlg10" for English success and "dlg01"
        // for Chinese failure, so a file left by one row cannot satisfy the size check of another.
        const QString dir = env.work.filePath(QStringLiteral("dlg%1%2").arg(lan).arg(fail));

        WinDownloading dlg(lan);
        QCOMPARE(dlg.form()->ButtonAbort->text(), lan ? QStringLiteral("Abort") : QStringLiteral("中止"));
        QCOMPARE(dlg.form()->progressBar->value(), 0);
        dlg.DownloadDir = dir;
        dlg.Downloadurl = appLink;
        dlg.Downloadpassword = "AppPw1234567";
        QSignalSpy result(&dlg, &WinDownloading::SigResult);
        BoxClicker clicker({"OK"}, [&result] { return result.count(); });
        dlg.startdownload();
        dlg.show();
        // The wait runs the event loop in which the download reports, the result box opens and the
        // clicker answers it. SigResult comes after all that, so the recorded box can be compared
        // right away.
        QVERIFY(result.wait(20000));
        QCOMPARE(clicker.seen.size(), 1);
        QCOMPARE(clicker.seen[0].title, title);
        QCOMPARE(clicker.seen[0].text, text);
        QCOMPARE(clicker.seen[0].resultsBefore, 0); // the result waits for the box
        QCOMPARE(result.size(), 1);
        // SigResult carries 0 for success and 1 for failure. DownloadFileName is filled on success
        // and stays empty on failure.
        QCOMPARE(result.first().first().toInt(), fail ? 1 : 0);
        QCOMPARE(dlg.DownloadFileName, fail ? QString() : QStringLiteral("Setup.zip"));
        if (!fail) {
            QCOMPARE(dlg.form()->progressBar->value(), 100);
            QCOMPARE(QFileInfo(QDir(dir).filePath("Setup.zip")).size(), qint64(5000));
        }
    }

    // A download of zero bytes counts as a success, with result 0 and the success text, although
    // the bar does not reach 100. Code that judged the outcome by the bar would get this case
    // wrong.
    void emptyFileEndsWithTheBarAtZero()
    {
        const QString link = env.addFileShare("EmptyShare456789abcdefghijklmn", "pw", "empty.txt", QByteArray());
        WinDownloading dlg(true);
        dlg.DownloadDir = env.work.filePath("emptydl");
        dlg.Downloadurl = link;
        dlg.Downloadpassword = "pw";
        QSignalSpy result(&dlg, &WinDownloading::SigResult);
        BoxClicker clicker({"OK"});
        dlg.startdownload();
        QVERIFY(result.wait(20000));
        QCOMPARE(result.first().first().toInt(), 0);
        // value(0) yields a blank record if no box was seen, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(clicker.seen.value(0).text, QStringLiteral("Download successfully."));
        QCOMPARE(dlg.form()->progressBar->value(), 0);
        dlg.slot_progress(140); // a value past the range leaves the bar as it is
        QCOMPARE(dlg.form()->progressBar->value(), 0);
    }

    // Abort reports 1 at once, shows no box, and nothing of the worker reaches the dialog
    // afterwards. The stopped transfer leaves no file.
    void abortEndsTheDownloadAtOnce()
    {
        slowServer(500, 100);
        const QString dir = env.work.filePath("abort");
        WinDownloading dlg(true);
        dlg.DownloadDir = dir;
        dlg.Downloadurl = appLink;
        dlg.Downloadpassword = "AppPw1234567";
        QSignalSpy result(&dlg, &WinDownloading::SigResult);
        BoxClicker clicker({});
        dlg.startdownload();
        dlg.show();
        // Progress above zero proves that the transfer is under way, so Abort is tested against a
        // working thread and not one that is still starting.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.form()->progressBar->value() > 0, 20000);

        // Taken before the click, so the worker can still be followed after the dialog has let go
        // of it. The QPointer turns null when the thread object is deleted.
        QPointer<ThreadDownloadFile> worker = dlg.ThreadDownloading;
        QTest::mouseClick(dlg.form()->ButtonAbort, Qt::LeftButton);
        // No event loop runs between the click and these checks, so the result must have been
        // emitted and the dialog hidden within the click itself.
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().first().toInt(), 1);
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.DownloadFileName.isEmpty());
        const int barAtAbort = dlg.form()->progressBar->value();

        QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 10000); // the worker ends and is dropped
        // Gives late queued signals time to arrive. A second result, a box or a moved bar would
        // show up in the checks that follow.
        QTest::qWait(300);
        QCOMPARE(result.size(), 1);
        QVERIFY(clicker.seen.isEmpty());
        QCOMPARE(dlg.form()->progressBar->value(), barAtAbort);
        // Hidden files are listed too, so that a partial file with a hidden name would be found.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Escape or the window's close button while the download runs only hides the dialog: the
    // download goes on, its result box still comes up, and the update check carries on after it
    // as after a dialog left open.
    void hiddenDialogDownloadGoesOn_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }
    void hiddenDialogDownloadGoesOn()
    {
        QFETCH(bool, escape);
        slowServer(500, 100);
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
        check.folder = env.work.filePath(escape ? "hidden-esc" : "hidden-close");

        bool acted = false, hidden = false, busyWhenHidden = false;
        QTimer user;
        // Plays the user, since runCheck() blocks until the lookup is handled. It acts once, and
        // not before the bar has moved, so the dialog is hidden during a running transfer.
        // Visibility and isBusy() are noted at that moment because both may have changed by the
        // time runCheck() returns.
        connect(&user, &QTimer::timeout, this, [&] {
            WinDownloading *dlg = check.windowBL.data();
            if (acted || !dlg || !dlg->isVisible() || dlg->form()->progressBar->value() <= 0)
                return;
            acted = true;
            if (escape)
                QTest::keyClick(dlg, Qt::Key_Escape);
            else
                dlg->close(); // the window's close request
            hidden = !dlg->isVisible();
            busyWhenHidden = dlg->isBusy();
        });
        user.start(10);
        const QList<SeenBox> seen = runCheck(check, false, {"Download", "OK"});
        QVERIFY(acted);
        QVERIFY(hidden);
        QVERIFY(busyWhenHidden);
        // runCheck() returns on SigLookupHandled, so two records mean that the result box was
        // answered before the check reported its end, even with the dialog hidden.
        QCOMPARE(seen.size(), 2); // the offer, then the result box, before the check ended
        QCOMPARE(seen[1].text, QStringLiteral("Download successfully."));
        QCOMPARE(QFileInfo(QDir(check.folder).filePath("Setup.zip")).size(), qint64(5000));
        QTRY_VERIFY(check.windowBL.isNull()); // closed and dropped after its result
    }

    // Closed from outside before its result (the caller's end): the download is given up, an open
    // result box closes with it, and no SigResult follows, then or later.
    void closedFromOutsideTellsNothing_data()
    {
        QTest::addColumn<bool>("underResultBox");
        QTest::newRow("while the download runs") << false;
        QTest::newRow("under the result box") << true;
    }
    void closedFromOutsideTellsNothing()
    {
        QFETCH(bool, underResultBox);
        // The result-box row runs at full speed because it needs a finished download; the other
        // row needs one that is still running.
        if (!underResultBox)
            slowServer(500, 100);
        const QString dir = env.work.filePath(underResultBox ? "outside-box" : "outside-run");
        WinDownloading dlg(true);
        dlg.DownloadDir = dir;
        dlg.Downloadurl = appLink;
        dlg.Downloadpassword = "AppPw1234567";
        QPointer<QDialog> box;
        int boxRuns = 0;
        // Replaces the way the result box is run. The timer must be set before exec(), which
        // blocks: it fires in the box's own event loop and closes the dialog beneath. If that did
        // not close the box as well, exec() would not return. The box may be deleted by then, so b
        // is not touched after exec().
        dlg.RunResultBox = [&](QDialog *b) {
            ++boxRuns;
            box = b;
            QTimer::singleShot(50, &dlg, [&dlg] { dlg.done(QDialog::Rejected); }); // the caller ends
            b->exec();
            return true;
        };
        QSignalSpy result(&dlg, &WinDownloading::SigResult);
        dlg.startdownload();
        QPointer<ThreadDownloadFile> worker = dlg.ThreadDownloading;
        if (underResultBox) {
            dlg.exec();
            QCOMPARE(boxRuns, 1);
            QVERIFY(!box); // closed and gone
        } else {
            // Runs once dlg.exec() has entered its event loop. It waits there for the first
            // progress and then closes the dialog, which makes exec() return.
            QTimer::singleShot(0, &dlg, [&dlg] {
                QTRY_VERIFY_WITH_TIMEOUT(dlg.form()->progressBar->value() > 0, 20000);
                dlg.done(QDialog::Rejected);
            });
            dlg.exec();
            // The dialog stops being busy as soon as it is closed, while the worker may take
            // longer to end; that is why the worker gets a timeout of its own.
            QVERIFY(!dlg.isBusy());
            QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 10000); // asked to stop, ended and dropped
            QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
        QTest::qWait(300);
        QCOMPARE(boxRuns, underResultBox ? 1 : 0);
        QCOMPARE(result.size(), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // ---- program update check ----

    // The folder dialog is drawn by Qt and owned by the window; the folder typed into it takes the
    // download.
    void folderDialogIsQtDrawnAndOwnedByTheWindow()
    {
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        // The plain UpdateCheck is used on purpose: TestUpdateCheck overrides
        // chooseDownloadFolder(), and the real folder dialog would not come up.
        UpdateCheck check(
            &window, [this] { return lanType; }, &status, &action);
        const QString folder = env.work.filePath("typed");
        QVERIFY(QDir().mkpath(folder));
        bool seen = false, qtDrawn = false, owned = false;
        QString caption;
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || seen)
                return;
            seen = true;
            caption = dialog->windowTitle();
            owned = dialog->parent() == &window;
            // Qt's own file dialog names its line edit "fileNameEdit". A native dialog has no such
            // child, so finding it backs up the option test.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            qtDrawn = dialog->testOption(QFileDialog::DontUseNativeDialog) && edit;
            if (edit)
                edit->setText(folder);
            // accept() is protected in QFileDialog, so it is called by name. Queued, it runs after
            // this slot has returned rather than closing the dialog from inside it.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        user.start(10);
        const QList<SeenBox> boxes = runCheck(check, false, {"Download", "OK"});
        QVERIFY(seen);
        QVERIFY(qtDrawn);
        QVERIFY(owned);
        QCOMPARE(caption, QStringLiteral("select folder"));
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[1].text, QStringLiteral("Download successfully."));
        QCOMPARE(QFileInfo(QDir(folder).filePath("Setup.zip")).size(), qint64(5000));
    }

    // One program download at a time: Download pressed again while a hidden one runs brings the
    // running one's dialog back, asks no folder, and the first download keeps its result box and
    // its file.
    void secondDownloadWhileOneRunsKeepsTheFirst()
    {
        slowServer(500, 100);
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        TestUpdateCheck check(
            &window, [this] { return lanType; }, &status, &action);
        check.folder = env.work.filePath("first");
        QSignalSpy done(&check, &UpdateCheck::SigLookupHandled);
        bool hidden = false, shownAgain = false;
        QPointer<WinDownloading> first;
        QTimer user;
        // Two steps driven by one timer. First the running download is hidden and Update is
        // triggered again; then the same dialog has to become visible once more while still busy.
        // Comparing with first rules out a newly made dialog.
        connect(&user, &QTimer::timeout, this, [&] {
            WinDownloading *dlg = check.windowBL.data();
            if (!dlg)
                return;
            if (!hidden && dlg->isVisible() && dlg->form()->progressBar->value() > 0) {
                first = dlg;
                QTest::keyClick(dlg, Qt::Key_Escape);
                hidden = !dlg->isVisible();
                check.slot_ActionUpdate(); // Update once more, while the first download goes on
            } else if (hidden && !shownAgain && dlg == first && dlg->isVisible()) {
                shownAgain = dlg->isBusy();
            }
        });
        user.start(10);
        // Answers in order of appearance: the first offer, the second offer while the download
        // runs hidden, and the single result box.
        BoxClicker clicker({"Download", "Download", "OK"});
        check.slot_ActionUpdate();
        // Both lookups have to report their end, the one that started the download and the one
        // that just brought its dialog back.
        QTRY_VERIFY_WITH_TIMEOUT(done.size() == 2, 30000);
        QVERIFY(hidden);
        QVERIFY(shownAgain);
        QCOMPARE(check.folderAsked, 1);
        QCOMPARE(clicker.seen.size(), 3); // two offers, one result box
        QCOMPARE(clicker.seen[2].text, QStringLiteral("Download successfully."));
        QCOMPARE(QFileInfo(QDir(check.folder).filePath("Setup.zip")).size(), qint64(5000));
        QTRY_VERIFY(check.windowBL.isNull());
    }

    // Only plain decimal digits count as an ignored version. A sign, a letter, an empty value, a
    // missing key or a missing file reads as 0, meaning that nothing is ignored.
    void ignoredVersionFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<qint64>("version");
        QTest::newRow("digits") << QByteArray("IgnoreVersion=258\n") << qint64(258);
        QTest::newRow("sign") << QByteArray("IgnoreVersion=-2\n") << qint64(0);
        QTest::newRow("plus") << QByteArray("IgnoreVersion=+2\n") << qint64(0);
        QTest::newRow("letters") << QByteArray("IgnoreVersion=2a\n") << qint64(0);
        QTest::newRow("empty value") << QByteArray("IgnoreVersion=\n") << qint64(0);
        QTest::newRow("no key") << QByteArray("Other=5\n") << qint64(0);
        QTest::newRow("no file") << QByteArray() << qint64(0);
    }
    void ignoredVersionFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(qint64, version);
        // Empty contents stand for "no file": init() has removed the old one and nothing is
        // written. Otherwise f closes at the end of this block, which flushes the text before it
        // is read back.
        if (!contents.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(versionFile()).absolutePath()));
            QFile f(versionFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(contents), qint64(contents.size()));
        }
        QCOMPARE(UpdateCheck::readIgnoredVersion(versionFile()), version);
    }

    // S00E02 published, nothing ignored: the box comes up; Ignore stores 2 and the next start
    // shows nothing; S00E03 brings the box back.
    void startupBoxAndIgnore()
    {
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        // Starts disabled, so the later isEnabled() check proves that a successful lookup switches
        // the action on.
        action.setEnabled(false);
        {
            // Each block makes a new check, as a new program start would. What was ignored can
            // then reach the next block through the version file alone.
            TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
            QCOMPARE(check.dirVersionFile, versionFile());
            const QList<SeenBox> seen = runCheck(check, true, {"!Ignore"});
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].title, QStringLiteral("Tip"));
            QCOMPARE(seen[0].text, QStringLiteral("Current version  S00E01\nLatest version: S00E02\nChange history:"
                                                  "\n1. Faster start. \n2. New icons.\n"));
            QCOMPARE(seen[0].buttons.size(), 3);
            for (const char *b : {"Download", "Ignore", "Cancle"})
                QVERIFY(seen[0].buttons.contains(QString::fromLatin1(b)));
            QVERIFY(seen[0].survivedEscape); // no escape button: only the three buttons leave it
            QVERIFY(seen[0].plainText);      // server texts are never taken as markup
            QVERIFY(action.isEnabled());
            QSettings ini(versionFile(), QSettings::IniFormat);
            QCOMPARE(ini.allKeys(), QStringList{"IgnoreVersion"});
            // Stored in decimal, whereas the server publishes hexadecimal text; the two look alike
            // for a value as small as 2.
            QCOMPARE(ini.value("IgnoreVersion").toString(), QStringLiteral("2"));
        }
        {
            TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
            QVERIFY(runCheck(check, true, {}).isEmpty());
            QCOMPARE(check.IgnoreGUIVersion, qint64(2));
        }
        // The "0x" prefix is accepted as well. Version 3 is newer than the program's own 1 and
        // differs from the ignored 2, so the box must return.
        env.setServerInfo(guiInfo("0x0003", appLink, "AppPw1234567"));
        {
            TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
            const QList<SeenBox> seen = runCheck(check, true, {"Cancle"});
            QCOMPARE(seen.size(), 1);
            QVERIFY(seen[0].text.contains("Latest version: S00E03\n"));
            QCOMPARE(UpdateCheck::readIgnoredVersion(versionFile()), qint64(2)); // Cancle writes nothing
            QCOMPARE(check.folderAsked, 0);
        }
    }

    // The ignore test comes first, then the comparison with the program's own version; the
    // Update action looks at neither and always offers the download.
    void startupComparesUpdateActionDoesNot_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<QByteArray>("ignored");
        QTest::addColumn<bool>("startupBox");
        QTest::newRow("older") << "0000" << QByteArray() << false;
        QTest::newRow("same as own") << "0001" << QByteArray() << false;
        // Published text is hexadecimal and the ignored value decimal: 0105 is 256 + 5 = 261, so
        // 261 silences the box. With 260 in the next row the version is not the ignored one, and
        // 261 is newer than the program's own 1, so the box appears.
        QTest::newRow("newer but ignored") << "0105" << QByteArray("261") << false;
        QTest::newRow("newer, other ignored") << "0105" << QByteArray("260") << true;
        QTest::newRow("newer, ignore unreadable") << "0002" << QByteArray("2x") << true;
    }
    void startupComparesUpdateActionDoesNot()
    {
        QFETCH(QString, published);
        QFETCH(QByteArray, ignored);
        QFETCH(bool, startupBox);
        env.setServerInfo(guiInfo(published, appLink, "AppPw1234567"));
        if (!ignored.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(versionFile()).absolutePath()));
            QFile f(versionFile());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("IgnoreVersion=" + ignored + "\n") > 0);
        }
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
        // "Cancle" writes nothing, so the Update action below meets the same version file as this
        // start-up check did.
        QCOMPARE(runCheck(check, true, {"Cancle"}).size(), startupBox ? 1 : 0);

        const QList<SeenBox> seen = runCheck(check, false, {"!"});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].buttons.size(), 2);
        QVERIFY(seen[0].buttons.contains("Download") && seen[0].buttons.contains("Cancle"));
        QVERIFY(!seen[0].survivedEscape); // Escape counts as "Cancle" here
        qint64 v = 0;
        QVERIFY(ParseHexVersion(published, &v));
        QVERIFY(seen[0].text.contains("Latest version: " + VersionText(v) + "\n"));
        QCOMPARE(check.folderAsked, 0);
        // The file may exist only if this test wrote it above; neither the start-up check nor the
        // Update action may create it.
        QCOMPARE(QFile(versionFile()).exists(), !ignored.isEmpty()); // never written here
    }

    void chineseBox()
    {
        lanType = false;
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
        // The answer has to be the Chinese label. An English one would match no button, and the
        // clicker would close the box without pressing anything.
        const QList<SeenBox> seen = runCheck(check, true, {"取消"});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Tip"));
        QCOMPARE(seen[0].text, QStringLiteral("當前版本是: S00E01\n最新版本是: S00E02\n变更内容:\n\n1. Faster start. \n2. New icons.\n"));
        for (const QString &b : {QStringLiteral("下載"), QStringLiteral("忽略"), QStringLiteral("取消")})
            QVERIFY(seen[0].buttons.contains(b));
    }

    void failedLookupDisablesUpdate_data()
    {
        QTest::addColumn<bool>("lan");
        QTest::addColumn<bool>("startup");
        QTest::addColumn<int>("cause");
        QTest::newRow("no settings, start-up") << true << true << 0;
        QTest::newRow("no GUI section, Update action") << true << false << 1;
        QTest::newRow("untrusted server, chinese") << false << true << 2;
        QTest::newRow("update information above the bound") << true << false << 3;
    }
    void failedLookupDisablesUpdate()
    {
        QFETCH(bool, lan);
        QFETCH(bool, startup);
        QFETCH(int, cause);
        if (cause == 0)
            QVERIFY(QFile::remove(ServerSettings::filePath()));
        if (cause == 1)
            env.setServerInfo("[Other_Info_Begin][Other_Info_End]");
        // The filler alone reaches the bound and a valid section follows it, so the size, not the
        // content, has to be what makes the lookup fail.
        if (cause == 3)
            env.setServerInfo(QByteArray(int(MaxServerAnswerBytes), ' ') +
                              guiInfo("0002", appLink, "AppPw1234567"));
        if (cause == 2) {
            TestHttpsServer::Switches sw;
            sw.untrustedCertificate = true;
            env.server->setSwitches(sw);
        }
        lanType = lan;
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        action.setEnabled(true);
        TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
        // A failed lookup opens no box, not even for the Update action. It is told through the
        // status label and the disabled action, which was enabled beforehand to make the change
        // visible.
        QVERIFY(runCheck(check, startup, {}).isEmpty());
        QCOMPARE(status.text(), lan ? QStringLiteral("Can not communicate with the server. Please check the network.")
                                    : QStringLiteral("无法连接服务器，请检查网络连接"));
        QVERIFY(!action.isEnabled());
    }

    // Download from the start-up box into the chosen folder; a cancelled folder choice downloads
    // nothing.
    void downloadFromTheBox()
    {
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
        check.folder = QString();
        QVERIFY(runCheck(check, true, {"Download"}).size() == 1);
        QCOMPARE(check.folderAsked, 1);
        // init() cleared the request list, so these four belong to the lookup. A download started
        // in spite of the cancelled folder choice would add to them.
        QCOMPARE(env.server->requests().size(), 4); // the lookup only

        check.folder = env.work.filePath("picked");
        // The same check object is used again on purpose: a cancelled folder choice must leave it
        // ready for another lookup and download.
        const QList<SeenBox> seen = runCheck(check, false, {"Download", "OK"});
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].text, QStringLiteral("Download successfully."));
        QCOMPARE(check.FileAddr, check.folder);
        QCOMPARE(QFileInfo(QDir(check.folder).filePath("Setup.zip")).size(), qint64(5000));
        QTRY_VERIFY(check.windowBL.isNull()); // closed and dropped after its result
    }

    void failedIgnoreWriteIsShown()
    {
        QVERIFY(QDir().mkpath(env.work.filePath("blocked/Version.ini"))); // a folder where the file should be
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
        // Must be set before the check runs, as the ignored version is read from and written to
        // this path.
        check.setVersionFile(env.work.filePath("blocked/Version.ini"));
        const QList<SeenBox> seen = runCheck(check, true, {"Ignore", "OK"});
        QCOMPARE(seen.size(), 2);
        // The table is indexed by language, true being English. Only the start is compared because
        // more text may follow; the status label must show the same full text as the box.
        QVERIFY(seen[1].text.startsWith(TransVersionFileWriteFailed[true]));
        QCOMPARE(status.text(), seen[1].text);
    }

    void secondLookupWhileOneRunsIsRefused()
    {
        // Small chunks with pauses keep the first lookup running when the second call comes
        // directly after it.
        slowServer(50, 50);
        QWidget window;
        QLabel status;
        QAction action(nullptr);
        TestUpdateCheck check(&window, [this] { return lanType; }, &status, &action);
        QSignalSpy done(&check, &UpdateCheck::SigLookupHandled);
        BoxClicker clicker({"Cancle", "Cancle"});
        check.slot_ActionUpdate();
        QPointer<ThreadGetServerInfo> first = check.ThreadReadVersion;
        check.slot_ActionUpdate();
        // The same thread object is still in place, so the second call neither replaced nor
        // restarted the running lookup.
        QCOMPARE(check.ThreadReadVersion.data(), first.data());
        QVERIFY(done.wait(20000));
        // Leaves time for a second signal or box to turn up before the counts are taken.
        QTest::qWait(200);
        QCOMPARE(done.size(), 1);
        QCOMPARE(clicker.seen.size(), 1);
    }
};

// Widgets need the QApplication that this macro creates. The class with Q_OBJECT is defined in a
// .cpp file, so its moc output has to be included below the class.
QTEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
