// POSIX backend of ToolPort: a termios file descriptor, no QSerialPort (so no thread affinity).
#include "DRV_portbackend.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString sysError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

speed_t speedFor(int baud)
{
    switch (baud) {
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B19200;
    }
}

class PosixBackend : public ToolPortBackend {
public:
    ~PosixBackend() override { close(); }

    bool open(const QString &name, int baud, QString *error) override
    {
        const QString path = name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
        const QByteArray p = path.toLocal8Bit();
        int fd = ::open(p.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            *error = sysError("open");
            return false;
        }
        // Exclusive: a port another program holds is skipped (its lock), and no other program
        // gets in while this one holds it (the lock, and the terminal's exclusive mode for those
        // that take no lock).
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            *error = sysError("flock");
            ::close(fd);
            return false;
        }
        // A terminal already in exclusive mode is held by another program (the mode ends with the
        // terminal's last descriptor), which a privileged open gets past: it is not shared, and its
        // mode is that program's, never to be taken off here.
        if (exclusiveAlready(fd)) {
            errno = EBUSY;
            *error = sysError("open");
            ::close(fd);
            return false;
        }
        if (::ioctl(fd, TIOCEXCL) != 0) {
            *error = sysError("TIOCEXCL");
            ::close(fd);
            return false;
        }
        termios tio;
        if (::tcgetattr(fd, &tio) != 0) {
            *error = sysError("tcgetattr");
            release(fd);
            return false;
        }
        ::cfmakeraw(&tio);
        tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
        tio.c_cflag |= CS8 | CLOCAL | CREAD;
        tio.c_iflag &= ~(IXON | IXOFF | IXANY);
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        ::cfsetispeed(&tio, speedFor(baud));
        ::cfsetospeed(&tio, speedFor(baud));
        if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
            *error = sysError("tcsetattr");
            release(fd);
            return false;
        }
        m_fd = fd;
        return true;
    }

    void close() override
    {
        if (m_fd >= 0)
            release(m_fd);
        m_fd = -1;
    }

    bool isOpen() const override { return m_fd >= 0; }

    bool drain(QString *error) override
    {
        while (::tcdrain(m_fd) != 0) {
            if (errno != EINTR) {
                *error = sysError("tcdrain");
                return false;
            }
        }
        return true;
    }

    bool discardInput(QString *error) override
    {
        // A hung-up terminal still accepts tcflush, so look for the hang-up first.
        if (hungUp()) {
            *error = QStringLiteral("port hung up");
            return false;
        }
        if (::tcflush(m_fd, TCIFLUSH) != 0) {
            *error = sysError("tcflush");
            return false;
        }
        return true;
    }

    bool read(QByteArray *out, int maxBytes, int timeoutMs, QString *error) override
    {
        QElapsedTimer t;
        t.start();
        char buf[4096];
        while (out->size() < maxBytes) {
            const int want = std::min<int>(int(sizeof buf), maxBytes - out->size());
            const ssize_t n = ::read(m_fd, buf, size_t(want));
            if (n > 0) {
                out->append(buf, int(n));
                continue;
            }
            if (n == 0) {
                // With VMIN = VTIME = 0 a terminal reads 0 when nothing is waiting, and a hung-up
                // terminal reads 0 for ever: only the hang-up flag tells them apart.
                if (hungUp()) {
                    *error = QStringLiteral("port hung up");
                    return false;
                }
            } else if (errno == EINTR) {
                continue;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                *error = sysError("read");
                return false;
            }
            const int left = timeoutMs - int(t.elapsed());
            if (timeoutMs <= 0 || left <= 0) {
                break;
            }
            pollfd pfd{m_fd, POLLIN, 0};
            const int r = ::poll(&pfd, 1, left);
            if (r < 0 && errno != EINTR) {
                *error = sysError("poll");
                return false;
            }
            if (r > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL))) {
                *error = QStringLiteral("port hung up");
                return false;
            }
        }
        return true;
    }

    bool write(const QByteArray &data, QString *error) override
    {
        const char *p = data.constData();
        qint64 left = data.size();
        QElapsedTimer t;
        t.start();
        while (left > 0) {
            const ssize_t n = ::write(m_fd, p, size_t(left));
            if (n > 0) {
                p += n;
                left -= n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && t.elapsed() < 2000) {
                pollfd pfd{m_fd, POLLOUT, 0};
                ::poll(&pfd, 1, 50);
                continue;
            }
            *error = n < 0 ? sysError("write") : QStringLiteral("write: nothing written");
            return false;
        }
        return true;
    }

private:
    // Whether the terminal is in exclusive mode; false where the system cannot tell.
    static bool exclusiveAlready(int fd)
    {
#ifdef TIOCGEXCL
        int on = 0;
        return ::ioctl(fd, TIOCGEXCL, &on) == 0 && on != 0;
#else
        (void)fd;
        return false;
#endif
    }

    // The exclusive mode, set by this program at the open, stays on the terminal for as long as any
    // descriptor of it is open (another one may be), so it is taken off before the descriptor goes;
    // the lock goes with the descriptor.
    static void release(int fd)
    {
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
    }

    bool hungUp() const
    {
        pollfd pfd{m_fd, POLLIN, 0};
        return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL));
    }

    int m_fd = -1;
};

} // namespace

ToolPortBackend *ToolPortBackend::create()
{
    if (const Maker &m = installedMaker())
        return m();
    return new PosixBackend;
}
