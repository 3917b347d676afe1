/*
 * Tests the style sheet constants from DRV_uistyle.h for the connect button, the sliders and the
 * driver pictures. The rendering tests put a sheet on a widget that is never shown, turn it into
 * an image with render() and compare pixels, mostly by counting those near an expected colour with
 * countNear(). One test compares the button sheets as text instead. QtTest runs initTestCase()
 * before the others, which registers the resources that the picture sheets refer to.
 */
#include "DRV_uistyle.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

// Renders the widgets under the sheets and looks at the pixels, so a sheet that Qt cannot parse
// (or that sets the wrong colours) fails here.
class TestUiStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectButtonSheets_data();
    void connectButtonSheets();
    void sheetsDifferOnlyInFirstRule();
    void sliderSheets();
    void driverPictures_data();
    void driverPictures();
};

static QImage render(QWidget *w)
{
    // Polishing applies the style sheet to a widget that was never shown. RGB32 drops the alpha
    // channel, so later comparisons need only red, green and blue.
    w->ensurePolished();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Count of pixels close to a colour.
static int countNear(const QImage &img, QColor c, int tolerance = 6)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) <= tolerance && qAbs(p.green() - c.green()) <= tolerance
                && qAbs(p.blue() - c.blue()) <= tolerance)
                ++n;
        }
    return n;
}

void TestUiStyle::initTestCase()
{
    // Makes the :/rc/rc/ paths resolve even if the resources are linked from a static library,
    // where the linker can drop their automatic registration.
    Q_INIT_RESOURCE(rc);
}

void TestUiStyle::connectButtonSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor grey(228, 230, 229);
    QTest::newRow("connect") << USButtonConnectNormal << true << QColor(85, 170, 255) << QColor(Qt::white);
    QTest::newRow("disconnect") << USButtonDisconnect << true << QColor(85, 170, 127) << QColor(Qt::black);
    // No tool: white text on light grey; while connecting: black text on the same grey.
    QTest::newRow("connect disabled") << USButtonConnectNormal << false << grey << QColor(Qt::white);
    QTest::newRow("connecting disabled") << USButtonDisconnect << false << grey << QColor(Qt::black);
}

void TestUiStyle::connectButtonSheets()
{
    QFETCH(QString, sheet);
    QFETCH(bool, enabled);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QPushButton button(QStringLiteral("WWWWWW"));
    button.setStyleSheet(sheet);
    button.setEnabled(enabled);
    button.resize(120, 32);
    const QImage img = render(&button);
    // The background must fill over half of the picture, more than 1920 of 3840 pixels at 120 x
    // 32. The area is taken from the image because grab() follows the device pixel ratio.
    QVERIFY(countNear(img, background) > img.width() * img.height() / 2);
    QVERIFY(countNear(img, text, 40) > 10);
    QVERIFY(button.minimumSizeHint().width() >= 80);
}

void TestUiStyle::sheetsDifferOnlyInFirstRule()
{
    const QString restNormal = USButtonConnectNormal.mid(USButtonConnectNormal.indexOf(QLatin1Char('}')));
    const QString restDisconnect = USButtonDisconnect.mid(USButtonDisconnect.indexOf(QLatin1Char('}')));
    QCOMPARE(restNormal, restDisconnect);
    // Without a minimum length, two sheets cut down to almost nothing would also compare equal.
    QVERIFY(restNormal.size() > 500);
    QVERIFY(USButtonConnectNormal.contains(QLatin1String("rgb(85, 85, 255)")));
    // The disabled rule sets no text colour.
    const int d0 = USButtonConnectNormal.indexOf(QLatin1String("QPushButton:disabled"));
    const QString disabledRule = USButtonConnectNormal.mid(d0, USButtonConnectNormal.indexOf('}', d0) - d0);
    QVERIFY(!disabledRule.isEmpty());
    // The line break and four blanks before the name keep "background-color:" from matching, so
    // the check relies on the sheet's indentation.
    QVERIFY(!disabledRule.contains(QLatin1String("\n    color:")));
}

void TestUiStyle::sliderSheets()
{
    QSlider on(Qt::Horizontal), off(Qt::Horizontal);
    for (QSlider *s : {&on, &off}) {
        s->setRange(0, 100);
        // At 70 of 100 the handle leaves a long stretch of track on its left for the colour
        // counts.
        s->setValue(70);
        s->resize(200, 24);
    }
    on.setStyleSheet(SliderEnable);
    off.setStyleSheet(SliderDisable);
    off.setEnabled(false);
    const QImage a = render(&on), b = render(&off);
    // Track left of the handle: blue when on, #cecece when off.
    QVERIFY(countNear(a, QColor(85, 170, 255)) > 50);
    QVERIFY(countNear(b, QColor(0xce, 0xce, 0xce)) > 50);
    QCOMPARE(countNear(b, QColor(85, 170, 255), 2) < countNear(a, QColor(85, 170, 255), 2), true);
    // Handle: teal gradient when on, plain grey when off.
    QVERIFY(countNear(a, QColor(0x00, 0xB0, 0xAE)) > 20);
    // Tolerance 3 accepts 168 to 174 per channel, which keeps the handle's grey apart from the
    // track's 0xce (206).
    QVERIFY(countNear(b, QColor(171, 171, 171), 3) > 20);
    QVERIFY(countNear(a, QColor(171, 171, 171), 3) < 5);
}

void TestUiStyle::driverPictures_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("file");
    QTest::newRow("1786") << DriverPic1786 << "KAMRO-A43LCA.png";
    QTest::newRow("2164") << DriverPic2164 << "KAMRO-A46RKA.png";
    QTest::newRow("2175") << DriverPic2175 << "KAMRO-A44LCA.png";
    QTest::newRow("218A") << DriverPic218A << "KAMRO-A45LCA.png";
    QTest::newRow("1741") << DriverPic1741 << "KAMRO-A40LDA.png";
    QTest::newRow("1767") << DriverPic1767 << "KAMRO-A42LDA.png";
    QTest::newRow("00A6") << DriverPic00A6 << "KAMRO-A40LRA.png";
    QTest::newRow("178D") << DriverPic178D << "KAMRO-A41LRA.png";
}

void TestUiStyle::driverPictures()
{
    QFETCH(QString, sheet);
    QFETCH(QString, file);
    QVERIFY(sheet.contains(QStringLiteral("border-image: url(:/rc/rc/%1)").arg(file)));
    QVERIFY(sheet.contains(QLatin1String("border: 2px solid black")));
    QVERIFY(QFile::exists(QStringLiteral(":/rc/rc/") + file));
    // The picture is stretched over the 171 x 111 label.
    QLabel label;
    label.setFixedSize(171, 111);
    label.setStyleSheet(sheet);
    const QImage img = render(&label);
    const QImage picture = QImage(QStringLiteral(":/rc/rc/") + file)
                               .scaled(171, 111, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    // An unstyled label shows what a label without its picture looks like; it is the reference for
    // the second count below.
    QLabel plain;
    plain.setFixedSize(171, 111);
    const QImage empty = render(&plain);
    // Adds up the three channel differences, unlike countNear(), which limits each channel: 20 +
    // 20 + 19 passes, 20 + 20 + 20 does not.
    auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
    };
    int close = 0, unlikeEmpty = 0;
    // Samples 9 rows by 15 columns, 135 points, starting at 10 so that the 2 pixel border is left
    // out. At least 100 must match the scaled picture and at least 20 must differ from the empty
    // label.
    for (int y = 10; y < 100; y += 10)
        for (int x = 10; x < 160; x += 10) {
            close += near(img.pixelColor(x, y), picture.pixelColor(x, y));
            unlikeEmpty += !near(img.pixelColor(x, y), empty.pixelColor(x, y));
        }
    QVERIFY2(close >= 100, qPrintable(QString::number(close)));
    QVERIFY2(unlikeEmpty >= 20, qPrintable(QString::number(unlikeEmpty)));
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestUiStyle)
#include "tst_uistyle.moc"
