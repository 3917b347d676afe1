/*
 * Creates two separate certificate chains by running openssl in one temporary folder. Each
 * authority is made before the server certificate it signs, since signing reads the authority's
 * files by name. The steps share one error string and stop at the first failure, so it describes
 * the step that failed. The path getters check nothing; their files are complete only once make
 * has returned true.
 */
#include "TestPki.h"

#include <QFile>
#include <QProcess>

QString TestPki::caCertificate() const { return path(QStringLiteral("ca.pem")); }
QString TestPki::serverCertificate() const { return path(QStringLiteral("server.pem")); }
QString TestPki::serverKey() const { return path(QStringLiteral("server.key")); }
QString TestPki::rogueCertificate() const { return path(QStringLiteral("rogue-server.pem")); }
QString TestPki::rogueKey() const { return path(QStringLiteral("rogue-server.key")); }

bool TestPki::run(const QStringList &args, QString *error)
{
    QProcess p;
    // The bare file names in the arguments resolve against this folder, the same one path() uses.
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral("openssl"), args);
    // waitForFinished also returns false when openssl cannot be started, so a missing program ends
    // here too, as does a run longer than 60 s.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2").arg(args.value(0), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

bool TestPki::makeAuthority(const QString &name, const QString &cn, QString *error)
{
    return run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", name + ".key", "-out", name + ".pem", "-days", "2", "-subj", "/CN=" + cn,
                "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
               error);
}

bool TestPki::makeServer(const QString &name, const QString &ca, QString *error)
{
    QFile ext(path(name + ".ext"));
    if (!ext.open(QIODevice::WriteOnly)
        || ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                     "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n") < 0) {
        *error = QStringLiteral("cannot write %1").arg(ext.fileName());
        return false;
    }
    // Closing flushes the buffered text to disk before the second openssl run reads it through
    // -extfile.
    ext.close();
    // The first run makes the key and a signing request, the second has the authority sign it.
    // With ca "rogue-ca" it reads rogue-ca.pem and rogue-ca.key.
    return run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                name + ".key", "-out", name + ".csr", "-subj", "/CN=127.0.0.1"},
               error)
        && run({"x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key", "-CAcreateserial",
                "-out", name + ".pem", "-days", "2", "-extfile", name + ".ext"},
               error);
}

bool TestPki::make(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    return makeAuthority(QStringLiteral("ca"), QStringLiteral("Siven Test CA"), error)
        && makeServer(QStringLiteral("server"), QStringLiteral("ca"), error)
        && makeAuthority(QStringLiteral("rogue-ca"), QStringLiteral("Unknown CA"), error)
        && makeServer(QStringLiteral("rogue-server"), QStringLiteral("rogue-ca"), error);
}
