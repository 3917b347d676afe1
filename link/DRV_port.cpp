/*
 * Puts one lock around a platform backend so that several threads can share a serial port. An I/O
 * operation takes the lock, checks that the backend is open and hands an error to failLocked,
 * which closes the port. Successful opens are numbered, and a writer can pass that number back so
 * its bytes go only into the opening it knows. Public methods take the lock themselves, so none of
 * them may be called while it is held. The listing functions are static and use neither lock nor
 * backend.
 */
#include "DRV_port.h"
#include "DRV_portbackend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSerialPortInfo>

QList<ToolPort::Info> ToolPort::systemPorts()
{
    QList<Info> ports;
    // Only the exact value "0" leaves the ports out; an unset variable reads as an empty string
    // and lists them.
    if (qEnvironmentVariable("TOOL_SYSTEM_PORTS") != QLatin1String("0")) {
        const auto system = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &p : system)
            ports.append(Info{p.portName(), p.description()});
    }
    return ports;
}

QStringList ToolPort::extraPortNames()
{
    QStringList names;
    const QString extra = qEnvironmentVariable("TOOL_EXTRA_PORTS");
    const QStringList paths = extra.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &path : paths) {
        const QString p = path.trimmed();
        // Blank entries and paths that do not exist are dropped, so "/dev/pts/7: :/gone" on POSIX
        // yields just "/dev/pts/7" if only that one exists.
        if (!p.isEmpty() && QFileInfo::exists(p))
            names.append(p);
    }
    return names;
}

QList<ToolPort::Info> ToolPort::availablePorts()
{
    QList<Info> ports = systemPorts();
    for (const QString &name : extraPortNames())
        ports.append(Info{name, QStringLiteral("Virtual serial port")});
    return ports;
}

QStringList ToolPort::availablePortNames()
{
    QStringList names;
    for (const Info &i : availablePorts())
        names.append(i.name);
    return names;
}

ToolPort::ToolPort() : m_backend(ToolPortBackend::create()) {}

ToolPort::~ToolPort()
{
    close();
}

bool ToolPort::open(const QString &name)
{
    QMutexLocker l(&m_lock);
    // The old port goes first, so a failed open leaves the port closed rather than back on the
    // previous device.
    if (m_backend->isOpen())
        m_backend->close();
    m_name = name;
    m_error.clear();
    QString err;
    if (!m_backend->open(name, DefaultBaudRate, &err)) {
        m_error = err;
        return false;
    }
    // Counted on success only: after two good opens with a failed one between them the session is
    // 2.
    ++m_session;
    return true;
}

void ToolPort::close()
{
    QMutexLocker l(&m_lock);
    if (m_backend->isOpen())
        m_backend->close();
}

bool ToolPort::isOpen() const
{
    QMutexLocker l(&m_lock);
    return m_backend->isOpen();
}

QString ToolPort::portName() const
{
    QMutexLocker l(&m_lock);
    return m_name;
}

quint64 ToolPort::session() const
{
    QMutexLocker l(&m_lock);
    return m_session;
}

QString ToolPort::errorString() const
{
    QMutexLocker l(&m_lock);
    return m_error;
}

// The caller must hold the lock. It returns false so that callers can write "backend call ||
// failLocked(err)" and pass on the result.
bool ToolPort::failLocked(const QString &what)
{
    m_error = what;
    // The handler runs only when this call really closes an open port.
    if (m_backend->isOpen()) {
        m_backend->close();
        if (m_onFailure)
            m_onFailure();
    }
    return false;
}

void ToolPort::setFailureHandler(std::function<void()> handler)
{
    QMutexLocker l(&m_lock);
    m_onFailure = std::move(handler);
}

bool ToolPort::drain()
{
    QMutexLocker l(&m_lock);
    if (!m_backend->isOpen())
        return false;
    QString err;
    return m_backend->drain(&err) || failLocked(err);
}

bool ToolPort::discardInput()
{
    QMutexLocker l(&m_lock);
    if (!m_backend->isOpen())
        return false;
    QString err;
    return m_backend->discardInput(&err) || failLocked(err);
}

QByteArray ToolPort::readAll(bool *ok)
{
    QMutexLocker l(&m_lock);
    QByteArray out;
    bool good = m_backend->isOpen();
    if (good) {
        QString err;
        // Takes at most 65536 bytes (1 << 16) per call without waiting; whatever exceeds that
        // stays for the next call.
        good = m_backend->read(&out, 1 << 16, 0, &err) || failLocked(err);
    }
    if (ok)
        *ok = good;
    return out;
}

QByteArray ToolPort::read(int maxBytes, bool *ok)
{
    // Waits in short slices with the lock released, so that another thread may close the port or
    // write to it while this one waits for input.
    QElapsedTimer t;
    t.start();
    // Fetched before the loop because readTimeout takes the lock itself, and locking this
    // non-recursive mutex twice on one thread would deadlock.
    const int timeout = readTimeout();
    QByteArray out;
    // A negative size fails without touching the port.
    bool good = maxBytes >= 0;
    while (good && maxBytes > 0) {
        {
            QMutexLocker l(&m_lock);
            if (!m_backend->isOpen()) {
                good = false;
                break;
            }
            QString err;
            good = m_backend->read(&out, maxBytes, 0, &err) || failLocked(err);
        }
        // The time is checked after the look, so even a timeout of 0 reads once. With 500 ms and 5
        // ms slices there are at most about 100 looks.
        if (!good || !out.isEmpty() || t.elapsed() >= timeout)
            break;
        QThread::msleep(ReadSliceMs);
    }
    if (ok)
        *ok = good;
    return out;
}

bool ToolPort::write(const QByteArray &data)
{
    QMutexLocker l(&m_lock);
    return writeLocked(data);
}

bool ToolPort::writeLocked(const QByteArray &data)
{
    if (!m_backend->isOpen())
        return false;
    QString err;
    return m_backend->write(data, &err) || failLocked(err);
}

bool ToolPort::write(const QByteArray &data, quint64 session)
{
    QMutexLocker l(&m_lock);
    // The comparison and the write share one lock, so no other thread can reopen the port between
    // them.
    return session == m_session && writeLocked(data);
}

void ToolPort::setReadTimeout(int ms)
{
    QMutexLocker l(&m_lock);
    m_readTimeoutMs = ms < 0 ? 0 : ms;
}

int ToolPort::readTimeout() const
{
    QMutexLocker l(&m_lock);
    return m_readTimeoutMs;
}
