/*
 * Checks the pictures in the program's Qt resources against a table of expected names, formats and
 * sizes. The table kImages drives the per-picture test, the total file count and the contact
 * sheet, so a new program picture needs a row there. Further tests compare file bytes, dominant
 * colours and icon sizes, with path() turning a file name into its resource path. The resources
 * must be registered before the first lookup, which initTestCase() does.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The image bundle: every picture the forms and controllers name, with its format and size, and
// the dark-style icon set.
class TestImageBundle : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others, and it takes the rows for programImages() from the
    // slot with the same name plus _data.
    void initTestCase();
    void programImages_data();
    void programImages();
    void sharedModelPicture();
    void lampColours();
    void darkStyleIcons();
    void contactSheet();
};

enum Format { Rgba, Palette, Jpeg };
// Lets a Format travel through the QVariant-based test columns, which addColumn and QFETCH rely
// on.
Q_DECLARE_METATYPE(Format)

struct Entry
{
    // Spelled exactly as in the resources, including the case of the extension.
    const char *file;
    Format format;
    int w, h;
};

// The last four rows also occur in the glyph list of darkStyleIcons(), whose file count subtracts
// them; a change to that overlap must be made in both places.
static const Entry kImages[] = {
    {"icon.png", Rgba, 493, 511},
    {"saveIcon_50.png", Rgba, 50, 50},
    {"download.png", Palette, 280, 249},
    {"loading-arrow_11507326.png", Rgba, 512, 512},
    {"english_9383647.png", Rgba, 512, 512},
    {"chinese_9247803.png", Rgba, 512, 512},
    {"AntDesignScheduleOutlined.png", Rgba, 128, 128},
    {"FaSolidStream.png", Rgba, 128, 128},
    {"MageLightBulbElectricity.png", Rgba, 128, 128},
    {"TablerTemperatureSun.png", Rgba, 128, 128},
    {"PhNetworkBold.png", Rgba, 128, 128},
    {"RiContrastFill.png", Rgba, 128, 128},
    {"TablerClockCog.png", Rgba, 128, 128},
    {"IconParkSolidMoreApp.png", Rgba, 128, 128},
    {"update.jpg", Jpeg, 512, 512},
    {"corvaneLogo_150.png", Rgba, 150, 47},
    {"KAMRO-A43LCA.png", Rgba, 780, 418},
    {"KAMRO-A46RKA.png", Rgba, 800, 429},
    {"KAMRO-A44LCA.png", Rgba, 779, 418},
    {"KAMRO-A45LCA.png", Rgba, 779, 418},
    {"KAMRO-A40LDA.png", Rgba, 321, 186},
    {"KAMRO-A42LDA.png", Rgba, 393, 308},
    {"KAMRO-A40LRA.png", Rgba, 641, 490},
    {"KAMRO-A41LRA.png", Rgba, 638, 440},
    {"4channel.png", Palette, 340, 609},
    {"4channel2_1.PNG", Rgba, 922, 774},
    {"4channel2_2.PNG", Rgba, 922, 774},
    {"3channel.PNG", Palette, 319, 532},
    {"2channel.png", Rgba, 298, 557},
    {"LED1.png", Palette, 319, 126},
    {"LED2.png", Palette, 310, 122},
    {"LED3.png", Palette, 304, 119},
    {"LED4.png", Palette, 319, 126},
    {"Standby.png", Rgba, 763, 200},
    {"checkbox_checked_mark.png", Rgba, 16, 16},
    // The four dark-style icons the forms' sheets use.
    {"arrow_down.png", Rgba, 32, 32},
    {"arrow_down_disabled.png", Rgba, 32, 32},
    {"arrow_up.png", Rgba, 32, 32},
    {"arrow_up_disabled.png", Rgba, 32, 32},
};

static QString path(const QString &file)
{
    return QStringLiteral(":/rc/rc/") + file;
}

void TestImageBundle::initTestCase()
{
    // Registers the resource collection explicitly, which is needed when it is linked in from a
    // static library, where the automatic registration can be dropped.
    Q_INIT_RESOURCE(rc);
}

void TestImageBundle::programImages_data()
{
    // Column names and types have to agree with the QFETCH lines in programImages(). Each row is
    // named after its file, so a failure report shows which picture is wrong.
    QTest::addColumn<QString>("file");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QSize>("size");
    for (const Entry &e : kImages)
        QTest::newRow(e.file) << QString::fromLatin1(e.file) << e.format << QSize(e.w, e.h);
}

void TestImageBundle::programImages()
{
    QFETCH(QString, file);
    QFETCH(Format, format);
    QFETCH(QSize, size);
    QImageReader reader(path(file));
    // The reader detects the type from the file, so Rgba and Palette rows both expect "png" here
    // and are told apart only after decoding.
    QCOMPARE(reader.format(), format == Jpeg ? QByteArray("jpeg") : QByteArray("png"));
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), size);
    // An indexed image can carry transparency in its colour table, so an alpha channel alone would
    // not prove an Rgba picture; the storage format is checked too. Jpeg rows have no pixel format
    // check.
    if (format == Palette)
        QCOMPARE(img.format(), QImage::Format_Indexed8);
    else if (format == Rgba)
        QVERIFY(img.hasAlphaChannel() && img.format() != QImage::Format_Indexed8);
    // Not a blank canvas: some pixels differ from the first one.
    const QRgb first = img.pixel(0, 0);
    // Sampling every second row and column reads about a quarter of the pixels. The smallest
    // picture, 16 by 16, gives 64 samples, of which at least 11 must differ.
    int different = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            different += img.pixel(x, y) != first;
    QVERIFY(different > 10);
}

// Returns an empty array when the file cannot be opened. Two missing files would therefore compare
// as equal, which is why sharedModelPicture() also checks that the shared digest is not empty.
static QByteArray digest(const QString &file)
{
    QFile f(path(file));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

void TestImageBundle::sharedModelPicture()
{
    // Two families share one picture, byte for byte; the others each have their own.
    QCOMPARE(digest(QStringLiteral("KAMRO-A44LCA.png")), digest(QStringLiteral("KAMRO-A45LCA.png")));
    QVERIFY(!digest(QStringLiteral("KAMRO-A44LCA.png")).isEmpty());
    QVERIFY(digest(QStringLiteral("KAMRO-A43LCA.png")) != digest(QStringLiteral("KAMRO-A44LCA.png")));
    QVERIFY(digest(QStringLiteral("4channel2_1.PNG")) != digest(QStringLiteral("4channel2_2.PNG")));
    // Names are case-sensitive.
    QVERIFY(!QFile::exists(path(QStringLiteral("3channel.png"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("2channel.PNG"))));
}

void TestImageBundle::lampColours()
{
    // Green, blue, yellow, purple: the dominant hue of each lamp picture.
    const int expectedHue[4] = {120, 210, 52, 290};
    for (int i = 0; i < 4; ++i) {
        const QImage img(path(QStringLiteral("LED%1.png").arg(i + 1)));
        QVERIFY(!img.isNull());
        // One bin for each 10 degrees of hue, so hues 0 to 359 fall into indexes 0 to 35.
        QVector<int> hist(36);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Counts only vivid, nearly opaque pixels. This also keeps out greys, whose hue is
                // -1 and has no meaningful bin.
                if (c.hsvSaturation() > 120 && c.alpha() > 200)
                    hist[c.hsvHue() / 10]++;
            }
        // Takes the middle of the fullest bin: bin 12 gives 125, which is within 25 of the
        // expected 120. If no pixel qualified, bin 0 would win and give 5, too far from all four
        // expected hues to pass.
        const int peak = int(std::max_element(hist.begin(), hist.end()) - hist.begin()) * 10 + 5;
        QVERIFY2(qAbs(peak - expectedHue[i]) <= 25, qPrintable(QStringLiteral("LED%1 hue %2").arg(i + 1).arg(peak)));
    }
}

void TestImageBundle::darkStyleIcons()
{
    const QStringList glyphs = {"arrow_down", "arrow_left", "arrow_right", "arrow_up", "base_icon",
                                "branch_closed", "branch_end", "branch_line", "branch_more", "branch_open",
                                "checkbox_checked", "checkbox_indeterminate", "checkbox_unchecked",
                                "line_horizontal", "line_vertical", "radio_checked", "radio_unchecked",
                                "toolbar_move_horizontal", "toolbar_move_vertical",
                                "toolbar_separator_horizontal", "toolbar_separator_vertical", "transparent",
                                "window_close", "window_grip", "window_minimize", "window_undock"};
    const QStringList states = {"", "_disabled", "_focus", "_pressed"};
    for (const QString &g : glyphs)
        for (const QString &s : states) {
            // Each glyph and state exists at normal and at double size, and a missing file yields
            // an invalid size that fails the comparison.
            const QString small = g + s + QStringLiteral(".png"), large = g + s + QStringLiteral("@2x.png");
            QCOMPARE(QImageReader(path(small)).size(), QSize(32, 32));
            QCOMPARE(QImageReader(path(large)).size(), QSize(64, 64));
        }
    // 26 glyphs in 4 states and 2 sizes make 208 files. The table has 39 rows, 4 of them already
    // among those icons, so 39 - 4 + 208 = 243 files are expected, and a stray or unlisted file
    // fails the test.
    QCOMPARE(QDir(QStringLiteral(":/rc/rc")).entryList(QDir::Files).size(), int(sizeof(kImages) / sizeof(kImages[0])) - 4 + 208);
}

void TestImageBundle::contactSheet()
{
    // Every program picture on one sheet, for looking at the artwork: saved into the folder that
    // SIVEN_SCREENSHOT_DIR names, and otherwise into a temporary folder, so that a run leaves the
    // tree and the build folder as they were.
    const int cell = 200, cols = 6;
    const int n = int(sizeof(kImages) / sizeof(kImages[0]));
    // The row count is rounded up: 39 pictures in 6 columns need 7 rows, giving a sheet of 1200 by
    // 1512. The extra 16 pixels per row hold the caption.
    QImage sheet(cols * cell, ((n + cols - 1) / cols) * (cell + 16), QImage::Format_RGB32);
    sheet.fill(QColor(0xB0, 0xBE, 0xC5));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < n; ++i) {
        const QImage img(path(QString::fromLatin1(kImages[i].file)));
        const QRect box((i % cols) * cell + 4, (i / cols) * (cell + 16) + 4, cell - 8, cell - 8);
        // Fits the picture into the 192 pixel box, enlarging small ones as well: 150 by 47 becomes
        // 192 by 60 and is then drawn 66 pixels below the top of the box.
        const QSize s = img.size().scaled(box.size(), Qt::KeepAspectRatio);
        p.drawImage(QRect(box.topLeft() + QPoint((box.width() - s.width()) / 2, (box.height() - s.height()) / 2), s),
                    img);
        p.drawText(QRect(box.left(), box.bottom() + 2, box.width(), 16), Qt::AlignCenter,
                   QString::fromLatin1(kImages[i].file));
    }
    // Painting has to be finished before the sheet is saved.
    p.end();
    // Deletes its folder when it goes out of scope, so it is declared at function level to outlive
    // the save.
    QTemporaryDir scratch;
    QString dir = qEnvironmentVariable("SIVEN_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        QVERIFY(scratch.isValid());
        dir = scratch.path();
    }
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(sheet.save(QDir(dir).filePath(QStringLiteral("contact_sheet.png"))));
}

QTEST_MAIN(TestImageBundle)
#include "tst_imagebundle.moc"
