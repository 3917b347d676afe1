// Source encoding: UTF-8.
// The driver summary's text and its record file.
#include "overview/DRV_drivesummary.h"
#include "DRV_translation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

// Checks how driver readings become display text and how that text becomes a record file. The
// first tests pin the number and firmware formats, which the whole-summary tests then expect
// inside the composed text in English and Chinese. The later ones cover the record's name, its
// exact bytes and the path reported when writing fails. Each test builds its own data, and those
// that touch the disk work in a temporary directory, so no order between them is needed.
class TestDriverSummary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs quotients() once per row added here. The column names and types must match the
    // QFETCH calls, hence the quint64 casts and the unsigned divisors. The rows fix the format:
    // trailing zeros go, but one decimal stays, so 2300 / 10 gives "230.0" and 1500 / 1000 gives
    // "1.5".
    void quotients_data()
    {
        QTest::addColumn<quint64>("raw");
        QTest::addColumn<quint32>("divisor");
        QTest::addColumn<QString>("text");
        QTest::newRow("230.5") << quint64(2305) << 10u << "230.5";
        QTest::newRow("230.0") << quint64(2300) << 10u << "230.0";
        QTest::newRow("zero") << quint64(0) << 1000u << "0.0";
        QTest::newRow("1.2345") << quint64(12345) << 10000u << "1.2345";
        QTest::newRow("1.5") << quint64(1500) << 1000u << "1.5";
        QTest::newRow("small fraction") << quint64(5) << 10000u << "0.0005";
        // Largest 32-bit raw value: ten significant digits must survive, where a default six-digit
        // conversion would switch to an exponent.
        QTest::newRow("32 bits, no exponent") << quint64(4294967295u) << 1000u << "4294967.295";
    }
    void quotients()
    {
        QFETCH(quint64, raw);
        QFETCH(quint32, divisor);
        QFETCH(QString, text);
        QCOMPARE(SummaryQuotient(raw, divisor), text);
    }

    // The high byte comes before the "E" and the low byte after it, both in decimal and padded to
    // two digits: 0x0A0B gives 10 and 11, so "10E11". A byte above 99 takes three digits.
    void firmware_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.2") << 0x0102 << "01E02";
        QTest::newRow("10.11") << 0x0A0B << "10E11";
        QTest::newRow("255.0") << 0xFF00 << "255E00";
        QTest::newRow("0.1") << 0x0001 << "00E01";
    }
    void firmware()
    {
        QFETCH(int, word);
        QFETCH(QString, text);
        QCOMPARE(SummaryFirmware(quint16(word)), text);
    }

    // The whole text of a two-channel summary, and the channel lines beyond the ones read.
    void composedText()
    {
        DriverSummaryData d;
        d.gtin = 2009137000141ULL;
        // The largest unsigned 64-bit value, which would print as -1 if it passed through a signed
        // type.
        d.id = 18446744073709551615ULL;
        d.firmware = 0x0105;
        d.acVoltage = 2305;
        d.acCurrent = 12345;
        d.activePower = 0;
        d.apparentPower = 61500;
        d.chVoltage[0] = 480;
        d.chCurrent[0] = 1200;
        d.chVoltage[1] = 475;
        d.chCurrent[1] = 1050;
        d.chVoltage[2] = 999; // not read: never shown
        d.channelLines = 2;
        // A flag value other than 1 must still read "True".
        d.ovp = 2;
        d.dotp = 1;
        // The expected text is compared exactly, including the space after each unit and before
        // the colon in "Output current :". Scales differ by field: channel voltage 480 / 10 gives
        // 48.0, channel current 1050 / 1000 gives 1.05.
        const QString expected = QStringLiteral(
            "Driver GTIN: 2009137000141\n"
            "Driver ID: 18446744073709551615\n"
            "Firmware version: S01E05\n"
            "AC Voltage: 230.5\n"
            "AC Current: 1.2345\n"
            "Active power: 0.0W \n"
            "Apparent power: 61.5W \n"
            "CH01 Output voltage: 48.0V \n"
            "CH01 Output current : 1.2A \n"
            "CH02 Output voltage: 47.5V \n"
            "CH02 Output current : 1.05A \n"
            "OVP: True\n"
            "SCP: False\n"
            "AC OVP: False\n"
            "AC UVP: False\n"
            "Driver OTP: True\n"
            "LED module OTP: False\n"
            "OPP: False\n");
        QCOMPARE(ComposeDriverSummary(d, true), expected);

        // Channel 2 still holds its readings here, so only the line count can hide it.
        d.channelLines = 1;
        const QString one = ComposeDriverSummary(d, true);
        QVERIFY(one.contains("CH01 Output current : "));
        QVERIFY(!one.contains("CH02"));
    }

    // Only scp is set, so this also pins the defaults: zero identifiers, firmware "S00E00" and a
    // CH01 line. The labels are translated while True and False stay in English.
    void chineseLabels()
    {
        DriverSummaryData d;
        d.scp = 1;
        const QString s = ComposeDriverSummary(d, false);
        QVERIFY(s.startsWith(QString::fromUtf8("设备GTIN: 0\n设备ID: 0\n固件版本: S00E00\n")));
        QVERIFY(s.contains(QString::fromUtf8("CH01 输出电流: 0.0A \n")));
        QVERIFY(s.contains(QString::fromUtf8("短路保护: True\n")));
        QVERIFY(s.endsWith(QString::fromUtf8("过功率保护: False\n")));
    }

    // The GTIN and the ID are joined with no separator: 2009137000141 and 7 give 20091370001417.
    void recordName() { QCOMPARE(DriverRecordFileName(2009137000141ULL, 7), QStringLiteral("20091370001417.txt")); }

    // CR LF line ends, no byte-order mark, the last line ended too; a second save replaces the first.
    void recordWritten()
    {
        QTemporaryDir dir;
        // Neither level of this path exists yet, so the first save has to create both.
        const QString folder = dir.filePath("Profile/sub");
        QString failed;
        QVERIFY(WriteDriverRecord(folder, "1.txt", "A: 1\nB: 2\n", &failed));
        QVERIFY(WriteDriverRecord(folder, "1.txt", "OVP: True\nOPP: False\n", &failed));
        QFile f(folder + "/1.txt");
        // Opened without QIODevice::Text, so the CR LF pairs reach the comparison untranslated.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("OVP: True\r\nOPP: False\r\n"));
    }

    // Chinese labels in a code page that lacks them are kept, as UTF-8 with a byte-order mark.
    void recordOutsideCodePage()
    {
        QTextCodec *old = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        const QByteArray bytes = DriverRecordBytes(QString::fromUtf8("过压保护: True\n"));
        const QByteArray latin = DriverRecordBytes(QStringLiteral("OVP: True\n"));
        // The locale codec is shared by the whole process. It is restored before the comparisons
        // because a failing QCOMPARE returns at once and would leave ISO-8859-1 set for later
        // tests.
        QTextCodec::setCodecForLocale(old);
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("过压保护: True\r\n").toUtf8());
        QCOMPARE(latin, QByteArray("OVP: True\r\n"));
    }

    // On failure the last argument receives the path that could not be made or written: the folder
    // in the first case, the file in the second.
    void recordWriteFails()
    {
        QTemporaryDir dir;
        QString failed;
        // The folder's name is taken by a file: the folder cannot be made.
        QFile blocker(dir.filePath("Profile"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!WriteDriverRecord(dir.filePath("Profile"), "1.txt", "x\n", &failed));
        QCOMPARE(failed, dir.filePath("Profile"));
        // The record's name is taken by a folder.
        QVERIFY(QDir(dir.path()).mkpath("P2/1.txt"));
        QVERIFY(!WriteDriverRecord(dir.filePath("P2"), "1.txt", "x\n", &failed));
        QCOMPARE(failed, dir.filePath("P2/1.txt"));
    }
};

// Supplies main(), which runs the private slots. The moc output is included after the class
// because Q_OBJECT is used in a source file, not a header.
QTEST_MAIN(TestDriverSummary)
#include "tst_drivesummary.moc"
