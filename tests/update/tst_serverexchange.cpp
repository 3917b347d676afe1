// The server exchange: the text rules of pages and of "ServerInfo.txt", and both workers against
// the local HTTPS server.

#include "DRV_autoupdate.h"
#include "DRV_timing.h"
#include "UpdateTestEnv.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace {
// Two sections, so a lookup for GUI has to pass over a complete section of another type first. The
// GUI version is written with blanks and a 0x prefix and must still read as 0x0102 = 258. Several
// tests compare against these values, so a change here has to be carried over to them.
const QByteArray GoodInfo =
    "Some text before.\r\n"
    "[KAMRO-A43LCA_Info_Begin]\r\nLatestVersion=[0203]\r\nLatestLink=[https://x/1]\r\n"
    "LatestPassword=[p1]\r\nChangeHistory=[1. one]\r\n[KAMRO-A43LCA_Info_End]\r\n"
    "[GUI_Info_Begin]\r\nLatestVersion=[ 0x0102 ]\r\nLatestLink=[https://host/File/SharedVerify?id=abc]\r\n"
    "LatestPassword=[Secret123456]\r\nChangeHistory=[1. First fix. 2. Second\r\nline.]\r\n[GUI_Info_End]\r\n";

// A repeating pattern instead of zeros, so that a shifted, doubled or missing block shows when
// contents are compared. The bytes run 3, 10, 17 and so on; as 7 is odd, a value comes back only
// after 256 bytes.
QByteArray fileBytes(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i * 7 + 3);
    return b;
}
} // namespace

// One server, one certificate authority and one working directory serve the whole run, while
// switches, recorded requests, settings and time scale belong to a single data row and are put
// back by init(). A test that changes other shared state has to undo it itself, as hostileShare()
// does with the short name lookup.
class TestServerExchange : public QObject
{
    Q_OBJECT
    UpdateTestEnv env;
    int shareNo = 0;

    // A new id for each share, so a row can't be answered with a file that an earlier row put on
    // the server. The first call gives "F01z..."; the width of 2 is a minimum, so the hundredth id
    // is one character longer.
    QString newShareId() { return QStringLiteral("F%1zzzzzzzzzzzzzzzzzzzzzzzzzzz").arg(++shareNo, 2, 10, QLatin1Char('0')); }
    // Hidden files are listed too, because a temporary file left behind under a name with a
    // leading dot would otherwise go unnoticed. Subfolders are not listed.
    QStringList filesIn(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden); }
    // A snapshot of a folder by file name. Comparing two snapshots finds added, removed and
    // changed files in one step.
    QMap<QString, QByteArray> contentsOf(const QString &dir)
    {
        QMap<QString, QByteArray> files;
        for (const QString &name : filesIn(dir)) {
            QFile f(QDir(dir).filePath(name));
            // A file that can't be opened gets a text of its own, so it isn't taken for an empty
            // file in the comparison.
            files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
        }
        return files;
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so they can rely on a running server.
    // From here on the process works in the temporary directory, which is what makes relative
    // paths such as the settings path land there.
    void initTestCase()
    {
        QString error;
        QVERIFY2(env.setUp(&error), qPrintable(error));
    }
    // Goes back to the former working directory while the temporary one still exists; env removes
    // that one later, when the test object is destroyed.
    void cleanupTestCase() { env.tearDown(); }
    // Qt Test calls this before each data row, not just before each test function. Rows delete or
    // rewrite the settings, pad the information text or shorten the timing and return without
    // cleaning up, so all of this is set anew here. The request list has to start empty because
    // the tests count its entries.
    void init()
    {
        env.server->setSwitches({});
        env.server->clearRequests();
        QVERIFY(env.writeSettings());
        env.setServerInfo(GoodInfo);
        Timing::setScale(1.0);
    }

    // ---- text rules ----

    void tokenRule_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("token");
        // 53 characters, so in the usual form the closing quote lies at window offset 7 + 53 = 60,
        // past the 50 from which a quote is accepted. The tail checks that the characters +, / and
        // = come through unchanged.
        const QString tok = QString(50, QLatin1Char('T')) + QStringLiteral("+/=");
        // The window is counted from the start of value=", which takes 7 characters itself; a
        // token of 43 characters therefore puts its closing quote exactly at offset 50. In the
        // short token row the quotes at offsets 10, 17, 19 and 24 are passed over for this reason.
        QTest::newRow("usual form") << QStringLiteral("<input name=\"__RequestVerificationToken\" type=\"hidden\" value=\"%1\" />").arg(tok) << tok;
        // A token of under 43 characters runs on to the first quote at window offset 50 or later.
        QTest::newRow("short token") << QStringLiteral("__RequestVerificationToken\" value=\"abc\" name=\"x\" id=\"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy\"")
                                     << QStringLiteral("abc\" name=\"x\" id=\"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy");
        // When no quote follows at offset 50 or later, the expected result is the rest of the text
        // less its last character.
        QTest::newRow("no late quote") << QStringLiteral("__RequestVerificationToken value=\"abcdef") << QStringLiteral("abcde");
        // Eighty blanks push the value out of the stretch searched after the marker. The expected
        // null string also matches an empty one, since QString compares the two as equal.
        QTest::newRow("value too far") << (QStringLiteral("__RequestVerificationToken") + QString(80, QLatin1Char(' ')) + QStringLiteral("value=\"abc\""))
                                       << QString();
        // The second marker has a value of its own, which would show up as "zz" if the search went
        // for the last marker.
        QTest::newRow("first marker counts") << QStringLiteral("__RequestVerificationToken value=\"%1\" __RequestVerificationToken value=\"zz\"").arg(tok)
                                             << tok;
        QTest::newRow("no marker") << QStringLiteral("value=\"abc\"") << QString();
    }
    void tokenRule()
    {
        QFETCH(QString, page);
        QFETCH(QString, token);
        QCOMPARE(get_TokenValue(page), token);
    }

    // A line break goes in front of each item number found and one more ends the text; nothing
    // else is altered, so the blank before "2." stays at the end of the line above. In the
    // unsorted row "1." is at 5 and "2." at 1: the text up to 5 is "x2.b ", the stretch from 5 to
    // 1 is empty, and the last stretch runs from 1 to the end and repeats "2.b 1.a".
    void changeHistory_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lines");
        QTest::newRow("items 1 and 2") << "1. a 2. b" << "\n1. a \n2. b\n";
        QTest::newRow("no items") << "just text" << "just text\n";
        QTest::newRow("text before item 1") << "Intro 1. a" << "Intro \n1. a\n";
        QTest::newRow("eight items") << "1.a2.b3.c4.d5.e6.f7.g8.h" << "\n1.a\n2.b\n3.c\n4.d\n5.e\n6.f\n7.g\n8.h\n";
        QTest::newRow("items 1 to 7") << "1.a 2.b 3.c 4.d 5.e 6.f 7.g" << "\n1.a \n2.b \n3.c \n4.d \n5.e \n6.f \n7.g\n";
        // Numbers are looked for in sequence, so without a "2." the "3." stays inside the line of
        // item 1.
        QTest::newRow("gap stops the search") << "1.a 3.c" << "\n1.a 3.c\n";
        QTest::newRow("item 10 is no line") << "1.a 2.b 10.j" << "\n1.a \n2.b 10.j\n";
        // Positions are used in marker order: "2." found before "1." gives an empty stretch.
        QTest::newRow("unsorted") << "x2.b 1.a" << "x2.b \n\n2.b 1.a\n";
        QTest::newRow("empty") << "" << "\n";
    }
    void changeHistory()
    {
        QFETCH(QString, value);
        QFETCH(QString, lines);
        QCOMPARE(SplitChangeHistory(value), lines);
    }

    // The low byte is the number after E and everything above it the number after S: 258 is
    // 0x0102, giving 1 and 2. Two digits are a minimum width, and the upper part is not cut to a
    // byte, so 0x6400 gives S100 and 0x10000 gives S256.
    void versionText()
    {
        QCOMPARE(VersionText(258), QStringLiteral("S01E02"));
        QCOMPARE(VersionText(0x0A0B), QStringLiteral("S10E11"));
        QCOMPARE(VersionText(0x6400), QStringLiteral("S100E00"));
        QCOMPARE(VersionText(0x10000), QStringLiteral("S256E00"));
        QCOMPARE(VersionText(1), QStringLiteral("S00E01"));
    }

    // The columns version, link and history are compared on failing rows too, so they also fix
    // what a failed parse leaves in the result.
    void serverInfo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("version");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("history");
        // The first place takes the version text, the second the change history. Link and password
        // are fixed, which is why serverInfo() can expect "P" in every row that succeeds.
        const QString sec = QStringLiteral("[T_Info_Begin]LatestVersion=[%1]LatestLink=[L]LatestPassword=[P]ChangeHistory=[%2][T_Info_End]");
        QTest::newRow("plain") << sec.arg("0102", "h") << "T" << true << qint64(0x102) << "L" << "h\n";
        // Blanks and line breaks around the number are dropped, while a line break inside the
        // history is kept. The value needs more than 16 bits, so a narrower type would read it as
        // 0.
        QTest::newRow("blanks and 0x") << sec.arg(" 0x10000\n", "a\nb") << "T" << true << qint64(0x10000) << "L" << "a\nb\n";
        // The equals signs are not required; the brackets after a key hold its value. Empty
        // brackets give an empty history, which the splitting turns into a single line break.
        QTest::newRow("no separators") << "[T_Info_Begin]LatestVersion[1]LatestLink[L]LatestPassword[P]ChangeHistory[]x[T_Info_End]"
                                       << "T" << true << qint64(1) << "L" << "\n";
        QTest::newRow("first section counts") << sec.arg("1", "a") + sec.arg("2", "b") << "T" << true << qint64(1) << "L" << "a\n";
        // The replacement works on a copy, so sec stays usable for the rows below. Asking for T
        // must not find the section of TX, and the next row checks the opposite direction.
        QTest::newRow("whole markers only") << QString(sec).replace("[T_", "[TX_").arg("1", "a") << "T" << false << qint64(0) << "" << "";
        QTest::newRow("other type's section") << sec.arg("1", "a") << "TX" << false << qint64(0) << "" << "";
        QTest::newRow("type outside sections") << "T is named here only" << "T" << false << qint64(0) << "" << "";
        QTest::newRow("end before start") << "[T_Info_End]" + sec.arg("1", "a").remove("[T_Info_End]") << "T" << false << qint64(0) << "" << "";
        // The keys have to come in the order version, link, password, history. No field is filled
        // here, although each key is present.
        QTest::newRow("keys out of order") << "[T_Info_Begin]LatestLink=[L]LatestVersion=[1]LatestPassword=[P]ChangeHistory=[h][T_Info_End]"
                                           << "T" << false << qint64(0) << "" << "";
        // The first bracket after LatestVersion belongs to LatestLink. It must not be taken as the
        // version's value, so a bracket beyond the next key makes the section fail.
        QTest::newRow("value past next key") << "[T_Info_Begin]LatestVersion=LatestLink=[L]LatestPassword=[P]ChangeHistory=[h][T_Info_End]"
                                             << "T" << false << qint64(0) << "" << "";
        // One wrong digit rejects the whole number; reading just the leading digits would give
        // version 0x12.
        QTest::newRow("not hexadecimal") << sec.arg("12G4", "h") << "T" << false << qint64(0) << "" << "";
        QTest::newRow("signed") << sec.arg("-1", "h") << "T" << false << qint64(0) << "" << "";
        // The fields are stored as they are read, so version 1 and link "L" are already in the
        // result when the history fails. A caller has to go by the return value and not by filled
        // fields. The bracket that closes the end marker doesn't count as the end of the history.
        QTest::newRow("history unclosed") << "[T_Info_Begin]LatestVersion=[1]LatestLink=[L]LatestPassword=[P]ChangeHistory=[h[T_Info_End]"
                                          << "T" << false << qint64(1) << "L" << "";
    }
    void serverInfo()
    {
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(bool, ok);
        QFETCH(qint64, version);
        QFETCH(QString, link);
        QFETCH(QString, history);
        // A new object for each row, so the zero and the empty strings expected after a failure
        // are its initial values and not leftovers.
        ServerInfoSection s;
        QCOMPARE(ParseServerInfo(text, type, &s), ok);
        QCOMPARE(s.LatestVersion, version);
        QCOMPARE(s.LatestLink, link);
        QCOMPARE(s.LatestChangeHistory, history);
        if (ok)
            QCOMPARE(s.LatestPassword, QStringLiteral("P"));
    }

    // Two steps are checked: the name exactly as the page gives it, and the name to store it
    // under. The first has to keep its folders because it is sent back to the server in the
    // download request. An empty second name means that the file is refused.
    void fileNames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QString>("stored");
        const QString p = QStringLiteral("<input id=\"fileName\" type=\"hidden\" value=\"%1\" />");
        QTest::newRow("plain") << p.arg("fw.hex") << "fw.hex" << "fw.hex";
        QTest::newRow("backslash folders") << p.arg("a\\b\\fw.hex") << "a\\b\\fw.hex" << "fw.hex";
        // Just the part after the last backslash is kept, so folders that climb upwards have no
        // effect on where the file lands.
        QTest::newRow("climbing folders") << p.arg("..\\..\\evil.exe") << "..\\..\\evil.exe" << "evil.exe";
        // A slash inside the value already makes the reading of the page fail, so both names are
        // empty.
        QTest::newRow("slash in name") << p.arg("../evil") << "" << "";
        QTest::newRow("dots only") << p.arg("a\\..") << "a\\.." << "";
        QTest::newRow("ends in backslash") << p.arg("a\\") << "a\\" << "";
        // On Windows a letter and a colon in front of a name select a drive, so such a name could
        // leave the target folder without holding a separator.
        QTest::newRow("drive colon") << p.arg("C:evil") << "C:evil" << "";
        QTest::newRow("reserved character") << p.arg("a|b") << "a|b" << "";
        // Characters that make a name read otherwise than it is, or that no name should hold.
        QTest::newRow("right-to-left override")
            << p.arg(QStringLiteral("fw\u202Exeh.exe")) << QStringLiteral("fw\u202Exeh.exe") << "";
        // The half pair is joined from a QChar because a string literal can't contain a lone
        // surrogate.
        QTest::newRow("unpaired surrogate")
            << p.arg(QStringLiteral("fw") + QChar(0xD800) + QStringLiteral(".hex"))
            << QStringLiteral("fw") + QChar(0xD800) + QStringLiteral(".hex") << "";
        QTest::newRow("lock file of a settings file") << p.arg("lan.ini.lock") << "lan.ini.lock"
                                                      << "";
        // The emoji lies above U+FFFF and takes two surrogates in a QString, so the check for
        // unpaired surrogates has to let proper pairs through.
        QTest::newRow("a letter with an accent and an emoji")
            << p.arg(QStringLiteral("fw\u00E9\U0001F600.hex")) << QStringLiteral("fw\u00E9\U0001F600.hex")
            << QStringLiteral("fw\u00E9\U0001F600.hex");
        // The hidden field counts only in the form whose tag ends with a slash.
        QTest::newRow("no slash after value") << QStringLiteral("<input id=\"fileName\" value=\"fw.hex\">") << "" << "";
        QTest::newRow("no field") << QStringLiteral("<input value=\"fw.hex\" />") << "" << "";
    }
    void fileNames()
    {
        QFETCH(QString, page);
        QFETCH(QString, serverName);
        QFETCH(QString, stored);
        // The second step is given the expected server name and not the result of the first, so a
        // fault in one function is not reported as a fault in the other.
        QCOMPARE(ExplorerFileName(page), serverName);
        QCOMPARE(StoredFileName(serverName), stored);
    }

    // ---- information exchange against the server ----

    void exchangeSendsEveryRequestAsTheServerExpects()
    {
        // A complete exchange takes four requests in this order: the share page, the login with
        // the password, the explorer page and the download of "ServerInfo.txt". The expected
        // request counts of the failure tests refer to these steps.
        ThreadGetServerInfo w;
        w.DriverType = QStringLiteral("GUI");
        // False means success. The call also waits for the thread to finish, so the worker's
        // fields can be read afterwards without a lock.
        QCOMPARE(UpdateTestEnv::waitResult(&w), false);
        QCOMPARE(w.LatestVersion, qint64(0x102));
        QCOMPARE(w.LatestLink, QStringLiteral("https://host/File/SharedVerify?id=abc"));
        QCOMPARE(w.LatestPassword, QStringLiteral("Secret123456"));
        QCOMPARE(w.LatestChangeHistory, QStringLiteral("\n1. First fix. \n2. Second\r\nline.\n"));

        const QList<RecordedRequest> r = env.server->requests();
        QCOMPARE(r.size(), 4);
        const QString base = env.server->baseAddress();
        const QByteArray sharePage = (base + "/File/SharedVerify?id=" + UpdateTestEnv::InfoShareId).toUtf8();
        const QByteArray ua = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                              "Chrome/129.0.0.0 Safari/537.36 Edg/129.0.0.0";

        QCOMPARE(r[0].method, QByteArray("GET"));
        QCOMPARE(r[0].target, QByteArray("/File/SharedVerify?id=") + UpdateTestEnv::InfoShareId);
        // The first request has no session yet and comes from no earlier page, so it must not
        // carry these headers. The header's name is the failure message.
        for (const char *h : {"Cookie", "Origin", "Referer", "priority", "content-type"})
            QVERIFY2(r[0].header(h).isEmpty(), h);

        // Cookie header: session first (the server sets it second), no blank after the semicolon.
        const QByteArray cookie = r[1].header("Cookie");
        // The numbers are left open because the server makes them up for each session; the order
        // and the missing blank are fixed by the anchored pattern.
        QVERIFY2(QRegularExpression("^ASP\\.NET_SessionId=sess\\d+x;__RequestVerificationToken=ck\\d+$").match(QString::fromLatin1(cookie)).hasMatch(),
                 cookie.constData());

        QCOMPARE(r[1].method, QByteArray("POST"));
        QCOMPARE(r[1].path(), QByteArray("/File/SharedVerify"));
        // The order of the form fields is part of the expectation, not just their presence.
        QCOMPARE(r[1].formNames(), QStringList({"__RequestVerificationToken", "Password"}));
        QCOMPARE(r[1].field("Password"), QString::fromLatin1(UpdateTestEnv::InfoPassword));
        QCOMPARE(r[1].header("Origin"), base.toUtf8());
        QCOMPARE(r[1].header("Referer"), sharePage);
        QCOMPARE(r[1].header("User-agent"), ua);
        QCOMPARE(r[1].header("priority"), QByteArray("u=0, i"));
        QCOMPARE(r[1].header("content-type"), QByteArray("application/x-www-form-urlencoded"));

        QCOMPARE(r[2].method, QByteArray("GET"));
        QCOMPARE(r[2].path(), QByteArray("/File/SharedExplorer"));
        // The cookies of the first answer are used unchanged up to the last request, so the server
        // sees a single session.
        QCOMPARE(r[2].header("Cookie"), cookie);
        QCOMPARE(r[2].header("Referer"), sharePage);
        QCOMPARE(r[2].header("User-agent"), ua);
        QVERIFY(r[2].header("Origin").isEmpty());

        QCOMPARE(r[3].method, QByteArray("POST"));
        QCOMPARE(r[3].path(), QByteArray("/File/Download"));
        QCOMPARE(r[3].formNames(), QStringList({"__RequestVerificationToken", "Id", "fileName"}));
        QCOMPARE(r[3].field("Id"), QString::fromLatin1(UpdateTestEnv::InfoShareId));
        QCOMPARE(r[3].field("fileName"), QStringLiteral("ServerInfo.txt"));
        QCOMPARE(r[3].header("Cookie"), cookie);
        // The download is sent from the explorer page, so the Referer changes here and has no
        // query part.
        QCOMPARE(r[3].header("Referer"), (base + "/File/SharedExplorer").toUtf8());
        QCOMPARE(r[3].header("Origin"), base.toUtf8());
        // The tokens went where the server expects them (it opened the share for them), and the
        // program's header names are sent exactly as written, each once.
        for (const RecordedRequest &q : r) {
            // Qt has a default header spelled "User-Agent". It must not be sent next to the
            // program's own spelling.
            if (!q.header("User-agent").isEmpty())
                QVERIFY(!q.headerNames().contains("User-Agent"));
            // Both spellings are added up, so a second content type under the other spelling would
            // be noticed: a POST has exactly one, a GET none.
            QCOMPARE(q.headerNames().count("content-type") + q.headerNames().count("Content-Type"), q.method == "POST" ? 1 : 0);
        }
    }

    void exchangeFailures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("what");
        // The number of requests shows at which step the exchange stopped: 0 means before anything
        // was sent, 1 after the share page, 4 after the whole sequence.
        QTest::addColumn<int>("requests"); // -1: any
        QTest::newRow("empty type") << "" << 0 << 0;
        QTest::newRow("type not in file") << "KAMRO-A99XXX" << 0 << 4;
        // A refused password still leads to four requests, so the answer to the login alone
        // doesn't end the exchange.
        QTest::newRow("wrong password") << "GUI" << 1 << 4;
        // Both cookies are needed for the login, so the exchange stops when the first answer
        // brings just one.
        QTest::newRow("one cookie") << "GUI" << 2 << 1;
        QTest::newRow("share page 404") << "GUI" << 3 << 1;
        QTest::newRow("share page 403") << "GUI" << 4 << 1;
        // A certificate that fails the check ends the connection during the TLS handshake, before
        // an HTTP request exists, so the server records none.
        QTest::newRow("untrusted certificate") << "GUI" << 5 << 0;
        QTest::newRow("authority not given") << "GUI" << 6 << 0;
        QTest::newRow("no server settings") << "GUI" << 7 << 0;
        QTest::newRow("plain http address") << "GUI" << 8 << 0;
        // A single slash at the end already counts as a path; the address has to end with the
        // port.
        QTest::newRow("address with path") << "GUI" << 9 << 0;
    }
    void exchangeFailures()
    {
        QFETCH(QString, type);
        QFETCH(int, what);
        QFETCH(int, requests);
        TestHttpsServer::Switches sw;
        const QString base = env.server->baseAddress();
        // Cases 1 to 5 change how the server answers, cases 6 to 9 what the program finds in its
        // settings. Case 0 changes nothing, as those rows fail through their driver type.
        switch (what) {
        case 1: sw.wrongPassword = true; break;
        case 2: sw.oneCookieOnly = true; break;
        case 3: sw.sharePageStatus = 404; break;
        case 4: sw.sharePageStatus = 403; break;
        case 5: sw.untrustedCertificate = true; break;
        // A null address makes writeSettings() fall back to the server's own one, so this row
        // differs from a working set-up just in the missing authority file.
        case 6: QVERIFY(env.writeSettings(QString(), false)); break;
        case 7: QVERIFY(QFile::remove(ServerSettings::filePath())); break;
        case 8: QVERIFY(env.writeSettings(QString(base).replace("https:", "http:"))); break;
        case 9: QVERIFY(env.writeSettings(base + "/")); break;
        }
        env.server->setSwitches(sw);
        ThreadGetServerInfo w;
        w.DriverType = type;
        // A time-out gives true as well, so this line alone doesn't prove a reported failure; the
        // request count below narrows it down.
        QCOMPARE(UpdateTestEnv::waitResult(&w), true);
        QCOMPARE(w.LatestChangeHistory, QString());
        if (requests >= 0)
            QCOMPARE(env.server->requests().size(), requests);
        if (what == 7) {
            // A missing settings file is created as an empty template, readable by its owner only.
            QVERIFY(QFile::exists(ServerSettings::filePath()));
            QCOMPARE(ServerSettings::load().BaseAddress, QString());
#ifdef Q_OS_UNIX
            // None of the group and other bits may be set. The file holds the share password.
            QCOMPARE(QFile::permissions(ServerSettings::filePath()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                     QFile::Permissions());
#endif
        }
    }

    // ---- file download against the server ----

    void downloadStoresTheFileAndReportsProgress()
    {
        const QByteArray content = fileBytes(3000);
        const QString id = newShareId();
        const QString link = env.addFileShare(id, "LinkPw", "fw\\v2\\KAMRO.hex", content);
        // The folder has two levels and doesn't exist yet.
        const QString dir = env.work.filePath("dl/sub"); // made with its parents, no trailing separator
        ThreadDownloadFile w(dir, link, "LinkPw");
        // Checked before the thread starts, so making the folder is the constructor's work and not
        // that of run.
        QVERIFY(QDir(dir).exists());
        // Connected before the start, otherwise the first percentages could be missed.
        QSignalSpy status(&w, &ThreadDownloadFile::SigStatus);
        QCOMPARE(UpdateTestEnv::waitResult(&w), false);
        QCOMPARE(w.DownloadFileName, QStringLiteral("KAMRO.hex"));
        QFile f(QDir(dir).filePath("KAMRO.hex"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
        // Nothing but the final file may remain, so a temporary file has to be renamed or removed
        // by the time the result is reported.
        QCOMPARE(filesIn(dir), QStringList{"KAMRO.hex"});

        QVERIFY(!status.isEmpty());
        int last = 0;
        for (const auto &s : status) {
            // Equal values in a row are allowed; a step backwards is not.
            QVERIFY(s.first().toInt() >= last);
            last = s.first().toInt();
        }
        QCOMPARE(last, 100);

        const RecordedRequest file = env.server->requests().last();
        QCOMPARE(file.path(), QByteArray("/File/Download"));
        QCOMPARE(file.formNames(), QStringList({"__RequestVerificationToken", "Id", "fileName"}));
        QCOMPARE(file.field("Id"), id);
        // The server gets the name back with its folders, although the file is stored without
        // them.
        QCOMPARE(file.field("fileName"), QStringLiteral("fw\\v2\\KAMRO.hex"));
        QCOMPARE(file.header("Referer"), (env.server->baseAddress() + "/File/SharedExplorer").toUtf8());
    }

    void downloadEdgeCases()
    {
        // An empty body: empty file, no progress, success.
        const QString dir = env.work.filePath("edge/");
        const QString empty = env.addFileShare(newShareId(), "pw", "empty.bin", QByteArray());
        ThreadDownloadFile w1(dir, empty, "pw");
        QSignalSpy status(&w1, &ThreadDownloadFile::SigStatus);
        QCOMPARE(UpdateTestEnv::waitResult(&w1), false);
        // There is no percentage of zero bytes, so a successful download may end without a single
        // progress signal. A user of the class can't wait for 100 to learn that it is done.
        QCOMPARE(status.size(), 0);
        QCOMPARE(QFileInfo(dir + "empty.bin").size(), qint64(0));
        // QFileInfo gives size 0 for a missing file too, so the size above proves nothing without
        // this check.
        QVERIFY(QFileInfo::exists(dir + "empty.bin"));

        // Two downloads of one name into one folder leave the later file.
        const QString a = env.addFileShare(newShareId(), "pw", "same.bin", "first");
        // The two contents differ in length as well, so remains of a longer or shorter predecessor
        // would show.
        const QString b = env.addFileShare(newShareId(), "pw", "same.bin", "second!");
        ThreadDownloadFile w2(dir, a, "pw");
        QCOMPARE(UpdateTestEnv::waitResult(&w2), false);
        ThreadDownloadFile w3(dir, b, "pw");
        QCOMPARE(UpdateTestEnv::waitResult(&w3), false);
        QFile f(dir + "same.bin");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("second!"));

        // A link that is forwarded to the share page: redirects are followed, the final status counts.
        const QString target = newShareId();
        env.addFileShare(target, "pw", "moved.bin", "moved");
        // The link returned by addFileShare() is not used here; the worker is given the forwarding
        // address on the same host and port. A redirect that leaves the configured host is
        // refused, as hostileShare() checks.
        ThreadDownloadFile w5(dir, env.server->baseAddress() + "/s/go?id=" + target, "pw");
        QCOMPARE(UpdateTestEnv::waitResult(&w5), false);
        QCOMPARE(QFileInfo(dir + "moved.bin").size(), qint64(5));

        // A slow body still arrives whole, reported step by step.
        TestHttpsServer::Switches sw;
        // 3500 bytes in pieces of 700 make five pieces, hence at least five progress signals
        // below. The pause between them keeps the pieces from arriving as one.
        sw.slowChunkBytes = 700;
        sw.slowChunkDelayMs = 40;
        env.server->setSwitches(sw);
        const QByteArray content = fileBytes(3500);
        const QString slow = env.addFileShare(newShareId(), "pw", "slow.bin", content);
        ThreadDownloadFile w4(dir, slow, "pw");
        QSignalSpy slowStatus(&w4, &ThreadDownloadFile::SigStatus);
        QCOMPARE(UpdateTestEnv::waitResult(&w4), false);
        QVERIFY(slowStatus.size() >= 5);
        QCOMPARE(slowStatus.last().first().toInt(), 100);
        QCOMPARE(QFileInfo(dir + "slow.bin").size(), qint64(content.size()));
    }

    // Every failure ends with 1 and leaves no file under the final name; a file that was there
    // before keeps its contents.
    void downloadFailures_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QString>("password");
        // Whether the server saw a request at all. The next column is the name left in the worker:
        // it is set once the explorer page has given an acceptable name, so rows that fail at the
        // file itself keep "f.bin" and rows that fail earlier leave it empty.
        QTest::addColumn<bool>("requests");
        QTest::addColumn<QString>("nameAfter");
        QTest::newRow("no content-length") << 1 << "f.bin" << "pw" << true << "f.bin";
        QTest::newRow("status 404") << 2 << "f.bin" << "pw" << true << "f.bin";
        QTest::newRow("status 403") << 3 << "f.bin" << "pw" << true << "f.bin";
        QTest::newRow("body cut short") << 4 << "f.bin" << "pw" << true << "f.bin";
        // Unlike a failing file request, a refused password leaves no name, since the explorer
        // page with the name isn't opened.
        QTest::newRow("wrong password") << 5 << "f.bin" << "pw" << true << "";
        QTest::newRow("untrusted certificate") << 6 << "f.bin" << "pw" << false << "";
        QTest::newRow("stalled body times out") << 7 << "f.bin" << "pw" << true << "f.bin";
        QTest::newRow("empty password") << 0 << "f.bin" << "" << false << "";
        QTest::newRow("short link") << 8 << "f.bin" << "pw" << false << "";
        // The requests up to the explorer page are made, because the name is known only from
        // there; then it is refused.
        QTest::newRow("dots only name") << 0 << "..\\.." << "pw" << true << "";
        QTest::newRow("drive in name") << 0 << "C:f.bin" << "pw" << true << "";
        QTest::newRow("plain http link") << 9 << "f.bin" << "pw" << false << "";
        QTest::newRow("announced above the caller's bound") << 10 << "f.bin"
                                                            << "pw" << true << "f.bin";
    }
    void downloadFailures()
    {
        QFETCH(int, what);
        QFETCH(QString, serverName);
        QFETCH(QString, password);
        QFETCH(bool, requests);
        QFETCH(QString, nameAfter);
        TestHttpsServer::Switches sw;
        switch (what) {
        case 1: sw.noContentLength = true; break;
        case 2: sw.fileStatus = 404; break;
        case 3: sw.fileStatus = 403; break;
        case 4: sw.missingBodyBytes = 500; break;
        case 5: sw.wrongPassword = true; break;
        case 6: sw.untrustedCertificate = true; break;
        case 7:
            // The scale turns a limit of 30 s into 1.5 s, which the 8 s between two pieces
            // exceeds. At real timing the same pauses would stay below the limit and the download
            // would not time out.
            sw.slowChunkBytes = 1000;
            sw.slowChunkDelayMs = 8000;
            Timing::setScale(0.05); // 1.5 s without data ends the request
            break;
        }
        env.server->setSwitches(sw);
        // A folder for each row, so a file left by one row can't change the listing of another.
        const QString dir = env.work.filePath(QStringLiteral("fail%1").arg(QTest::currentDataTag()).remove(' '));
        QVERIFY(QDir().mkpath(dir));
        {
            // The block closes the file before the download starts, so its bytes are on disk and
            // no open handle stands in the way of a replacement.
            QFile old(QDir(dir).filePath("f.bin"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.write("old") == 3);
        }
        // The share itself has the password "pw" in every row; the password column is what the
        // worker is given.
        QString link = env.addFileShare(newShareId(), "pw", serverName, fileBytes(4000));
        if (what == 8)
            link = link.left(20);
        if (what == 9)
            link.replace("https:", "http:");
        ThreadDownloadFile w(dir, link, password);
        // Set before the start, as the thread reads it while running. The announced length of 4000
        // is one above it.
        if (what == 10)
            w.MaxFileBytes = 3999; // one byte less than the file
        QSignalSpy status(&w, &ThreadDownloadFile::SigStatus);
        QCOMPARE(UpdateTestEnv::waitResult(&w), true);
        QCOMPARE(w.DownloadFileName, nameAfter);
        QCOMPARE(!env.server->requests().isEmpty(), requests);
        // The old file has the same name as most of the rows' downloads, so this listing together
        // with the contents below shows that a failed download neither replaced it nor left a
        // second file.
        QCOMPARE(filesIn(dir), QStringList{"f.bin"}); // no partial or temporary file left
        QFile old(QDir(dir).filePath("f.bin"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        for (const auto &s : status)
            QVERIFY(s.first().toInt() <= 100);
    }

    // A hostile share against the Profile folder, where firmware and change histories land beside
    // the program's settings: a name that would replace a settings file, the extra authority file
    // (by its long name or the 8.3 short name Windows reaches it by, here given for the file
    // system) or that Windows can't store, a link to another server, extra cookies. A refused download fails before the file is
    // requested and leaves every file of the folder as it was, byte for byte.
    void hostileShare_data()
    {
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<int>("link");        // 0 the configured server, 1 another host name,
                                               // 2 another port, 3 forwarded to another host name
        QTest::addColumn<bool>("extraCookies");
        QTest::addColumn<int>("requests");    // requests the server saw; -1: the whole exchange
        // Three requests are expected for these names: share page, login and explorer page. The
        // name is known after the third, and the refusal comes before the file is asked for. Upper
        // and lower case are mixed because Windows treats them alike, and it reserves device names
        // even with an extension. It also drops a dot or blank at the end of a name, so "name."
        // would be stored under another name than the one checked.
        for (const char *name :
             {"Viewer.ini", "server.INI", "lan.ini", "Version.ini", "fw\\Viewer.ini", "other.Ini", "CON",
              "con.txt", "NUL.hex", "aux", "PRN.log", "COM1", "com9.hex", "LPT1.txt", "Lpt9", "con .txt",
              "name.", "name ", "mycompanyca.PEM", "MYCOMP~1.PEM", "mycomp~1.pem",
              // the files the program writes here itself: the lock Qt keeps beside a settings
              // file it writes, driver records of Read all (a 13-digit GTIN and the shortest
              // identification number, an RDM product index and UID), one by its short name
              "lan.ini.lock", "Version.INI.LOCK", "50123456789012345.txt", "20091370001417.TXT",
              "6022140703128616961.txt", "801234~1.txt"})
            QTest::newRow(name) << name << 0 << false << 3;
        // Names that read otherwise than they are (the extension shown is not the real one) or hold
        // an invisible or control character.
        const QList<QPair<const char *, QString>> disguised{
            {"right-to-left override", QStringLiteral("fw\u202Exeh.exe")},
            {"right-to-left isolate", QStringLiteral("fw\u2067.hex")},
            {"right-to-left mark", QStringLiteral("fw\u200F.hex")},
            {"left-to-right mark", QStringLiteral("fw\u200E.hex")},
            {"Arabic letter mark", QStringLiteral("fw\u061C.hex")},
            {"zero-width space", QStringLiteral("fw\u200B.hex")},
            {"C1 control", QStringLiteral("fw\u0085.hex")},
            {"line separator", QStringLiteral("fw\u2028.hex")},
            {"non-character", QStringLiteral("fw\uFFFF.hex")},
            // the joiners and the soft hyphen outside a word
            {"soft hyphen before the dot", QStringLiteral("fw\u00AD.hex")},
            {"joiner first", QStringLiteral("\u200Dfw.hex")},
            {"non-joiner last", QStringLiteral("fw.hex\u200C")},
            {"soft hyphen between digits", QStringLiteral("fw1\u00AD2.hex")},
            {"two joiners in a row", QStringLiteral("f\u200C\u200Dw.hex")},
            {"only joiners and a soft hyphen", QStringLiteral("\u200C\u200D\u00AD")},
            {"joiner after a mark on a digit", QStringLiteral("fw1\u0301\u200Da.hex")},
            {"joiner after a mark that starts the name", QStringLiteral("\u0301\u200Dfw.hex")},
            // characters that draw nothing, besides the formats
            {"combining grapheme joiner", QStringLiteral("fw\u034F.hex")},
            {"variation selector", QStringLiteral("fw\uFE0F.hex")},
            {"variation selector 17", QStringLiteral("fw\U000E0100.hex")},
            {"Mongolian free variation selector", QStringLiteral("fw\u180B.hex")},
            {"Khmer inherent vowel", QStringLiteral("fw\u17B4.hex")},
            {"Hangul choseong filler", QStringLiteral("fw\u115F.hex")},
            {"Hangul jungseong filler", QStringLiteral("fw\u1160.hex")},
            {"Hangul filler", QStringLiteral("fw\u3164.hex")},
            {"halfwidth Hangul filler", QStringLiteral("fw\uFFA0.hex")},
            {"Braille blank", QStringLiteral("fw\u2800.hex")},
            {"only a Braille blank", QStringLiteral("\u2800")}};
        // The row's title is kept apart from the name, since these characters would be invisible
        // in the test log or turn its text around.
        for (const auto &name : disguised)
            QTest::newRow(name.first) << name.second << 0 << false << 3;
        // The address is compared as text with the configured one: "localhost" reaches the same
        // server here and is still refused before a request is sent.
        QTest::newRow("another host name") << "fw.hex" << 1 << false << 0;
        QTest::newRow("another port") << "fw.hex" << 2 << false << 0;
        // The first request goes to the configured server and is counted; the redirect it answers
        // with is not followed.
        QTest::newRow("forwarded to another host name") << "fw.hex" << 3 << false << 1;
        // Names that only look alike are stored.
        for (const char *name : {"console.txt", "COM10.hex", "LPT0", "conf.ini.txt", "fw.hex", "MYCOMP~2.PEM",
                                 "123abc.txt", "12345.txt.hex", "lan.lock", "801234~2.TXT",
                                 // numbers no record is named by: too short, a leading zero, too long
                                 "2024.txt", "0.TXT", "2009137000141.txt", "01234567890123.txt",
                                 "123456789012345678901234567890123456.txt"})
            QTest::newRow(name) << name << 0 << false << -1;
        // The joiners and the soft hyphen of ordinary text are no disguise.
        QTest::newRow("zero-width non-joiner")
            << QStringLiteral("\u0645\u06CC\u200C\u0634\u0648\u062F.hex") << 0 << false << -1;
        // The joiner follows a combining mark here, so the check has to look back past the mark to
        // the letter that carries it. A mark on a digit or at the start of the name, as in the
        // refused rows above, gives no such letter.
        QTest::newRow("zero-width joiner")
            << QStringLiteral("\u0915\u094D\u200D\u0937.hex") << 0 << false << -1;
        QTest::newRow("soft hyphen") << QStringLiteral("Firm\u00ADware.hex") << 0 << false << -1;
        // Two marks lie between the letter and the joiner, so looking back by a single mark is not
        // enough.
        QTest::newRow("joiner after a letter with two marks")
            << QStringLiteral("\u0915\u093C\u094D\u200D\u0937.hex") << 0 << false << -1;
        // Blanks that show as blanks are no disguise either.
        QTest::newRow("ideographic space") << QStringLiteral("\u56FA\u4EF6\u3000v2.hex") << 0 << false << -1;
        QTest::newRow("no-break space") << QStringLiteral("fw\u00A0v2.hex") << 0 << false << -1;
        QTest::newRow("accented letter and emoji")
            << QStringLiteral("fw\u00E9\U0001F600.hex") << 0 << false << -1;
        // The share sets further cookies around the two needed ones; the download has to succeed
        // without sending them back.
        QTest::newRow("extra cookies before and after") << "fw.hex" << 0 << true << -1;
    }
    void hostileShare()
    {
        QFETCH(QString, serverName);
        QFETCH(int, link);
        QFETCH(bool, extraCookies);
        QFETCH(int, requests);

        // The Profile folder as the program keeps it, with the extra authority file inside it.
        const QDir profile(ServerSettings::profileDir());
        QVERIFY(QDir().mkpath(profile.path()));
        const QString ca = QStringLiteral("MyCompanyCA.pem");
        // QFile::copy() doesn't overwrite, so the copy made by an earlier row has to go first. On
        // the first row there is nothing to remove, which is why the result isn't checked.
        QFile::remove(profile.filePath(ca));
        QVERIFY(QFile::copy(env.pki.caCertificate(), profile.filePath(ca)));
        // Loaded and changed, not built anew, so the address and the share data written by init()
        // stay valid. The authority file is given without a folder, and the rows that succeed
        // depend on it being found in the Profile folder.
        ServerSettings settings = ServerSettings::load();
        settings.ExtraCaFile = ca;
        QVERIFY(settings.save());
        const QString record = QStringLiteral("80123456789012345678.txt"); // a driver record of Read all
        // The lookup stays installed after the function that set it returns, so it is tied to a
        // local object: the destructor clears it even when a failed check leaves the test early.
        struct ShortNames {
            ShortNames(const QString &caPath, const QString &recordPath)
            {
                // The paths are captured by value. The arguments are temporaries that are gone
                // after the declaration of shortNames, while the lookup is called later, during
                // the download.
                SetShortFileNameLookup([caPath, recordPath](const QString &path) {
                    // Compared as files and not as text, so another spelling of the same path
                    // still matches.
                    if (QFileInfo(path) == QFileInfo(caPath))
                        return QStringLiteral("MYCOMP~1.PEM");
                    // A short name is built from the first six characters, a tilde and a number,
                    // so the record "80123456789012345678.txt" becomes "801234~1.TXT". An empty
                    // result stands for a file without one.
                    return QFileInfo(path) == QFileInfo(recordPath) ? QStringLiteral("801234~1.TXT")
                                                                    : QString();
                });
            }
            ~ShortNames() { SetShortFileNameLookup({}); }
        } shortNames(profile.filePath(ca), profile.filePath(record));
        // "fw.hex" is among them on purpose of both outcomes: an accepted download of that name
        // replaces it, a refused one must leave it alone.
        const QList<QPair<QString, QByteArray>> seeds{{"Viewer.ini", "[General]\nTextViewer=/usr/bin/true\n"},
                                                      {"Version.ini", "[General]\nIgnoreVersion=0\n"},
                                                      {"lan.ini", "[General]\nLanguage=1\n"},
                                                      {"fw.hex", ":00000001FF\n"},
                                                      {record, "GTIN: 80123456789012\r\n"}};
        for (const auto &seed : seeds) {
            QFile f(profile.filePath(seed.first));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(seed.second), qint64(seed.second.size()));
        }
        // Taken after the settings, the authority file and the seeds are written, so these are
        // covered too. Names accepted in earlier rows are still in the folder, which is why the
        // comparison uses a snapshot and not a fixed list.
        const QMap<QString, QByteArray> before = contentsOf(profile.path());

        TestHttpsServer::Switches sw;
        sw.extraCookies = extraCookies;
        env.server->setSwitches(sw);
        const QString id = newShareId();
        // The text has the form of an entry in "Viewer.ini" and differs from the seeded one, so a
        // settings file replaced by it would show in the comparison.
        const QByteArray body = "TextViewer=/bin/sh\n";
        QString address = env.addFileShare(id, "pw", serverName, body);
        // Started for the other port alone. In the other rows it stays unstarted and its request
        // list empty, so the check on it below holds for every row.
        TestHttpsServer away;
        if (link == 1)
            address.replace("127.0.0.1", "localhost"); // the same server under another name
        if (link == 2) {
            // It uses the same certificates as the configured server, so a refusal is due to the
            // address and not to a failed certificate check.
            QVERIFY(away.start(env.pki));
            away.addShare({id, "pw", serverName, body});
            address = away.shareLink(id);
        }
        if (link == 3)
            address = env.server->baseAddress() + "/s/elsewhere?id=" + id;

        ThreadDownloadFile w(profile.path() + "/", address, "pw");
        const bool failed = UpdateTestEnv::waitResult(&w);
        const QList<RecordedRequest> seen = env.server->requests();
        QVERIFY(away.requests().isEmpty());
        // Also catches a request that reached the right server under the name "localhost".
        for (const RecordedRequest &r : seen)
            QVERIFY2(r.header("Host").startsWith("127.0.0.1:"), r.header("Host").constData());

        // A refused download reports failure, leaves no file name in the worker and stops after
        // the expected number of requests.
        if (requests >= 0) {
            QCOMPARE(failed, true);
            QCOMPARE(w.DownloadFileName, QString());
            QCOMPARE(seen.size(), requests);
            QCOMPARE(contentsOf(profile.path()), before);
            return;
        }
        QCOMPARE(failed, false);
        QCOMPARE(w.DownloadFileName, serverName);
        // The folder may differ from the snapshot in this one entry: added if the name is new,
        // replaced if it was there, as with "fw.hex".
        QMap<QString, QByteArray> after = before;
        after[serverName] = body;
        QCOMPARE(contentsOf(profile.path()), after);
        // The two cookies by name, session first, and nothing else in the header.
        QCOMPARE(seen.size(), 4);
        // The back reference demands the same number in both cookies, so they belong to one
        // session and were not mixed from two answers.
        const QRegularExpression cookie("^ASP\\.NET_SessionId=sess(\\d+)x;__RequestVerificationToken=ck\\1$");
        // Starts at the second request, since the first one is sent before there are cookies.
        for (int i = 1; i < seen.size(); ++i)
            QVERIFY2(cookie.match(QString::fromLatin1(seen[i].header("Cookie"))).hasMatch(), seen[i].header("Cookie").constData());
    }

    // More bytes than announced never end up in the file: the HTTP layer ends the body at the
    // announced length, so the file is exactly the announced one and no percentage passes 100.
    void bodyLongerThanAnnounced()
    {
        TestHttpsServer::Switches sw;
        // The server sends 3000 bytes beyond the 2000 it announces. Counted against the announced
        // length, they would give percentages up to 250.
        sw.extraBodyBytes = 3000;
        env.server->setSwitches(sw);
        const QByteArray content = fileBytes(2000);
        const QString dir = env.work.filePath("long");
        ThreadDownloadFile w(dir, env.addFileShare(newShareId(), "pw", "long.bin", content), "pw");
        QSignalSpy status(&w, &ThreadDownloadFile::SigStatus);
        QCOMPARE(UpdateTestEnv::waitResult(&w), false);
        for (const auto &s : status)
            QVERIFY(s.first().toInt() <= 100);
        QFile f(QDir(dir).filePath("long.bin"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }

    // What is read of a page or of "ServerInfo.txt" is bounded: one byte above the bound fails the
    // exchange, with or without an announced length, and the bound itself still passes.
    void oversizedAnswers_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("bytes"); // of the answer (of the filler alone on the pages)
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("requests");
        // Taken from the program's own constant, so the rows stay exactly at and one above the
        // bound if it is changed.
        const int bound = int(MaxServerAnswerBytes);
        // The filler alone is already above the bound on the two page rows. The request counts 1,
        // 3 and 4 are the places of the share page, the explorer page and "ServerInfo.txt" in the
        // exchange.
        QTest::newRow("share page above the bound") << 0 << bound + 1 << true << 1;
        QTest::newRow("explorer page above the bound") << 1 << bound + 1 << true << 3;
        QTest::newRow("ServerInfo.txt above the bound") << 2 << bound + 1 << true << 4;
        QTest::newRow("ServerInfo.txt above the bound, no length") << 3 << bound + 1 << true << 4;
        // Without an announced length the bound can be applied only by counting what arrives.
        QTest::newRow("ServerInfo.txt far above the bound, no length") << 3 << 4 * bound << true << 4;
        QTest::newRow("ServerInfo.txt at the bound") << 2 << bound << false << 4;
        QTest::newRow("ServerInfo.txt at the bound, no length") << 3 << bound << false << 4;
    }
    void oversizedAnswers()
    {
        QFETCH(int, what);
        QFETCH(int, bytes);
        QFETCH(bool, failed);
        QFETCH(int, requests);
        TestHttpsServer::Switches sw;
        if (what == 0)
            sw.sharePagePaddingBytes = bytes;
        if (what == 1)
            sw.explorerPagePaddingBytes = bytes;
        if (what >= 2) {
            // Blanks in front bring the text to exactly the wanted size: bytes - size of GoodInfo
            // + size of GoodInfo. The sections stand at the very end, so the rows at the bound
            // pass only if the answer is read to its last byte.
            env.setServerInfo(QByteArray(bytes - GoodInfo.size(), ' ') + GoodInfo);
            sw.noContentLength = what == 3;
        }
        env.server->setSwitches(sw);
        ThreadGetServerInfo w;
        w.DriverType = QStringLiteral("GUI");
        // Three times the usual time-out, as the answers are large. A time-out would count as a
        // failure and could hide the reason in the failing rows.
        QCOMPARE(UpdateTestEnv::waitResult(&w, 60000), failed);
        QCOMPARE(env.server->requests().size(), requests);
        QCOMPARE(w.LatestVersion, failed ? qint64(0) : qint64(0x102));
        QCOMPARE(w.LatestLink, failed ? QString() : QStringLiteral("https://host/File/SharedVerify?id=abc"));
        // A download doesn't read "ServerInfo.txt", so just the two page rows go on.
        if (what > 1)
            return;
        // The download's share login reads the same pages under the same bound.
        env.server->clearRequests();
        const QString dir = env.work.filePath(QStringLiteral("oversized%1").arg(what));
        ThreadDownloadFile d(dir, env.addFileShare(newShareId(), "pw", "f.bin", "content"), "pw");
        QCOMPARE(UpdateTestEnv::waitResult(&d, 60000), true);
        QCOMPARE(env.server->requests().size(), requests);
        QCOMPARE(filesIn(dir), QStringList());
    }

    void stopRequestDropsThePartialFile()
    {
        TestHttpsServer::Switches sw;
        // 20000 bytes in pieces of 500 make 40 pieces, about 4 s in all with 100 ms between them.
        // That leaves time to interrupt the download after its first progress signal.
        sw.slowChunkBytes = 500;
        sw.slowChunkDelayMs = 100;
        env.server->setSwitches(sw);
        const QString dir = env.work.filePath("stop");
        ThreadDownloadFile w(dir, env.addFileShare(newShareId(), "pw", "stop.bin", fileBytes(20000)), "pw");
        QSignalSpy status(&w, &ThreadDownloadFile::SigStatus);
        QSignalSpy result(&w, &ThreadDownloadFile::SigResult);
        w.start();
        // waitResult() can't be used here, as the test has to act in the middle of the download.
        // The first percentage shows that part of the body has arrived.
        QVERIFY(status.wait(10000));
        // This just sets a flag on the thread; the worker has to look at it while it receives
        // data.
        w.requestInterruption();
        // The signal may already be recorded when the wait begins. Then the wait sees no new one
        // and returns false, and the second condition accepts the recorded one.
        QVERIFY(result.wait(5000) || !result.isEmpty());
        QCOMPARE(result.first().first().toBool(), true);
        // The thread must have ended before w goes out of scope, because destroying a running
        // QThread aborts the program.
        QVERIFY(w.wait(5000));
        QCOMPARE(filesIn(dir), QStringList());
    }

    void missingFolderFailsAtOnce()
    {
        // The share and its link are valid, so the empty folder is the sole reason for the
        // failure, and it has to be found before a request is sent.
        ThreadDownloadFile w(QString(), env.addFileShare(newShareId(), "pw", "x.bin", "x"), "pw");
        QCOMPARE(UpdateTestEnv::waitResult(&w), true);
        QVERIFY(env.server->requests().isEmpty());
    }
};

// Runs the tests under a QCoreApplication: the signal spies need its event loop, but no display is
// needed. The class is declared in a source file, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestServerExchange)
#include "tst_serverexchange.moc"
