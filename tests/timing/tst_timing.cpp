#include "DRV_timing.h"

#include <QElapsedTimer>
#include <QtTest>

class TstTiming : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Timing::setScale(1.0); }

    void realValuesByDefault()
    {
        QCOMPARE(Timing::scale(), 1.0);
        QCOMPARE(Timing::ms(Timing::ResendPauseMs), 3000);
        QCOMPARE(Timing::ms(Timing::AnswerPollMs), 10);
        QCOMPARE(Timing::answerMs(200), 200);
        QCOMPARE(Timing::answerMs(7000), 7000);
    }
    void scaleShortensPauses()
    {
        Timing::setScale(0.01);
        QCOMPARE(Timing::ms(Timing::ResendPauseMs), 30);
        const qint64 before = Timing::pausedMs();
        Timing::sleep(Timing::ResendPauseMs);
        QCOMPARE(Timing::pausedMs() - before, qint64(30));
    }
    // Under a scale an answer window keeps at least the floor; a window of nothing stays nothing.
    void answerWindowsUnderAScale()
    {
        Timing::setScale(0.1);
        QCOMPARE(Timing::answerMs(0), 0);
        QCOMPARE(Timing::answerMs(200), Timing::ScaledAnswerFloorMs);
        QCOMPARE(Timing::answerMs(100000), 10000);

        const qint64 before = Timing::pausedMs();
        QElapsedTimer t;
        t.start();
        Timing::AnswerWait wait = Timing::AnswerWait::polls(20);
        while (wait.next()) {
        }
        QVERIFY(t.elapsed() >= Timing::ScaledAnswerFloorMs);
        QCOMPARE(Timing::pausedMs(), before); // answer polls are no pauses

        Timing::AnswerWait none = Timing::AnswerWait::polls(0);
        QVERIFY(!none.next());
    }
    // At scale 1 an answer wait is its polls, and a pause before an answer has no rest.
    void answerWaitsAtRealTiming()
    {
        Timing::AnswerWait wait = Timing::AnswerWait::polls(3);
        int polls = 0;
        while (wait.next())
            ++polls;
        QCOMPARE(polls, 3);
        Timing::AnswerWait rest = Timing::AnswerWait::afterPause(Timing::ProbePauseMs);
        QVERIFY(!rest.next());
    }
};

QTEST_GUILESS_MAIN(TstTiming)
#include "tst_timing.moc"
