#pragma once
// Certificates for the local test server, made in a temporary folder by the openssl command
// line: a trusted test authority with a server certificate for 127.0.0.1, and a second,
// untrusted authority with its own server certificate. Nothing of it outlives the test run.

#include <QString>
#include <QTemporaryDir>

class TestPki
{
public:
    // Runs openssl; false with *error set when it fails.
    bool make(QString *error);

    QString dir() const { return m_dir.path(); }
    QString caCertificate() const;       // the authority the client is told to trust
    QString serverCertificate() const;   // signed by that authority
    QString serverKey() const;
    QString rogueCertificate() const;    // signed by an authority the client does not know
    QString rogueKey() const;

private:
    bool run(const QStringList &args, QString *error);
    bool makeAuthority(const QString &name, const QString &cn, QString *error);
    bool makeServer(const QString &name, const QString &ca, QString *error);
    QString path(const QString &file) const { return m_dir.filePath(file); }

    QTemporaryDir m_dir;
};
