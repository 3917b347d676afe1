// The toolbar's Load on arbitrary file contents, through the real path: the file dialog (answered
// with a temporary file), the settings object, the quick-configuration loader, the failure report.
// The input's first byte picks the controller class (its file layout) and the size of the
// address-mode list; the rest is the file. What Load promises:
// - a file that is refused (reported) changes no widget;
// - an address mode is taken only when the list holds it, and exactly one NTC radio is checked;
// - loading the same file again changes nothing more;
// - what Save then writes, Load reads back to the same widget values.
#include "FuzzCheck.h"
#include "configfile/DRV_configfile.h"
#include "main_ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMainWindow>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace {

const char *const ClassNames[] = {
    "MainWindow1741DALI", "MainWindow1767DALI", "MainWindow1786DALI", "MainWindow178DDALI", "MainWindow2164DALI",
    "MainWindow2175DALI", "MainWindow218ADALI", "MainWindow00A6RDM",  "MainWindow00AARDM",  "MainWindow1786RDM",
    "MainWindow178DRDM",  "MainWindow2164RDM",  "MainWindow2175RDM",  "MainWindow218ARDM",
};

// Built once and kept: the form, the folder of the files and the folder Save writes to.
struct Form {
    QMainWindow window;
    Ui_MainWindow ui;
    QTemporaryDir dir;
    QString saveFolder;
    int files = 0;
    Form() : saveFolder(dir.filePath(QStringLiteral("saved")))
    {
        ui.setupUi(&window);
        FUZZ_CHECK(dir.isValid() && QDir().mkpath(saveFolder));
    }

    QSpinBox *current(int n) const
    {
        QSpinBox *const boxes[] = {ui.P1SpinBoxCH1Current, ui.P1SpinBoxCH2Current, ui.P1SpinBoxCH3Current,
                                   ui.P1SpinBoxCH4Current};
        return boxes[n];
    }
};
Form *g_form = nullptr;

// The widgets Load may set.
struct Values {
    int addressMode = -1;
    int currents[4] = {};
    bool ntc10K = false;
    bool ntc33K = false;
    int otpStart = 0;
    int otpEnd = 0;

    static Values of(const Form &f)
    {
        Values v;
        v.addressMode = f.ui.P1ComBoxAddrMode->currentIndex();
        for (int n = 0; n < 4; ++n)
            v.currents[n] = f.current(n)->value();
        v.ntc10K = f.ui.P1RButtonNTCType10K->isChecked();
        v.ntc33K = f.ui.P1RButtonNTCType33K->isChecked();
        v.otpStart = f.ui.P1SpinBoxOTPStartPoint->value();
        v.otpEnd = f.ui.P1SpinBoxOTPEndPoint->value();
        return v;
    }
    bool operator==(const Values &o) const
    {
        for (int n = 0; n < 4; ++n) {
            if (currents[n] != o.currents[n])
                return false;
        }
        return addressMode == o.addressMode && ntc10K == o.ntc10K && ntc33K == o.ntc33K && otpStart == o.otpStart
               && otpEnd == o.otpEnd;
    }
    // Equal in what the layout's file holds.
    bool sameSaved(const Values &o, const ConfigFileLayout &layout) const
    {
        if (layout.addressMode && addressMode != o.addressMode)
            return false;
        for (int n = 0; n < layout.channelKeys && n < 4; ++n) {
            if (currents[n] != o.currents[n])
                return false;
        }
        return ntc10K == o.ntc10K && otpStart == o.otpStart && otpEnd == o.otpEnd;
    }
};

// Load never changes a range: each is set at the first input and checked at the others.
void setRange(QSpinBox *box, int minimum, int maximum)
{
    if (box->minimum() != minimum || box->maximum() != maximum)
        box->setRange(minimum, maximum);
}

// The start state of every input: the list, the models' ranges, values inside them.
void reset(Form &f, int items)
{
    // Load never changes the list, so it is rebuilt only for another size.
    if (f.ui.P1ComBoxAddrMode->count() != items) {
        f.ui.P1ComBoxAddrMode->clear();
        for (int i = 0; i < items; ++i)
            f.ui.P1ComBoxAddrMode->addItem(QString::number(i));
    }
    f.ui.P1ComBoxAddrMode->setCurrentIndex(1);
    for (int n = 0; n < 4; ++n) {
        setRange(f.current(n), 100, 2000);
        f.current(n)->setValue(1000);
    }
    setRange(f.ui.P1SpinBoxOTPStartPoint, 80, 110);
    setRange(f.ui.P1SpinBoxOTPEndPoint, 80, 120);
    f.ui.P1SpinBoxOTPStartPoint->setValue(100);
    f.ui.P1SpinBoxOTPEndPoint->setValue(100);
    f.ui.P1RButtonNTCType33K->setChecked(true);
}

// Moves every widget whose value the layout's file holds to another value within its range.
void perturb(Form &f, const ConfigFileLayout &layout)
{
    QComboBox *box = f.ui.P1ComBoxAddrMode;
    if (layout.addressMode)
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    auto other = [](QSpinBox *s) { s->setValue(s->value() == s->minimum() ? s->maximum() : s->minimum()); };
    for (int n = 0; n < layout.channelKeys && n < 4; ++n)
        other(f.current(n));
    other(f.ui.P1SpinBoxOTPStartPoint);
    other(f.ui.P1SpinBoxOTPEndPoint);
    (f.ui.P1RButtonNTCType10K->isChecked() ? f.ui.P1RButtonNTCType33K : f.ui.P1RButtonNTCType10K)->setChecked(true);
}

struct LoadResult {
    bool reported = false;
    std::vector<int> modesTaken;
};

LoadResult load(Form &f, const ConfigFileLayout &layout, const QString &path)
{
    LoadResult r;
    ConfigDialogs::setChooser([path](bool) { return path; });
    const ConfigRun run{&f.window, f.ui, layout, true, [&r](const QString &) { r.reported = true; }};
    QSettings *settings = RunConfigLoad(run, [&r](int mode) { r.modesTaken.push_back(mode); });
    FUZZ_CHECK(settings != nullptr);
    delete settings;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every load writes a copy of its file to the temporary folder, and every input writes a file
    // and saves one: on a memory file system where there is one, the disk's own work (journal,
    // flushes) stays out of the time an input costs.
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir() && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    // The settings layer reads each file's time as local time, and without TZ the C library looks
    // at the system's zone file again for every conversion.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "UTC");
    static int argc = 1;
    static char name[] = "fuzz_configload";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    {
        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::PreferNoShaping);
        QApplication::setFont(font);
    }
    g_form = new Form;
    std::atexit([] {
        delete g_form;
        delete qApp;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Form &f = *g_form;
    const int pick = data[0];
    const ConfigFileLayout *layout = ConfigFileLayoutFor(QLatin1String(ClassNames[(pick & 0x7F) % 14]));
    FUZZ_CHECK(layout != nullptr);
    const int items = (pick & 0x80) ? 6 : 2;
    reset(f, items);

    // A file name of its own per input: the settings layer keeps parsed files by name.
    const int n = ++f.files;
    const QString path = f.dir.filePath(QStringLiteral("in%1.ini").arg(n));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data) + 1, qint64(size) - 1) == qint64(size) - 1);
    }

    const Values before = Values::of(f);
    const LoadResult first = load(f, *layout, path);
    const Values loaded = Values::of(f);
    if (first.reported) {
        FUZZ_CHECK(loaded == before);
        FUZZ_CHECK(first.modesTaken.empty());
    } else {
        for (int mode : first.modesTaken)
            FUZZ_CHECK(mode >= 0 && mode < items);
        if (!first.modesTaken.empty())
            FUZZ_CHECK(loaded.addressMode == first.modesTaken.back());
        FUZZ_CHECK(loaded.ntc10K != loaded.ntc33K);
    }

    const LoadResult again = load(f, *layout, path);
    FUZZ_CHECK(again.reported == first.reported);
    FUZZ_CHECK(Values::of(f) == loaded);

    if (!first.reported) {
        const QString folder = f.saveFolder;
        bool saveReported = false;
        ConfigDialogs::setChooser([folder](bool) { return folder; });
        const ConfigRun run{&f.window, f.ui, *layout, true, [&](const QString &) { saveReported = true; }};
        delete RunConfigSave(run, QStringLiteral("Model"), quint64(n));
        FUZZ_CHECK(!saveReported);
        perturb(f, *layout);
        const QString saved = ConfigFileName(folder, QStringLiteral("Model"), quint64(n));
        const LoadResult back = load(f, *layout, saved);
        FUZZ_CHECK(!back.reported);
        FUZZ_CHECK(Values::of(f).sameSaved(loaded, *layout));
        QFile::remove(saved);
    }
    ConfigDialogs::setChooser({});
    QFile::remove(path);
    return 0;
}
