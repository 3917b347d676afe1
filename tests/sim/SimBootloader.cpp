/*
 * Simulates the device side of a firmware download: it cuts a byte stream into frames and raw
 * blocks, keeps what was flashed and answers each one. feed parses under the lock and only
 * collects replies; perform sends them after the lock is released. Rules looked up by running
 * frame number can replace, delay or suppress an answer, or make the device vanish. The state
 * persists across feed calls, so input may arrive in pieces of any size.
 */
#include "SimBootloader.h"

#include "SimTool.h"

#include <QThread>

SimBootloader::SimBootloader(int areaSize) : m_areaSize(areaSize)
{
    m_clock.start();
}

// Both objects keep raw pointers to each other through these lambdas, so neither may be used
// through them after the other is gone. The handler reports all input as consumed and leaves
// answer empty, because replies go out through inject.
void SimBootloader::attach(SimTool *tool)
{
    setSender([tool](const QByteArray &b) { tool->inject(b); });
    setVanisher([tool] { tool->vanish(); });
    tool->setRawHandler([this](const QByteArray &input, QByteArray *answer) {
        answer->clear();
        feed(input);
        return int(input.size());
    });
}

// Drops half-received input so that parsing restarts at a frame boundary. The image, the erase
// state and the frame count stay, so rule numbers carry on from before.
void SimBootloader::revive()
{
    QMutexLocker lock(&m_lock);
    m_dead = false;
    m_pending.clear();
    m_raw.clear();
    m_expectRaw = 0;
}

bool SimBootloader::feed(const QByteArray &bytes)
{
    QList<Reply> replies;
    {
        QMutexLocker lock(&m_lock);
        // After a vanish, input is swallowed without being recorded or answered until revive is
        // called.
        if (m_dead)
            return true;
        m_pending += bytes;
        while (!m_pending.isEmpty()) {
            // An accepted header switches the parser to raw mode, where 0xFA is plain data. A
            // 512-byte block arriving as 300 and then 212 bytes leaves m_expectRaw at 212 in
            // between and completes on the second piece.
            if (m_expectRaw > 0) {
                const int take = qMin(m_expectRaw, m_pending.size());
                m_raw += m_pending.left(take);
                m_pending.remove(0, take);
                m_expectRaw -= take;
                if (m_expectRaw == 0) {
                    quint16 sum = 0;
                    for (char b : qAsConst(m_raw))
                        sum = quint16(sum + quint8(b));
                    // The 16-bit sum wraps at 65536 and must match the header's. The block must
                    // also follow an erase and fit into the area with what is already stored.
                    const bool good = sum == m_expectSum && m_erased
                        && m_image.size() + m_raw.size() <= m_areaSize;
                    completeFrame(good ? Kind::Block : Kind::BadBlock, m_raw, good, 0, &replies);
                    m_raw.clear();
                }
                continue;
            }
            if (quint8(m_pending.at(0)) != 0xFA) { // not a frame start: line noise
                m_pending.remove(0, 1);
                continue;
            }
            if (m_pending.size() < 2)
                break;
            const int len = quint8(m_pending.at(1));
            // The length counts the whole frame: start, length, class and checksum make at least
            // 4. Only the start byte is dropped, so the search resumes at the very next byte; a
            // length of 0 would otherwise consume nothing.
            if (len < 4) {
                m_pending.remove(0, 1);
                continue;
            }
            // An incomplete frame stays in m_pending for the next feed.
            if (m_pending.size() < len)
                break;
            const QByteArray frame = m_pending.left(len);
            m_pending.remove(0, len);
            handleToolFrame(frame, &replies);
        }
    }
    // Run without the lock, because perform may sleep and calls out to the sender, while the
    // getters need the lock.
    for (const Reply &r : qAsConst(replies))
        perform(r);
    return true;
}

void SimBootloader::handleToolFrame(const QByteArray &f, QList<Reply> *out)
{
    // The last byte is the 8-bit sum of all bytes before it: for FA 04 01 that is FF, so the mode
    // check frame is FA 04 01 FF.
    quint8 sum = 0;
    for (int i = 0; i + 1 < f.size(); ++i)
        sum = quint8(sum + quint8(f.at(i)));
    const bool sumOk = sum == quint8(f.back());
    auto at = [&](int i) { return i < f.size() ? quint8(f.at(i)) : 0; };
    const int len = f.size();
    const quint8 cls = at(2);

    if (!sumOk) {
        completeFrame(Kind::Other, f, false, 0, out);
    } else if (len == 5 && cls == 0x06 && at(3) == 0x05) {
        m_erased = true;
        m_image.clear();
        m_stored = 0;
        completeFrame(Kind::Erase, f, true, m_eraseDelayMs, out);
    } else if (len == 9 && cls == 0x03 && at(3) == 0x05) {
        // High byte first: 02 00 gives 512, the largest block accepted. A header that is not good
        // leaves m_expectRaw at 0, so the bytes after it are parsed as frames.
        const int blockLen = (at(4) << 8) | at(5);
        const bool good = m_erased && blockLen >= 1 && blockLen <= 512;
        if (good) {
            m_expectRaw = blockLen;
            m_expectSum = quint16((at(6) << 8) | at(7));
        }
        completeFrame(Kind::Header, f, good, 0, out);
    } else if (len == 4 && cls == 0x01) {
        completeFrame(Kind::ModeCheck, f, true, 0, out);
    } else if (len == 9 && cls == 0x05 && (at(3) == 0x05 || at(3) == 0x15)) {
        const quint32 v = (quint32(at(4)) << 24) | (quint32(at(5)) << 16) | (quint32(at(6)) << 8) | at(7);
        if (at(3) == 0x05)
            m_infoSize = v;
        else
            m_infoChecksum = v;
        completeFrame(at(3) == 0x05 ? Kind::InfoSize : Kind::InfoChecksum, f, true, 0, out);
    } else if (len == 6 && cls == 0x05 && at(3) == 0x25) {
        m_infoVersion = at(4);
        completeFrame(Kind::InfoVersion, f, true, 0, out);
    } else if (len == 6 && cls == 0x05 && at(3) == 0x45) {
        m_infoFlag = at(4) == 0x0A;
        completeFrame(Kind::InfoFlag, f, m_infoFlag, 0, out);
    } else if (len == 4 && cls == 0x04) {
        m_exited = true;
        completeFrame(Kind::Exit, f, true, 0, out);
    } else {
        // Entry and rate frames: acknowledged, nothing to keep.
        completeFrame(Kind::Other, f, true, 0, out);
    }
}

void SimBootloader::completeFrame(Kind kind, const QByteArray &bytes, bool good, int extraDelayMs,
                                  QList<Reply> *out)
{
    // Blocks and frames with a bad checksum count too, so a rule's number refers to the position
    // among all completed items.
    const int n = ++m_count;
    m_frames.append({kind, bytes, m_clock.elapsed()});
    Reply reply;
    auto it = m_rules.find(n);
    if (it != m_rules.end())
        reply.rule = it->second;
    reply.good = good;
    reply.extraDelayMs = extraDelayMs;
    // A block is stored only when it is acknowledged, as a bootloader that checks it would.
    if (kind == Kind::Block && reply.rule.action == Rule::Ack) {
        m_image += bytes;
        ++m_stored;
    }
    // Set while feed holds the lock, before perform calls the vanisher, so bytes fed from then on
    // are already ignored.
    if (reply.rule.action == Rule::Vanish)
        m_dead = true;
    out->append(reply);
}

void SimBootloader::perform(const Reply &r)
{
    if (r.rule.action == Rule::Vanish) {
        if (m_vanish)
            m_vanish();
        return;
    }
    if (r.rule.action == Rule::Silent)
        return;
    // The frame's own delay and the rule's add up: 200 ms for an erase plus 50 ms from a rule
    // waits 250 ms.
    const int delay = r.extraDelayMs + r.rule.delayMs;
    if (delay > 0)
        QThread::msleep(ulong(delay));
    QByteArray first;
    // A custom answer is sent whether or not the frame was good. Otherwise a refusal is a single 0
    // byte, and an acknowledgement is a 1 byte followed by m_ackTail.
    if (r.rule.action == Rule::Custom)
        first = r.rule.answer;
    else if (r.rule.action == Rule::Refuse || !r.good)
        first = QByteArray(1, char(0));
    else
        first = QByteArray(1, char(1)) + m_ackTail;
    if (m_send)
        m_send(first);
    // Follows any first answer, a refusal included, so one reply can be split in two with a pause
    // between.
    if (!r.rule.secondChunk.isEmpty()) {
        if (r.rule.gapMs > 0)
            QThread::msleep(ulong(r.rule.gapMs));
        if (m_send)
            m_send(r.rule.secondChunk);
    }
}

// The getters lock and return copies, so a test can read them while another thread is feeding.
QByteArray SimBootloader::flashedImage() const { QMutexLocker l(&m_lock); return m_image; }
bool SimBootloader::erased() const { QMutexLocker l(&m_lock); return m_erased; }
bool SimBootloader::exited() const { QMutexLocker l(&m_lock); return m_exited; }
QList<SimBootloader::Frame> SimBootloader::frames() const { QMutexLocker l(&m_lock); return m_frames; }
int SimBootloader::blocksStored() const
{
    QMutexLocker l(&m_lock);
    return m_stored;
}
quint32 SimBootloader::infoSize() const { QMutexLocker l(&m_lock); return m_infoSize; }
quint32 SimBootloader::infoChecksum() const { QMutexLocker l(&m_lock); return m_infoChecksum; }
int SimBootloader::infoVersion() const { QMutexLocker l(&m_lock); return m_infoVersion; }
bool SimBootloader::infoFlag() const { QMutexLocker l(&m_lock); return m_infoFlag; }
int SimBootloader::rawBytesExpected() const { QMutexLocker l(&m_lock); return m_expectRaw; }
