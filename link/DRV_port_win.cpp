// Windows backend of ToolPort: a Win32 communications handle, no QSerialPort (so no thread affinity).
#include "DRV_portbackend.h"

#include <QElapsedTimer>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace {

QString winError(const char *what)
{
    // Read first, because the calls below may overwrite the thread's last error. For the same
    // reason callers build the text before closing the handle.
    const DWORD code = ::GetLastError();
    wchar_t *msg = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t *>(&msg), 0, nullptr);
    // System messages end in a line break, which trimmed removes. Without a message the number
    // stands in, as in "open: 5".
    QString text = msg ? QString::fromWCharArray(msg).trimmed() : QString::number(code);
    if (msg)
        ::LocalFree(msg);
    return QStringLiteral("%1: %2").arg(QLatin1String(what), text);
}

// Holds a handle opened without overlapped I/O, so reads and writes block the calling thread, for
// as long as the port's timeouts let them.
class WinBackend : public ToolPortBackend {
public:
    ~WinBackend() override { close(); }

    // The handle reaches m_handle only after every setting has succeeded; each earlier failure
    // closes it, so isOpen stays false. The backend must be closed on entry, or the old handle
    // would be overwritten and leak.
    bool open(const QString &name, int baud, QString *error) override
    {
        // "COM10" and above only open through the device namespace; it works for every name.
        const QString path = name.startsWith(QLatin1String("\\\\.\\")) ? name : QStringLiteral("\\\\.\\") + name;
        // Share mode 0: the port is opened exclusively, and one another program holds fails to open.
        HANDLE h = ::CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            *error = winError("open");
            return false;
        }
        DCB dcb;
        ::ZeroMemory(&dcb, sizeof dcb);
        // GetCommState requires the structure's size to be filled in beforehand.
        dcb.DCBlength = sizeof dcb;
        // Starting from the driver's current state keeps valid values in the fields not assigned
        // below.
        if (!::GetCommState(h, &dcb)) {
            *error = winError("GetCommState");
            ::CloseHandle(h);
            return false;
        }
        dcb.BaudRate = DWORD(baud);
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        // Windows supports only binary mode for serial ports, so this must be TRUE.
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        // No handshake line or XON/XOFF character may hold back data. DTR and RTS are simply
        // switched on and not used for flow control.
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDtrControl = DTR_CONTROL_ENABLE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fErrorChar = FALSE;
        dcb.fNull = FALSE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        // With TRUE, a line error would make further reads and writes fail until ClearCommError is
        // called.
        dcb.fAbortOnError = FALSE;
        if (!::SetCommState(h, &dcb)) {
            *error = winError("SetCommState");
            ::CloseHandle(h);
            return false;
        }
        m_handle = h;
        // A new handle does not have the timeouts cached for the last one. No read asks for -1, so
        // the first read has to set them.
        m_timeoutMs = -1;
        ::PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
        return true;
    }

    void close() override
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

    bool isOpen() const override { return m_handle != INVALID_HANDLE_VALUE; }

    bool drain(QString *error) override
    {
        // Blocks until the driver has sent its buffered output.
        if (!::FlushFileBuffers(m_handle)) {
            *error = winError("FlushFileBuffers");
            return false;
        }
        return true;
    }

    bool discardInput(QString *error) override
    {
        if (!::PurgeComm(m_handle, PURGE_RXCLEAR)) {
            *error = winError("PurgeComm");
            return false;
        }
        return true;
    }

    // Bytes already in out count towards maxBytes. With a timeout of 0 and 5000 bytes waiting, the
    // passes get 4096, then 904, then 0, which ends the loop.
    bool read(QByteArray *out, int maxBytes, int timeoutMs, QString *error) override
    {
        QElapsedTimer t;
        t.start();
        char buf[4096];
        while (out->size() < maxBytes) {
            // Each pass waits only for the time that remains, so the whole call keeps to timeoutMs
            // rather than starting it afresh after every chunk.
            const int left = timeoutMs > 0 ? timeoutMs - int(t.elapsed()) : 0;
            if (!setReadTimeout(left > 0 ? left : 0, error))
                return false;
            const DWORD want = DWORD(std::min<int>(int(sizeof buf), maxBytes - out->size()));
            DWORD got = 0;
            if (!::ReadFile(m_handle, buf, want, &got, nullptr)) {
                *error = winError("read");
                return false;
            }
            if (got == 0) {
                // Nothing arrived; a vanished adapter shows up as a failing status query.
                DWORD errors = 0;
                COMSTAT stat;
                if (!::ClearCommError(m_handle, &errors, &stat)) {
                    *error = winError("ClearCommError");
                    return false;
                }
                // An empty pass that still had time goes round again with the shorter remainder;
                // once a pass ran with no time left, running dry is a normal end, not an error.
                if (left <= 0)
                    break;
                continue;
            }
            out->append(buf, int(got));
        }
        return true;
    }

    bool write(const QByteArray &data, QString *error) override
    {
        const char *p = data.constData();
        DWORD left = DWORD(data.size());
        while (left > 0) {
            DWORD done = 0;
            if (!::WriteFile(m_handle, p, left, &done, nullptr)) {
                *error = winError("write");
                return false;
            }
            // A write that times out can succeed with a count of 0; without this check the loop
            // could spin for ever.
            if (done == 0) {
                *error = QStringLiteral("write: nothing written");
                return false;
            }
            // A partial write continues behind what was taken: if 6 of 10 bytes went out, p moves
            // by 6 and left becomes 4.
            p += done;
            left -= done;
        }
        return true;
    }

private:
    // 0: return at once with what is waiting. Otherwise return as soon as a byte has arrived, or
    // after ms milliseconds with nothing.
    bool setReadTimeout(int ms, QString *error)
    {
        // Saves a system call on repeated reads with the same wait, such as ToolPort's, which pass
        // 0.
        if (ms == m_timeoutMs)
            return true;
        COMMTIMEOUTS to;
        ::ZeroMemory(&to, sizeof to);
        // Windows gives this maximum a special meaning: with both total values 0 a read returns at
        // once, and with the multiplier also at the maximum it waits up to the constant for a
        // first byte.
        to.ReadIntervalTimeout = MAXDWORD;
        to.ReadTotalTimeoutMultiplier = ms > 0 ? MAXDWORD : 0;
        to.ReadTotalTimeoutConstant = ms > 0 ? DWORD(ms) : 0;
        to.WriteTotalTimeoutConstant = 2000;
        if (!::SetCommTimeouts(m_handle, &to)) {
            *error = winError("SetCommTimeouts");
            return false;
        }
        // Stored only after success, so a failed change is tried again by the next read.
        m_timeoutMs = ms;
        return true;
    }

    HANDLE m_handle = INVALID_HANDLE_VALUE;
    // The read wait now set on m_handle, in milliseconds, or -1 while none has been set since the
    // open.
    int m_timeoutMs = -1;
};

} // namespace

// The caller owns the result; ToolPort keeps it in a unique_ptr.
ToolPortBackend *ToolPortBackend::create()
{
    return new WinBackend;
}
