#pragma once
// Platform part of ToolPort. Called with ToolPort's lock held; never called on a closed port.
#include <QByteArray>
#include <QString>

#include <functional>

class ToolPortBackend {
public:
    virtual ~ToolPortBackend() = default;
    virtual bool open(const QString &name, int baud, QString *error) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool drain(QString *error) = 0;
    virtual bool discardInput(QString *error) = 0;
    // Appends what is waiting, up to maxBytes in all. With timeoutMs > 0 it waits until maxBytes
    // have arrived or the time is up; ToolPort itself only reads with 0 (no wait).
    virtual bool read(QByteArray *out, int maxBytes, int timeoutMs, QString *error) = 0;
    virtual bool write(const QByteArray &data, QString *error) = 0;
    static ToolPortBackend *create();

    // Tests only (the POSIX build, where they run): makes the backend of every ToolPort
    // constructed from now on, a port in memory in place of a terminal; an empty function brings
    // back the platform's own. Set it before the ports are made, never while a thread makes one.
    using Maker = std::function<ToolPortBackend *()>;
    static void setMaker(Maker m) { installedMaker() = std::move(m); }

protected:
    static Maker &installedMaker()
    {
        static Maker m;
        return m;
    }
};
