// Benchmark of the program's idle cost, its start-up and the HEX reader (tools/bench.sh runs it).
//
//   siven-bench --app <program> --bare <bare window> [--runs N] [--idle-seconds S] [--parts abc]
//
// Every figure is put beside a yardstick measured in the same run, and every figure is the median of
// several runs:
//   (a) CPU of one core used by the idle program over S seconds, with no tool and with the simulated
//       tool on a pseudo-terminal, beside the bare window's own idle cost;
//   (b) time from process start to the main window on screen (mapped, then its first paint), minus
//       the same for a bare main window of the same size;
//   (c) the HEX reader on a generated 1 MiB image of 16-byte records, against `objcopy -I ihex -O
//       binary` of the same file as a whole process.
// (a) and (b) need an X server of their own in DISPLAY (tools/bench.sh starts Xvfb): (b) paints its
// root window.
#include "DRV_hexfile.h"
#include "SimTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

QTextStream out(stdout);

double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString list(const QVector<double> &v, int decimals)
{
    QStringList parts;
    for (double x : v)
        parts << QString::number(x, 'f', decimals);
    return parts.join(QLatin1Char(' '));
}

// CPU time (user + system, all threads) the process has used so far, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The command name in parentheses may hold blanks; the fields after it are plain numbers.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// One program under test, in a working folder of its own (its Profile files stay there).
struct Child {
    QTemporaryDir dir;
    QProcess process;
    std::unique_ptr<SimTool> tool;

    void start(const QString &program, bool withTool)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        if (withTool) {
            tool = std::make_unique<SimTool>();
            env.insert(QStringLiteral("TOOL_EXTRA_PORTS"), tool->portPath());
        } else {
            env.remove(QStringLiteral("TOOL_EXTRA_PORTS"));
        }
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, QStringList());
        process.waitForStarted(10000);
    }
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

// Watches the X server for the first window that a child maps, then for its first paint. The root
// window is painted in a colour no window of ours uses; the window counts as painted once sample
// points spread over it no longer show that colour (a fresh window shows what lies under it).
class ScreenWatch {
public:
    static constexpr quint32 Marker = 0xFF00FF;

    bool open()
    {
        int screenNo = 0;
        m_c = xcb_connect(nullptr, &screenNo);
        if (!m_c || xcb_connection_has_error(m_c))
            return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNo; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        const quint32 values[] = {Marker, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
        xcb_flush(m_c);
        return true;
    }
    ~ScreenWatch()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    void drain()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c))
            free(e);
    }

    // Seconds from `since` to the map and to the first paint of the next top-level window; false
    // when none came within the timeout.
    bool waitForWindow(const QElapsedTimer &since, double *mapped, double *painted, int timeoutMs = 20000)
    {
        xcb_window_t window = XCB_NONE;
        while (window == XCB_NONE) {
            if (since.elapsed() > timeoutMs)
                return false;
            xcb_generic_event_t *e = xcb_poll_for_event(m_c);
            if (!e) {
                QThread::usleep(200);
                continue;
            }
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (!m->override_redirect && m->event == m_root)
                    window = m->window;
            }
            free(e);
        }
        *mapped = since.nsecsElapsed() / 1e9;
        while (since.elapsed() <= timeoutMs) {
            if (isPainted(window)) {
                *painted = since.nsecsElapsed() / 1e9;
                return true;
            }
            QThread::usleep(200);
        }
        return false;
    }

private:
    bool isPainted(xcb_window_t w)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
        if (!g)
            return false;
        const int width = g->width, height = g->height;
        free(g);
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) {
                xcb_get_image_reply_t *img = xcb_get_image_reply(
                    m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, qint16(width * i / 4),
                                       qint16(height * j / 4), 1, 1, ~0u),
                    nullptr);
                if (!img)
                    return false;
                quint32 pixel = 0;
                if (xcb_get_image_data_length(img) >= 4)
                    memcpy(&pixel, xcb_get_image_data(img), 4);
                free(img);
                if ((pixel & 0xFFFFFF) == Marker)
                    return false;
            }
        }
        return true;
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

// (a) Idle CPU: all runs of every kind side by side, each in a process of its own.
bool idleBench(const QString &app, const QString &bare, int runs, int seconds)
{
    out << "(a) Idle CPU over " << seconds << " s, % of one core (" << runs << " processes of each kind)\n";
    out.flush();
    struct Kind {
        const char *name;
        QString program;
        bool tool;
        std::vector<std::unique_ptr<Child>> children;
        QVector<double> percent;
    };
    Kind kinds[] = {{"program, no tool", app, false, {}, {}},
                    {"program, tool present", app, true, {}, {}},
                    {"bare window", bare, false, {}, {}}};
    for (Kind &k : kinds) {
        for (int i = 0; i < runs; ++i) {
            k.children.push_back(std::make_unique<Child>());
            k.children.back()->start(k.program, k.tool);
        }
    }
    // Start-up, the first listing and the tool probe are over well within this.
    QThread::sleep(4);
    for (Kind &k : kinds) {
        if (!k.tool)
            continue;
        for (const auto &c : k.children) {
            if (!c->tool->frames().contains(QByteArray::fromHex("FF9001"))) {
                out << "  the program did not probe the simulated tool\n";
                return false;
            }
        }
    }
    QVector<double> before[3];
    for (int k = 0; k < 3; ++k)
        for (const auto &c : kinds[k].children)
            before[k] << cpuSeconds(c->process.processId());
    QElapsedTimer t;
    t.start();
    QThread::sleep(seconds);
    const double wall = t.nsecsElapsed() / 1e9;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < runs; ++i) {
            const double after = cpuSeconds(kinds[k].children[i]->process.processId());
            if (after < 0 || before[k][i] < 0) {
                out << "  a process under test ended early\n";
                return false;
            }
            kinds[k].percent << 100.0 * (after - before[k][i]) / wall;
        }
    }
    for (const Kind &k : kinds)
        out << QStringLiteral("  %1 %2 %   (runs: %3)\n")
                   .arg(QString::fromLatin1(k.name) + QLatin1Char(':'), -24)
                   .arg(median(k.percent), 6, 'f', 2)
                   .arg(list(k.percent, 2));
    out << QStringLiteral("  goal: below 1 % of one core in both program states -> %1\n")
               .arg(median(kinds[0].percent) < 1 && median(kinds[1].percent) < 1 ? "met" : "NOT met");
    out.flush();
    return true;
}

// (b) Start-up: program and bare window started in turn, one at a time.
bool startupBench(const QString &app, const QString &bare, int runs)
{
    out << "(b) Start-up to the first window on screen, s (" << runs << " runs each, taken in turn)\n";
    out.flush();
    ScreenWatch screen;
    if (!screen.open()) {
        out << "  no X server in DISPLAY\n";
        return false;
    }
    QVector<double> map[2], paint[2];
    const QString programs[2] = {app, bare};
    for (int r = 0; r < runs + 1; ++r) {
        for (int k = 0; k < 2; ++k) {
            screen.drain();
            Child c;
            QElapsedTimer t;
            t.start();
            c.start(programs[k], false);
            double m = 0, p = 0;
            if (!screen.waitForWindow(t, &m, &p)) {
                out << "  no window from " << programs[k] << "\n";
                return false;
            }
            if (r > 0) { // the first round only warms the caches
                map[k] << m;
                paint[k] << p;
            }
        }
    }
    const double pause = 0.5; // the port watcher's start pause, part of the program's start-up
    const double own = median(paint[0]) - median(paint[1]);
    out << QStringLiteral("  program:      mapped %1  painted %2   (painted: %3)\n")
               .arg(median(map[0]), 0, 'f', 3).arg(median(paint[0]), 0, 'f', 3).arg(list(paint[0], 3));
    out << QStringLiteral("  bare window:  mapped %1  painted %2   (painted: %3)\n")
               .arg(median(map[1]), 0, 'f', 3).arg(median(paint[1]), 0, 'f', 3).arg(list(paint[1], 3));
    out << QStringLiteral("  program minus bare window: %1 s (mapped: %2 s), of which %3 s is the watcher's "
                          "start pause\n")
               .arg(own, 0, 'f', 3).arg(median(map[0]) - median(map[1]), 0, 'f', 3).arg(pause, 0, 'f', 1);
    out << QStringLiteral("  own cost beyond the pause: %1 s; goal at most 0.150 s -> %2\n")
               .arg(own - pause, 0, 'f', 3)
               .arg(own - pause <= 0.150 ? "met" : "NOT met");
    out.flush();
    return true;
}

// A HEX text of `size` random bytes from `first` on: 16-byte data records, an extended linear
// address record at every 64 KiB boundary, an end-of-file record.
QByteArray makeHex(quint32 first, int size, QByteArray *image)
{
    image->resize(size);
    QRandomGenerator rng(20240611);
    for (int i = 0; i < size; ++i)
        (*image)[i] = char(rng.bounded(256));
    QByteArray text;
    text.reserve(size * 45 / 16 + 1024);
    auto record = [&](int type, quint16 offset, const char *data, int n) {
        QByteArray bytes;
        bytes.append(char(n)).append(char(offset >> 8)).append(char(offset & 0xFF)).append(char(type));
        bytes.append(data, n);
        quint8 sum = 0;
        for (char b : bytes)
            sum = quint8(sum + quint8(b));
        bytes.append(char(quint8(0x100 - sum)));
        text += ':' + bytes.toHex().toUpper() + "\r\n";
    };
    quint32 upper = 0xFFFFFFFF;
    for (int at = 0; at < size; at += 16) {
        const quint32 address = first + quint32(at);
        if (address >> 16 != upper) {
            upper = address >> 16;
            const char u[2] = {char(upper >> 8), char(upper & 0xFF)};
            record(4, 0, u, 2);
        }
        record(0, quint16(address & 0xFFFF), image->constData() + at, qMin(16, size - at));
    }
    text += ":00000001FF\r\n";
    return text;
}

// (c) HEX reader against objcopy, taken in turn.
bool hexBench(int runs)
{
    out << "(c) Intel HEX read of a 1 MiB image in 16-byte records, s (" << runs << " runs each, taken in turn)\n";
    out.flush();
    QTemporaryDir dir;
    const quint32 first = 0x08000000;
    const int size = 1 << 20;
    QByteArray image;
    const QString hexPath = dir.filePath(QStringLiteral("image.hex"));
    const QString binPath = dir.filePath(QStringLiteral("image.bin"));
    {
        QFile f(hexPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(makeHex(first, size, &image)) < 0) {
            out << "  cannot write " << hexPath << "\n";
            return false;
        }
    }
    QVector<double> ours, objcopy;
    for (int r = 0; r < runs + 1; ++r) {
        QElapsedTimer t;
        t.start();
        const HexImage h = ReadHexImage(hexPath, first, first + quint32(size) - 1);
        const double reader = t.nsecsElapsed() / 1e9;
        if (!h.ok || h.image != image) {
            out << "  the reader gave a wrong image: " << h.error << "\n";
            return false;
        }

        QProcess p;
        t.start();
        p.start(QStringLiteral("objcopy"), {QStringLiteral("-I"), QStringLiteral("ihex"), QStringLiteral("-O"),
                                            QStringLiteral("binary"), hexPath, binPath});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            out << "  objcopy failed: " << p.readAllStandardError() << "\n";
            return false;
        }
        const double tool = t.nsecsElapsed() / 1e9;
        QFile bin(binPath);
        if (!bin.open(QIODevice::ReadOnly) || bin.readAll() != image) {
            out << "  objcopy gave another image\n";
            return false;
        }
        if (r > 0) {
            ours << reader;
            objcopy << tool;
        }
    }
    const double ratio = median(ours) / median(objcopy);
    out << QStringLiteral("  reader (in process): %1   (runs: %2)\n").arg(median(ours), 0, 'f', 4).arg(list(ours, 4));
    out << QStringLiteral("  objcopy (process):   %1   (runs: %2)\n")
               .arg(median(objcopy), 0, 'f', 4).arg(list(objcopy, 4));
    out << QStringLiteral("  reader / objcopy: %1; goal at most 1.0 -> %2\n")
               .arg(ratio, 0, 'f', 2).arg(ratio <= 1.0 ? "met" : "NOT met");
    out.flush();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication qapp(argc, argv);
    QString app, bare;
    int runs = 7, seconds = 20;
    QString parts = QStringLiteral("abc");
    const QStringList args = qapp.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--app"))
            app = args[i + 1];
        else if (args[i] == QLatin1String("--bare"))
            bare = args[i + 1];
        else if (args[i] == QLatin1String("--runs"))
            runs = qMax(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--idle-seconds"))
            seconds = qMax(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--parts"))
            parts = args[i + 1];
    }
    if (app.isEmpty() || bare.isEmpty()) {
        fprintf(stderr, "usage: %s --app PROGRAM --bare BARE_WINDOW [--runs N] [--idle-seconds S] [--parts abc]\n", argv[0]);
        return 2;
    }
    bool ok = true;
    if (parts.contains(QLatin1Char('c')))
        ok = hexBench(qMax(runs, 9)) && ok;
    if (parts.contains(QLatin1Char('b')))
        ok = startupBench(app, bare, runs) && ok;
    if (parts.contains(QLatin1Char('a')))
        ok = idleBench(app, bare, runs, seconds) && ok;
    return ok ? 0 : 1;
}
