// Source encoding: UTF-8.
#include "DRV_configfile.h"

#include "DRV_translation.h"
#include "main_ui.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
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
    s.clear();
    if (layout.addressMode)
        s.setValue(kAddressMode, QString::number(ui.P1ComBoxAddrMode->currentIndex()));
    QSpinBox *const boxes[] = {ui.P1SpinBoxCH1Current, ui.P1SpinBoxCH2Current, ui.P1SpinBoxCH3Current,
                               ui.P1SpinBoxCH4Current};
    for (int n = 1; n <= layout.channelKeys && n <= 4; ++n)
        s.setValue(channelKey(n), QString::number(boxes[n - 1]->value()));
    s.setValue(kOTPNTCType, ui.P1RButtonNTCType10K->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    s.setValue(kOTPTrigger, QString::number(ui.P1SpinBoxOTPStartPoint->value()));
    s.setValue(kOTPEnd, QString::number(ui.P1SpinBoxOTPEndPoint->value()));
    s.sync();
    return s.status() == QSettings::NoError;
}

ConfigLoadResult LoadQuickConfig(QSettings &file, Ui_MainWindow &ui, const ConfigFileLayout &layout,
                                 const std::function<void(int)> &addressModeTaken,
                                 const std::function<bool()> &ended)
{
    // Qt keeps the files it has parsed by name and tells a format error only to the first settings
    // object that reads a file: a damaged file loaded a second time would read as one without
    // keys, and every key would take its default. The file is therefore read from a copy of its
    // bytes under a name not used before in this process, removed once parsed; a file that cannot
    // be read or parsed changes nothing.
    QFile source(file.fileName());
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ConfigLoadResult::Unreadable;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return ConfigLoadResult::Unreadable;
    const QTemporaryDir *copyDir = loadCopyFolder();
    if (!copyDir->isValid())
        return ConfigLoadResult::Unreadable;
    static quint64 copies = 0;
    const QString copyPath = copyDir->filePath(QStringLiteral("load%1.ini").arg(++copies));
    QFile copy(copyPath);
    const bool written = copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                         && copy.write(bytes) == bytes.size() && copy.flush();
    copy.close();
    if (!written) {
        QFile::remove(copyPath);
        return ConfigLoadResult::Unreadable;
    }
    QSettings s(copyPath, QSettings::IniFormat);
    s.allKeys();
    QFile::remove(copyPath);
    if (s.status() != QSettings::NoError)
        return ConfigLoadResult::Unreadable;

    const auto takeAddressMode = [&](const QVariant &v) {
        const Digits d = digitsOf(v);
        // An index the list does not hold (a six-item list's 2 to 5 on a two-item list) is not taken.
        if (!d.ok || d.value > 5 || d.value >= ui.P1ComBoxAddrMode->count())
            return true;
        ui.P1ComBoxAddrMode->setCurrentIndex(d.value);
        if (ended && ended())
            return false;
        if (addressModeTaken)
            addressModeTaken(d.value);
        return true;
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
                setBounded(currentBox(ui, n), v.value);
        } else if (choice <= layout.oldAllChannels) {
            setBounded(currentBox(ui, choice), v.value);
        }
    };

    if (layout.addressMode && !takeAddressMode(currentKey(s, kAddressMode, QStringLiteral("0"))))
        return ConfigLoadResult::Ended;
    if (layout.oldOPModeAddressMode && s.contains(QStringLiteral("OPMode/AddressMode"))
        && !takeAddressMode(s.value(QStringLiteral("OPMode/AddressMode"))))
        return ConfigLoadResult::Ended;

    for (int n = 1; n <= layout.channelKeys && n <= 4; ++n) {
        const Digits d = digitsOf(currentKey(s, channelKey(n), QString::number(layout.channelDefault)));
        if (d.ok)
            setBounded(currentBox(ui, n), d.value);
    }

    if (layout.oldProgrammingChannel)
        takeChoice(QStringLiteral("CurrentProgrammingChannel"), QStringLiteral("CurrentProgrammingValue"));
    if (layout.oldValueToCH1 && s.contains(QStringLiteral("CurrentProgrammingValue"))) {
        const Digits v = digitsOf(s.value(QStringLiteral("CurrentProgrammingValue")));
        if (v.ok && v.value <= 2000)
            setBounded(ui.P1SpinBoxCH1Current, v.value);
    }
    if (layout.oldProgramChannel)
        takeChoice(QStringLiteral("CurrentProgram/Channel"), QStringLiteral("CurrentProgram/Current"));
    if (layout.oldProgramming && s.contains(QStringLiteral("CurrentProgramming"))) {
        const Digits v = digitsOf(s.value(QStringLiteral("CurrentProgramming")));
        if (v.ok)
            setBounded(ui.P1SpinBoxCH1Current, v.value);
    }

    // The radios are exclusive; checking one by program reaches no clicked() handler.
    const QVariant ntc = currentKey(s, kOTPNTCType, QStringLiteral("True"));
    if (ntc.type() == QVariant::String && ntc.toString() == QLatin1String("True"))
        ui.P1RButtonNTCType10K->setChecked(true);
    else
        ui.P1RButtonNTCType33K->setChecked(true);
    if (layout.oldNTCType && s.contains(QStringLiteral("NTCType"))) {
        const Digits d = digitsOf(s.value(QStringLiteral("NTCType")));
        if (d.ok)
            (d.value == 0 ? ui.P1RButtonNTCType33K : ui.P1RButtonNTCType10K)->setChecked(true);
    }

    const Digits trigger = digitsOf(currentKey(s, kOTPTrigger, QStringLiteral("110")));
    if (trigger.ok) {
        setBounded(ui.P1SpinBoxOTPStartPoint, trigger.value);
        if (layout.triggerSetsEnd)
            setBounded(ui.P1SpinBoxOTPEndPoint, trigger.value > INT_MAX - 10 ? INT_MAX : trigger.value + 10);
    }
    const Digits end = digitsOf(currentKey(s, kOTPEnd, QStringLiteral("120")));
    if (end.ok)
        setBounded(ui.P1SpinBoxOTPEndPoint, end.value);
    return ConfigLoadResult::Loaded;
}

namespace ConfigDialogs {

namespace {
std::function<QString(bool)> &chooser()
{
    static std::function<QString(bool)> c;
    return c;
}
} // namespace

QString chooseFolder(QWidget *parent, const QString &caption)
{
    if (chooser())
        return chooser()(true);
    return QFileDialog::getExistingDirectory(parent, caption);
}

QString chooseFile(QWidget *parent, const QString &caption)
{
    if (chooser())
        return chooser()(false);
    return QFileDialog::getOpenFileName(parent, caption, QString(), QStringLiteral("Setting files(*.ini)"));
}

void setChooser(std::function<QString(bool folder)> c)
{
    chooser() = std::move(c);
}

} // namespace ConfigDialogs

QSettings *RunConfigSave(const ConfigRun &run, const QString &modelName, quint64 id)
{
    run.ui.labelStatus->setText(TransSaveProfile[run.lan]);
    const QString folder = ConfigDialogs::chooseFolder(run.parent, TransSelectFolder[run.lan]);
    if (folder.isEmpty())
        return nullptr;
    const QString path = ConfigFileName(folder, modelName, id);
    auto *file = new QSettings(path, QSettings::IniFormat, run.parent);
    if (!SaveQuickConfig(*file, run.ui, run.layout))
        run.report(TransConfigWriteFailed[run.lan] + QDir::toNativeSeparators(path));
    return file;
}

QSettings *RunConfigLoad(const ConfigRun &run, const std::function<void(int)> &addressModeTaken,
                         const std::function<bool()> &ended)
{
    run.ui.labelStatus->setText(TransLoadProfile[run.lan]);
    const QString path = ConfigDialogs::chooseFile(run.parent, TransSelectFile[run.lan]);
    if (path.isEmpty()) {
        run.ui.labelStatus->setText(TransSelectFileError[run.lan]);
        return nullptr;
    }
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto *file = new QSettings(path, QSettings::IniFormat, run.parent);
    // The address-mode notice and the page mirrors answer the loaded values as they would a user's.
    const ConfigLoadResult result = LoadQuickConfig(*file, run.ui, run.layout, addressModeTaken, ended);
    if (result == ConfigLoadResult::Ended) {
        delete file;
        return nullptr;
    }
    if (result == ConfigLoadResult::Unreadable)
        run.report(TransConfigReadFailed[run.lan] + QDir::toNativeSeparators(path));
    return file;
}
