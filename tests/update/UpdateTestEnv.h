#pragma once
// Shared set-up of the update tests: a test certificate authority, the local HTTPS server with an
// information share and a working directory whose Profile/Server.ini points at the server.

#include "DRV_autoupdate.h"
#include "TestHttpsServer.h"
#include "TestPki.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct UpdateTestEnv
{
    static constexpr const char *InfoShareId = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5";
    static constexpr const char *InfoPassword = "Pw12Pw34Pw56";

    TestPki pki;
    std::unique_ptr<TestHttpsServer> server;
    QTemporaryDir work;
    QString oldDir;

    // Makes the certificates, starts the server and enters a fresh working directory.
    bool setUp(QString *error)
    {
        if (!pki.make(error))
            return false;
        server.reset(new TestHttpsServer);
        if (!server->start(pki)) {
            *error = QStringLiteral("server did not start");
            return false;
        }
        oldDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        return writeSettings();
    }

    void tearDown()
    {
        if (!oldDir.isEmpty())
            QDir::setCurrent(oldDir);
        server.reset();
    }

    bool writeSettings(const QString &base = QString(), bool withCa = true)
    {
        ServerSettings s;
        s.BaseAddress = base.isNull() ? server->baseAddress() : base;
        s.ShareId = QString::fromLatin1(InfoShareId);
        s.SharePassword = QString::fromLatin1(InfoPassword);
        s.ExtraCaFile = withCa ? pki.caCertificate() : QString();
        return s.save();
    }

    void setServerInfo(const QByteArray &text)
    {
        server->addShare({QString::fromLatin1(InfoShareId), QString::fromLatin1(InfoPassword),
                          QStringLiteral("ServerInfo.txt"), text});
    }

    // A share of one file; returns its link.
    QString addFileShare(const QString &id, const QString &password, const QString &name, const QByteArray &content)
    {
        server->addShare({id, password, name, content});
        return server->shareLink(id);
    }

    // Waits for a worker's one SigResult; returns it (true = failure), or true after a time-out.
    template <typename Worker> static bool waitResult(Worker *w, int timeoutMs = 20000)
    {
        QSignalSpy spy(w, &Worker::SigResult);
        w->start();
        if (spy.isEmpty() && !spy.wait(timeoutMs))
            return true;
        w->wait(5000);
        return spy.first().first().toBool();
    }
};
