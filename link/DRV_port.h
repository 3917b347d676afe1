#pragma once
// The serial port under the tool link: one port object that every thread of the program may call
// (the user-interface thread, each frame writer, the bus search and the flashing worker).
//
// All operations are serialised by an internal lock. An operation on a port that is not open fails
// at once; the first I/O error closes the port, so a vanished adapter (or a pseudo-terminal whose
// other end went away) turns into a closed port instead of a stream of errors.
//
// A port is opened exclusively: one that another program holds (or opens) is not shared with it.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ToolPortBackend;

class ToolPort {
public:
    // One entry of the port listing.
    struct Info {
        QString name;        // device name, the name that opens the port
        QString description; // what the system tells about it (may be empty)
        QString listText() const { return name + QStringLiteral(" - ") + description; }
    };

    // The system's serial ports (as Qt lists them), followed by the paths named in the environment
    // variable TOOL_EXTRA_PORTS (colon-separated; semicolon on Windows) that exist right now. With
    // TOOL_SYSTEM_PORTS=0 the system's ports are left out (the tests: they never probe the
    // machine's own ports, and listing them at a test's pace keeps a core busy).
    static QList<Info> availablePorts();
    static QStringList availablePortNames();
    // The two parts of that listing: the system's own ports (a full walk of the system's devices,
    // tens of milliseconds), and the extra paths that exist right now (cheap).
    static QList<Info> systemPorts();
    static QStringList extraPortNames();
    // A cheap fingerprint of the system's serial devices that changes whenever systemPorts() may
    // have changed. Empty where the system offers no such look: then only the full walk tells.
    static QByteArray systemPortSignature();

    static constexpr int DefaultBaudRate = 19200;
    static constexpr int ReadSliceMs = 5; // how often read() looks for input while it waits

    ToolPort();
    ~ToolPort();
    ToolPort(const ToolPort &) = delete;
    ToolPort &operator=(const ToolPort &) = delete;

    // Opens the named port at 19200 baud, 8 data bits, no parity, one stop bit, no flow control.
    // A port that is already open is closed first. The name is a device name as listed
    // ("ttyUSB0", "COM3") or a full path ("/dev/pts/7").
    bool open(const QString &name);
    void close(); // harmless on a port that is not open
    bool isOpen() const;
    QString portName() const; // the name the port was last opened under (kept after close)
    QString errorString() const;
    // Changes with every successful open: a writer that took it while the port was open writes
    // only into that same opening, never into a port opened later under it (the same path again or
    // another tool). 0 before the first open.
    quint64 session() const;

    // Blocks until every written byte has been transmitted.
    bool drain();
    // Throws away every byte waiting in the input.
    bool discardInput();
    // Every byte waiting in the input, at once (possibly none). ok = false on a closed port or error.
    QByteArray readAll(bool *ok = nullptr);
    // Waits up to the read timeout until some input has arrived, then returns what is waiting (at
    // most maxBytes bytes; none when the time ran out). ok = false on a closed port or error.
    QByteArray read(int maxBytes, bool *ok = nullptr);
    // Writes all bytes.
    bool write(const QByteArray &data);
    // The same, only while the port is still the opening `session` names; otherwise nothing is
    // written and false returned (the port is left alone).
    bool write(const QByteArray &data, quint64 session);

    void setReadTimeout(int ms);
    int readTimeout() const;

    // Called, on whichever thread met it, each time an I/O error closes the port (not for close()
    // nor for a failed open). It runs with the port's lock held: it may only post work elsewhere
    // (a queued call), never use the port. An empty function removes it.
    void setFailureHandler(std::function<void()> handler);

private:
    bool failLocked(const QString &what); // records the error, closes the port, returns false
    bool writeLocked(const QByteArray &data);

    mutable QMutex m_lock;
    std::unique_ptr<ToolPortBackend> m_backend;
    QString m_name;
    QString m_error;
    int m_readTimeoutMs = 500;
    quint64 m_session = 0;
    std::function<void()> m_onFailure;
};
