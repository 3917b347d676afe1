// Source encoding: UTF-8.
// The configuration file layer on the form alone, for the layouts the DALI tests do not reach
// (the RDM controllers' older keys, the trigger point that sets the end point, six-item lists).
#include "configfile/DRV_configfile.h"
#include "main_ui.h"

#include <QComboBox>
#include <QMainWindow>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestConfigFile : public QObject
{
    Q_OBJECT

    QMainWindow m_window;
    Ui_MainWindow m_ui;
    QTemporaryDir m_dir;
    int m_loadCount = 0;

    QSpinBox *box(int n) const
    {
        QSpinBox *const boxes[] = {m_ui.P1SpinBoxCH1Current, m_ui.P1SpinBoxCH2Current, m_ui.P1SpinBoxCH3Current};
        return boxes[n];
    }

    void reset(int items)
    {
        m_ui.P1ComBoxAddrMode->clear();
        for (int i = 0; i < items; ++i)
            m_ui.P1ComBoxAddrMode->addItem(QString::number(i));
        m_ui.P1ComBoxAddrMode->setCurrentIndex(1);
        for (int n = 0; n < 3; ++n) {
            box(n)->setRange(100, 2000);
            box(n)->setValue(1000);
        }
        m_ui.P1SpinBoxOTPStartPoint->setRange(80, 110);
        m_ui.P1SpinBoxOTPEndPoint->setRange(80, 120);
        m_ui.P1SpinBoxOTPStartPoint->setValue(100);
        m_ui.P1SpinBoxOTPEndPoint->setValue(100);
        m_ui.P1RButtonNTCType33K->setChecked(true);
    }

private slots:
    void initTestCase()
    {
        m_ui.setupUi(&m_window);
        // Load's copies go to a temporary folder of the test's own, which copyFolder() looks into.
        QVERIFY(QDir().mkpath(m_dir.filePath("tmp")));
        qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("tmp")));
    }

    void load_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("items");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<int>>("currents");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // Before each load: index 1, currents 1000, 33K, OTP 100 and 100.
        QTest::newRow("00A6 value to all") << "MainWindow00A6RDM" << 2
            << QByteArray("[General]\nCurrentProgrammingValue=1500\n") << 0 << QVector<int>{1500, 1500, 1500} << 110
            << 120;
        QTest::newRow("00A6 channel 2, value over 2000 skipped") << "MainWindow00A6RDM" << 2
            << QByteArray("[General]\nCurrentProgrammingChannel=2\nCurrentProgrammingValue=2500\n"
                          "[CurrentProgram]\nChannel02=700\n")
            << 0 << QVector<int>{1200, 700, 1200} << 110 << 120;
        QTest::newRow("00A6 end point not taken: trigger + 10") << "MainWindow00A6RDM" << 2
            << QByteArray("[General]\nOTPTriggerPoint=105\nOTPEndPoint=x\n") << 0 << QVector<int>{1200, 1200, 1200}
            << 105 << 115;
        QTest::newRow("178D choice 3 sets nothing") << "MainWindow178DRDM" << 2
            << QByteArray("[General]\nCurrentProgrammingChannel=3\nCurrentProgrammingValue=900\n")
            << 0 << QVector<int>{1200, 1200, 1200} << 110 << 120;
        QTest::newRow("178D choice 0 sets channels 1 and 2") << "MainWindow178DRDM" << 2
            << QByteArray("[General]\nCurrentProgrammingValue=900\n[CurrentProgram]\nChannel03=600\n")
            << 0 << QVector<int>{900, 900, 600} << 110 << 120;
        QTest::newRow("00AA current of CH1") << "MainWindow00AARDM" << 2
            << QByteArray("[General]\nCurrentProgramming=900\n") << 0 << QVector<int>{900, 1000, 1000} << 110 << 120;
        QTest::newRow("index 5 on a six-item list") << "MainWindow1786RDM" << 6
            << QByteArray("[General]\nAddressMode=5\n") << 5 << QVector<int>{1200, 1200, 1200} << 110 << 120;
        QTest::newRow("index 5 on a two-item list") << "MainWindow1786RDM" << 2
            << QByteArray("[General]\nAddressMode=5\n") << 1 << QVector<int>{1200, 1200, 1200} << 110 << 120;
        QTest::newRow("index 6 on a six-item list") << "MainWindow1786RDM" << 6
            << QByteArray("[General]\nAddressMode=6\n") << 1 << QVector<int>{1200, 1200, 1200} << 110 << 120;
        QTest::newRow("2164 default 850") << "MainWindow2164RDM" << 2 << QByteArray() << 0
            << QVector<int>{850, 850, 850} << 110 << 120;
    }
    void load()
    {
        QFETCH(QString, className);
        QFETCH(int, items);
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QVector<int>, currents);
        QFETCH(int, start);
        QFETCH(int, end);
        const ConfigFileLayout *layout = ConfigFileLayoutFor(className);
        QVERIFY(layout);
        reset(items);
        // One file per row: QSettings caches a file by its name, size and time stamp, so rewriting
        // one name with content of the same size within a second could hand back the old values.
        const QString path = m_dir.filePath(QStringLiteral("load-%1.ini").arg(m_loadCount++));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        QSettings settings(path, QSettings::IniFormat);
        QList<int> taken;
        QCOMPARE(LoadQuickConfig(settings, m_ui, *layout, [&taken](int i) { taken << i; }), ConfigLoadResult::Loaded);
        QCOMPARE(m_ui.P1ComBoxAddrMode->currentIndex(), mode);
        QCOMPARE(taken.isEmpty() ? -1 : taken.last(), mode == 1 ? -1 : mode);
        for (int n = 0; n < 3; ++n)
            QCOMPARE(box(n)->value(), currents[n]);
        QCOMPARE(m_ui.P1SpinBoxOTPStartPoint->value(), start);
        QCOMPARE(m_ui.P1SpinBoxOTPEndPoint->value(), end);
        QVERIFY(m_ui.P1RButtonNTCType10K->isChecked());
    }

    void loadStopsAtEnd_data()
    {
        QTest::addColumn<int>("endsAt");
        // The widgets in the order a load sets them: address mode, CH1 to CH3, NTC type, start
        // point, end point. The controller ends in the change handler of one of them.
        QTest::newRow("address mode") << 0;
        QTest::newRow("CH1 current") << 1;
        QTest::newRow("CH3 current") << 3;
        QTest::newRow("NTC type") << 4;
        QTest::newRow("OTP start point") << 5;
    }
    // The load asks for the end before every widget it sets: nothing after the widget whose change
    // ended the controller is set, and the load says it ended.
    void loadStopsAtEnd()
    {
        QFETCH(int, endsAt);
        reset(2);
        const auto shown = [this] {
            return QList<int>{m_ui.P1ComBoxAddrMode->currentIndex(),
                              box(0)->value(),
                              box(1)->value(),
                              box(2)->value(),
                              int(m_ui.P1RButtonNTCType10K->isChecked()),
                              m_ui.P1SpinBoxOTPStartPoint->value(),
                              m_ui.P1SpinBoxOTPEndPoint->value()};
        };
        const QList<int> before = shown();
        const QList<int> loaded{0, 500, 600, 700, 1, 85, 97};
        const QString path = m_dir.filePath(QStringLiteral("load-%1.ini").arg(m_loadCount++));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nAddressMode=0\nOTPNTCType=True\nOTPTriggerPoint=85\nOTPEndPoint=97\n"
                "[CurrentProgram]\nChannel01=500\nChannel02=600\nChannel03=700\n");
        f.close();
        const ConfigFileLayout &layout = *ConfigFileLayoutFor("MainWindow00A6RDM");

        bool ended = false;
        const auto end = [&ended] { ended = true; };
        auto context = std::make_unique<QObject>(); // holds the end's connection
        QObject *const c = context.get();
        if (endsAt == 0)
            connect(m_ui.P1ComBoxAddrMode, qOverload<int>(&QComboBox::currentIndexChanged), c, end);
        else if (endsAt == 4)
            connect(m_ui.P1RButtonNTCType10K, &QRadioButton::toggled, c, end);
        else if (endsAt == 5)
            connect(m_ui.P1SpinBoxOTPStartPoint, qOverload<int>(&QSpinBox::valueChanged), c, end);
        else
            connect(box(endsAt - 1), qOverload<int>(&QSpinBox::valueChanged), c, end);
        QSettings settings(path, QSettings::IniFormat);
        QList<int> taken;
        const auto take = [&taken](int i) { taken << i; };
        QCOMPARE(LoadQuickConfig(settings, m_ui, layout, take, [&ended] { return ended; }),
                 ConfigLoadResult::Ended);
        QCOMPARE(shown(), loaded.mid(0, endsAt + 1) + before.mid(endsAt + 1));
        // The address rule follows a taken mode, unless the end came with it.
        QCOMPARE(taken, endsAt == 0 ? QList<int>() : QList<int>{0});

        // Without an end the same file loads whole (the trigger point sets the end point first).
        context.reset();
        reset(2);
        QSettings again(path, QSettings::IniFormat);
        QCOMPARE(LoadQuickConfig(again, m_ui, layout, {}, [] { return false; }), ConfigLoadResult::Loaded);
        QCOMPARE(shown(), loaded);
    }

    // A damaged file is refused on every Load, not only the first: Qt tells a file's format error
    // only to the first settings object that reads it.
    void damagedFileRefusedEveryTime()
    {
        reset(2);
        const QString path = m_dir.filePath("damaged.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x00\xff\xfe garbage\x01\x02[", 14));
        f.close();
        ConfigDialogs::setChooser([path](bool) { return path; });
        const auto restore = qScopeGuard([] { ConfigDialogs::setChooser({}); });
        QStringList reports;
        const ConfigRun run{&m_window, m_ui, *ConfigFileLayoutFor("MainWindow2164DALI"), true,
                            [&reports](const QString &text) { reports << text; }};
        std::unique_ptr<QSettings> kept; // a controller keeps the settings object of its last Load
        for (int load = 1; load <= 3; ++load) {
            kept.reset(RunConfigLoad(run, {}));
            QVERIFY(kept);
            QCOMPARE(reports.size(), load);
            QCOMPARE(m_ui.P1ComBoxAddrMode->currentIndex(), 1);
            QCOMPARE(box(0)->value(), 1000);
            QVERIFY(m_ui.P1RButtonNTCType33K->isChecked());
            QCOMPARE(m_ui.P1SpinBoxOTPStartPoint->value(), 100);
        }
    }

    // Load parses a copy in a private folder kept for the process: every copy is removed after its
    // load, a folder that has gone is made anew, and one that cannot be made refuses the load.
    void copyFolder()
    {
        const ConfigFileLayout *layout = ConfigFileLayoutFor("MainWindow2164RDM");
        const QString path = m_dir.filePath("copied.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nOTPTriggerPoint=105\n");
        f.close();
        const QDir temp(m_dir.filePath("tmp"));
        const auto loadOnce = [&] {
            reset(2);
            QSettings settings(path, QSettings::IniFormat);
            return LoadQuickConfig(settings, m_ui, *layout, {});
        };
        const auto copyFolders = [&] { return temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
        for (int round = 0; round < 2; ++round) {
            for (int load = 0; load < 2; ++load) {
                QCOMPARE(loadOnce(), ConfigLoadResult::Loaded);
                QCOMPARE(m_ui.P1SpinBoxOTPStartPoint->value(), 105);
            }
            QCOMPARE(copyFolders().size(), 1);
            QCOMPARE(QDir(temp.filePath(copyFolders().first())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
            QVERIFY(QDir(temp.filePath(copyFolders().first())).removeRecursively());
        }

        // A temporary folder where not even root makes a folder (a missing one would make Qt fall
        // back to the root folder).
        if (!QFileInfo("/proc/self").isDir())
            QSKIP("no /proc to refuse the copy folder");
        const QByteArray kept = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([kept] { qputenv("TMPDIR", kept); });
        qputenv("TMPDIR", "/proc");
        QCOMPARE(loadOnce(), ConfigLoadResult::Unreadable);
        QCOMPARE(m_ui.P1SpinBoxOTPStartPoint->value(), 100);
        qputenv("TMPDIR", kept);
        QCOMPARE(loadOnce(), ConfigLoadResult::Loaded);
        QCOMPARE(m_ui.P1SpinBoxOTPStartPoint->value(), 105);
    }

    // The name, and the channel keys a layout writes (178D writes the hidden channel 3 too).
    void save()
    {
        QCOMPARE(ConfigFileName("/x", "SIVEN-B52TB", 0x219B), QStringLiteral("/x/configSIVEN-B52TB8603.ini"));
        reset(2);
        const QString path = m_dir.filePath("save.ini");
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue("Stale", "1");
            QVERIFY(SaveQuickConfig(settings, m_ui, *ConfigFileLayoutFor("MainWindow178DRDM")));
        }
        QSettings check(path, QSettings::IniFormat);
        QCOMPARE(check.allKeys().size(), 7);
        QVERIFY(!check.contains("Stale"));
        QCOMPARE(check.value("CurrentProgram/Channel03").toString(), QStringLiteral("1000"));
        QCOMPARE(check.value("AddressMode").toString(), QStringLiteral("1"));
        QVERIFY(!ConfigFileLayoutFor("MainWindowXXXXDALI"));
    }
};

QTEST_MAIN(TestConfigFile)
#include "tst_configfile.moc"
