// The broadcast write chains of one controller, a table per build of this test (BROADCAST_CHAINS
// names it): with a silent tool every frame goes out and the chain reports success, and so it does
// with a refusing tool unless a send-only DALI frame was refused (or the chain has no broadcast
// rule), which fails the chain there; so does one refused send-only frame of each kind the chain
// sends, with nothing sent after it and the drivers as they were; a port lost part-way ends it
// with one failure, nothing sent after it. Behind a tool that passes the frames on while reporting
// nothing, late or negatively, the DALI driver ends as after the answered run.
#include "BroadcastRig.h"

#include BROADCAST_CHAINS

class TestBroadcast : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Timing::setScale(1.0);
        Timing::setAnswerFloorMs(Timing::ScaledAnswerFloorMs);
    }

    void chain_data() { Broadcast::addRows(Chains::list(), Chains::kDaliFrames, Chains::kPassOnOnly); }
    void chain()
    {
        QFETCH(int, chain);
        QFETCH(int, mode);
        Broadcast::runChain(Chains::kClass, Chains::kVariant, Chains::list().at(chain), Broadcast::ToolMode(mode));
    }
};

QTEST_MAIN(TestBroadcast)
#include "tst_broadcast.moc"
