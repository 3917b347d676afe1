#pragma once
// A local HTTPS server on 127.0.0.1 that plays the file-sharing server for the update tests.
//
// Shares are reached at /File/SharedVerify?id=<id>, or through /s/go?id=<id>, which forwards there
// (/s/elsewhere?id=<id> forwards to it under the host name "localhost"). The share page sets the
// cookies __RequestVerificationToken and ASP.NET_SessionId (in that order) and carries a form
// token; later requests belong to the session only when they carry both cookies' values; the
// password post opens the share for the session; the explorer page carries a second token and the
// share's file name; the file request streams the share's file. Every request is recorded.
// The server runs on its own thread, so a test may block while the client talks to it.

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QThread;
class TestPki;
class TestServerCore;

struct RecordedRequest
{
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QList<QPair<QString, QString>> form; // decoded fields of a URL-encoded body, in order

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    QByteArray header(const QByteArray &name) const;     // first value, name matched exactly
    QList<QByteArray> headerNames() const;
    QStringList formNames() const;
    QString field(const QString &name) const;
};

struct TestShare
{
    QString id;
    QString password;
    QString fileName;   // as the explorer page shows it
    QByteArray content;
};

class TestHttpsServer : public QObject
{
    Q_OBJECT
public:
    struct Switches
    {
        bool wrongPassword = false;       // no password opens a share
        bool oneCookieOnly = false;       // the share page sets only the session cookie
        bool extraCookies = false;        // ... and further cookies before and after the two
        bool noContentLength = false;     // the file answer has no content-length
        int fileStatus = 200;             // status of the file answer (404, 403, ...)
        int sharePageStatus = 200;        // status of the share page
        int slowChunkBytes = 0;           // > 0: the file body comes in chunks of this size ...
        int slowChunkDelayMs = 0;         // ... with this pause before each
        int extraBodyBytes = 0;           // bytes sent beyond the announced length
        int missingBodyBytes = 0;         // announced but never sent (the connection then closes)
        bool untrustedCertificate = false; // present a certificate of an unknown authority
        int sharePagePaddingBytes = 0;     // > 0: the share page carries this much filler after its form
        int explorerPagePaddingBytes = 0;  // ... the explorer page likewise
    };

    explicit TestHttpsServer(QObject *parent = nullptr);
    ~TestHttpsServer() override;

    bool start(const TestPki &pki);
    QString baseAddress() const; // "https://127.0.0.1:<port>"
    QString shareLink(const QString &id) const;

    void addShare(const TestShare &share);
    void setSwitches(const Switches &s);
    Switches switches() const;

    QList<RecordedRequest> requests() const;
    void clearRequests();


private:
    friend class TestServerCore;
    friend class TestConnection;
    mutable QMutex m_mutex;
    QList<TestShare> m_shares;
    Switches m_switches;
    QList<RecordedRequest> m_requests;
    QThread *m_thread = nullptr;
    TestServerCore *m_core = nullptr;
    quint16 m_port = 0;
};
