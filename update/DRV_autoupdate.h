#pragma once
// Exchange with the maker's file-sharing server: the update-information lookup and file downloads.
//
// Both workers run their requests synchronously on their own thread. Every request goes over
// HTTPS with the server's certificate checked against the system's authorities plus, when the
// settings name one, an extra authority file. Certificate errors are never ignored, and redirects
// are followed only on the same server (scheme, host and port).
//
// Nothing here logs or shows the share password, the link passwords, cookies or tokens.

#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

// Settings of the file-sharing server, read from "Profile/Server.ini" below the working directory
// when an exchange starts. The program has no built-in value for any of them.
struct ServerSettings
{
    QString BaseAddress;   // "https://host" or "https://host:port": no path, no trailing slash
    QString ShareId;       // identifier of the share that holds "ServerInfo.txt"
    QString SharePassword; // password of that share
    QString ExtraCaFile;   // PEM file of further certificate authorities to trust (optional);
                           // a relative path is taken from the Profile folder

    // Keys in the settings file.
    static const char *const KeyBaseAddress;
    static const char *const KeyShareId;
    static const char *const KeySharePassword;
    static const char *const KeyExtraCaFile;

    static QString profileDir(); // working directory + "/Profile"
    static QString filePath();   // profileDir() + "/Server.ini"

    // Reads the settings file. When it does not exist yet, an empty template is created, readable
    // and writable by its owner only where the platform allows; a template that can't be written
    // changes nothing (every value stays empty and exchanges fail).
    static ServerSettings load(const QString &path = filePath());

    // Writes all four values (owner-only permissions). Returns false when the file can't be written.
    bool save(const QString &path = filePath()) const;

    // True when BaseAddress is an HTTPS address of a host with no path, query or trailing slash.
    bool baseAddressUsable() const;
    // The extra authority file as an absolute path, empty when none is set.
    QString extraCaPath() const;
};

// "S<high part>E<low byte>", each at least two decimal digits: 258 -> "S01E02", 0x10000 -> "S256E00".
QString VersionText(qint64 version);

// The form token of a page (see the token rule in the implementation).
QString get_TokenValue(const QString &page);

// Splits a change history before its items "1." to "9."; every stretch is followed by a line feed.
QString SplitChangeHistory(const QString &value);

// A hexadecimal version value: optional blanks around it and an optional 0x prefix; false when
// the text is no hexadecimal number.
bool ParseHexVersion(const QString &text, qint64 *version);

// The file name that an explorer page offers, as the page gives it; empty when there is none.
QString ExplorerFileName(const QString &page);

// The plain name under which a server file name is stored: its part after the last backslash.
// Empty when that part is not a safe plain file name: empty, dots only, ending in a dot or a
// blank, holding a path separator, a drive colon, a character Windows forbids in names, a control
// or format character (the bidirectional overrides and isolates such as U+202E among them, which
// make a name read otherwise than it is), a character that draws nothing (Unicode's
// default-ignorable code points, the Hangul fillers among them, and the Braille blank U+2800), a
// line or paragraph separator, an unpaired surrogate or an unassigned code point; a device name of
// Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with or without an extension); or an INI
// name, the kind of every settings file of the program, or the lock file Qt keeps beside one while
// it writes it (case is ignored throughout, on every platform). The zero-width non-joiner and
// joiner U+200C, U+200D and the soft hyphen U+00AD pass only inside a word: between two letters,
// the first with any combining marks it carries. Visible blanks (spaces) pass.
QString StoredFileName(const QString &serverName);

// The most that is read of one page or of "ServerInfo.txt": a longer answer fails its exchange.
constexpr qint64 MaxServerAnswerBytes = 4 * 1024 * 1024;

// The 8.3 short name by which Windows also reaches an existing file of a long name ("MYCOMP~1.PEM"
// for "MyCompanyCA.pem"); empty when the file has none, and on other systems. Tests may stand in
// for the file system's answer (an empty function brings back the system's own).
QString ShortFileName(const QString &path);
void SetShortFileNameLookup(std::function<QString(const QString &path)> lookup);

// One section of "ServerInfo.txt".
struct ServerInfoSection
{
    bool HasVersion = false;
    qint64 LatestVersion = 0;
    bool HasLink = false;
    QString LatestLink;
    bool HasPassword = false;
    QString LatestPassword;
    QString LatestChangeHistory;
};

// Finds the section of the type in the file's text and takes its values in order. Returns false
// at the first rule that fails; the values taken before that point stay in *section.
bool ParseServerInfo(const QString &text, const QString &type, ServerInfoSection *section);

// Drops a finished or running worker safely: it is deleted as soon as it has ended.
void RetireWorker(QThread *worker);

// The information exchange: fetches "ServerInfo.txt" from the configured share and returns the
// section of `DriverType`.
class ThreadGetServerInfo : public QThread
{
    Q_OBJECT
public:
    ThreadGetServerInfo();

    QString DriverType;

    // Results, valid after SigResult(false).
    qint64 LatestVersion = 0;
    QString LatestLink;
    QString LatestPassword;
    QString LatestChangeHistory;

signals:
    void SigResult(bool failed); // false (0) success, true (1) failure; exactly once per run

protected:
    void run() override;

private:
    bool exchange();
};

// The file download: opens the share of a link with its password, finds the file it holds and
// streams it into the download folder. The link must name the configured server (scheme, host and
// port of the base address), or nothing is requested; a file name that StoredFileName refuses,
// that names the extra authority file of the settings (by its long or its short name), or that
// would replace a file the program writes in the Profile folder (a driver record of Read all, a
// settings file, by its long or its short name), fails the download before the file is requested,
// and the folder stays as it was. The file is written to a
// temporary file beside its final name and takes that name only once it has arrived whole; a failed
// or stopped transfer leaves no file under the final name (an earlier file of that name stays as it
// was).
class ThreadDownloadFile : public QThread
{
    Q_OBJECT
public:
    // Creates the download folder (with missing parents) when it doesn't exist yet.
    ThreadDownloadFile(const QString &dir, const QString &link, const QString &password);

    QString DownloadDir;
    QString DownloadLink;
    QString DownloadPassword;

    // Set before start: a file whose announced size is larger fails before anything is written
    // (no bound when negative).
    qint64 MaxFileBytes = -1;

    // Plain name under which the file is stored in DownloadDir; set once known, before the transfer.
    QString DownloadFileName;

signals:
    void SigStatus(int percent); // after each chunk written: bytes so far * 100 / announced size
    void SigResult(bool failed);

protected:
    void run() override;

private:
    bool download();
    bool m_dirReady = false;
};
