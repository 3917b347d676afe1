// Source encoding: UTF-8.
#include "DRV_configfile.h"

#include "DRV_filedialog.h"
#include "DRV_translation.h"
#include "main_ui.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVariant>

#include <climits>
#include <memory>

namespace {

//  class                 addr ch  dflt  trig  OPMode CPC  max all toCH1 CP/Ch NTC  CProg
const ConfigFileLayout kLayouts[] = {
    {"MainWindow1741DALI", true, 3, 850, false, false, true, 3, 3, false, false, true, false},
    {"MainWindow1767DALI", false, 1, 850, false, false, false, 0, 0, true, false, false, false},
    {"MainWindow1786DALI", true, 3, 850, false, true, true, 3, 3, false, true, true, false},
    {"MainWindow178DDALI", true, 2, 850, false, false, true, 2, 2, false, false, true, false},
    {"MainWindow2164DALI", true, 4, 850, false, false, false, 0, 0, false, false, false, false},
    {"MainWindow2175DALI", true, 3, 850, false, false, false, 0, 0, false, false, false, false},
    {"MainWindow218ADALI", true, 2, 1200, false, false, false, 0, 0, false, false, false, false},
    {"MainWindow00A6RDM", true, 3, 1200, true, true, true, 3, 3, false, false, false, false},
    {"MainWindow00AARDM", true, 1, 1200, true, false, false, 0, 0, false, false, false, true},
    {"MainWindow1786RDM", true, 3, 1200, false, false, false, 0, 0, false, false, false, false},
    {"MainWindow178DRDM", true, 3, 1200, true, true, true, 3, 2, false, false, false, false},
    {"MainWindow2164RDM", true, 4, 850, false, false, false, 0, 0, false, false, false, false},
    {"MainWindow2175RDM", true, 3, 1200, false, false, false, 0, 0, false, false, false, false},
    {"MainWindow218ARDM", true, 2, 1200, false, false, false, 0, 0, false, false, false, false},
};

const QString kAddressMode = QStringLiteral("AddressMode");
const QString kOTPNTCType = QStringLiteral("OTPNTCType");
const QString kOTPTrigger = QStringLiteral("OTPTriggerPoint");
const QString kOTPEnd = QStringLiteral("OTPEndPoint");

QString channelKey(int n)
{
    return QStringLiteral("CurrentProgram/Channel%1").arg(n, 2, 10, QLatin1Char('0'));
}

QSpinBox *currentBox(Ui_MainWindow &ui, int n)
{
    QSpinBox *const boxes[] = {ui.P1SpinBoxCH1Current, ui.P1SpinBoxCH2Current, ui.P1SpinBoxCH3Current,
                               ui.P1SpinBoxCH4Current};
    return n >= 1 && n <= 4 ? boxes[n - 1] : nullptr;
}

// A value of the file, taken only when it is one non-empty text of the digits 0 to 9. Numbers too
// long for an int read as INT_MAX: above every bound, bounded like any other large value.
struct Digits {
    bool ok = false;
    int value = 0;
};

Digits digitsOf(const QVariant &v)
{
    Digits d;
    if (!v.isValid() || v.type() != QVariant::String)
        return d;
    const QString text = v.toString();
    if (text.isEmpty())
        return d;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return d;
    }
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok);
    d.ok = true;
    d.value = (!ok || n > qulonglong(INT_MAX)) ? INT_MAX : int(n);
    return d;
}

// A key of the current layout: its default when the file lacks it.
QVariant currentKey(QSettings &s, const QString &key, const QString &fallback)
{
    return s.contains(key) ? s.value(key) : QVariant(fallback);
}

void setBounded(QSpinBox *box, int value)
{
    if (box)
        box->setValue(qBound(box->minimum(), value, box->maximum()));
}

// The private folder of Load's copies, made at the first Load and kept for the process; made anew
// when it could not be made or has gone (a cleaner of the temporary folder may remove it).
const QTemporaryDir *loadCopyFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid() || !QFileInfo(folder->path()).isDir())
        folder.reset(new QTemporaryDir);
    return folder.get();
}

// The file's bytes parsed from a copy. Qt keeps the files it has parsed by name and tells a format
// error only to the first settings object that reads a file (a damaged file read a second time
// would read as one without keys), and a settings object open on a file shares what Qt holds of
// it, not what the disk holds. The copy therefore goes under a name not used before in this
// process and is removed once parsed. Null when the file cannot be read, copied or parsed.
std::unique_ptr<QSettings> parsedCopyOf(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return nullptr;
    const QTemporaryDir *copyDir = loadCopyFolder();
    if (!copyDir->isValid())
        return nullptr;
    static quint64 copies = 0;
    const QString copyPath = copyDir->filePath(QStringLiteral("load%1.ini").arg(++copies));
    QFile copy(copyPath);
    const bool written = copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         copy.write(bytes) == bytes.size() && copy.flush();
    copy.close();
    if (!written) {
        QFile::remove(copyPath);
        return nullptr;
    }
    auto settings = std::make_unique<QSettings>(copyPath, QSettings::IniFormat);
    settings->allKeys();
    QFile::remove(copyPath);
    if (settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
}

} // namespace

const ConfigFileLayout *ConfigFileLayoutFor(const QString &className)
{
    for (const ConfigFileLayout &l : kLayouts) {
        if (className == QLatin1String(l.className))
            return &l;
    }
    return nullptr;
}

QString ConfigFileName(const QString &folder, const QString &modelName, quint64 id)
{
    return QDir(folder).filePath(QStringLiteral("config") + modelName + QString::number(id) + QStringLiteral(".ini"));
}

bool SaveQuickConfig(QSettings &s, const Ui_MainWindow &ui, const ConfigFileLayout &layout)
{
    QVector<QPair<QString, QString>> keys;
    if (layout.addressMode)
        keys.append({kAddressMode, QString::number(ui.P1ComBoxAddrMode->currentIndex())});
    QSpinBox *const boxes[] = {ui.P1SpinBoxCH1Current, ui.P1SpinBoxCH2Current, ui.P1SpinBoxCH3Current,
                               ui.P1SpinBoxCH4Current};
    for (int n = 1; n <= layout.channelKeys && n <= 4; ++n)
        keys.append({channelKey(n), QString::number(boxes[n - 1]->value())});
    keys.append({kOTPNTCType,
                 ui.P1RButtonNTCType10K->isChecked() ? QStringLiteral("True") : QStringLiteral("False")});
    keys.append({kOTPTrigger, QString::number(ui.P1SpinBoxOTPStartPoint->value())});
    keys.append({kOTPEnd, QString::number(ui.P1SpinBoxOTPEndPoint->value())});

    s.clear();
    for (const auto &key : qAsConst(keys))
        s.setValue(key.first, key.second);
    s.sync();
    // The status tells the first trouble only: a format error of the old file, read before it was
    // replaced, hides a failed write and says nothing of a good one. What counts is the file as it
    // reads now.
    if (s.status() == QSettings::AccessError)
        return false;
    const std::unique_ptr<QSettings> written = parsedCopyOf(s.fileName());
    if (!written)
        return false;
    QStringList expected;
    for (const auto &key : qAsConst(keys))
        expected << key.first;
    QStringList found = written->allKeys();
    expected.sort();
    found.sort();
    if (found != expected)
        return false;
    for (const auto &key : qAsConst(keys)) {
        const QVariant v = written->value(key.first);
        if (v.type() != QVariant::String || v.toString() != key.second)
            return false;
    }
    return true;
}

ConfigLoadResult LoadQuickConfig(QSettings &file, Ui_MainWindow &ui, const ConfigFileLayout &layout,
                                 const std::function<void(int)> &addressModeTaken,
                                 const std::function<bool()> &ended)
{
    // A file that cannot be read or parsed changes nothing.
    const std::unique_ptr<QSettings> parsed = parsedCopyOf(file.fileName());
    if (!parsed)
        return ConfigLoadResult::Unreadable;
    QSettings &s = *parsed;

    // Every widget set below is asked for first: a change handler (the address-mode notice) may
    // have seen the controller end, and nothing of its load may follow.
    bool stopped = false;
    const auto mayGoOn = [&] {
        if (!stopped && ended && ended())
            stopped = true;
        return !stopped;
    };
    const auto setBox = [&](QSpinBox *box, int value) {
        if (mayGoOn())
            setBounded(box, value);
    };
    const auto check = [&](QRadioButton *radio) {
        if (mayGoOn())
            radio->setChecked(true);
    };
    const auto takeAddressMode = [&](const QVariant &v) {
        const Digits d = digitsOf(v);
        // An index the list does not hold (a six-item list's 2 to 5 on a two-item list) is not taken.
        if (!d.ok || d.value > 5 || d.value >= ui.P1ComBoxAddrMode->count() || !mayGoOn())
            return;
        ui.P1ComBoxAddrMode->setCurrentIndex(d.value);
        if (mayGoOn() && addressModeTaken)
            addressModeTaken(d.value);
    };
    // An older channel choice with its current: 0 all channels, n channel n.
    const auto takeChoice = [&](const QString &channelKeyName, const QString &valueKey) {
        int choice = 0;
        if (s.contains(channelKeyName)) {
            const Digits c = digitsOf(s.value(channelKeyName));
            if (c.ok && c.value <= layout.oldChannelMax)
                choice = c.value;
        }
        if (!s.contains(valueKey))
            return;
        const Digits v = digitsOf(s.value(valueKey));
        if (!v.ok || v.value > 2000)
            return;
        if (choice == 0) {
            for (int n = 1; n <= layout.oldAllChannels; ++n)
                setBox(currentBox(ui, n), v.value);
        } else if (choice <= layout.oldAllChannels) {
            setBox(currentBox(ui, choice), v.value);
        }
    };

    if (layout.addressMode)
        takeAddressMode(currentKey(s, kAddressMode, QStringLiteral("0")));
    if (layout.oldOPModeAddressMode && s.contains(QStringLiteral("OPMode/AddressMode")))
        takeAddressMode(s.value(QStringLiteral("OPMode/AddressMode")));

    for (int n = 1; n <= layout.channelKeys && n <= 4; ++n) {
        const Digits d = digitsOf(currentKey(s, channelKey(n), QString::number(layout.channelDefault)));
        if (d.ok)
            setBox(currentBox(ui, n), d.value);
    }

    if (layout.oldProgrammingChannel)
        takeChoice(QStringLiteral("CurrentProgrammingChannel"), QStringLiteral("CurrentProgrammingValue"));
    if (layout.oldValueToCH1 && s.contains(QStringLiteral("CurrentProgrammingValue"))) {
        const Digits v = digitsOf(s.value(QStringLiteral("CurrentProgrammingValue")));
        if (v.ok && v.value <= 2000)
            setBox(ui.P1SpinBoxCH1Current, v.value);
    }
    if (layout.oldProgramChannel)
        takeChoice(QStringLiteral("CurrentProgram/Channel"), QStringLiteral("CurrentProgram/Current"));
    if (layout.oldProgramming && s.contains(QStringLiteral("CurrentProgramming"))) {
        const Digits v = digitsOf(s.value(QStringLiteral("CurrentProgramming")));
        if (v.ok)
            setBox(ui.P1SpinBoxCH1Current, v.value);
    }

    // The radios are exclusive; checking one by program reaches no clicked() handler.
    const QVariant ntc = currentKey(s, kOTPNTCType, QStringLiteral("True"));
    if (ntc.type() == QVariant::String && ntc.toString() == QLatin1String("True"))
        check(ui.P1RButtonNTCType10K);
    else
        check(ui.P1RButtonNTCType33K);
    if (layout.oldNTCType && s.contains(QStringLiteral("NTCType"))) {
        const Digits d = digitsOf(s.value(QStringLiteral("NTCType")));
        if (d.ok)
            check(d.value == 0 ? ui.P1RButtonNTCType33K : ui.P1RButtonNTCType10K);
    }

    const Digits trigger = digitsOf(currentKey(s, kOTPTrigger, QStringLiteral("110")));
    if (trigger.ok) {
        setBox(ui.P1SpinBoxOTPStartPoint, trigger.value);
        if (layout.triggerSetsEnd)
            setBox(ui.P1SpinBoxOTPEndPoint, trigger.value > INT_MAX - 10 ? INT_MAX : trigger.value + 10);
    }
    const Digits end = digitsOf(currentKey(s, kOTPEnd, QStringLiteral("120")));
    if (end.ok)
        setBox(ui.P1SpinBoxOTPEndPoint, end.value);
    return mayGoOn() ? ConfigLoadResult::Loaded : ConfigLoadResult::Ended;
}

namespace ConfigDialogs {

namespace {
std::function<QString(bool)> &chooser()
{
    static std::function<QString(bool)> c;
    return c;
}
} // namespace

QString chooseFolder(const FileDialogRun &run, const QString &caption)
{
    if (chooser())
        return chooser()(true);
    return RunFolderDialog(run, caption);
}

QString chooseFile(const FileDialogRun &run, const QString &caption)
{
    if (chooser())
        return chooser()(false);
    return RunOpenFileDialog(run, caption, QStringLiteral("Setting files(*.ini)"));
}

void setChooser(std::function<QString(bool folder)> c)
{
    chooser() = std::move(c);
}

} // namespace ConfigDialogs

namespace {
// The controller is gone or has ended: what follows a dialog of its Save or Load does nothing.
bool runOver(const QPointer<QWidget> &owner, const ConfigRun &run)
{
    return !owner || (run.ended && run.ended());
}

// Owned by the controller, in its modal run and its language, over the window.
FileDialogRun dialogRun(const ConfigRun &run)
{
    return {run.parent, run.ui.centralwidget, run.lan, run.runModal};
}
} // namespace

QSettings *RunConfigSave(const ConfigRun &run, const QString &modelName, quint64 id)
{
    const QPointer<QWidget> owner(run.parent);
    run.ui.labelStatus->setText(TransSaveProfile[run.lan]);
    const QString folder = ConfigDialogs::chooseFolder(dialogRun(run), TransSelectFolder[run.lan]);
    if (runOver(owner, run) || folder.isEmpty())
        return nullptr;
    const QString path = ConfigFileName(folder, modelName, id);
    // A folder that is not there (any more) is not made: the file goes where the user chose or
    // nowhere.
    if (!QFileInfo(folder).isDir()) {
        run.report(TransConfigWriteFailed[run.lan] + QDir::toNativeSeparators(path));
        return nullptr;
    }
    auto *file = new QSettings(path, QSettings::IniFormat, run.parent);
    if (!SaveQuickConfig(*file, run.ui, run.layout)) {
        // Dropped at once: kept, its unwritten keys would be tried again, unchecked, when it goes.
        delete file;
        run.report(TransConfigWriteFailed[run.lan] + QDir::toNativeSeparators(path));
        return nullptr;
    }
    return file;
}

QSettings *RunConfigLoad(const ConfigRun &run, const std::function<void(int)> &addressModeTaken)
{
    const QPointer<QWidget> owner(run.parent);
    run.ui.labelStatus->setText(TransLoadProfile[run.lan]);
    const QString path = ConfigDialogs::chooseFile(dialogRun(run), TransSelectFile[run.lan]);
    if (runOver(owner, run))
        return nullptr;
    if (path.isEmpty()) {
        run.ui.labelStatus->setText(TransSelectFileError[run.lan]);
        return nullptr;
    }
    if (!QFileInfo(path).isFile())
        return nullptr;
    const QPointer<QSettings> file = new QSettings(path, QSettings::IniFormat, run.parent);
    // The address-mode notice and the page mirrors answer the loaded values as they would a user's.
    const ConfigLoadResult result = LoadQuickConfig(*file, run.ui, run.layout, addressModeTaken,
                                                    [&owner, &run] { return runOver(owner, run); });
    if (result == ConfigLoadResult::Ended || !file) {
        delete file.data();
        return nullptr;
    }
    if (result == ConfigLoadResult::Unreadable)
        run.report(TransConfigReadFailed[run.lan] + QDir::toNativeSeparators(path));
    return file;
}
