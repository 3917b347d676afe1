// Texts and codes of the diagnostics value map and the dimming-parameter page.
#include <QtTest>

#include "diagnostics/FM_dimdiagvalues.h"

using namespace DimDiag;

// Checks pure functions, so no window or device is involved. A row of texts_data picks the
// formatter by its kind and gives the raw number and the text expected. The remaining slots check
// decoders and code functions, whose results may be empty and are therefore tested before or
// through value().
class TestDimDiagValues : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("kind"); // 0 tenths, 1 thousandths, 2 DALI mains, 3 hours, 4 whole
        QTest::addColumn<quint32>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("tenths 0") << 0 << 0u << "0.0";
        QTest::newRow("tenths 5") << 0 << 5u << "0.5";
        QTest::newRow("tenths 230") << 0 << 230u << "23.0";
        QTest::newRow("tenths 543") << 0 << 543u << "54.3";
        QTest::newRow("milli 0") << 1 << 0u << "0.0";
        // The thousandths texts drop trailing zeros but keep one decimal: 250 gives 0.25, 12000
        // gives 12.0.
        QTest::newRow("milli 250") << 1 << 250u << "0.25";
        QTest::newRow("milli 340") << 1 << 340u << "0.34";
        QTest::newRow("milli 105") << 1 << 105u << "0.105";
        QTest::newRow("milli 12000") << 1 << 12000u << "12.0";
        // Neither plain half-up nor half-to-even: as ten-thousandths, 25 is 0.0025 and goes up, 75
        // is 0.0075 and goes down. The nearest doubles lie just above and just below those ties.
        QTest::newRow("mains 25 rounds up") << 2 << 25u << "0.003";
        QTest::newRow("mains 75 rounds down") << 2 << 75u << "0.007";
        QTest::newRow("hours 1 s") << 3 << 1u << "0.0";
        QTest::newRow("hours 2 s") << 3 << 2u << "0.001";
        QTest::newRow("hours 9 s") << 3 << 9u << "0.003";
        QTest::newRow("hours 27 s") << 3 << 27u << "0.007";
        // 225 / 3600 is exactly 0.0625 in binary, a true tie, so the even digit wins.
        QTest::newRow("hours exact half to even") << 3 << 225u << "0.062";
        QTest::newRow("hours 900 s") << 3 << 900u << "0.25";
        QTest::newRow("hours 3600 s") << 3 << 3600u << "1.0";
        QTest::newRow("hours largest") << 3 << 0xFFFFFFFFu << "1193046.471";
        QTest::newRow("whole 230") << 4 << 230u << "230";
    }
    void texts()
    {
        QFETCH(int, kind);
        QFETCH(quint32, raw);
        QFETCH(QString, text);
        QString got;
        switch (kind) {
        case 0: got = tenthsText(raw); break;
        case 1: got = thousandthsText(raw, ScaleMilli); break;
        case 2: got = thousandthsText(raw, ScaleDALIMains); break;
        case 3: got = thousandthsText(raw, ScaleHours); break;
        default: got = wholeText(raw); break;
        }
        QCOMPARE(got, text);
    }

    // Decoders take their bytes from an offset and refuse an answer that is too short.
    void decodersCheckLength()
    {
        const QByteArray answer = QByteArray::fromHex("01012C0203");
        // Offset 1 skips the leading byte: 0x01, 0x2C is 256 + 44 = 300.
        QCOMPARE(bigEndian(answer, 1, 2).value(), 300u);
        QCOMPARE(bigEndian(answer, 1, 4).value(), 0x012C0203u);
        // Four bytes from offset 2 would end one past the five-byte answer.
        QVERIFY(!bigEndian(answer, 2, 4));
        QVERIFY(!byteAt(QByteArray(1, char(1)), 1));
        QCOMPARE(byteAt(answer, 1).value(), quint8(1));
        QCOMPARE(bigEndian(QVector<int>{1, 2}, 0, 2).value(), 258u);
        QVERIFY(!bigEndian(QVector<int>{1}, 0, 2));
    }

    void fadeCodes()
    {
        // The multiplier index counts sixteens above the base index: 15 + 3 * 16 = 63.
        QCOMPARE(extendedFadeCode(15, 3).value(), 63);
        QCOMPARE(extendedFadeCode(4, 2).value(), 36);
        QCOMPARE(extendedFadeCode(0, 1).value(), 16);
        QVERIFY(!extendedFadeCode(5, -1)); // multiplier box showing no item
        // Rate codes start at 1, so the index is raised by one; fade times use the index as it is.
        QCOMPARE(fadeRateCode(14).value(), 15);
        QCOMPARE(fadeRateCode(0).value(), 1);
        QVERIFY(!fadeRateCode(-1)); // no item: code 0 is no fade rate
        QVERIFY(!dimCurveCode(-1));
        QCOMPARE(fadeTimeCode(7).value(), 7);
    }

    void channelCombination()
    {
        const QVector<quint8> values{0, 1, 0};
        // Selector 0 combines all channels; from 1 up it picks the entry one below, so 2 reads
        // values[1].
        QCOMPARE(combineChannels(values, 0), quint8(1));
        QCOMPARE(combineChannels(values, 1), quint8(0));
        QCOMPARE(combineChannels(values, 2), quint8(1));
        // Index 3 lies past the three values, so the combined result is given instead of reading
        // out of bounds.
        QCOMPARE(combineChannels(values, 4), quint8(1)); // a radio of a channel the model lacks
    }
};

QTEST_APPLESS_MAIN(TestDimDiagValues)
#include "tst_dimdiagvalues.moc"
