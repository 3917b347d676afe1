// DALI bus search: a device that never leaves the search.
#include "busscan_rig.h"

class TstBusScanWithdraw : public QObject {
    Q_OBJECT
private slots:
    void init() { Timing::setScale(Scale); }
    void cleanup() { Timing::setScale(1.0); }

    void neverWithdrawingDevice();
};

// A device that stays in the search is found again and again; after 64 devices the run gives up.
// (64 passes of about 9.3 s each, scaled: the slowest of the search tests.)
void TstBusScanWithdraw::neverWithdrawingDevice()
{
    Rig rig;
    rig.bus.addRoot(0x03)->neverWithdraws = true;
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 2);

    QCOMPARE(o.texts, (QStringList{Opening, ScanText, Failed}));
    QCOMPARE(o.codes, QList<int>{1});
    QCOMPARE(o.root, None);
    QCOMPARE(o.driverAddr, noneList(2));
    QCOMPARE(rig.frames(0xAB), 64);      // 64 passes, one WITHDRAW each
    QCOMPARE(rig.frames(0xC5, 2, 1), 0); // no root choice (DTR1 = 2)
}

QTEST_GUILESS_MAIN(TstBusScanWithdraw)
#include "tst_busscan_withdraw.moc"
