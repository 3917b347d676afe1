/*
 * Serves a small scripted web site over TLS and records what clients ask. TestHttpsServer stays
 * with the test and holds the shares, switches and recorded requests behind m_mutex.
 * TestServerCore runs in a separate thread and gives each accepted socket a TestConnection, which
 * collects one request, copies the shared state under the lock and answers from the copies.
 * Sessions and their counter are used only in the core's thread and so have no lock. Share page,
 * password post, explorer page and file request build on each other in that order.
 */
#include "TestHttpsServer.h"

#include "TestPki.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QUrl>

// ---------------------------------------------------------------------------------------------

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first == name)
            return h.second;
    return QByteArray();
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &h : headers)
        names << h.first;
    return names;
}

QStringList RecordedRequest::formNames() const
{
    QStringList names;
    for (const auto &f : form)
        names << f.first;
    return names;
}

QString RecordedRequest::field(const QString &name) const
{
    // With duplicate names the first field wins; a name that is not there gives a null string.
    for (const auto &f : form)
        if (f.first == name)
            return f.second;
    return QString();
}

// ---------------------------------------------------------------------------------------------

namespace {

QList<QPair<QString, QString>> decodeForm(const QByteArray &body)
{
    QList<QPair<QString, QString>> form;
    if (body.isEmpty())
        return form;
    for (QByteArray part : body.split('&')) {
        // Plus signs become blanks before percent-decoding, so an encoded plus survives: "1%2B2+3"
        // turns into "1+2 3".
        part.replace('+', ' ');
        // Only the first '=' separates, so "t=ab==" keeps the value "ab==". A part without '='
        // becomes a name with an empty value.
        const int eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        form.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
    return form;
}

QByteArray tokenFor(const QByteArray &seed)
{
    // 64 characters, with '+', '/' and '=' likely among them, as real form tokens have.
    return QCryptographicHash::hash(seed, QCryptographicHash::Sha384).toBase64();
}

// Page filler of the given size (an HTML comment), empty for 0.
QByteArray filler(int bytes)
{
    if (bytes <= 0)
        return QByteArray();
    // The comment marks take 7 bytes, so a size of 100 gets 93 fill characters. Sizes from 1 to 7
    // give the bare 7 byte comment.
    return "<!--" + QByteArray(qMax(0, bytes - 7), 'x') + "-->";
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// State of one visitor, stored under the value of the session cookie. pageToken must come back
// with the password post and explorerToken with the file request; open is set by the right
// password.
struct Session
{
    QString shareId;
    QByteArray pageToken;
    QByteArray explorerToken;
    QByteArray cookieToken; // value of the __RequestVerificationToken cookie
    bool open = false;
};

} // namespace

// One client connection; it answers one request and then closes.
class TestConnection : public QObject
{
public:
    // As a child of the socket this object goes away with it, and the socket deletes itself once
    // disconnected, so the caller keeps no pointer.
    TestConnection(TestHttpsServer *owner, QHash<QByteArray, Session> *sessions, int *counter, QSslSocket *socket)
        : QObject(socket), m_owner(owner), m_sessions(sessions), m_counter(counter), m_socket(socket)
    {
        connect(socket, &QSslSocket::readyRead, this, &TestConnection::onData);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError> &) { socket->abort(); });
    }

private:
    // A request may arrive in several pieces, so the buffer is parsed again from its start each
    // time. Nothing is recorded or answered until head and body are complete.
    void onData()
    {
        if (m_done)
            return;
        m_buffer += m_socket->readAll();
        const int headEnd = m_buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
        RecordedRequest req;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.target = first.value(1);
        qint64 length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon);
            const QByteArray value = line.mid(colon + 1).trimmed();
            req.headers.append({name, value});
            // The length is found in whatever case the client writes the name. Without the header,
            // or with an unreadable number, it is 0.
            if (name.toLower() == "content-length")
                length = value.toLongLong();
        }
        // The 4 stands for the "\r\n\r\n" after the head: with headEnd at 100 and a length of 20,
        // 124 bytes are needed.
        if (m_buffer.size() < headEnd + 4 + length)
            return;
        const QByteArray body = m_buffer.mid(headEnd + 4, int(length));
        if (req.method == "POST")
            req.form = decodeForm(body);
        m_done = true;

        TestHttpsServer::Switches sw;
        QList<TestShare> shares;
        {
            // Recording comes before the answer, so a client that has its answer can rely on the
            // request being in requests(). The copies give the whole answer one consistent set of
            // switches, even if the test changes them meanwhile.
            QMutexLocker lock(&m_owner->m_mutex);
            m_owner->m_requests.append(req);
            sw = m_owner->m_switches;
            shares = m_owner->m_shares;
        }
        handle(req, sw, shares);
    }

    const TestShare *findShare(const QList<TestShare> &shares, const QString &id)
    {
        for (const TestShare &s : shares)
            if (s.id == id)
                return &s;
        return nullptr;
    }

    // The session of both cookies: the session cookie names it, the token cookie must match it.
    Session *sessionOf(const RecordedRequest &req)
    {
        QByteArray sid, token;
        for (const QByteArray &part : req.header("Cookie").split(';')) {
            const QByteArray p = part.trimmed();
            if (p.startsWith("ASP.NET_SessionId="))
                sid = p.mid(18);
            else if (p.startsWith("__RequestVerificationToken="))
                token = p.mid(27);
        }
        auto it = m_sessions->find(sid);
        // The end check comes first because a missing entry has no cookieToken to read. A client
        // without the token cookie leaves token empty, which does not match a value such as "ck1",
        // so it gets no session.
        return it == m_sessions->end() || it->cookieToken != token ? nullptr : &it.value();
    }

    void handle(const RecordedRequest &req, const TestHttpsServer::Switches &sw, const QList<TestShare> &shares)
    {
        const QByteArray path = req.path();
        const QUrl url(QString::fromLatin1("https://x" + req.target));
        if (req.method == "GET" && path == "/s/go") {
            // A short share link that forwards to the share page.
            m_socket->write("HTTP/1.1 302 Found\r\nLocation: /File/SharedVerify?" + url.query().toUtf8()
                            + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            finish();
            return;
        }
        if (req.method == "GET" && path == "/s/elsewhere") {
            // A share link that forwards to the share page under another host name.
            m_socket->write("HTTP/1.1 302 Found\r\nLocation: https://localhost:" + QByteArray::number(m_socket->localPort())
                            + "/File/SharedVerify?" + url.query().toUtf8() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            finish();
            return;
        }
        if (req.method == "GET" && path == "/File/SharedVerify") {
            // The id has to be the first parameter, and everything after "id=" belongs to it:
            // "id=a&b=1" looks for a share called "a&b=1".
            const QString id = url.query().startsWith(QLatin1String("id=")) ? url.query().mid(3) : QString();
            const TestShare *share = findShare(shares, id);
            if (!share || sw.sharePageStatus != 200) {
                page(share ? sw.sharePageStatus : 404, "<html><body>No such share</body></html>");
                return;
            }
            // Each successful delivery of the share page starts a new session. The first has
            // number 1 and yields "sess1x", "ck1" and two tokens that differ because their seeds
            // do.
            const int n = ++*m_counter;
            const QByteArray sid = "sess" + QByteArray::number(n) + "x";
            Session s;
            s.shareId = id;
            s.pageToken = tokenFor("page" + QByteArray::number(n));
            s.explorerToken = tokenFor("explorer" + QByteArray::number(n));
            s.cookieToken = "ck" + QByteArray::number(n);
            m_sessions->insert(sid, s);
            QList<QByteArray> cookies;
            if (sw.extraCookies)
                cookies << "ARRAffinity=aff" + QByteArray::number(n) + "; path=/; HttpOnly";
            if (!sw.oneCookieOnly)
                cookies << "__RequestVerificationToken=" + s.cookieToken + "; path=/; HttpOnly";
            cookies << "ASP.NET_SessionId=" + sid + "; path=/; HttpOnly";
            if (sw.extraCookies)
                cookies << "lang=en" + QByteArray::number(n) + "; path=/";
            page(200,
                 "<html><body><form action=\"/File/SharedVerify\" method=\"post\">"
                 "<input name=\"__RequestVerificationToken\" type=\"hidden\" value=\"" + s.pageToken + "\" />"
                 "<input name=\"Password\" type=\"password\" /></form>" + filler(sw.sharePagePaddingBytes)
                     + "</body></html>",
                 cookies);
            return;
        }
        Session *session = sessionOf(req);
        if (req.method == "POST" && path == "/File/SharedVerify") {
            // A missing session or a wrong page token leaves open as it was, whereas a wrong
            // password sets it to false. The answer is the same in every case, so the outcome
            // shows only in later requests.
            if (session && !sw.wrongPassword && req.field("__RequestVerificationToken").toLatin1() == session->pageToken) {
                const TestShare *share = findShare(shares, session->shareId);
                session->open = share && req.field("Password") == share->password;
            }
            page(200, "<html><body>verified</body></html>");
            return;
        }
        if (req.method == "GET" && path == "/File/SharedExplorer") {
            const TestShare *share = session && session->open ? findShare(shares, session->shareId) : nullptr;
            if (!share) {
                // The refusal also has status 200, so a client has to recognise it by the missing
                // token and file name.
                page(200, "<html><body>Please enter the password.</body></html>");
                return;
            }
            page(200,
                 "<html><body><form>"
                 "<input name=\"__RequestVerificationToken\" type=\"hidden\" value=\"" + session->explorerToken + "\" />"
                 "<input id=\"fileName\" name=\"fileName\" type=\"hidden\" value=\"" + share->fileName.toUtf8() + "\" />"
                 "</form>" + filler(sw.explorerPagePaddingBytes) + "</body></html>");
            return;
        }
        if (req.method == "POST" && path == "/File/Download") {
            const TestShare *share = session && session->open ? findShare(shares, session->shareId) : nullptr;
            // The test of share must stay first: share is null whenever session is null, so the
            // short circuit keeps a null session from being read.
            if (!share || req.field("__RequestVerificationToken").toLatin1() != session->explorerToken
                || req.field("Id") != share->id || req.field("fileName") != share->fileName) {
                page(403, "<html><body>Access denied</body></html>");
                return;
            }
            if (sw.fileStatus != 200) {
                page(sw.fileStatus, "<html><body>error</body></html>");
                return;
            }
            sendFile(share->content, sw);
            return;
        }
        page(404, "<html><body>Not found</body></html>");
    }

    void page(int status, const QByteArray &body, const QList<QByteArray> &cookies = {})
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
        head += "Content-Type: text/html; charset=utf-8\r\n";
        for (const QByteArray &c : cookies)
            head += "Set-Cookie: " + c + "\r\n";
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        m_socket->write(head + body);
        finish();
    }

    void sendFile(const QByteArray &content, const TestHttpsServer::Switches &sw)
    {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
        QByteArray body = content;
        // The announced length and the bytes sent vary separately. For 1000 bytes of content, 5
        // extra bytes send 1005 under a length of 1000, and 5 missing ones send 1000 under a
        // length of 1005.
        qint64 announced = content.size();
        if (sw.extraBodyBytes > 0)
            body += QByteArray(sw.extraBodyBytes, 'X');
        if (sw.missingBodyBytes > 0)
            announced = content.size() + sw.missingBodyBytes;
        if (!sw.noContentLength)
            head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
        if (sw.slowChunkBytes <= 0) {
            m_socket->write(body);
            finish();
            return;
        }
        m_pending = body;
        m_chunk = sw.slowChunkBytes;
        // As a child of this object the timer ends with the connection if the client leaves early.
        // The first chunk waits one interval too; 10 bytes in chunks of 4 go out as 4, 4 and 2.
        auto *timer = new QTimer(this);
        timer->setInterval(sw.slowChunkDelayMs);
        connect(timer, &QTimer::timeout, this, [this, timer]() {
            m_socket->write(m_pending.left(m_chunk));
            m_pending.remove(0, m_chunk);
            if (m_pending.isEmpty()) {
                timer->stop();
                finish();
            }
        });
        timer->start();
    }

    void finish()
    {
        m_socket->flush();
        // Closing waits until the written data has gone out; the disconnected signal then deletes
        // the socket and this object with it.
        m_socket->disconnectFromHost();
    }

    TestHttpsServer *m_owner;
    // Sessions and counter are members of the core, so a session begun on one connection is found
    // again on the next. This matters because each connection serves a single request.
    QHash<QByteArray, Session> *m_sessions;
    int *m_counter;
    QSslSocket *m_socket;
    QByteArray m_buffer;
    QByteArray m_pending;
    int m_chunk = 0;
    bool m_done = false;
};

class TestServerCore : public QTcpServer
{
public:
    TestServerCore(TestHttpsServer *owner, const QSslCertificate &cert, const QSslKey &key,
                   const QSslCertificate &rogueCert, const QSslKey &rogueKey)
        : m_owner(owner), m_cert(cert), m_key(key), m_rogueCert(rogueCert), m_rogueKey(rogueKey)
    {
    }

protected:
    // QTcpServer calls this in the thread where the core lives, so the sockets and their
    // connections belong to that thread too. The certificate switch is read anew for each
    // connection.
    void incomingConnection(qintptr handle) override
    {
        bool untrusted;
        {
            QMutexLocker lock(&m_owner->m_mutex);
            untrusted = m_owner->m_switches.untrustedCertificate;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        // Certificate and key must come from the same pair and be set before the server handshake
        // starts.
        socket->setLocalCertificate(untrusted ? m_rogueCert : m_cert);
        socket->setPrivateKey(untrusted ? m_rogueKey : m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone); // clients bring no certificate
        new TestConnection(m_owner, &m_sessions, &m_counter, socket);
        socket->startServerEncryption();
    }

private:
    TestHttpsServer *m_owner;
    QSslCertificate m_cert;
    QSslKey m_key;
    QSslCertificate m_rogueCert;
    QSslKey m_rogueKey;
    QHash<QByteArray, Session> m_sessions;
    int m_counter = 0;
};

// ---------------------------------------------------------------------------------------------

TestHttpsServer::TestHttpsServer(QObject *parent) : QObject(parent) {}

TestHttpsServer::~TestHttpsServer()
{
    // The core and its sockets live in the server thread and have to be deleted there while its
    // event loop still runs. The blocking call waits for that; only then is the loop ended and the
    // thread joined. Without a started thread there is nothing to stop.
    if (m_thread) {
        QMetaObject::invokeMethod(m_core, [this]() { delete m_core; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

static QSslKey readKey(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QSslKey();
    return QSslKey(&f, QSsl::Ec, QSsl::Pem);
}

bool TestHttpsServer::start(const TestPki &pki)
{
    const QList<QSslCertificate> cert = QSslCertificate::fromPath(pki.serverCertificate());
    const QList<QSslCertificate> rogue = QSslCertificate::fromPath(pki.rogueCertificate());
    const QSslKey key = readKey(pki.serverKey());
    const QSslKey rogueKey = readKey(pki.rogueKey());
    // Giving up before the thread exists leaves m_thread null, so the destructor skips its
    // shutdown.
    if (cert.isEmpty() || rogue.isEmpty() || key.isNull() || rogueKey.isNull())
        return false;
    m_thread = new QThread;
    m_thread->start();
    m_core = new TestServerCore(this, cert.first(), key, rogue.first(), rogueKey);
    m_core->moveToThread(m_thread);
    bool ok = false;
    QMetaObject::invokeMethod(
        m_core, [this, &ok]() {
            // Listening has to happen in the core's thread. Port 0 lets the system pick a free
            // port, which is read back in the same call; the blocking call ensures that ok and
            // m_port are set before start() returns.
            ok = m_core->listen(QHostAddress::LocalHost, 0);
            m_port = m_core->serverPort();
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

QString TestHttpsServer::baseAddress() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }

QString TestHttpsServer::shareLink(const QString &id) const
{
    return baseAddress() + QStringLiteral("/File/SharedVerify?id=") + id;
}

void TestHttpsServer::addShare(const TestShare &share)
{
    QMutexLocker lock(&m_mutex);
    // An id is kept once: a second share with it replaces the first. Sessions store only the id,
    // so one that is already open stays open and sees the new content.
    for (TestShare &s : m_shares)
        if (s.id == share.id) {
            s = share;
            return;
        }
    m_shares.append(share);
}

void TestHttpsServer::setSwitches(const Switches &s)
{
    QMutexLocker lock(&m_mutex);
    // Replaces the whole set, so fields left at their defaults turn earlier settings off. A
    // request already being answered keeps its copy.
    m_switches = s;
}

TestHttpsServer::Switches TestHttpsServer::switches() const
{
    QMutexLocker lock(&m_mutex);
    return m_switches;
}

QList<RecordedRequest> TestHttpsServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void TestHttpsServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}
