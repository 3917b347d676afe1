#include "DRV_timing.h"

#include <QElapsedTimer>
#include <QtTest>

class TstTiming : public QObject {
    Q_OBJECT
private slots:
    void realValuesByDefault()
    {
        QCOMPARE(Timing::scale(), 1.0);
        QCOMPARE(Timing::ms(Timing::ResendPauseMs), 3000);
        QCOMPARE(Timing::ms(Timing::AnswerPollMs), 10);
    }
    void scaleShortensWaits()
    {
        Timing::setScale(0.01);
        QCOMPARE(Timing::ms(Timing::ResendPauseMs), 30);
        QElapsedTimer t;
        t.start();
        Timing::sleep(Timing::ResendPauseMs);
        QVERIFY(t.elapsed() < 1000);
        Timing::setScale(1.0);
    }
};

QTEST_GUILESS_MAIN(TstTiming)
#include "tst_timing.moc"
