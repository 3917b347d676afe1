// The broadcast write chains of one controller, a table per build of this test (BROADCAST_CHAINS
// names it): with a silent or refusing tool every frame goes out and the chain reports success; a
// port lost part-way ends it with one failure, nothing sent after it.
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

    void chain_data() { Broadcast::addRows(Chains::list()); }
    void chain()
    {
        QFETCH(int, chain);
        QFETCH(int, mode);
        Broadcast::runChain(Chains::kClass, Chains::kVariant, Chains::list().at(chain), Broadcast::ToolMode(mode));
    }
};

QTEST_MAIN(TestBroadcast)
#include "tst_broadcast.moc"
