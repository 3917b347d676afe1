#include "DRV_bl.h"

#include "DRV_hexfile.h"
#include "DRV_timing.h"

#include <QElapsedTimer>

namespace BLFrame {

void setChecksum(QByteArray &frame)
{
    if (frame.isEmpty())
        return;
    frame[frame.size() - 1] = 0;
    quint8 sum = 0;
    for (char b : qAsConst(frame))
        sum = quint8(sum + quint8(b));
    frame[frame.size() - 1] = char(sum);
}

static QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(char(x));
    return b;
}

QByteArray eraseFrame(int mcuType)
{
    switch (mcuType) {
    case 0: return bytes({0xFA, 0x04, 0x02, 0x00});
    case 1: return bytes({0xFA, 0x04, 0x01, 0xFF});
    case 2: return bytes({0xFA, 0x04, 0x06, 0x04});
    case 3: return bytes({0xFA, 0x05, 0x06, 0x05, 0x0A});
    default: return QByteArray();
    }
}

static int headerTypeByte(int mcuType)
{
    static const int table[] = {0x00, 0x01, 0x02, 0x05};
    return (mcuType >= 0 && mcuType <= 3) ? table[mcuType] : -1;
}

quint16 blockSum(const QByteArray &block)
{
    quint16 sum = 0;
    for (char b : block)
        sum = quint16(sum + quint8(b));
    return sum;
}

int blockCount(int imageLength)
{
    return imageLength <= 0 ? 0 : (imageLength + BlockSize - 1) / BlockSize;
}

QByteArray blockHeader(int mcuType, const QByteArray &block)
{
    const int t = headerTypeByte(mcuType);
    if (t < 0)
        return QByteArray();
    const int len = block.size();
    const quint16 sum = blockSum(block);
    QByteArray h = bytes({0xFA, 0x09, 0x03, t, (len >> 8) & 0xFF, len & 0xFF, sum >> 8, sum & 0xFF, 0});
    setChecksum(h);
    return h;
}

static QByteArray infoWrite32(int field, quint32 v)
{
    QByteArray f = bytes({0xFA, 0x09, 0x05, field, int(v >> 24), int((v >> 16) & 0xFF),
                          int((v >> 8) & 0xFF), int(v & 0xFF), 0});
    setChecksum(f);
    return f;
}

QByteArray writeInfoSize(quint32 size) { return infoWrite32(0x05, size); }
QByteArray writeInfoChecksum(quint32 checksum) { return infoWrite32(0x15, checksum); }

QByteArray writeInfoVersion(quint8 version)
{
    QByteArray f = bytes({0xFA, 0x06, 0x05, 0x25, version, 0});
    setChecksum(f);
    return f;
}

QByteArray writeInfoFlag()
{
    QByteArray f = bytes({0xFA, 0x06, 0x05, 0x45, 0x0A, 0});
    setChecksum(f);
    return f;
}

bool patchSetBaudRate(QByteArray &frame, quint32 rate)
{
    if (frame.size() != 9 || quint8(frame.at(0)) != 0xFA || quint8(frame.at(2)) != 0xFD
        || quint8(frame.at(3)) != 0x03)
        return false;
    frame[4] = char(rate >> 24);
    frame[5] = char((rate >> 16) & 0xFF);
    frame[6] = char((rate >> 8) & 0xFF);
    frame[7] = char(rate & 0xFF);
    setChecksum(frame);
    return true;
}

QByteArray writeInfoSizeFrom(const QByteArray &flashData)
{
    FirmwareInfoBlock info;
    return FirmwareInfoBlock::decode(flashData, &info) ? writeInfoSize(info.appSize) : QByteArray();
}

QByteArray writeInfoChecksumFrom(const QByteArray &flashData)
{
    FirmwareInfoBlock info;
    return FirmwareInfoBlock::decode(flashData, &info) ? writeInfoChecksum(info.appChecksum) : QByteArray();
}

QByteArray writeInfoVersionFrom(const QByteArray &flashData)
{
    FirmwareInfoBlock info;
    return FirmwareInfoBlock::decode(flashData, &info) ? writeInfoVersion(info.versionByte) : QByteArray();
}

} // namespace BLFrame

std::atomic<bool> ThreadDownloadAppFLash::s_running{false};

ThreadDownloadAppFLash::ThreadDownloadAppFLash(ToolPort *currentSerial, const QByteArray &flashContent,
                                               int mcuType, QObject *parent)
    : QThread(parent), CurrentSerial(currentSerial), FlashContent(flashContent), MCUType(mcuType)
{
    if (CurrentSerial)
        m_session = CurrentSerial->session();
}

void ThreadDownloadAppFLash::RequestStop()
{
    m_stop.store(true);
}

bool ThreadDownloadAppFLash::stopped() const
{
    return m_stop.load();
}

ThreadDownloadAppFLash::~ThreadDownloadAppFLash()
{
    wait();
}

bool ThreadDownloadAppFLash::flashingInProgress() { return s_running.load(); }

QByteArray ThreadDownloadAppFLash::WaitForAck(int waittime, bool *ok)
{
    // The wait is measured against a deadline so that it keeps its length when the poll is short.
    bool good = CurrentSerial != nullptr;
    QByteArray answer;
    if (good)
        answer = CurrentSerial->readAll(&good);
    const qint64 total = Timing::answerMs(waittime * Timing::AnswerPollMs);
    const int poll = qMax(1, Timing::ms(Timing::AnswerPollMs));
    QElapsedTimer clock;
    clock.start();
    while (good && answer.isEmpty() && clock.elapsed() < total && !stopped()) {
        QThread::msleep(ulong(qMin<qint64>(poll, qMax<qint64>(1, total - clock.elapsed()))));
        answer = CurrentSerial->readAll(&good);
    }
    if (ok)
        *ok = good;
    return answer;
}

ThreadDownloadAppFLash::Ack ThreadDownloadAppFLash::sendFrame(const QByteArray &frame, int waittime)
{
    // A late reply to the previous frame is thrown away, so it never answers this one.
    // A stopped run writes nothing more, and only into the port opening it started on.
    if (stopped())
        return Ack::Stopped;
    if (!CurrentSerial->discardInput() || !CurrentSerial->drain() || !CurrentSerial->write(frame, m_session))
        return stopped() ? Ack::Stopped : Ack::PortFailed;
    bool ok = true;
    const QByteArray answer = WaitForAck(waittime, &ok);
    if (stopped())
        return Ack::Stopped;
    if (!ok)
        return Ack::PortFailed;
    return (!answer.isEmpty() && quint8(answer.at(0)) == 1) ? Ack::Yes : Ack::No;
}

bool ThreadDownloadAppFLash::fail(const QString &why)
{
    FailReason = why;
    if (m_holdsLock) {
        m_holdsLock = false;
        s_running.store(false);
    }
    emit SigUpdateState(false);
    return false;
}

void ThreadDownloadAppFLash::run()
{
    if (m_used) {
        fail(QStringLiteral("This flashing run has already been used."));
        return;
    }
    m_used = true;
    bool expected = false;
    if (!s_running.compare_exchange_strong(expected, true)) {
        fail(QStringLiteral("Another flashing run is in progress."));
        return;
    }
    m_holdsLock = true;

    const QByteArray erase = BLFrame::eraseFrame(MCUType);
    if (erase.isEmpty()) {
        fail(QStringLiteral("Unknown MCU type %1.").arg(MCUType));
        return;
    }
    // An empty image would leave the driver erased and the run reported as a success.
    const int n = BLFrame::blockCount(FlashContent.size());
    if (n == 0) {
        fail(QStringLiteral("The firmware image is empty."));
        return;
    }
    if (!CurrentSerial || !CurrentSerial->isOpen()) {
        fail(QStringLiteral("The serial port is not open."));
        return;
    }

    // A failed port ends the operation as well (the window goes to its no-tool state): the run is
    // stopped either way, and a stop asked for first is told as such.
    auto stoppedText = [] { return QStringLiteral("The flashing was stopped."); };
    auto portFailed = [this, stoppedText] {
        return stopped() ? stoppedText()
                         : stoppedText() + QStringLiteral(" The serial port failed: ") +
                               CurrentSerial->errorString();
    };
    Timing::sleep(Timing::BLStartPauseMs);
    if (stopped()) {
        fail(stoppedText());
        return;
    }
    if (!CurrentSerial->discardInput() || !CurrentSerial->drain()) {
        fail(portFailed());
        return;
    }
    CurrentSerial->setReadTimeout(Timing::BLPortReadTimeoutMs);

    switch (sendFrame(erase, Timing::BLEraseAckPolls)) {
    case Ack::Yes: break;
    case Ack::No: fail(QStringLiteral("Erase not acknowledged.")); return;
    case Ack::PortFailed: fail(portFailed()); return;
    case Ack::Stopped: fail(stoppedText()); return;
    }
    Timing::sleep(Timing::BLAfterErasePauseMs);

    for (int k = 0; k < n; ++k) {
        const QByteArray block = FlashContent.mid(k * BLFrame::BlockSize, BLFrame::BlockSize);
        Timing::sleep(Timing::BLBlockPauseMs);
        switch (sendFrame(BLFrame::blockHeader(MCUType, block), Timing::BLHeaderAckPolls)) {
        case Ack::Yes: break;
        case Ack::No: fail(QStringLiteral("Header of block %1 not acknowledged.").arg(k + 1)); return;
        case Ack::PortFailed: fail(portFailed()); return;
        case Ack::Stopped: fail(stoppedText()); return;
        }
        Timing::sleep(Timing::BLHeaderToBlockPauseMs);
        switch (sendFrame(block, Timing::BLBlockAckPolls)) {
        case Ack::Yes: break;
        case Ack::No: fail(QStringLiteral("Block %1 not acknowledged.").arg(k + 1)); return;
        case Ack::PortFailed: fail(portFailed()); return;
        case Ack::Stopped: fail(stoppedText()); return;
        }
        emit SigUpdateProcess(int((qint64(k) + 1) * 100 / n));
    }

    FailReason.clear();
    m_holdsLock = false;
    s_running.store(false);
    emit SigUpdateState(true);
}
