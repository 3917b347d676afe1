/*
 * Joins ports to in-process objects through a table of names: opening a port looks its name up,
 * and from then on its writes go to receive() and its reads to take() on that object. One mutex
 * guards the table, and another in each object guards its script, frame counter and waiting bytes.
 * A tool must exist before a port opens its name and must outlive that port's use of it, since the
 * backend keeps a bare pointer.
 */
#include "MemoryTool.h"

#include "DRV_portbackend.h"

#include <QHash>
#include <QMutexLocker>

namespace {

QMutex g_namesLock;
QHash<QString, MemoryTool *> g_names;

class MemoryBackend : public ToolPortBackend {
public:
    bool open(const QString &name, int, QString *error) override
    {
        m_tool = MemoryTool::named(name);
        if (!m_tool)
            *error = QStringLiteral("open: no such port");
        return m_tool != nullptr;
    }
    void close() override { m_tool = nullptr; }
    bool isOpen() const override { return m_tool != nullptr; }
    bool drain(QString *) override { return true; }
    bool discardInput(QString *) override
    {
        m_tool->discard();
        return true;
    }
    // maxBytes limits the whole of out, not this call's share: with 3 bytes already in it and a
    // limit of 8, at most 5 more are taken.
    bool read(QByteArray *out, int maxBytes, int, QString *) override
    {
        // Everything that will come is there already: a wait would see nothing more.
        out->append(m_tool->take(maxBytes - out->size()));
        return true;
    }
    bool write(const QByteArray &data, QString *) override
    {
        m_tool->receive(data);
        return true;
    }

private:
    MemoryTool *m_tool = nullptr;
};

} // namespace

MemoryTool::MemoryTool(const QString &name) : m_name(name)
{
    QMutexLocker l(&g_namesLock);
    // Names must differ among living tools: an insert under a used name replaces the entry.
    g_names.insert(name, this);
}

MemoryTool::~MemoryTool()
{
    QMutexLocker l(&g_namesLock);
    g_names.remove(m_name);
}

void MemoryTool::installBackend()
{
    ToolPortBackend::setMaker([] { return new MemoryBackend; });
}

MemoryTool *MemoryTool::named(const QString &name)
{
    QMutexLocker l(&g_namesLock);
    return g_names.value(name);
}

void MemoryTool::pushAnswer(const QByteArray &answer)
{
    QMutexLocker l(&m_lock);
    m_script.append(answer);
}

void MemoryTool::clearAnswers()
{
    QMutexLocker l(&m_lock);
    m_script.clear();
}

int MemoryTool::frameCount() const
{
    QMutexLocker l(&m_lock);
    return m_frames;
}

void MemoryTool::clearFrames()
{
    QMutexLocker l(&m_lock);
    m_frames = 0;
}

void MemoryTool::setRawHandler(std::function<void(const QByteArray &)> handler)
{
    QMutexLocker l(&m_lock);
    m_raw = std::move(handler);
}

void MemoryTool::send(const QByteArray &bytes)
{
    QMutexLocker l(&m_lock);
    m_toProgram += bytes;
}

void MemoryTool::receive(const QByteArray &bytes)
{
    // The handler is copied out and called unlocked, because it answers through send(), which
    // takes the same non-recursive mutex and would deadlock.
    std::function<void(const QByteArray &)> raw;
    {
        QMutexLocker l(&m_lock);
        raw = m_raw;
    }
    if (raw) {
        raw(bytes);
        return;
    }
    QMutexLocker l(&m_lock);
    int at = 0;
    while (at < bytes.size()) {
        int length = 3;
        if (quint8(bytes.at(at)) == 0xFA) {
            if (at + 1 >= bytes.size())
                break;
            length = quint8(bytes.at(at + 1));
            // FA 02 10 20 30 loses its FA, then 02 10 20 counts as one frame and the lone 30 is
            // dropped. Without this check a length of 0 would loop forever.
            if (length < 4) {
                ++at;
                continue;
            }
        }
        if (at + length > bytes.size())
            break;
        at += length;
        ++m_frames;
        if (!m_script.isEmpty())
            m_toProgram += m_script.takeFirst();
    }
}

QByteArray MemoryTool::take(int maxBytes)
{
    QMutexLocker l(&m_lock);
    const QByteArray out = m_toProgram.left(maxBytes);
    m_toProgram.remove(0, out.size());
    return out;
}

void MemoryTool::discard()
{
    QMutexLocker l(&m_lock);
    m_toProgram.clear();
}
