#include "DRV_autoupdate.h"

#include "DRV_timing.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTextCodec>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <string>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// ---------------------------------------------------------------------------------------------
// Settings

const char *const ServerSettings::KeyBaseAddress = "BaseAddress";
const char *const ServerSettings::KeyShareId = "ShareId";
const char *const ServerSettings::KeySharePassword = "SharePassword";
const char *const ServerSettings::KeyExtraCaFile = "ExtraCaFile";

namespace {

const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool writeSettingsFile(const QString &path, const ServerSettings &s)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Create the file empty and owner-only before any secret goes into it.
    {
        QFile f(path);
        if (!f.exists()) {
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.close();
        }
        f.setPermissions(OwnerOnly); // not supported everywhere; the write goes on regardless
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(ServerSettings::KeyBaseAddress, s.BaseAddress);
    ini.setValue(ServerSettings::KeyShareId, s.ShareId);
    ini.setValue(ServerSettings::KeySharePassword, s.SharePassword);
    ini.setValue(ServerSettings::KeyExtraCaFile, s.ExtraCaFile);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return false;
    QFile(path).setPermissions(OwnerOnly);
    return true;
}

} // namespace

QString ServerSettings::profileDir() { return QDir(QDir::currentPath()).filePath(QStringLiteral("Profile")); }

QString ServerSettings::filePath() { return QDir(profileDir()).filePath(QStringLiteral("Server.ini")); }

ServerSettings ServerSettings::load(const QString &path)
{
    ServerSettings s;
    if (!QFileInfo::exists(path)) {
        writeSettingsFile(path, s); // an empty template for the user to fill in
        return s;
    }
    QSettings ini(path, QSettings::IniFormat);
    s.BaseAddress = ini.value(KeyBaseAddress).toString().trimmed();
    s.ShareId = ini.value(KeyShareId).toString().trimmed();
    s.SharePassword = ini.value(KeySharePassword).toString();
    s.ExtraCaFile = ini.value(KeyExtraCaFile).toString().trimmed();
    return s;
}

bool ServerSettings::save(const QString &path) const { return writeSettingsFile(path, *this); }

bool ServerSettings::baseAddressUsable() const
{
    if (BaseAddress.isEmpty() || BaseAddress.endsWith(QLatin1Char('/')))
        return false;
    const QUrl url(BaseAddress, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
        && url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
}

QString ServerSettings::extraCaPath() const
{
    if (ExtraCaFile.isEmpty())
        return QString();
    return QDir(profileDir()).absoluteFilePath(ExtraCaFile);
}

// ---------------------------------------------------------------------------------------------
// Text rules

QString VersionText(qint64 version)
{
    const qint64 high = version >> 8;
    const qint64 low = version & 0xFF;
    return QStringLiteral("S%1E%2").arg(high, 2, 10, QLatin1Char('0')).arg(low, 2, 10, QLatin1Char('0'));
}

// Token rule: from the first "__RequestVerificationToken", the first "value=" lying wholly in the
// 100 characters that begin at that marker opens a window of 200 characters; the token runs from
// after the window's first double quote up to the first double quote at window offset 50 or
// later, or, when there is none, up to the window's last character but one.
QString get_TokenValue(const QString &page)
{
    const int marker = page.indexOf(QLatin1String("__RequestVerificationToken"));
    if (marker < 0)
        return QString(); // no token: the server rejects the request and the run goes on
    const int value = page.midRef(marker, 100).indexOf(QLatin1String("value="));
    if (value < 0)
        return QString();
    const QString window = page.mid(marker + value, 200);
    const int start = window.indexOf(QLatin1Char('"')) + 1;
    int end = window.indexOf(QLatin1Char('"'), 50);
    if (end < 0)
        end = window.size() - 1;
    return end > start ? window.mid(start, end - start) : QString();
}

QString SplitChangeHistory(const QString &value)
{
    QVector<int> cuts{0};
    for (int digit = 1; digit <= 9; ++digit) {
        const int at = value.indexOf(QStringLiteral("%1.").arg(digit));
        if (at < 0)
            break;
        cuts.append(at);
    }
    cuts.append(value.size());
    QString lines;
    for (int i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i + 1] > cuts[i])
            lines += value.midRef(cuts[i], cuts[i + 1] - cuts[i]);
        lines += QLatin1Char('\n');
    }
    return lines;
}

bool ParseHexVersion(const QString &text, qint64 *version)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t.remove(0, 2);
    if (t.isEmpty())
        return false;
    for (const QChar c : t) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 16);
    if (!ok)
        return false;
    *version = v;
    return true;
}

QString ExplorerFileName(const QString &page)
{
    const int field = page.indexOf(QLatin1String("id=\"fileName\""));
    if (field < 0)
        return QString();
    const int value = page.indexOf(QLatin1String("value="), field);
    if (value < 0)
        return QString();
    const int slashOff = page.midRef(value, 100).indexOf(QLatin1Char('/'));
    if (slashOff < 0)
        return QString();
    const int slash = value + slashOff;
    const int open = page.indexOf(QLatin1Char('"'), value);
    if (open < 0 || open >= slash)
        return QString();
    const int close = page.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0 || close >= slash)
        return QString();
    return page.mid(open + 1, close - open - 1);
}

namespace {

// Names Windows keeps for devices, whatever extension follows them ("con.txt" is the console).
bool isReservedDeviceName(const QString &name)
{
    // The part before the first dot, without the blanks Windows drops at its end.
    QString stem = name.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    stem = stem.toUpper();
    static const QStringList plain{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (plain.contains(stem))
        return true;
    if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))) {
        const QChar n = stem.at(3);
        // 1 to 9, and the superscript digits one to three that Windows counts as well.
        return (n >= QLatin1Char('1') && n <= QLatin1Char('9')) || n == QChar(0x00B9) || n == QChar(0x00B2)
            || n == QChar(0x00B3);
    }
    return false;
}


// The name of a settings file of the program, or of the lock file Qt keeps beside one it writes:
// every settings file (Server.ini, Viewer.ini, Version.ini, lan.ini) is an INI file in the Profile
// folder.
bool isSettingsFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".ini.lock"), Qt::CaseInsensitive);
}
// The code point that ends just before position i of text, and the one that starts at i (0 for
// none, a lone surrogate as it stands).
uint codeBefore(const QString &text, int i)
{
    if (i <= 0)
        return 0;
    const QChar c = text.at(i - 1);
    if (c.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 2), c);
    return c.unicode();
}

uint codeAt(const QString &text, int i)
{
    if (i >= text.size())
        return 0;
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

// Whether the character at position i (one UTF-16 unit) stands between two letters. The combining
// marks that follow a letter (an accent, a nukta, a virama) belong to it; a mark with no letter
// under it, or on a digit, makes no word.
bool insideWord(const QString &text, int i)
{
    int at = i;
    uint before = codeBefore(text, at);
    while (before && QChar::isMark(before)) {
        at -= QChar::requiresSurrogates(before) ? 2 : 1;
        before = codeBefore(text, at);
    }
    const uint after = codeAt(text, i + 1);
    return before && after && QChar::isLetter(before) && QChar::isLetter(after);
}

// Code points that draw nothing: Unicode's default-ignorable code points (the soft hyphen, the
// zero-width characters and joiners, the bidirectional marks, the variation selectors, the Hangul
// fillers, the tags and the ranges kept for more of their kind) and the Braille blank, an empty
// cell. Blanks that take up room (the spaces) are not among them.
bool drawsNothing(uint code)
{
    static const struct {
        uint first, last;
    } ranges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x2800, 0x2800},
        {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto &r : ranges) {
        if (code >= r.first && code <= r.last)
            return true;
    }
    return false;
}
} // namespace

QString StoredFileName(const QString &serverName)
{
    const QString name = serverName.mid(serverName.lastIndexOf(QLatin1Char('\\')) + 1);
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        return QString();
    static const QString forbidden = QStringLiteral("/\\:<>\"|?*");
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (forbidden.contains(c))
            return QString();
        const uint code = codeAt(name, i);
        if (QChar::requiresSurrogates(code))
            ++i; // the pair's second half
        // The zero-width non-joiner and joiner and the soft hyphen are parts of ordinary text in
        // several scripts and change no reading order, but only inside a word: between a letter
        // (with the marks it carries) and the next letter.
        if ((code == 0x200C || code == 0x200D || code == 0x00AD) && insideWord(name, i))
            continue;
        // Anything else that draws nothing would make a name read as another ("fw<soft
        // hyphen>.hex" or "fw<Braille blank>.hex" as "fw.hex").
        if (drawsNothing(code))
            return QString();
        switch (QChar::category(code)) {
        case QChar::Other_Format:      // bidirectional marks, overrides, isolates; other formats
        case QChar::Other_Control:     // C0 and C1 controls, DEL
        case QChar::Other_Surrogate:   // a surrogate without its partner
        case QChar::Other_NotAssigned: // unassigned code points and non-characters
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return QString();
        default:
            break;
        }
    }
    // Windows drops trailing blanks and dots, which could make two names one.
    if (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        return QString();
    // Firmware and change histories are downloaded into the Profile folder too: no download ever
    // takes the name of a settings file.
    if (isReservedDeviceName(name) || isSettingsFileName(name))
        return QString();
    return name;
}

bool ParseServerInfo(const QString &text, const QString &type, ServerInfoSection *section)
{
    if (type.isEmpty() || !text.contains(type))
        return false;
    const int begin = text.indexOf(QLatin1Char('[') + type + QLatin1String("_Info_Begin]"));
    const int end = text.indexOf(QLatin1Char('[') + type + QLatin1String("_Info_End]"));
    if (begin < 0 || end < 0 || end <= begin)
        return false;
    const QString sect = text.mid(begin, end - begin);

    static const char *const keys[] = {"LatestVersion", "LatestLink", "LatestPassword", "ChangeHistory"};
    int at[4];
    for (int i = 0; i < 4; ++i) {
        at[i] = sect.indexOf(QLatin1String(keys[i]));
        if (at[i] < 0 || (i > 0 && at[i] <= at[i - 1]))
            return false;
    }
    // The bracketed value after key i; both brackets must lie before `limit`.
    auto valueAfter = [&sect](int key, int limit, QString *value) {
        const int open = sect.indexOf(QLatin1Char('['), key);
        if (open < 0 || open >= limit)
            return false;
        const int close = sect.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0 || close >= limit)
            return false;
        *value = sect.mid(open + 1, close - open - 1);
        return true;
    };

    QString value;
    if (!valueAfter(at[0], at[1], &value) || !ParseHexVersion(value, &section->LatestVersion))
        return false;
    section->HasVersion = true;
    if (!valueAfter(at[1], at[2], &value))
        return false;
    section->LatestLink = value;
    section->HasLink = true;
    if (!valueAfter(at[2], at[3], &value))
        return false;
    section->LatestPassword = value;
    section->HasPassword = true;
    if (!valueAfter(at[3], sect.size(), &value))
        return false;
    section->LatestChangeHistory = SplitChangeHistory(value);
    return true;
}

void RetireWorker(QThread *worker)
{
    if (!worker)
        return;
    QObject::disconnect(worker, nullptr, nullptr, nullptr);
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    if (worker->isFinished() || !worker->isRunning())
        worker->deleteLater();
}

// ---------------------------------------------------------------------------------------------
// Requests

namespace {

const QByteArray UserAgent = QByteArrayLiteral(
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/129.0.0.0 Safari/537.36 Edg/129.0.0.0");

using Headers = QList<QPair<QByteArray, QByteArray>>;
using Form = QList<QPair<QString, QString>>;

QByteArray encodeForm(const Form &form)
{
    QByteArray body;
    for (const auto &field : form) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

QString decodeText(QNetworkReply *reply, const QByteArray &body)
{
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    const int cs = type.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (cs >= 0) {
        QString name = type.mid(cs + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        name.remove(QLatin1Char('"'));
        if (QTextCodec *codec = QTextCodec::codecForName(name.toLatin1()))
            return codec->toUnicode(body);
    }
    return QString::fromUtf8(body);
}

// Errors that only report the answer's HTTP status (4xx, 5xx): the answer itself did arrive.
bool isStatusOnlyError(QNetworkReply::NetworkError e)
{
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

struct Answer
{
    bool arrived = false; // a whole answer came back (any status)
    int status = 0;
    QString text;
    QList<QNetworkCookie> cookies;
};

// Same scheme, host and port (an address without a port has the HTTPS one).
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == QLatin1String("https") && b.scheme() == QLatin1String("https") && !a.host().isEmpty()
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}

// The value of the cookie of this name (the last one set when several are); null when none is set.
QByteArray cookieValue(const QList<QNetworkCookie> &cookies, const QByteArray &name)
{
    QByteArray value;
    for (const QNetworkCookie &c : cookies)
        if (c.name() == name)
            value = c.value().isNull() ? QByteArray("") : c.value();
    return value;
}

// One login session with the server, on the calling thread.
class ServerSession
{
public:
    explicit ServerSession(const ServerSettings &settings) : m_settings(settings)
    {
        m_tls = QSslConfiguration::defaultConfiguration();
        m_tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        const QString ca = settings.extraCaPath();
        if (!ca.isEmpty()) {
            const QList<QSslCertificate> extra = QSslCertificate::fromPath(ca, QSsl::Pem);
            if (extra.isEmpty())
                m_tlsFailed = true; // a named authority file that gives nothing is a set-up fault
            else
                m_tls.addCaCertificates(extra);
        }
    }

    bool usable() const { return !m_tlsFailed && m_settings.baseAddressUsable(); }
    QString base() const { return m_settings.BaseAddress; }

    QNetworkRequest request(const QUrl &url, const Headers &headers) const
    {
        QNetworkRequest req(url);
        req.setSslConfiguration(m_tls);
        // Redirects are followed on the same server only.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        req.setTransferTimeout(std::max(1, Timing::ms(Timing::ServerTransferTimeoutMs)));
        for (const auto &h : headers)
            req.setRawHeader(h.first, h.second);
        return req;
    }

    Answer get(const QUrl &url, const Headers &headers)
    {
        return finish(m_nam.get(request(url, headers)));
    }

    Answer post(const QUrl &url, const Headers &headers, const Form &form)
    {
        return finish(m_nam.post(request(url, headers), encodeForm(form)));
    }

    QNetworkReply *postStream(const QUrl &url, const Headers &headers, const Form &form)
    {
        QNetworkReply *reply = m_nam.post(request(url, headers), encodeForm(form));
        reply->setReadBufferSize(64 * 1024); // the body is never held whole in memory
        return reply;
    }

    // The headers of a posted form: "Cookie", "Origin", "Referer", "User-agent", "priority",
    // "content-type".
    Headers postHeaders(const QString &referer) const
    {
        return {{"Cookie", m_cookie},
                {"Origin", m_settings.BaseAddress.toUtf8()},
                {"Referer", QUrl(referer).toEncoded()},
                {"User-agent", UserAgent},
                {"priority", "u=0, i"},
                {"content-type", "application/x-www-form-urlencoded"}};
    }

    QString explorerAddress() const { return base() + QLatin1String("/File/SharedExplorer"); }
    QString fileAddress() const { return base() + QLatin1String("/File/Download"); }

    // Share login; on success *explorer holds the explorer page and *token its token.
    bool login(const QString &sharePage, const QString &password, QString *explorer, QString *token)
    {
        // The share page is the one request whose address comes from outside the settings (a link
        // that "ServerInfo.txt" gave): it must lie on the configured server itself.
        const QUrl shareUrl(sharePage, QUrl::StrictMode);
        if (!shareUrl.isValid() || !shareUrl.userInfo().isEmpty() || !sameOrigin(shareUrl, QUrl(base())))
            return false;

        const Answer share = get(shareUrl, {});
        if (!share.arrived || share.status != 200)
            return false;
        // The two cookies by name, whatever else the answer sets.
        const QByteArray session = cookieValue(share.cookies, "ASP.NET_SessionId");
        const QByteArray verification = cookieValue(share.cookies, "__RequestVerificationToken");
        if (session.isNull() || verification.isNull())
            return false;
        m_cookie = "ASP.NET_SessionId=" + session + ";__RequestVerificationToken=" + verification;
        const QString firstToken = get_TokenValue(share.text);

        const Answer verify = post(QUrl(base() + QLatin1String("/File/SharedVerify")), postHeaders(sharePage),
                                   {{QStringLiteral("__RequestVerificationToken"), firstToken},
                                    {QStringLiteral("Password"), password}});
        if (!verify.arrived)
            return false;

        const Answer page = get(QUrl(explorerAddress()),
                                {{"Cookie", m_cookie}, {"Referer", shareUrl.toEncoded()}, {"User-agent", UserAgent}});
        if (!page.arrived || page.status != 200)
            return false;
        *explorer = page.text;
        *token = get_TokenValue(page.text);
        return true;
    }

private:
    // Waits for the whole answer, taking its body as it comes: an answer that announces or brings
    // more than MaxServerAnswerBytes is broken off and counts as not arrived.
    Answer finish(QNetworkReply *raw)
    {
        std::unique_ptr<QNetworkReply> reply(raw);
        QByteArray body;
        bool tooLarge = false;
        auto take = [&]() {
            if (tooLarge)
                return;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > MaxServerAnswerBytes) {
                tooLarge = true;
            } else {
                const qint64 room = MaxServerAnswerBytes + 1 - body.size();
                body += reply->read(qMin(reply->bytesAvailable(), room));
                tooLarge = body.size() > MaxServerAnswerBytes;
            }
            if (tooLarge) {
                body.clear();
                reply->abort();
            }
        };
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, take);
            QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            if (!reply->isFinished())
                loop.exec();
        }
        take();
        Answer a;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        a.status = status.isValid() ? status.toInt() : 0;
        a.arrived = !tooLarge && status.isValid() &&
                    (reply->error() == QNetworkReply::NoError || isStatusOnlyError(reply->error()));
        if (a.arrived) {
            a.text = decodeText(reply.get(), body);
            a.cookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
        }
        return a;
    }

    ServerSettings m_settings;
    QSslConfiguration m_tls;
    bool m_tlsFailed = false;
    QNetworkAccessManager m_nam;
    QByteArray m_cookie;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Information exchange

namespace {
// The share identifier goes into a query: letters and digits only.
bool isPlainIdentifier(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')))
            return false;
    }
    return true;
}
} // namespace

ThreadGetServerInfo::ThreadGetServerInfo() = default;

void ThreadGetServerInfo::run()
{
    const bool ok = exchange();
    emit SigResult(!ok);
}

bool ThreadGetServerInfo::exchange()
{
    if (DriverType.isEmpty())
        return false;
    const ServerSettings settings = ServerSettings::load();
    if (settings.SharePassword.isEmpty() || !isPlainIdentifier(settings.ShareId))
        return false;
    ServerSession session(settings);
    if (!session.usable())
        return false;

    QString explorer, token;
    if (!session.login(settings.BaseAddress + QLatin1String("/File/SharedVerify?id=") + settings.ShareId,
                       settings.SharePassword, &explorer, &token))
        return false;

    const Answer file = session.post(QUrl(session.fileAddress()), session.postHeaders(session.explorerAddress()),
                                     {{QStringLiteral("__RequestVerificationToken"), token},
                                      {QStringLiteral("Id"), settings.ShareId},
                                      {QStringLiteral("fileName"), QStringLiteral("ServerInfo.txt")}});
    if (!file.arrived)
        return false;

    ServerInfoSection section;
    const bool parsed = ParseServerInfo(file.text, DriverType, &section);
    if (section.HasVersion)
        LatestVersion = section.LatestVersion;
    if (section.HasLink)
        LatestLink = section.LatestLink;
    if (section.HasPassword)
        LatestPassword = section.LatestPassword;
    if (!parsed)
        return false;
    LatestChangeHistory = section.LatestChangeHistory;
    return true;
}

// ---------------------------------------------------------------------------------------------
// File download

namespace {
std::function<QString(const QString &)> &shortFileNameLookup()
{
    static std::function<QString(const QString &)> lookup;
    return lookup;
}

QString systemShortFileName(const QString &path)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD size = GetShortPathNameW(native.c_str(), nullptr, 0);
    if (size == 0)
        return QString();
    std::wstring shortPath(size, L'\0');
    const DWORD length = GetShortPathNameW(native.c_str(), &shortPath[0], size);
    if (length == 0 || length >= size)
        return QString();
    shortPath.resize(length);
    return QFileInfo(QDir::fromNativeSeparators(QString::fromStdWString(shortPath))).fileName();
#else
    Q_UNUSED(path);
    return QString();
#endif
}
} // namespace

QString ShortFileName(const QString &path)
{
    const auto &lookup = shortFileNameLookup();
    const QString name = lookup ? lookup(path) : systemShortFileName(path);
    // A name that is its own short name has no other.
    return name.compare(QFileInfo(path).fileName(), Qt::CaseInsensitive) == 0 ? QString() : name;
}

void SetShortFileNameLookup(std::function<QString(const QString &path)> lookup)
{
    shortFileNameLookup() = std::move(lookup);
}

namespace {
// True when the path names a file the program reads besides the settings files: the extra
// authority file of the settings, under its own name or its short one (case is ignored, as the
// file systems of Windows do).
bool isFileOfTheProgram(const QString &path, const ServerSettings &settings)
{
    const QString ca = settings.extraCaPath();
    if (ca.isEmpty())
        return false;
    const QFileInfo target(path);
    const QFileInfo caInfo(ca);
    const QString targetPath = QDir::cleanPath(target.absoluteFilePath());
    // Through links: the folder of the target as it really is, and the authority file's real path.
    const QString realCa = caInfo.canonicalFilePath();
    const QString realDir = QFileInfo(target.absolutePath()).canonicalFilePath();
    const QString realTarget = realDir.isEmpty() ? QString() : QDir(realDir).filePath(target.fileName());
    QStringList caPaths{QDir::cleanPath(caInfo.absoluteFilePath())};
    if (!realCa.isEmpty())
        caPaths.append(realCa);
    // Windows reaches a long-named file by its 8.3 short name as well: a download under that name
    // would replace the authority file.
    const QString alias = ShortFileName(caInfo.absoluteFilePath());
    if (!alias.isEmpty()) {
        caPaths.append(QDir::cleanPath(QDir(caInfo.absolutePath()).filePath(alias)));
        if (!realCa.isEmpty())
            caPaths.append(QDir(QFileInfo(realCa).absolutePath()).filePath(alias));
    }
    for (const QString &caPath : qAsConst(caPaths)) {
        if (targetPath.compare(caPath, Qt::CaseInsensitive) == 0
            || (!realTarget.isEmpty() && realTarget.compare(caPath, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

// The files the program writes itself in the Profile folder, besides the settings files (which
// StoredFileName refuses by kind): the record Read all keeps of a driver, its GTIN (on RDM its
// product index) and its identification number in decimal without leading zeros, then ".txt".
// A DALI GTIN has 13 digits (at most 15 in its 48 bits) and the identification number 1 to 20
// (64 bits); an RDM product index has 3 or 4 digits and the identification number, an RDM UID,
// 15. So a record's name holds 14 to 35 digits and starts with a digit other than 0; a shorter
// number such as "2024.txt" names no record.
bool isDriverRecordName(const QString &name)
{
    constexpr int fewestDigits = 14;
    constexpr int mostDigits = 15 + 20;
    const int digits = name.size() - 4;
    if (!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) || digits < fewestDigits ||
        digits > mostDigits || name.at(0) == QLatin1Char('0'))
        return false;
    for (int i = 0; i < digits; ++i)
        if (name.at(i) < QLatin1Char('0') || name.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(cb, Qt::CaseInsensitive) == 0;
}

// True when storing `name` in `folder` would replace a file the program writes there: in the
// Profile folder a driver record, or any settings file or record reached by its 8.3 short name.
bool replacesFileOfTheProgram(const QString &folder, const QString &name)
{
    if (!sameFolder(folder, ServerSettings::profileDir()))
        return false;
    if (isDriverRecordName(name))
        return true;
    const QDir dir(folder);
    const QStringList present = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : present) {
        if (!isDriverRecordName(file) && !isSettingsFileName(file))
            continue;
        const QString alias = ShortFileName(dir.filePath(file));
        if (!alias.isEmpty() && alias.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
} // namespace

ThreadDownloadFile::ThreadDownloadFile(const QString &dir, const QString &link, const QString &password)
    : DownloadDir(dir), DownloadLink(link), DownloadPassword(password)
{
    m_dirReady = !dir.isEmpty() && QDir().mkpath(dir) && QFileInfo(dir).isDir();
}

void ThreadDownloadFile::run()
{
    const bool ok = download();
    emit SigResult(!ok);
}

bool ThreadDownloadFile::download()
{
    if (!m_dirReady)
        return false;
    if (DownloadLink.size() <= 20 || DownloadPassword.isEmpty())
        return false;
    const ServerSettings settings = ServerSettings::load();
    ServerSession session(settings);
    if (!session.usable())
        return false;

    QString explorer, token;
    if (!session.login(DownloadLink, DownloadPassword, &explorer, &token) || isInterruptionRequested())
        return false;

    const QString serverName = ExplorerFileName(explorer);
    if (serverName.isEmpty())
        return false;
    const QString stored = StoredFileName(serverName);
    if (stored.isEmpty())
        return false;
    const QDir dir(DownloadDir);
    const QString target = dir.absoluteFilePath(stored);
    if (QFileInfo(target).absolutePath() != QFileInfo(dir.absolutePath()).absoluteFilePath())
        return false; // never write outside the download folder
    if (isFileOfTheProgram(target, settings) || replacesFileOfTheProgram(dir.absolutePath(), stored))
        return false;
    DownloadFileName = stored;

    const int idAt = DownloadLink.indexOf(QLatin1String("id="));
    if (idAt < 0)
        return false;
    const QString shareId = DownloadLink.mid(idAt + 3);

    Headers headers = session.postHeaders(session.explorerAddress());
    // The size check needs the length of the body as sent, so no content coding is accepted.
    headers.append(qMakePair(QByteArray("Accept-Encoding"), QByteArray("identity")));
    std::unique_ptr<QNetworkReply> reply(
        session.postStream(QUrl(session.fileAddress()), headers,
                           {{QStringLiteral("__RequestVerificationToken"), token},
                            {QStringLiteral("Id"), shareId},
                            {QStringLiteral("fileName"), serverName}}));

    QSaveFile file(target);
    bool headerChecked = false;
    bool failed = false;
    qint64 size = 0;
    qint64 written = 0;
    QEventLoop loop;

    auto fail = [&]() {
        if (!failed) {
            failed = true;
            file.cancelWriting();
            reply->abort();
        }
        loop.quit();
    };
    // Checks the answer's head once, before the first byte of its body is taken.
    auto checkHead = [&]() -> bool {
        if (headerChecked)
            return !failed;
        headerChecked = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        bool lengthOk = false;
        size = length.toLongLong(&lengthOk);
        if (!length.isValid() || !lengthOk || size < 0 || (MaxFileBytes >= 0 && size > MaxFileBytes) ||
            !status.isValid() || status.toInt() != 200 || !file.open(QIODevice::WriteOnly)) {
            fail();
            return false;
        }
        return true;
    };
    auto takeBody = [&]() {
        if (failed || !checkHead())
            return;
        while (reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(1024);
            if (chunk.isEmpty())
                break;
            if (written + chunk.size() > size || file.write(chunk) != chunk.size()) {
                fail(); // more than announced, or the disk refused it
                return;
            }
            written += chunk.size();
            emit SigStatus(static_cast<int>(written * 100 / size));
        }
    };

    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, takeBody);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&]() {
        if (!failed && reply->error() == QNetworkReply::NoError) {
            takeBody();
        } else if (!failed) {
            fail();
        }
        loop.quit();
    });
    QTimer stopPoll;
    QObject::connect(&stopPoll, &QTimer::timeout, &loop, [&]() {
        if (isInterruptionRequested())
            fail();
    });
    stopPoll.start(std::max(1, Timing::ms(Timing::DownloadStopPollMs)));

    if (!reply->isFinished())
        loop.exec();
    if (!failed && reply->error() == QNetworkReply::NoError)
        takeBody();
    stopPoll.stop();
    reply->disconnect();

    if (failed || !headerChecked || reply->error() != QNetworkReply::NoError || written != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
