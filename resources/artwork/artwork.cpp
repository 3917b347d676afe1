// Draws the program's own pictures and icons (flat vector style) into a folder.
// Usage: siven-artwork <output folder>
// Run at build time; every file gets exactly the format and pixel size the program expects.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>
#include <QtMath>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QString g_out;
int g_failures = 0;

// Palette of the artwork.
const QColor Ink(0x26, 0x32, 0x38);
const QColor Blue(0x21, 0x96, 0xF3);
const QColor DeepBlue(0x14, 0x64, 0xA0);
const QColor Teal(0x00, 0xB0, 0xAE);
const QColor Orange(0xFF, 0x98, 0x00);
const QColor Red(0xE5, 0x39, 0x35);
const QColor Grey(0x90, 0xA4, 0xAE);
const QColor LightGrey(0xEC, 0xEF, 0xF1);
const QColor LampColours[4] = {QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5),
                               QColor(0xFD, 0xD8, 0x35), QColor(0x8E, 0x24, 0xAA)};

enum class Kind { Rgba, Palette, Jpeg };

// Reduces an image to at most 256 colours (popularity of 5-bit colours, nearest match).
QImage toPalette(const QImage &src)
{
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    auto key = [](QRgb c) {
        return (qAlpha(c) >> 3) << 15 | (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
    };
    QHash<QRgb, int> exact;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            exact[line[x]]++;
    }
    QVector<QRgb> table;
    if (exact.size() <= 256) {
        for (auto it = exact.constBegin(); it != exact.constEnd(); ++it)
            table << it.key();
    } else {
        QHash<int, QPair<int, QRgb>> bins; // key -> (count, representative)
        for (auto it = exact.constBegin(); it != exact.constEnd(); ++it) {
            auto &bin = bins[key(it.key())];
            if (it.value() > bin.first)
                bin.second = it.key();
            bin.first += it.value();
        }
        QVector<QPair<int, QRgb>> sorted;
        for (auto it = bins.constBegin(); it != bins.constEnd(); ++it)
            sorted << it.value();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QPair<int, QRgb> &a, const QPair<int, QRgb> &b) { return a.first > b.first; });
        for (int i = 0; i < sorted.size() && i < 256; ++i)
            table << sorted[i].second;
    }
    std::sort(table.begin(), table.end());
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    QHash<QRgb, int> nearest;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            auto found = nearest.constFind(c);
            if (found == nearest.constEnd()) {
                int best = 0;
                long bestDist = -1;
                for (int i = 0; i < table.size(); ++i) {
                    const QRgb t = table[i];
                    const long dr = qRed(c) - qRed(t), dg = qGreen(c) - qGreen(t), db = qBlue(c) - qBlue(t),
                               da = qAlpha(c) - qAlpha(t);
                    const long d = dr * dr + dg * dg + db * db + 2 * da * da;
                    if (bestDist < 0 || d < bestDist) {
                        bestDist = d;
                        best = i;
                    }
                }
                found = nearest.insert(c, best);
            }
            dst[x] = uchar(found.value());
        }
    }
    return out;
}

void save(const QString &name, Kind kind, int w, int h, const std::function<void(QPainter &, int, int)> &draw,
          const QColor &background = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(kind == Kind::Jpeg && background.alpha() == 0 ? QColor(Qt::white) : background);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(p, w, h);
    }
    const QString path = QDir(g_out).filePath(name);
    // The pictures are decoded while the window starts: the fastest deflate level makes files a
    // little larger (a few kilobytes) but decodes in about half the time of the default level.
    constexpr int PngQuality = 80;
    bool ok = false;
    switch (kind) {
    case Kind::Rgba:
        ok = img.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", PngQuality);
        break;
    case Kind::Palette:
        ok = toPalette(img).save(path, "PNG", PngQuality);
        break;
    case Kind::Jpeg:
        ok = img.convertToFormat(QImage::Format_RGB32).save(path, "JPEG", 92);
        break;
    }
    if (!ok) {
        std::fprintf(stderr, "siven-artwork: could not write %s\n", qPrintable(path));
        ++g_failures;
    }
}

QFont font(int pixelSize, bool bold = false, const QString &family = QStringLiteral("DejaVu Sans"))
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QPen roundPen(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---------------------------------------------------------------- small icons (drawn on a 128 grid)

void onGrid(QPainter &p, int w, int h)
{
    p.scale(w / 128.0, h / 128.0);
}

void iconSchedule(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    p.setPen(roundPen(Ink, 8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 22, 96, 92), 10, 10);
    p.drawLine(QPointF(16, 46), QPointF(112, 46));
    p.drawLine(QPointF(40, 12), QPointF(40, 30));
    p.drawLine(QPointF(88, 12), QPointF(88, 30));
    p.setPen(roundPen(Ink, 7));
    p.drawLine(QPointF(34, 66), QPointF(94, 66));
    p.drawLine(QPointF(34, 88), QPointF(72, 88));
}

void iconStream(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(12, 18, 84, 22), 6, 6);
    p.drawRoundedRect(QRectF(32, 53, 84, 22), 6, 6);
    p.drawRoundedRect(QRectF(12, 88, 84, 22), 6, 6);
}

void iconBulb(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    QPainterPath bulb;
    bulb.moveTo(46, 86);
    bulb.cubicTo(46, 74, 24, 64, 24, 44);
    bulb.cubicTo(24, 22, 42, 8, 64, 8);
    bulb.cubicTo(86, 8, 104, 22, 104, 44);
    bulb.cubicTo(104, 64, 82, 74, 82, 86);
    bulb.closeSubpath();
    p.setPen(roundPen(Ink, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bulb);
    p.drawLine(QPointF(48, 100), QPointF(80, 100));
    p.drawLine(QPointF(54, 116), QPointF(74, 116));
    QPainterPath bolt;
    bolt.moveTo(70, 22);
    bolt.lineTo(50, 50);
    bolt.lineTo(64, 50);
    bolt.lineTo(58, 74);
    bolt.lineTo(80, 42);
    bolt.lineTo(66, 42);
    bolt.closeSubpath();
    p.setPen(roundPen(Ink, 3));
    p.setBrush(Ink);
    p.drawPath(bolt);
}

void iconTemperatureSun(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    p.setPen(roundPen(Ink, 8));
    p.setBrush(Qt::NoBrush);
    // Thermometer.
    QPainterPath t;
    t.moveTo(30, 74);
    t.lineTo(30, 24);
    t.arcTo(QRectF(30, 10, 24, 28), 180, -180);
    t.lineTo(54, 74);
    t.arcTo(QRectF(18, 66, 48, 48), 60, -300);
    p.drawPath(t);
    p.drawLine(QPointF(42, 60), QPointF(42, 88));
    // Sun.
    p.drawEllipse(QPointF(94, 46), 12, 12);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(94 + 20 * qCos(a), 46 + 20 * qSin(a)), QPointF(94 + 27 * qCos(a), 46 + 27 * qSin(a)));
    }
}

void iconNetwork(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    p.setPen(roundPen(Ink, 10));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(44, 10, 40, 30), 6, 6);
    p.drawRoundedRect(QRectF(10, 88, 40, 30), 6, 6);
    p.drawRoundedRect(QRectF(78, 88, 40, 30), 6, 6);
    p.drawLine(QPointF(64, 40), QPointF(64, 64));
    p.drawLine(QPointF(30, 64), QPointF(98, 64));
    p.drawLine(QPointF(30, 64), QPointF(30, 88));
    p.drawLine(QPointF(98, 64), QPointF(98, 88));
}

void iconContrast(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    p.setPen(roundPen(Ink, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 64), 50, 50);
    QPainterPath half;
    half.moveTo(64, 14);
    half.arcTo(QRectF(14, 14, 100, 100), 90, -180);
    half.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(half);
}

void drawCog(QPainter &p, const QPointF &c, qreal r, const QColor &colour)
{
    QPainterPath cog;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const qreal rr = (i % 2 == 0) ? r : r * 0.78;
        const QPointF pa(c.x() + rr * qCos(a0), c.y() + rr * qSin(a0));
        const QPointF pb(c.x() + rr * qCos(a1), c.y() + rr * qSin(a1));
        if (i == 0)
            cog.moveTo(pa);
        else
            cog.lineTo(pa);
        cog.lineTo(pb);
    }
    cog.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, r * 0.34, r * 0.34);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(cog.subtracted(hole));
}

void iconClockCog(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    p.setPen(roundPen(Ink, 9));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(10, 10, 92, 92), 60 * 16, 250 * 16);
    p.drawLine(QPointF(56, 32), QPointF(56, 58));
    p.drawLine(QPointF(56, 58), QPointF(72, 70));
    drawCog(p, QPointF(94, 94), 28, Ink);
}

void iconMoreApp(QPainter &p, int w, int h)
{
    onGrid(p, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(12, 12, 46, 46), 8, 8);
    p.drawRoundedRect(QRectF(70, 12, 46, 46), 8, 8);
    p.drawRoundedRect(QRectF(12, 70, 46, 46), 8, 8);
    p.setPen(roundPen(Ink, 10));
    p.drawLine(QPointF(93, 74), QPointF(93, 112));
    p.drawLine(QPointF(74, 93), QPointF(112, 93));
}

void circlingArrow(QPainter &p, const QPointF &c, qreal r, qreal width, const QColor &colour, bool twoArrows)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    auto head = [&](qreal angleDeg) {
        // Arrow head at the end of an arc running counter-clockwise, at angle angleDeg.
        const qreal a = qDegreesToRadians(angleDeg);
        const QPointF tip(c.x() + r * qCos(a), c.y() - r * qSin(a));
        const QPointF along(-qSin(a), -qCos(a)); // direction of travel (counter-clockwise in screen space)
        const QPointF out(qCos(a), -qSin(a));
        QPainterPath path;
        path.moveTo(tip + along * width * 1.6);
        path.lineTo(tip + out * width * 1.5);
        path.lineTo(tip - out * width * 1.5);
        path.closeSubpath();
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
        p.restore();
    };
    if (twoArrows) {
        p.drawArc(box, 20 * 16, 140 * 16);
        p.drawArc(box, 200 * 16, 140 * 16);
        head(160);
        head(340);
    } else {
        p.drawArc(box, 60 * 16, 300 * 16);
        head(60 + 300);
    }
}

void iconLoadingArrow(QPainter &p, int w, int h)
{
    p.scale(w / 512.0, h / 512.0);
    circlingArrow(p, QPointF(256, 256), 176, 56, Blue, false);
}

void iconUpdateJpeg(QPainter &p, int w, int h)
{
    p.scale(w / 512.0, h / 512.0);
    p.fillRect(QRectF(0, 0, 512, 512), Qt::white);
    circlingArrow(p, QPointF(256, 256), 190, 40, Teal, true);
    // Upward arrow in the middle.
    QPainterPath up;
    up.moveTo(256, 130);
    up.lineTo(346, 236);
    up.lineTo(290, 236);
    up.lineTo(290, 370);
    up.lineTo(222, 370);
    up.lineTo(222, 236);
    up.lineTo(166, 236);
    up.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(DeepBlue);
    p.drawPath(up);
}

void iconSave(QPainter &p, int w, int h)
{
    p.scale(w / 50.0, h / 50.0);
    QPainterPath disk;
    disk.moveTo(6, 4);
    disk.lineTo(38, 4);
    disk.lineTo(46, 12);
    disk.lineTo(46, 44);
    disk.quadTo(46, 46, 44, 46);
    disk.lineTo(6, 46);
    disk.quadTo(4, 46, 4, 44);
    disk.lineTo(4, 6);
    disk.quadTo(4, 4, 6, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(DeepBlue);
    p.drawPath(disk);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(12, 4, 24, 14), 1.5, 1.5);
    p.setBrush(DeepBlue);
    p.drawRect(QRectF(28, 6, 5, 10));
    p.setBrush(LightGrey);
    p.drawRoundedRect(QRectF(10, 26, 30, 18), 2, 2);
    p.setPen(QPen(Grey, 2));
    p.drawLine(QPointF(14, 32), QPointF(36, 32));
    p.drawLine(QPointF(14, 38), QPointF(36, 38));
}

void iconDownload(QPainter &p, int w, int h)
{
    p.scale(w / 280.0, h / 249.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    QPainterPath arrow;
    arrow.moveTo(112, 10);
    arrow.lineTo(168, 10);
    arrow.lineTo(168, 100);
    arrow.lineTo(214, 100);
    arrow.lineTo(140, 178);
    arrow.lineTo(66, 100);
    arrow.lineTo(112, 100);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.setPen(roundPen(Ink, 22));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(24, 160);
    tray.lineTo(24, 226);
    tray.lineTo(256, 226);
    tray.lineTo(256, 160);
    p.drawPath(tray);
}

void speechBubble(QPainter &p, const QColor &colour)
{
    QPainterPath b;
    b.addRoundedRect(QRectF(40, 56, 432, 330), 64, 64);
    QPainterPath tail;
    tail.moveTo(130, 370);
    tail.lineTo(110, 470);
    tail.lineTo(230, 380);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(b.united(tail));
}

void iconEnglish(QPainter &p, int w, int h)
{
    p.scale(w / 512.0, h / 512.0);
    speechBubble(p, DeepBlue);
    // Letters "EN" drawn as strokes so they do not depend on a font.
    p.setPen(QPen(Qt::white, 34, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawPolyline(QPolygonF() << QPointF(232, 136) << QPointF(136, 136) << QPointF(136, 306) << QPointF(232, 306));
    p.drawLine(QPointF(136, 221), QPointF(218, 221));
    p.drawPolyline(QPolygonF() << QPointF(290, 306) << QPointF(290, 136) << QPointF(376, 306) << QPointF(376, 136));
}

void iconChinese(QPainter &p, int w, int h)
{
    p.scale(w / 512.0, h / 512.0);
    speechBubble(p, Red);
    // The character for "middle", drawn as strokes: a box with a vertical stroke through it.
    p.setPen(QPen(Qt::white, 32, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(156, 158, 200, 118));
    p.drawLine(QPointF(256, 100), QPointF(256, 350));
}

// ---------------------------------------------------------------- program icon and logo

void programIcon(QPainter &p, int w, int h)
{
    p.scale(w / 493.0, h / 511.0);
    QLinearGradient bg(0, 0, 0, 511);
    bg.setColorAt(0, QColor(0x1E, 0x88, 0xE5));
    bg.setColorAt(1, QColor(0x0D, 0x47, 0xA1));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(12, 14, 469, 483), 96, 96);
    // Driver housing.
    p.setBrush(QColor(0xF5, 0xF7, 0xF8));
    p.drawRoundedRect(QRectF(70, 200, 353, 150), 22, 22);
    p.setBrush(Grey);
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(92 + i * 30, 226, 18, 98), 6, 6);
    p.setBrush(Teal);
    p.drawRoundedRect(QRectF(240, 236, 158, 78), 12, 12);
    // Lightning bolt over the label.
    QPainterPath bolt;
    bolt.moveTo(330, 244);
    bolt.lineTo(288, 284);
    bolt.lineTo(316, 284);
    bolt.lineTo(300, 308);
    bolt.lineTo(350, 266);
    bolt.lineTo(322, 266);
    bolt.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(bolt);
    // Light rays above: the driver programs LED light.
    p.setPen(roundPen(QColor(0xFF, 0xD5, 0x4F), 24));
    p.drawLine(QPointF(246, 70), QPointF(246, 140));
    p.drawLine(QPointF(150, 100), QPointF(184, 154));
    p.drawLine(QPointF(342, 100), QPointF(308, 154));
    // Cable leaving downwards.
    p.setPen(roundPen(QColor(0xF5, 0xF7, 0xF8), 20));
    p.drawLine(QPointF(246, 350), QPointF(246, 440));
}

void logo(QPainter &p, int w, int h)
{
    p.scale(w / 150.0, h / 47.0);
    // Mark: a stylised "C" with a light dot.
    p.setPen(QPen(Blue, 6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 7, 33, 33), 45 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Orange);
    p.drawEllipse(QPointF(21.5, 23.5), 5, 5);
    p.setPen(QColor(0x37, 0x47, 0x4F));
    int size = 21;
    while (size > 8 && QFontMetricsF(font(size, true)).horizontalAdvance(QStringLiteral("CORVANE")) > 102)
        --size;
    p.setFont(font(size, true));
    p.drawText(QRectF(44, 4, 106, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CORVANE"));
    p.setPen(Grey);
    QFont small = font(8);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(small);
    p.drawText(QRectF(45, 30, 105, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LIGHTING POWER"));
}

// ---------------------------------------------------------------- model pictures

struct ModelLook
{
    QString name;
    QColor housing;
    qreal length;   // part of the picture width taken by the housing
    qreal height;   // front face height as part of the picture height
    int outputs;    // output terminals drawn on the right end
    bool rdm;
};

void modelPicture(QPainter &p, int w, int h, const ModelLook &m)
{
    // Studio backdrop.
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(0xFA, 0xFB, 0xFC));
    bg.setColorAt(1, QColor(0xDD, 0xE2, 0xE6));
    p.fillRect(QRectF(0, 0, w, h), bg);

    const qreal bw = w * m.length;
    const qreal fh = h * m.height;      // front face
    const qreal depth = h * 0.22;       // top face, seen in perspective
    const qreal slant = w * 0.06;
    const qreal x0 = (w - bw - slant) / 2;
    const qreal yTop = (h - fh - depth) / 2 + h * 0.02;
    const QRectF front(x0, yTop + depth, bw, fh);

    // Shadow on the floor.
    QRadialGradient shadow(QPointF(front.center().x() + slant / 2, front.bottom() + h * 0.03), bw * 0.6);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(0, front.bottom() + h * 0.03);
    p.scale(1, 0.12);
    p.translate(0, -(front.bottom() + h * 0.03));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(front.center().x() + slant / 2, front.bottom() + h * 0.03), bw * 0.62, bw * 0.62);
    p.restore();

    // Top face.
    QPolygonF top;
    top << QPointF(front.left(), front.top()) << QPointF(front.left() + slant, yTop)
        << QPointF(front.right() + slant, yTop) << QPointF(front.right(), front.top());
    QLinearGradient topGrad(0, yTop, 0, front.top());
    topGrad.setColorAt(0, m.housing.lighter(118));
    topGrad.setColorAt(1, m.housing.lighter(104));
    p.setPen(QPen(m.housing.darker(140), 1.2));
    p.setBrush(topGrad);
    p.drawPolygon(top);
    // Side face.
    QPolygonF side;
    side << QPointF(front.right(), front.top()) << QPointF(front.right() + slant, yTop)
         << QPointF(front.right() + slant, yTop + fh) << QPointF(front.right(), front.bottom());
    p.setBrush(m.housing.darker(125));
    p.drawPolygon(side);
    // Front face.
    QLinearGradient frontGrad(0, front.top(), 0, front.bottom());
    frontGrad.setColorAt(0, m.housing);
    frontGrad.setColorAt(1, m.housing.darker(112));
    p.setBrush(frontGrad);
    p.drawRect(front);

    // Mounting tabs.
    p.setBrush(QColor(0xB0, 0xBE, 0xC5));
    p.setPen(QPen(QColor(0x78, 0x90, 0x9C), 1));
    const qreal tab = fh * 0.28;
    p.drawRoundedRect(QRectF(front.left() - tab * 0.9, front.bottom() - tab, tab, tab * 0.8), 3, 3);
    p.drawRoundedRect(QRectF(front.right() - tab * 0.1, front.bottom() - tab, tab, tab * 0.8), 3, 3);

    // Terminal blocks on both ends of the top face.
    auto terminals = [&](qreal xStart, int count, const QColor &colour) {
        const qreal tw = bw * 0.035, gap = tw * 0.35;
        for (int i = 0; i < count; ++i) {
            const qreal x = xStart + i * (tw + gap);
            const QRectF r(x + slant * 0.35, yTop + depth * 0.2, tw, depth * 0.6);
            p.setPen(QPen(colour.darker(150), 1));
            p.setBrush(colour);
            p.drawRoundedRect(r, 2, 2);
            p.setBrush(QColor(0xCF, 0xD8, 0xDC));
            p.drawEllipse(r.center(), tw * 0.28, tw * 0.28);
        }
        return count * (tw + gap);
    };
    const QColor inputColour(0x42, 0x42, 0x42), outputColour = m.rdm ? QColor(0xEF, 0x6C, 0x00) : Teal;
    terminals(front.left() + bw * 0.03, 3, inputColour);
    terminals(front.left() + bw * 0.03 + 3 * bw * 0.035 * 1.35 + bw * 0.02, 2, QColor(0x1E, 0x88, 0xE5));
    const qreal outWidth = m.outputs * 2 * bw * 0.035 * 1.35;
    terminals(front.right() - bw * 0.03 - outWidth, m.outputs * 2, outputColour);

    // Product label on the front.
    const QRectF label(front.left() + bw * 0.2, front.top() + fh * 0.14, bw * 0.6, fh * 0.72);
    p.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 1));
    p.setBrush(QColor(0xFD, 0xFD, 0xFD));
    p.drawRoundedRect(label, 4, 4);
    const QRectF band(label.left(), label.top(), label.width(), label.height() * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(DeepBlue);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, 4, 4);
    p.drawPath(bandPath);
    p.setPen(Qt::white);
    // Maker and model name share the band; shrink both until they fit side by side.
    int brandSize = qMax(6, int(band.height() * 0.6)), nameSize = qMax(6, int(band.height() * 0.5));
    while (brandSize > 6
           && QFontMetricsF(font(brandSize, true)).horizontalAdvance(QStringLiteral("CORVANE"))
                      + QFontMetricsF(font(nameSize, true)).horizontalAdvance(m.name)
                  > label.width() * 0.84) {
        --brandSize;
        nameSize = qMax(6, nameSize - 1);
    }
    p.setFont(font(brandSize, true));
    p.drawText(band.adjusted(label.width() * 0.04, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CORVANE"));
    p.setFont(font(nameSize, true));
    p.drawText(band.adjusted(0, 0, -label.width() * 0.04, 0), Qt::AlignRight | Qt::AlignVCenter, m.name);
    p.setPen(QColor(0x45, 0x5A, 0x64));
    p.setFont(font(qMax(7, int(label.height() * 0.11))));
    const QString lines = QStringLiteral("Programmable LED driver\n%1 output%2  |  %3\n220-240 V~ 50/60 Hz")
                              .arg(m.outputs)
                              .arg(m.outputs > 1 ? QStringLiteral("s") : QString())
                              .arg(m.rdm ? QStringLiteral("DMX512 / RDM") : QStringLiteral("DALI-2"));
    p.drawText(label.adjusted(label.width() * 0.04, band.height() * 1.1, -label.width() * 0.04, 0),
               Qt::AlignLeft | Qt::AlignTop, lines);
    // Small certification marks in the label's corner.
    p.setPen(QPen(QColor(0x45, 0x5A, 0x64), 1.5));
    p.setBrush(Qt::NoBrush);
    const qreal mk = label.height() * 0.16;
    p.drawEllipse(QRectF(label.right() - mk * 2.6, label.bottom() - mk * 1.3, mk, mk));
    p.drawRect(QRectF(label.right() - mk * 1.3, label.bottom() - mk * 1.3, mk, mk));
}

// ---------------------------------------------------------------- LED pictures and channel drawings
//
// The channel page shows these pictures stretched over labels of fixed size in a 321 x 231 frame:
// a drawing label, one LED picture label per channel and a lamp on each channel's wires. Each
// picture is drawn in the coordinates of its label and scaled to the file's pixel size, so that
// the user sees it undistorted and a drawing's wires meet its LED pictures' wires under the lamps.
// The label positions below are those of the form's channel page.

// An LED picture's label, and the heights of its two wires in it (fractions of its height). The
// wires leave the picture's transparent left end, where the channel's lamp lies over them.
const QSizeF LedLabel(171, 61);
const qreal WirePlus = 26.0 / 61.0, WireMinus = 45.0 / 61.0;
const qreal LedBoardLeft = 30; // the string's board starts here, in label coordinates

// The drawing labels: the 171 x 231 driver drawings of one to four separate output pairs, and the
// whole frame for the four-channel drawings with a common V+.
const QSizeF DrawingLabel(171, 231);
const QSizeF FrameLabel(321, 231);

// Tops and height of the LED picture labels of each drawing (in the frame).
const qreal LedTops2[] = {10, 140};
const qreal LedTops3[] = {20, 80, 140};
const qreal LedTops4[] = {8, 62, 116, 170};
const qreal LedHeight = 61, LedHeight4 = 51;
// The lamps of the four-channel drawings with a common V+: 21 x 31 px from x 140, one under the
// other from y 70; each lamp sits on its channel's return wire.
const qreal CommonLampLeft = 140, CommonLampTop = 70, CommonLampPitch = 30, CommonLampWidth = 21;

const QColor WireRed(0xD3, 0x2F, 0x2F);
const QColor WireBlack(0x21, 0x21, 0x21);
const QColor Mains(0x79, 0x55, 0x48);

void onLabel(QPainter &p, int w, int h, const QSizeF &label)
{
    p.scale(w / label.width(), h / label.height());
}

void wire(QPainter &p, const QColor &c, const QPolygonF &path)
{
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(path);
}

// One LED symbol: a triangle pointing in the current's direction with its bar, and two rays.
void ledSymbol(QPainter &p, const QPointF &c, qreal size, bool pointsRight, const QColor &ink)
{
    const qreal d = pointsRight ? 1 : -1;
    QPolygonF t;
    t << QPointF(c.x() - d * size * 0.5, c.y() - size * 0.55) << QPointF(c.x() - d * size * 0.5, c.y() + size * 0.55)
      << QPointF(c.x() + d * size * 0.5, c.y());
    p.setPen(QPen(ink, 0.8));
    p.setBrush(ink);
    p.drawPolygon(t);
    p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() + d * size * 0.5, c.y() - size * 0.55), QPointF(c.x() + d * size * 0.5, c.y() + size * 0.55));
    p.setPen(QPen(ink, 0.7, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 2; ++k) {
        const QPointF a(c.x() - size * 0.15 + k * size * 0.35, c.y() - size * 0.7);
        p.drawLine(a, a + QPointF(size * 0.3, -size * 0.35));
    }
}

QColor inkOn(const QColor &fill)
{
    return fill.lightness() > 150 ? Ink : QColor(Qt::white);
}

void board(QPainter &p, const QRectF &r, const QColor &fill)
{
    p.setPen(QPen(fill.darker(150), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(r, 4, 4);
}

// An LED picture: a string of three LEDs on a board of the address colour; its + wire (red) and
// its return (black) leave to the left. The rest of the picture is transparent.
void ledPicture(QPainter &p, int w, int h, const QColor &fill)
{
    onLabel(p, w, h, LedLabel);
    const qreal plus = LedLabel.height() * WirePlus, minus = LedLabel.height() * WireMinus;
    // The board ends 12 px short of the right edge: the frame cuts off that much of the pictures
    // of the two-channel drawing.
    const QRectF r(LedBoardLeft, 8, LedLabel.width() - LedBoardLeft - 12, 47);
    wire(p, WireRed, QPolygonF() << QPointF(0, plus) << QPointF(r.left() + 1, plus));
    wire(p, WireBlack, QPolygonF() << QPointF(0, minus) << QPointF(r.left() + 1, minus));
    board(p, r, fill);
    // On the board: + through the three LEDs to the right end, back along the bottom to the return.
    const QColor ink = inkOn(fill);
    p.setPen(QPen(ink, 1.0));
    p.drawPolyline(QPolygonF() << QPointF(r.left(), plus) << QPointF(r.right() - 8, plus)
                               << QPointF(r.right() - 8, minus) << QPointF(r.left(), minus));
    for (int i = 0; i < 3; ++i)
        ledSymbol(p, QPointF(r.left() + r.width() * (0.2 + 0.28 * i), plus), 10, true, ink);
}

struct Terminal
{
    QString name;
    qreal y;
    QColor colour;
};

// The driver: a rounded block with the mains and control inputs on its left and the output
// terminals down its right side, each with its name.
QRectF driverBlock(QPainter &p, const QVector<Terminal> &outputs)
{
    const QRectF r(6, 8, 106, 215);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(LightGrey);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Ink);
    p.setFont(font(10, true));
    p.drawText(QRectF(r.left(), r.top() + 3, r.width() * 0.62, 14), Qt::AlignCenter, QStringLiteral("Driver"));
    // Inputs: mains and the control pair.
    const struct { const char *name; QColor colour; } inputs[] = {
        {"L", Mains}, {"N", QColor(0x42, 0x6F, 0xB8)}, {"D+", Blue}, {"D-", Blue}};
    p.setFont(font(7, true));
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + 36 + i * 14;
        wire(p, inputs[i].colour, QPolygonF() << QPointF(0, y) << QPointF(r.left() + 6, y));
        p.setPen(Qt::NoPen);
        p.setBrush(Grey);
        p.drawRect(QRectF(r.left(), y - 3, 6, 6));
        p.setPen(Ink);
        p.drawText(QRectF(r.left() + 9, y - 6, 24, 12), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(inputs[i].name).replace(QLatin1Char('-'), QChar(0x2212)));
    }
    // Outputs.
    for (const Terminal &t : outputs) {
        p.setPen(Qt::NoPen);
        p.setBrush(Grey);
        p.drawRect(QRectF(r.right() - 6, t.y - 3, 6, 6));
        p.setPen(t.colour == WireRed ? WireRed.darker(130) : Ink);
        p.drawText(QRectF(r.right() - 40, t.y - 6, 31, 12), Qt::AlignRight | Qt::AlignVCenter, t.name);
    }
    return r;
}

// A driver with separate output pairs: channel n's pair V<n>+ / V<n>- runs straight to the right
// edge, at the heights of the wires of channel n's LED picture.
void separatePairsDrawing(QPainter &p, int w, int h, const qreal *ledTops, int channels, qreal ledHeight)
{
    onLabel(p, w, h, DrawingLabel);
    QVector<Terminal> outputs;
    for (int ch = 0; ch < channels; ++ch) {
        const QString n = QString::number(ch + 1);
        outputs.append({QStringLiteral("V%1+").arg(n), ledTops[ch] + ledHeight * WirePlus, WireRed});
        outputs.append({QStringLiteral("V%1").arg(n) + QChar(0x2212), ledTops[ch] + ledHeight * WireMinus, WireBlack});
    }
    const QRectF driver = driverBlock(p, outputs);
    for (const Terminal &t : outputs)
        wire(p, t.colour, QPolygonF() << QPointF(driver.right(), t.y) << QPointF(DrawingLabel.width(), t.y));
}

// Four channels on a common V+: V+ feeds the right end of all four strings; each string returns
// through its own V<n>- wire, on which the channel's lamp sits. colours: one per string.
void commonPlusDrawing(QPainter &p, int w, int h, const QColor colours[4])
{
    onLabel(p, w, h, FrameLabel);
    const qreal plusY = 40;
    qreal returns[4];
    QVector<Terminal> outputs{{QStringLiteral("V+"), plusY, WireRed}};
    for (int ch = 0; ch < 4; ++ch) {
        returns[ch] = CommonLampTop + CommonLampPitch * ch + 15.5;
        outputs.append({QStringLiteral("V%1").arg(ch + 1) + QChar(0x2212), returns[ch], WireBlack});
    }
    const QRectF driver = driverBlock(p, outputs);
    const qreal stringLeft = CommonLampLeft + CommonLampWidth + 11, stringRight = 296, bus = 308;
    // The common V+ along the top and down the right side, with a tap into each string.
    wire(p, WireRed, QPolygonF() << QPointF(driver.right(), plusY) << QPointF(bus, plusY) << QPointF(bus, returns[3]));
    for (int ch = 0; ch < 4; ++ch) {
        wire(p, WireRed, QPolygonF() << QPointF(bus, returns[ch]) << QPointF(stringRight - 1, returns[ch]));
        p.setPen(Qt::NoPen);
        p.setBrush(WireRed);
        if (ch < 3)
            p.drawEllipse(QPointF(bus, returns[ch]), 1.8, 1.8);
        // The return, under the lamp, into the string's left end.
        wire(p, WireBlack, QPolygonF() << QPointF(driver.right(), returns[ch]) << QPointF(stringLeft + 1, returns[ch]));
        const QRectF r(stringLeft, returns[ch] - 11, stringRight - stringLeft, 22);
        board(p, r, colours[ch]);
        const QColor ink = inkOn(colours[ch]);
        p.setPen(QPen(ink, 1.0));
        p.drawLine(QPointF(r.left(), returns[ch]), QPointF(r.right(), returns[ch]));
        for (int i = 0; i < 3; ++i)
            ledSymbol(p, QPointF(r.left() + r.width() * (0.22 + 0.28 * i), returns[ch]), 9, false, ink);
    }
    p.setPen(Ink);
    p.setFont(font(8, true));
    p.drawText(QRectF(bus - 40, plusY - 13, 40, 11), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("V+"));
}

// Diagonal hatching over a zone.
void hatch(QPainter &p, const QRectF &zone, const QColor &colour)
{
    p.save();
    p.setClipRect(zone);
    p.fillRect(zone, QColor(colour.red(), colour.green(), colour.blue(), 40));
    p.setPen(QPen(colour, 0.8));
    for (qreal x = zone.left() - zone.height(); x < zone.right(); x += 6)
        p.drawLine(QPointF(x, zone.bottom()), QPointF(x + zone.height(), zone.top()));
    p.restore();
    p.setPen(QPen(colour.darker(120), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(zone);
}

void arrowHead(QPainter &p, const QPointF &tip, qreal dx, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF() << tip << tip + QPointF(-dx * 6, -3) << tip + QPointF(-dx * 6, 3));
}

// The standby setting, on a time line: normal operation, the driver dimmed to OFF for the standby
// delay, then standby mode. Drawn in the coordinates of the label that shows it (400 x 80).
void standbyFigure(QPainter &p, int w, int h)
{
    onLabel(p, w, h, QSizeF(400, 80));
    const qreal top = 24, bottom = 56, x0 = 6, x1 = 146, x2 = 272, x3 = 390;
    hatch(p, QRectF(x0, top, x1 - x0, bottom - top), QColor(0x43, 0xA0, 0x47));
    hatch(p, QRectF(x1, top, x2 - x1, bottom - top), QColor(0xE5, 0x39, 0x35));
    hatch(p, QRectF(x2, top, x3 - x2, bottom - top), QColor(0x00, 0xAC, 0xC1));
    p.setFont(font(9, true));
    p.setPen(Ink);
    const QRectF heads[] = {QRectF(x0, top + 2, x1 - x0, 14), QRectF(x1, top + 2, x2 - x1, 14), QRectF(x2, top + 2, x3 - x2, 14)};
    const char *const names[] = {"Normal status", "OFF status", "Standby Mode"};
    for (int i = 0; i < 3; ++i) {
        p.fillRect(heads[i].adjusted(heads[i].width() / 2 - 40, 0, -(heads[i].width() / 2 - 40), 0), QColor(255, 255, 255, 210));
        p.drawText(heads[i], Qt::AlignCenter, QString::fromLatin1(names[i]));
    }
    // The time line and the two boundaries.
    p.setPen(QPen(Ink, 1.4));
    p.drawLine(QPointF(2, bottom), QPointF(396, bottom));
    arrowHead(p, QPointF(398, bottom), 1, Ink);
    p.setPen(QPen(Ink, 1.2));
    for (qreal x : {x1, x2})
        p.drawLine(QPointF(x, bottom - 3), QPointF(x, bottom + 4));
    p.setFont(font(9));
    p.setPen(Ink);
    p.drawText(QRectF(x1 - 60, bottom + 5, 120, 14), Qt::AlignCenter, QStringLiteral("Dim to OFF"));
    p.drawText(QRectF(x2 - 70, bottom + 5, 140, 14), Qt::AlignCenter, QStringLiteral("Enter standby mode"));
    // The standby delay: a double arrow over the OFF zone, under its blue heading.
    const QColor blue(0x15, 0x65, 0xC0);
    const qreal ya = 18;
    p.setPen(QPen(blue, 1.2));
    p.drawLine(QPointF(x1 + 5, ya), QPointF(x2 - 5, ya));
    arrowHead(p, QPointF(x2 - 1, ya), 1, blue);
    arrowHead(p, QPointF(x1 + 1, ya), -1, blue);
    p.setPen(blue);
    p.setFont(font(9, true));
    p.drawText(QRectF(x1, 1, x2 - x1, 13), Qt::AlignCenter, QStringLiteral("Standby delay Time"));
}

void checkMark(QPainter &p, int w, int h)
{
    p.scale(w / 16.0, h / 16.0);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF() << QPointF(3.5, 8.5) << QPointF(6.5, 11.5) << QPointF(12.5, 4.5));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: siven-artwork <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_out)) {
        std::fprintf(stderr, "siven-artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    save(QStringLiteral("icon.png"), Kind::Rgba, 493, 511, programIcon);
    save(QStringLiteral("saveIcon_50.png"), Kind::Rgba, 50, 50, iconSave);
    save(QStringLiteral("download.png"), Kind::Palette, 280, 249, iconDownload);
    save(QStringLiteral("loading-arrow_11507326.png"), Kind::Rgba, 512, 512, iconLoadingArrow);
    save(QStringLiteral("english_9383647.png"), Kind::Rgba, 512, 512, iconEnglish);
    save(QStringLiteral("chinese_9247803.png"), Kind::Rgba, 512, 512, iconChinese);
    save(QStringLiteral("AntDesignScheduleOutlined.png"), Kind::Rgba, 128, 128, iconSchedule);
    save(QStringLiteral("FaSolidStream.png"), Kind::Rgba, 128, 128, iconStream);
    save(QStringLiteral("MageLightBulbElectricity.png"), Kind::Rgba, 128, 128, iconBulb);
    save(QStringLiteral("TablerTemperatureSun.png"), Kind::Rgba, 128, 128, iconTemperatureSun);
    save(QStringLiteral("PhNetworkBold.png"), Kind::Rgba, 128, 128, iconNetwork);
    save(QStringLiteral("RiContrastFill.png"), Kind::Rgba, 128, 128, iconContrast);
    save(QStringLiteral("TablerClockCog.png"), Kind::Rgba, 128, 128, iconClockCog);
    save(QStringLiteral("IconParkSolidMoreApp.png"), Kind::Rgba, 128, 128, iconMoreApp);
    save(QStringLiteral("update.jpg"), Kind::Jpeg, 512, 512, iconUpdateJpeg);
    save(QStringLiteral("corvaneLogo_150.png"), Kind::Rgba, 150, 47, logo);
    save(QStringLiteral("checkbox_checked_mark.png"), Kind::Rgba, 16, 16, checkMark);

    struct Model
    {
        const char *file;
        int w, h;
        ModelLook look;
    };
    const QColor white(0xF4, 0xF6, 0xF7), silver(0xC9, 0xD1, 0xD6), black(0x3A, 0x40, 0x44);
    const Model models[] = {
        {"KAMRO-A43LCA.png", 780, 418, {QStringLiteral("KAMRO-A43LCA"), white, 0.78, 0.34, 2, false}},
        {"KAMRO-A46RKA.png", 800, 429, {QStringLiteral("KAMRO-A46RKA"), silver, 0.80, 0.36, 4, false}},
        {"KAMRO-A44LCA.png", 779, 418, {QStringLiteral("KAMRO-A44LCA"), white, 0.78, 0.34, 3, false}},
        // Shares the picture of the A44LCA model, byte for byte.
        {"KAMRO-A45LCA.png", 779, 418, {QStringLiteral("KAMRO-A44LCA"), white, 0.78, 0.34, 3, false}},
        {"KAMRO-A40LDA.png", 321, 186, {QStringLiteral("KAMRO-A40LDA"), white, 0.72, 0.36, 1, false}},
        {"KAMRO-A42LDA.png", 393, 308, {QStringLiteral("KAMRO-A42LDA"), silver, 0.70, 0.34, 2, false}},
        {"KAMRO-A40LRA.png", 641, 490, {QStringLiteral("KAMRO-A40LRA"), black, 0.72, 0.32, 1, true}},
        {"KAMRO-A41LRA.png", 638, 440, {QStringLiteral("KAMRO-A41LRA"), black, 0.74, 0.34, 2, true}},
    };
    for (const Model &m : models)
        save(QString::fromLatin1(m.file), Kind::Rgba, m.w, m.h,
             [&m](QPainter &p, int w, int h) { modelPicture(p, w, h, m.look); });

    // LED pictures: the colour of an address (LED1 = first address, every channel in single-address
    // mode); LED4 is the fourth colour of the four-channel drawing.
    const struct { const char *file; int w, h; } leds[] = {
        {"LED1.png", 319, 126}, {"LED2.png", 310, 122}, {"LED3.png", 304, 119}, {"LED4.png", 319, 126}};
    for (int i = 0; i < 4; ++i)
        save(QString::fromLatin1(leds[i].file), Kind::Palette, leds[i].w, leds[i].h,
             [i](QPainter &p, int w, int h) { ledPicture(p, w, h, LampColours[i]); });

    save(QStringLiteral("4channel.png"), Kind::Palette, 340, 609, [](QPainter &p, int w, int h) {
        separatePairsDrawing(p, w, h, LedTops4, 4, LedHeight4);
    });
    const QColor allFirst[4] = {LampColours[0], LampColours[0], LampColours[0], LampColours[0]};
    save(QStringLiteral("4channel2_1.PNG"), Kind::Rgba, 922, 774,
         [&allFirst](QPainter &p, int w, int h) { commonPlusDrawing(p, w, h, allFirst); });
    save(QStringLiteral("4channel2_2.PNG"), Kind::Rgba, 922, 774,
         [](QPainter &p, int w, int h) { commonPlusDrawing(p, w, h, LampColours); });
    save(QStringLiteral("3channel.PNG"), Kind::Palette, 319, 532, [](QPainter &p, int w, int h) {
        separatePairsDrawing(p, w, h, LedTops3, 3, LedHeight);
    });
    save(QStringLiteral("2channel.png"), Kind::Rgba, 298, 557, [](QPainter &p, int w, int h) {
        separatePairsDrawing(p, w, h, LedTops2, 2, LedHeight);
    });
    save(QStringLiteral("Standby.png"), Kind::Rgba, 763, 200, standbyFigure);

    return g_failures == 0 ? 0 : 1;
}
