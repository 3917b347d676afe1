#pragma once
// Bootloader frames and the flashing engine.
//
// The engine erases the driver's application area and sends the application image in blocks of
// 512 bytes, each announced by a header with its length and 16-bit sum. It writes straight on the
// shared tool port from its own thread; nothing else may use the link while it runs, and only
// one engine runs at a time in the whole program (a second start is refused with a false result).
// A run stops at its operation's end, which asks for it (RequestStop), and never writes into a port
// opened after it.

#include "DRV_port.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>

namespace BLFrame {
constexpr int BlockSize = 512;

// Erase frame of an MCU type 0..3; empty for any other type.
QByteArray eraseFrame(int mcuType);
// Header announcing one block: FA 09 03 t lh ll sh sl cs (t by MCU type); empty for a bad type.
QByteArray blockHeader(int mcuType, const QByteArray &block);
// Sum of the bytes modulo 65536.
quint16 blockSum(const QByteArray &block);
// Number of blocks for an image of the given length (rounded up).
int blockCount(int imageLength);

// Information writes sent after a successful flash (values most significant byte first).
QByteArray writeInfoSize(quint32 size);         // FA 09 05 05 z3 z2 z1 z0 cs
QByteArray writeInfoChecksum(quint32 checksum); // FA 09 05 15 c3 c2 c1 c0 cs
QByteArray writeInfoVersion(quint8 version);    // FA 06 05 25 vv cs
QByteArray writeInfoFlag();                     // FA 06 05 45 0A 54
// The same, filled from a firmware information block; empty when the block is too short.
QByteArray writeInfoSizeFrom(const QByteArray &flashData);
QByteArray writeInfoChecksumFrom(const QByteArray &flashData);
QByteArray writeInfoVersionFrom(const QByteArray &flashData);

// Writes a transfer rate (bits per second) into a rate frame FA 09 FD 03 r3 r2 r1 r0 cs in place,
// checksum last; a frame of another shape is left as it is and false returned.
bool patchSetBaudRate(QByteArray &frame, quint32 rate);

// Sets the last byte of a tool frame: 0 first, then the sum of the whole frame modulo 256.
void setChecksum(QByteArray &frame);
} // namespace BLFrame

class ThreadDownloadAppFLash : public QThread {
    Q_OBJECT
public:
    ThreadDownloadAppFLash(ToolPort *currentSerial, const QByteArray &flashContent, int mcuType,
                           QObject *parent = nullptr);
    ~ThreadDownloadAppFLash() override;

    ToolPort *CurrentSerial; // shared with the serial link, not owned
    QByteArray FlashContent; // application image, offset 0 = first address of the area
    int MCUType;

    // Why the run ended false (empty after success), for the update log; read after SigUpdateState.
    QString FailReason;

    // One immediate read of what has arrived, then polls of 10 ms until bytes arrive or the wait
    // of `waittime` polls is over. ok = false when the port failed.
    QByteArray WaitForAck(int waittime, bool *ok = nullptr);

    // True while any engine of the program is flashing.
    static bool flashingInProgress();

    // The one way to end a run from outside, called by the end of the operation it belongs to
    // (any thread): checked between frames and in every answer wait, the run writes nothing more
    // and ends false with "The flashing was stopped.". A run that meets a failed port ends the
    // same way, the port's error added.
    void RequestStop();

signals:
    void SigUpdateState(bool ok);     // once, the last signal of a run
    void SigUpdateProcess(int percent); // after every acknowledged block

protected:
    void run() override;

private:
    enum class Ack { Yes, No, PortFailed, Stopped };
    bool stopped() const;
    Ack sendFrame(const QByteArray &frame, int waittime);
    bool fail(const QString &why);

    std::atomic<bool> m_stop{false};
    quint64 m_session = 0;
    bool m_used = false;
    bool m_holdsLock = false;
    static std::atomic<bool> s_running;
};
