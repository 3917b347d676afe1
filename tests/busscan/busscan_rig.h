#pragma once
// Shared set-up of the bus search tests: a simulated multi-channel driver behind the simulated tool
// on a pseudo-terminal, the link opened on it, and one search run the way a caller runs it.
#include "DRV_scandali.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "SimDaliMultiBus.h"
#include "SimTool.h"

#include <QElapsedTimer>
#include <QtTest>

namespace busscan {

inline const QString Opening = QStringLiteral("Start assigning DALI short addresses for multiple addresses mode");
inline const QString ScanText = QStringLiteral("Start to scan all drivers in multiple addresses mode.");
inline const QString Failed = QStringLiteral("Failed");
inline const QString Success = QStringLiteral("Successfully");

constexpr double Scale = 0.2;
constexpr int None = 255;

using IntMap = QMap<int, int>;

inline QVector<int> noneList(int n) { return QVector<int>(n, None); }
inline IntMap channelMap(int c0, int c1, int c2, int c3) { return IntMap{{0, c0}, {1, c1}, {2, c2}, {3, c3}}; }
inline int addrByte(int shortAddr) { return shortAddr < 0 ? None : 2 * shortAddr + 1; }

struct Rig {
    SimDaliMultiBus bus;
    SimTool tool;
    SerialPort link;

    explicit Rig(quint32 seed = 1) : bus(seed) { tool.setDaliBus(&bus); }
    bool open() { return tool.isValid() && link.CurrentSerial->open(tool.portPath()); }

    // Frames the tool received with these bytes (b1 < 0: any second byte).
    int frames(int b0, int b1 = -1, int mode = -1) const
    {
        int n = 0;
        for (const QByteArray &f : tool.frames()) {
            if (f.size() == 3 && quint8(f[0]) == b0 && (b1 < 0 || quint8(f[1]) == b1)
                && (mode < 0 || quint8(f[2]) == mode))
                ++n;
        }
        return n;
    }
};

struct Outcome {
    QStringList texts;
    QList<int> codes;
    int root = -1;
    QVector<int> driverAddr;
    IntMap channels;
    qint64 paused = 0;          // the run's pauses (scaled ms), see Timing::pausedMs()
    qint64 pausedAtVanish = -1; // the same, as far as the test saw when the watched tool vanished
};

// Runs one search the way a caller does: connect, start, wait for the completion code, read the
// result fields in the completion slot. Nothing else pauses meanwhile, so the pauses counted are
// the run's.
inline Outcome scan(SerialPort *link, int root, int channels, const SimTool *watched = nullptr,
                    int timeoutMs = 600000)
{
    Outcome o;
    ThreadScanAllDALIDrivers worker(link, root, channels);
    QObject context;
    QObject::connect(&worker, &ThreadScanAllDALIDrivers::SigProcess, &context,
                     [&](const QString &t) { o.texts << t; });
    QObject::connect(&worker, &ThreadScanAllDALIDrivers::SigOPState, &context, [&](int code) {
        o.codes << code;
        o.root = worker.RootDriverAddr;
        o.driverAddr = worker.DriverAddr;
        o.channels = worker.ChannelAddrBuffer;
    });
    QElapsedTimer t;
    t.start();
    const qint64 paused = Timing::pausedMs();
    worker.start();
    while (o.codes.isEmpty() && t.elapsed() < timeoutMs) {
        if (watched && o.pausedAtVanish < 0 && watched->vanished())
            o.pausedAtVanish = Timing::pausedMs() - paused;
        QTest::qWait(5);
    }
    worker.wait(60000);
    o.paused = Timing::pausedMs() - paused;
    if (watched && o.pausedAtVanish < 0 && watched->vanished())
        o.pausedAtVanish = o.paused; // vanished and ended within one look
    QTest::qWait(30); // a second completion would show up here
    return o;
}

} // namespace busscan

using namespace busscan;
