/*
 * Tests the WinProgress dialog: its initial look in both languages, its update slots, and how its
 * modal run ends. The run tests queue single-shot timers before exec(), because exec() blocks and
 * only its event loop can fire them. Each also queues a late done(-1), so the result -1 means that
 * the expected close never came.
 */
#include "DRV_progresswin.h"
#include "WinProgrress_ui.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>

class TestProgressWin : public QObject
{
    Q_OBJECT

private slots:
    void startTexts_data();
    void startTexts();
    void updates();
    void escapeAndCloseRequestsDoNotEndTheRun();
    void closeEndsTheModalRun();
    void closedBeforeTheRunReturnsAtOnce();
};

void TestProgressWin::startTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    // The flag is the constructor argument of WinProgress, and the text is what the label must
    // show before any update.
    QTest::newRow("english") << true << QStringLiteral("Reading driver information....");
    QTest::newRow("chinese") << false << QString::fromUtf8("读取驱动器信息...");
}

void TestProgressWin::startTexts()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    // The dialog is never shown here, so these checks cover the state the constructor leaves
    // behind.
    WinProgress w(english);
    QCOMPARE(w.GUILan, english);
    QCOMPARE(w.ui->label_27->text(), text);
    QCOMPARE(w.ui->progressBar->value(), 0);
    QCOMPARE(w.ui->progressBar->maximum(), 100);
    QVERIFY(!w.ui->progressBar->isTextVisible());
    QCOMPARE(w.size(), QSize(286, 77));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!w.isVisible());
    QCOMPARE(w.ui->label_27->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.ui->label_27->frameShape(), QFrame::Panel);
}

void TestProgressWin::updates()
{
    WinProgress w(true);
    w.slot_UpdateLabel(QStringLiteral("Reading GTIN"));
    w.slot_UpdateProgressBar(100);
    QCOMPARE(w.ui->label_27->text(), QStringLiteral("Reading GTIN"));
    QCOMPARE(w.ui->progressBar->value(), 100);
}

void TestProgressWin::escapeAndCloseRequestsDoNotEndTheRun()
{
    WinProgress w(true);
    // An empty range turns the bar into a busy indicator, so the run is tested in that state.
    w.ui->progressBar->setRange(0, 0);
    // The lambda only records what it sees, and the checks follow after exec(). A failing QVERIFY
    // inside it would leave just the lambda, skipping slot_CloseWin().
    bool stillUpAfterEscape = false, stillUpAfterClose = false, stillUpAfterReject = false;
    QTimer::singleShot(50, &w, [&] {
        QTest::keyClick(&w, Qt::Key_Escape);
        stillUpAfterEscape = w.isVisible();
        w.close(); // the window's close request (Alt+F4, close button)
        stillUpAfterClose = w.isVisible();
        w.reject();
        stillUpAfterReject = w.isVisible();
        w.slot_CloseWin();
    });
    // A guard so that a fault does not hang the test run.
    QTimer::singleShot(5000, &w, [&] { w.done(-1); });
    // Blocks until the dialog is closed, so the locals captured by reference stay alive while the
    // timers run.
    const int result = w.exec();
    QVERIFY(result != -1);
    QVERIFY(stillUpAfterEscape);
    QVERIFY(stillUpAfterClose);
    QVERIFY(stillUpAfterReject);
    QVERIFY(!w.isVisible());
}

void TestProgressWin::closeEndsTheModalRun()
{
    WinProgress w(false);
    // Fires before the closing timer, so the text must arrive during the run and still be readable
    // after it.
    QTimer::singleShot(20, &w, [&] { w.slot_UpdateLabel(QStringLiteral("step 2")); });
    QTimer::singleShot(40, &w, &WinProgress::slot_CloseWin);
    QTimer::singleShot(5000, &w, [&] { w.done(-1); });
    QVERIFY(w.exec() != -1);
    QCOMPARE(w.ui->label_27->text(), QStringLiteral("step 2"));
    // Closing again has no effect.
    w.slot_CloseWin();
    QVERIFY(!w.isVisible());
}

void TestProgressWin::closedBeforeTheRunReturnsAtOnce()
{
    // A chain whose first step failed at once closes the dialog before its modal run begins.
    WinProgress w(true);
    w.slot_CloseWin();
    // If exec() ignored the earlier close and waited, this timer would end it with -1 and the next
    // check would fail.
    QTimer::singleShot(2000, &w, [&] { w.done(-1); });
    QVERIFY(w.exec() != -1);
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestProgressWin)
#include "tst_progresswin.moc"
