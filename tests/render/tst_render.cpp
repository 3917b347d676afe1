// The window as the user sees it, in English and in Chinese: the real main window on the simulated
// tool, relabelled through its language buttons, before any connection and connected in broadcast
// mode to drivers of one to four channels. On every page that the function list offers, every
// visible text fits its widget (height included), every item of every combo box fits the closed box
// and its row of the open list, every drop-down list opens with rows of one height inside its
// border and shows its current row (the keys and the pointer move it) in the current row's
// colours, every separator line shows, no chart cuts a title or label short, and no style sheet
// names a file outside the image bundle. With SIVEN_SCREENSHOT_DIR set, every page is saved there
// as a picture.
#include "CheckFWChange_ui.h"
#include "DRV_dalicontroller.h"
#include "DRV_uistyle.h"
#include "DRV_updatepara.h"
#include "RdmBench.h"
#include "WinDownloading_ui.h"
#include "WinProgrress_ui.h"
#include "updatepara_ui.h"
#include "PressBox.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QChartView>
#include <QDialog>
#include <QFrame>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyledItemDelegate>
#include <QTimeEdit>

using QtCharts::QChartView;

namespace {

// initStyleOption is protected; the tests need the option the widget paints with. The peeks only
// name the member (a pointer to it is taken through them), they never stand for a widget.
struct ButtonPeek : QPushButton { using QPushButton::initStyleOption; };
struct CheckPeek : QCheckBox { using QCheckBox::initStyleOption; };
struct RadioPeek : QRadioButton { using QRadioButton::initStyleOption; };
struct GroupPeek : QGroupBox { using QGroupBox::initStyleOption; };
struct ComboPeek : QComboBox { using QComboBox::initStyleOption; };

// The part of w's rect, in w's coordinates, that its ancestors up to the window leave visible.
QRect visiblePart(const QWidget *w, const QRect &r)
{
    QRect visible = r;
    QPoint offset;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        offset += p->pos();
        visible &= p->parentWidget()->rect().translated(-offset);
    }
    return visible;
}

QString describe(const QWidget *w, const QString &text, const QSize &needed, const QRect &room)
{
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(w->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Checks that text of the given size fits the room; room is first cut to what the ancestors show.
void fit(QStringList &faults, const QWidget *w, const QString &text, const QSize &needed, const QRect &room)
{
    const QRect shown = visiblePart(w, room);
    if (needed.width() > shown.width() || needed.height() > shown.height())
        faults << describe(w, text, needed, shown);
}

// The room a text takes by the metrics of its font: the advance of its longest line (glyphs that
// other fonts stand in for, as Chinese ones, included) and the font's height for each line.
QSize textSize(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    return QSize(width, fm.height() * lines.size());
}

void checkLabel(QStringList &faults, QLabel *l)
{
    if (l->text().isEmpty())
        return;
    const QFontMetrics fm(l->font());
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (a & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (a & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    const QSize needed = l->wordWrap() ? fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text()).size()
                                       : textSize(l->font(), l->text());
    fit(faults, l, l->text(), needed, room);
}

void checkButton(QStringList &faults, QAbstractButton *b)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    QStyle::SubElement contents;
    if (auto *p = qobject_cast<QPushButton *>(b)) {
        (p->*(&ButtonPeek::initStyleOption))(&opt);
        contents = QStyle::SE_PushButtonContents;
    } else if (auto *c = qobject_cast<QCheckBox *>(b)) {
        (c->*(&CheckPeek::initStyleOption))(&opt);
        contents = QStyle::SE_CheckBoxContents;
    } else if (auto *r = qobject_cast<QRadioButton *>(b)) {
        (r->*(&RadioPeek::initStyleOption))(&opt);
        contents = QStyle::SE_RadioButtonContents;
    } else {
        return;
    }
    QRect room = b->style()->subElementRect(contents, &opt, b);
    if (!b->icon().isNull())
        room.setLeft(room.left() + b->iconSize().width() + 4);
    fit(faults, b, b->text(), textSize(b->font(), QString(b->text()).remove(QLatin1Char('&'))), room);
}

void checkGroupTitle(QStringList &faults, QGroupBox *box)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    (box->*(&GroupPeek::initStyleOption))(&opt);
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    fit(faults, box, box->title(), textSize(box->font(), box->title()), label & box->rect());
}

// Every item of a closed combo box, as the box shows it once chosen, fits its edit field; and the
// box stands within the heights the form gives it (at least 28 px, at most its maximum).
void checkCombo(QStringList &faults, QComboBox *combo)
{
    QStyleOptionComboBox opt;
    (combo->*(&ComboPeek::initStyleOption))(&opt);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.isEmpty())
            continue;
        QRect room = field;
        if (!combo->itemIcon(i).isNull())
            room.setLeft(room.left() + opt.iconSize.width() + 4);
        fit(faults, combo, text, textSize(combo->font(), text), room);
    }
    if (combo->height() < 28 || combo->height() > combo->maximumHeight())
        faults << QStringLiteral("%1: %2 px high, at most %3").arg(combo->objectName()).arg(combo->height()).arg(combo->maximumHeight());
}

// The rows of an open combo-box list, as their delegate paints them (the current row bold): a row
// is cut when the same row painted far wider shows ink that the row as wide as the list lacks.
QImage paintedRow(QComboBox *combo, QAbstractItemView *view, const QModelIndex &index, int width, int height)
{
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.rect = QRect(0, 0, width, height);
    opt.font = combo->font();
    opt.decorationSize = combo->iconSize();
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->itemDelegate(index)->paint(&painter, opt, index);
    return image;
}

void checkPopupRows(QStringList &faults, QComboBox *combo, QAbstractItemView *view)
{
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = combo->model()->index(row, 0);
        const QRect rect = view->visualRect(index);
        const int width = qMin(rect.right(), view->viewport()->width() - 1) - qMax(rect.left(), 0) + 1;
        const QImage shown = paintedRow(combo, view, index, width, rect.height());
        const QImage wide = paintedRow(combo, view, index, width + 400, rect.height());
        const QRgb background = wide.pixel(wide.width() - 1, rect.height() / 2);
        int lastInk = -1;
        for (int x = 0; x < wide.width(); ++x)
            for (int y = 0; y < wide.height(); ++y)
                if (wide.pixel(x, y) != background)
                    lastInk = x;
        bool same = true;
        for (int x = 0; x < width && same; ++x)
            for (int y = 0; y < rect.height() && same; ++y)
                same = shown.pixel(x, y) == wide.pixel(x, y);
        if (!same || lastInk >= width - 1)
            faults << QStringLiteral("%1 list \"%2\": ink up to %3, row of %4 px")
                          .arg(combo->objectName(), combo->itemText(row))
                          .arg(lastInk + 1)
                          .arg(width);
    }
}

// The open list shows every row whole (from its top to its bottom edge) with nothing to scroll,
// when all its rows fit on the screen and Qt's own list would show them all at once; a list longer
// than Qt's visible count shows that many rows whole from its top and scrolls. (Whether a row's
// text fits the list's width is checkPopupRows' part.)
void checkWholeList(QStringList &faults, QComboBox *combo, QAbstractItemView *view)
{
    QStyleOptionComboBox opt;
    (combo->*(&ComboPeek::initStyleOption))(&opt);
    const bool allAtOnce = combo->style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, combo) ||
                           combo->count() <= combo->maxVisibleItems();
    const int shown = allAtOnce ? combo->count() : combo->maxVisibleItems();
    int rowsHeight = 0;
    for (int row = 0; row < combo->count(); ++row)
        rowsHeight += view->visualRect(combo->model()->index(row, 0)).height();
    const QRect viewport = view->viewport()->rect();
    QScrollBar *bar = view->verticalScrollBar();
    const bool fitsScreen =
        rowsHeight + 2 * view->frameWidth() < combo->screen()->availableGeometry().height();
    if (allAtOnce && fitsScreen && bar->maximum() > bar->minimum())
        faults << QStringLiteral("%1: list of %2 rows (%3 px) scrolls in a viewport of %4 px")
                      .arg(combo->objectName())
                      .arg(combo->count())
                      .arg(rowsHeight)
                      .arg(viewport.height());
    if (!fitsScreen)
        return;
    const int scrolled = bar->value();
    bar->setValue(bar->minimum());
    for (int row = 0; row < shown; ++row) {
        const QRect rect = view->visualRect(combo->model()->index(row, 0));
        if (rect.top() < viewport.top() || rect.bottom() > viewport.bottom() || rect.left() < viewport.left())
            faults << QStringLiteral("%1 list \"%2\": row at %3..%4 in a viewport of %5 px")
                          .arg(combo->objectName(), combo->itemText(row))
                          .arg(rect.top())
                          .arg(rect.bottom())
                          .arg(viewport.height());
    }
    bar->setValue(scrolled);
}

// The colours of an open list: its border, and the current row's background and text.
const QRgb ListBorder = qRgb(0x32, 0x41, 0x4B);
const QRgb CurrentRowBackground = qRgb(0x14, 0x64, 0xA0);
const QRgb CurrentRowText = qRgb(0x32, 0x41, 0x4B);

// How a row of the open list is drawn: "current" when it is filled with the current row's
// background and every other pixel of it is text in the current row's text colour, blended into
// that background at its edges (and some of it that colour); "plain" when no pixel of it has that
// background; otherwise what was found.
QString rowLook(const QImage &viewport, const QRect &rowRect)
{
    const QRect rect = rowRect & viewport.rect();
    const QColor bg(CurrentRowBackground), text(CurrentRowText);
    int background = 0, inText = 0, other = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = viewport.pixelColor(x, y);
            if (c.rgb() == bg.rgb()) {
                ++background;
                continue;
            }
            // The share of text in the pixel, by the channel in which the two colours differ most.
            const double t = double(c.blue() - bg.blue()) / (text.blue() - bg.blue());
            const auto near = [t](int pixel, int from, int to) {
                return qAbs(pixel - (from + t * (to - from))) <= 3;
            };
            if (t > -0.05 && t < 1.05 && near(c.red(), bg.red(), text.red()) &&
                near(c.green(), bg.green(), text.green()))
                inText += t > 0.75;
            else
                ++other;
        }
    if (background == 0)
        return QStringLiteral("plain");
    if (background * 2 > rect.width() * rect.height() && other == 0 && inText > 0)
        return QStringLiteral("current");
    return QStringLiteral("%1 of %2 pixels in the background, %3 text, %4 other")
        .arg(background)
        .arg(rect.width() * rect.height())
        .arg(inText)
        .arg(other);
}

// The open list of a box that the user can open has its 1 px border all round, and shows its
// current row, the checked one when it opens, then the row that two presses of an arrow key move
// to, then the row under the pointer, in the current row's colours, every other row without them.
void checkCurrentRow(QStringList &faults, QComboBox *combo, QAbstractItemView *view)
{
    if (!combo->isEnabled())
        return;
    const QImage popup = view->window()->grab().toImage();
    int ring = 0;
    for (int x = 0; x < popup.width(); ++x)
        ring += (popup.pixel(x, 0) != ListBorder) + (popup.pixel(x, popup.height() - 1) != ListBorder);
    for (int y = 0; y < popup.height(); ++y)
        ring += (popup.pixel(0, y) != ListBorder) + (popup.pixel(popup.width() - 1, y) != ListBorder);
    if (ring > 0)
        faults << QStringLiteral("%1: %2 pixels of the list's outline are not its border")
                      .arg(combo->objectName())
                      .arg(ring);

    const auto checkRows = [&](const QString &how, int expected) {
        QCoreApplication::processEvents();
        if (view->currentIndex().row() != expected) {
            faults << QStringLiteral("%1 %2: current row %3, not %4")
                          .arg(combo->objectName(), how)
                          .arg(view->currentIndex().row())
                          .arg(expected);
            return;
        }
        const QImage shown = view->viewport()->grab().toImage();
        for (int row = 0; row < combo->count(); ++row) {
            const QRect rect = view->visualRect(combo->model()->index(row, 0));
            if (!rect.intersects(view->viewport()->rect()))
                continue;
            const QString look = rowLook(shown, rect);
            const QString wanted = row == expected ? QStringLiteral("current") : QStringLiteral("plain");
            if (look != wanted)
                faults << QStringLiteral("%1 %2, row \"%3\": %4, not %5")
                              .arg(combo->objectName(), how, combo->itemText(row), look, wanted);
        }
    };
    const int checked = combo->currentIndex();
    checkRows(QStringLiteral("opened"), checked);
    if (combo->count() < 2)
        return;
    const bool down = checked + 1 < combo->count();
    for (int press = 0; press < 2; ++press)
        QTest::keyClick(view, down ? Qt::Key_Down : Qt::Key_Up);
    const int keyed = down ? qMin(checked + 2, combo->count() - 1) : qMax(checked - 2, 0);
    checkRows(QStringLiteral("after two keys"), keyed);
    const QRect viewport = view->viewport()->rect();
    for (int row = 0; row < combo->count(); ++row) {
        const QRect rect = view->visualRect(combo->model()->index(row, 0)) & viewport;
        if (row != keyed && rect.height() == view->visualRect(combo->model()->index(row, 0)).height()) {
            // Two moves: a move to where the pointer already is (it may have been left there over
            // an earlier list) reaches no widget.
            QTest::mouseMove(view->viewport(), rect.topLeft() + QPoint(2, 2));
            QTest::mouseMove(view->viewport(), rect.center());
            checkRows(QStringLiteral("under the pointer"), row);
            break;
        }
    }
}

// Spin boxes and time editors: the text of the edit field, where the line edit draws it (it keeps
// 2 px free on either side).
void checkSpin(QStringList &faults, QAbstractSpinBox *spin)
{
    QLineEdit *edit = spin->findChild<QLineEdit *>();
    if (!edit || edit->text().isEmpty())
        return;
    const QRect room = edit->contentsRect().adjusted(2, 0, -2, 0);
    const QSize needed = textSize(edit->font(), edit->text());
    const QRect shown = visiblePart(edit, room);
    if (needed.width() > shown.width() || needed.height() > shown.height())
        faults << describe(spin, edit->text(), needed, shown);
}

// Rows of a list: the text beside the icon, within the text margins the item delegate keeps.
struct ListPeek : QListView { using QListView::viewOptions; };
struct DelegatePeek : QStyledItemDelegate { using QStyledItemDelegate::initStyleOption; };

void checkListRows(QStringList &faults, QListView *list)
{
    auto *delegate = qobject_cast<QStyledItemDelegate *>(list->itemDelegate());
    if (!delegate || !list->model())
        return;
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (list->isRowHidden(row))
            continue;
        QStyleOptionViewItem opt = (list->*(&ListPeek::viewOptions))();
        opt.rect = list->visualRect(index);
        (delegate->*(&DelegatePeek::initStyleOption))(&opt, index);
        QRect room = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, list);
        room.adjust(margin, 0, -margin, 0);
        room = room.intersected(list->viewport()->rect());
        const QSize needed = textSize(opt.font, opt.text);
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << describe(list, opt.text, needed, room);
    }
}

// Chart texts that Qt shortened because they did not fit (axis titles, tick labels).
void checkChart(QStringList &faults, QChartView *view)
{
    if (!view->chart() || !view->scene())
        return;
    const QSize chart = view->chart()->size().toSize();
    if (chart.width() > view->viewport()->width() || chart.height() > view->viewport()->height())
        faults << QStringLiteral("%1: chart of %2x%3 in a view of %4x%5")
                      .arg(view->objectName())
                      .arg(chart.width())
                      .arg(chart.height())
                      .arg(view->viewport()->width())
                      .arg(view->viewport()->height());
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible())
            continue;
        const QString plain = text->toPlainText();
        if (plain.contains(QLatin1String("...")) || plain.contains(QChar(0x2026)))
            faults << QStringLiteral("%1: chart text cut to \"%2\"").arg(view->objectName(), plain);
    }
}

// Every text of the window that the user can see and that does not fit.
QStringList cutTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            checkLabel(faults, l);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            checkButton(faults, b);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            checkGroupTitle(faults, g);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            checkCombo(faults, c);
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            checkSpin(faults, s);
        else if (auto *v = qobject_cast<QChartView *>(w))
            checkChart(faults, v);
        else if (auto *list = qobject_cast<QListView *>(w))
            checkListRows(faults, list);
    }
    return faults;
}

// Separator lines that the layout squeezed to nothing along or across.
QStringList collapsedLines(QWidget *window)
{
    QStringList faults;
    for (QFrame *f : window->findChildren<QFrame *>()) {
        const QFrame::Shape shape = f->frameShape();
        if (!f->isVisible() || (shape != QFrame::HLine && shape != QFrame::VLine))
            continue;
        const int along = shape == QFrame::HLine ? f->width() : f->height();
        const int across = shape == QFrame::HLine ? f->height() : f->width();
        if (along < 10 || across < f->lineWidth())
            faults << QStringLiteral("%1: line of %2x%3").arg(f->objectName()).arg(f->width()).arg(f->height());
    }
    return faults;
}

// Opens the drop-down list of every visible combo box of the window, also of a box that is
// disabled until the user ticks its check box, and notes lists whose rows differ in height, are far
// taller than their text or cut it.
QStringList unevenPopups(QWidget *window, const std::function<void(QComboBox *, QWidget *)> &whileOpen = {})
{
    QStringList faults;
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!combo->isVisible() || combo->count() < 1)
            continue;
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        if (!QTest::qWaitFor([view] { return view->isVisible(); }, 5000)) {
            faults << combo->objectName() + QStringLiteral(": list did not open");
            continue;
        }
        QCoreApplication::processEvents();
        QStringList heights;
        bool uneven = false;
        const int first = view->visualRect(combo->model()->index(0, 0)).height();
        const int textHeight = QFontMetrics(combo->font()).height();
        for (int row = 0; row < combo->count(); ++row) {
            const int h = view->visualRect(combo->model()->index(row, 0)).height();
            heights << QString::number(h);
            uneven = uneven || h != first || h < textHeight || h > 2 * textHeight + 8;
        }
        checkPopupRows(faults, combo, view);
        checkWholeList(faults, combo, view);
        if (uneven)
            faults << QStringLiteral("%1 (current %2): row heights %3")
                          .arg(combo->objectName())
                          .arg(combo->currentIndex())
                          .arg(heights.join(QLatin1Char(' ')));
        if (whileOpen)
            whileOpen(combo, view->window());
        checkCurrentRow(faults, combo, view);
        combo->hidePopup();
        if (!QTest::qWaitFor([view] { return !view->isVisible(); }, 5000))
            faults << combo->objectName() + QStringLiteral(": list did not close");
    }
    return faults;
}

// Files that a style sheet names outside the image bundle.
QStringList pathsOutsideBundle(const QString &owner, const QString &sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^)\"']*)"));
    QStringList faults;
    auto it = url.globalMatch(sheet);
    while (it.hasNext()) {
        const QString path = it.next().captured(1).trimmed();
        if (!path.startsWith(QLatin1String(":/")))
            faults << owner + QStringLiteral(": ") + path;
    }
    return faults;
}

QStringList sheetsOutsideBundle(QWidget *root)
{
    QStringList faults = pathsOutsideBundle(root->objectName(), root->styleSheet());
    for (QWidget *w : root->findChildren<QWidget *>())
        faults << pathsOutsideBundle(w->objectName(), w->styleSheet());
    return faults;
}

// The same for a dialog form, built on a dialog of its own.
template <class Form>
QStringList dialogSheetsOutsideBundle()
{
    QDialog dialog;
    Form form;
    form.setupUi(&dialog);
    return sheetsOutsideBundle(&dialog);
}

// Reports every fault on a line of its own (a failure message alone is cut short) and fails if
// there was any.
bool noFaults(const QStringList &faults)
{
    for (const QString &f : faults)
        qInfo().noquote() << f;
    return faults.isEmpty();
}

// The offscreen platform cannot raise windows or grab the keyboard, and says so at every pop-up.
QtMessageHandler g_testLog = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        g_testLog(type, context, text);
}

// Runs of wire colour along one pixel column of a picture between two heights: 'r' for a red
// (V+) wire, 'k' for a black one (a return), in order from the top.
QString wiresAlong(const QImage &image, int x, int top, int bottom)
{
    QString runs;
    QChar last;
    for (int y = top; y <= bottom; ++y) {
        const QColor c = image.pixelColor(x, y);
        QChar kind;
        if (c.red() - c.green() > 80 && c.red() - c.blue() > 80)
            kind = QLatin1Char('r');
        else if (qMax(c.red(), qMax(c.green(), c.blue())) < 110)
            kind = QLatin1Char('k');
        if (!kind.isNull() && kind != last)
            runs += kind;
        last = kind;
    }
    return runs;
}

// Function-list rows and the pages they open.
const int PageOfRow[10] = {0, 9, 2, 3, 4, 5, 6, 7, 10, 8};

struct Setup {
    const char *name;
    int bus; // -1: not connected
    const char *family;
    int versionPick;  // RDM broadcast: the version range chosen in the dialog
    int productIndex; // normal mode: the connected driver's product index; -1: broadcast mode
    int firmware;     // RDM normal mode: the device's firmware version word
};

// Broadcast mode on drivers of one to four channels, then a normal connection of every family,
// with the two-item and the six-item address-mode lists.
const Setup Setups[] = {
    {"start", -1, "", 0, -1, 0},
    {"dali-1ch", 0, "KAMRO-A42LDx", 0, -1, 0},
    {"dali-2ch", 0, "KAMRO-A41LDx", 0, -1, 0},
    {"dali-3ch", 0, "KAMRO-A40LDx", 0, -1, 0},
    {"dali-4ch", 0, "KAMRO-A46RKx", 0, -1, 0},
    {"rdm-3ch", 1, "KAMRO-A43LCx", 1, -1, 0},
    {"rdm-4ch", 1, "KAMRO-A46RKx", 0, -1, 0},
    {"dali-1741", 0, "KAMRO-A40LDx", 0, 0x16DE, 0},
    {"dali-1767", 0, "KAMRO-A42LDx", 0, 0x21A9, 0},
    {"dali-1786", 0, "KAMRO-A43LCx", 0, 0x1786, 0},
    {"dali-178D", 0, "KAMRO-A41LDx", 0, 0x178D, 0},
    {"dali-2164", 0, "KAMRO-A46RKx", 0, 0x2164, 0},
    {"dali-2175", 0, "KAMRO-A44LCx", 0, 0x2175, 0},
    {"dali-218A", 0, "KAMRO-A45LCx", 0, 0x218A, 0},
    {"rdm-00A6", 1, "KAMRO-A40LRx", 0, 0x00A6, 2}, // two address modes
    {"rdm-00AA", 1, "KAMRO-A42LRx", 0, 0x179D, 0},
    {"rdm-1786", 1, "KAMRO-A43LCx", 0, 0x1786, 2}, // six
    {"rdm-178D", 1, "KAMRO-A41LRx", 0, 0x178D, 5}, // two
    {"rdm-2164", 1, "KAMRO-A46RKx", 0, 0x2164, 1}, // two
    {"rdm-2164-six", 1, "KAMRO-A46RKx", 0, 0x2164, 0x100},
    {"rdm-2175", 1, "KAMRO-A44LCx", 0, 0x2175, 1}, // six
    {"rdm-218A", 1, "KAMRO-A45LCx", 0, 0x218A, 0}, // six
};

} // namespace

class TestRender : public QObject
{
    Q_OBJECT
    RdmBench *bench = nullptr;
    QString shotDir;

    Ui_MainWindow *ui() const { return bench->ui(); }

    void shoot(const QString &name)
    {
        if (shotDir.isEmpty())
            return;
        QCoreApplication::processEvents();
        QVERIFY2(bench->win->grab().save(QDir(shotDir).filePath(name + QStringLiteral(".png"))), qPrintable(name));
    }

    bool connectSetup(const Setup &s)
    {
        if (s.bus < 0)
            return true;
        const bool broadcast = s.productIndex < 0;
        if (s.bus == 1) {
            if (!broadcast) {
                bench->device.setFirmwareVersion(quint16(s.firmware));
                return bench->connectRDM(QLatin1String(s.family), s.productIndex) && bench->settled();
            }
            VersionDialogCloser closer(s.versionPick, VersionDialogCloser::Way::Confirm);
            return bench->connectRDM(QLatin1String(s.family), -1, true) && bench->controller();
        }
        bench->driver->setProductIndex(quint16(s.productIndex < 0 ? 0 : s.productIndex));
        bench->chooseFamily(0, QLatin1String(s.family));
        pressBoxTo(ui()->CheckBoxCommWay, broadcast);
        return bench->pressConnect() && bench->win->DALIWindow &&
               QTest::qWaitFor([this] { return !daliController()->isChainRunning(); }, 20000);
    }

    DALIPageController *daliController() const
    {
        return qobject_cast<DALIPageController *>(bench->win->DALIWindow);
    }

    // The drawings of the channel page as the controllers switch them for the address modes.
    void shootDrawings(const QString &prefix)
    {
        QStackedWidget *drawings = ui()->stackedWidgetChannel;
        const int shown = drawings->currentIndex();
        if (shown == 1) {
            drawings->setCurrentIndex(2);
            shoot(prefix + QStringLiteral("-multiple"));
            drawings->setCurrentIndex(shown);
        } else if (shown == 3 || shown == 4) {
            QList<QLabel *> leds = shown == 3 ? QList<QLabel *>{ui()->P2LabelLED1_2, ui()->P2LabelLED2_2,
                                                                 ui()->P2LabelLED3_2}
                                              : QList<QLabel *>{ui()->P2LabelLED2CH1, ui()->P2LabelLED2CH2};
            for (int i = 1; i < leds.size(); ++i)
                leds[i]->setStyleSheet(QStringLiteral("border-image: url(:/rc/rc/LED%1.png);").arg(i + 1));
            shoot(prefix + QStringLiteral("-multiple"));
            for (QLabel *led : leds)
                led->setStyleSheet(QStringLiteral("border-image: url(:/rc/rc/LED1.png);"));
        }
    }

private slots:
    void initTestCase()
    {
        g_testLog = qInstallMessageHandler(quietPlatform);
        shotDir = qEnvironmentVariable("SIVEN_SCREENSHOT_DIR");
        if (!shotDir.isEmpty())
            QVERIFY(QDir().mkpath(shotDir));
        bench = new RdmBench;
        bench->addDriver(1,
                         0x1786); // the DALI driver of the normal connections (its product index per set-up)
        QVERIFY(bench->start());
        QVERIFY(QTest::qWaitForWindowExposed(bench->win.get()));
        QCOMPARE(bench->win->logicalDpiY(), 96);
        Timing::setScale(0.1); // the start-up reads of the normal connections
    }

    void cleanupTestCase()
    {
        delete bench;
        bench = nullptr;
    }

    // The style sheets of the program, the window's, the dialogs' and the code's own, name images
    // of the bundle only.
    void sheetsNameOnlyBundledFiles()
    {
        QStringList faults = sheetsOutsideBundle(bench->win.get());
        faults << pathsOutsideBundle(QStringLiteral("application"), qApp->styleSheet());
        const QString constants[] = {USButtonConnectNormal, USButtonDisconnect, SliderEnable, SliderDisable,
                                     DriverPic1786, DriverPic2164, DriverPic2175, DriverPic218A,
                                     DriverPic1741, DriverPic1767, DriverPic00A6, DriverPic178D};
        for (const QString &sheet : constants)
            faults << pathsOutsideBundle(QStringLiteral("code sheet"), sheet);
        faults << dialogSheetsOutsideBundle<Ui_CheckFWChange>() << dialogSheetsOutsideBundle<Ui_UpdateParaDialog>()
               << dialogSheetsOutsideBundle<Ui_WinProgressDialog>() << dialogSheetsOutsideBundle<Ui_WinDownloading>();
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // Each lamp of a channel drawing lies on its own channel's wires, which run on into that
    // channel's LED string on its other side: a + and a return wire on the drawings with separate
    // output pairs, the channel's return on those with a common V+.
    void lampsSitOnTheirChannelsWires()
    {
        ui()->stackedWidget->setCurrentIndex(9);
        QStackedWidget *drawings = ui()->stackedWidgetChannel;
        const int shown = drawings->currentIndex();
        for (int d = 0; d < drawings->count(); ++d) {
            drawings->setCurrentIndex(d);
            QCoreApplication::processEvents();
            auto *frame = drawings->currentWidget()->findChild<QFrame *>();
            QVERIFY(frame);
            const QImage picture = frame->grab().toImage();
            const bool commonPlus = d == 1 || d == 2;
            QList<QPushButton *> lamps = frame->findChildren<QPushButton *>();
            QCOMPARE(lamps.size(), d == 3 ? 3 : d == 4 ? 2 : 4);
            std::sort(lamps.begin(), lamps.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
            for (QPushButton *lamp : lamps) {
                const QRect r = lamp->geometry();
                const QString expected = commonPlus ? QStringLiteral("k") : QStringLiteral("rk");
                const QString left = wiresAlong(picture, r.left() - 3, r.top(), r.bottom());
                const QString right = wiresAlong(picture, r.right() + 3, r.top(), r.bottom());
                QVERIFY2(left == expected && right == expected,
                         qPrintable(QStringLiteral("%1: wires \"%2\" left and \"%3\" right of it")
                                        .arg(lamp->objectName(), left, right)));
            }
        }
        drawings->setCurrentIndex(shown);
        ui()->stackedWidget->setCurrentIndex(0);
    }

    // The check mark of the styled check box is the bundled white tick on the blue indicator.
    void checkMarkShows()
    {
        ui()->stackedWidget->setCurrentIndex(6);
        QCheckBox *box = ui()->P7CheckBoxCLOEnable;
        const bool was = box->isChecked();
        box->setChecked(true);
        QCoreApplication::processEvents();
        QStyleOptionButton opt;
        (box->*(&CheckPeek::initStyleOption))(&opt);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
        const QImage image = box->grab().toImage();
        int white = 0, blue = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                white += c.red() > 235 && c.green() > 235 && c.blue() > 235;
                blue += c.blue() > 200 && c.red() < 120;
            }
        box->setChecked(was);
        ui()->stackedWidget->setCurrentIndex(0);
        QVERIFY2(white >= 6 && blue >= indicator.width() * indicator.height() / 3,
                 qPrintable(QStringLiteral("white %1, blue %2").arg(white).arg(blue)));
    }

    // The current item of an opened list is drawn bold (more ink than the same row not current),
    // at the height of the other rows, also while the pointer makes another row the list's current
    // one (so that neither row is drawn in the current row's colours).
    void currentItemIsBoldInItsList()
    {
        QComboBox *combo = ui()->ComboBoxModelName;
        QVERIFY(combo->isEnabled() && combo->count() > 2);
        const int was = combo->currentIndex();
        auto inkOfFirstRow = [combo](int current) {
            combo->setCurrentIndex(current);
            combo->showPopup();
            QAbstractItemView *view = combo->view();
            if (!QTest::qWaitFor([view] { return view->isVisible(); }, 5000))
                return -1;
            const QRect third = view->visualRect(combo->model()->index(2, 0));
            QTest::mouseMove(view->viewport(), third.topLeft() + QPoint(2, 2));
            QTest::mouseMove(view->viewport(), third.center());
            QCoreApplication::processEvents();
            if (view->currentIndex().row() != 2)
                return -1;
            const QRect row = view->visualRect(combo->model()->index(0, 0));
            const QImage image = view->viewport()->grab(row).toImage();
            combo->hidePopup();
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += 255 - qGray(image.pixel(x, y));
            return ink;
        };
        const int current = inkOfFirstRow(0);
        const int other = inkOfFirstRow(1);
        combo->setCurrentIndex(was);
        QVERIFY2(current > other * 11 / 10, qPrintable(QStringLiteral("%1 against %2").arg(current).arg(other)));
    }

    // The lists that the page pass cannot open, each as that pass checks every list, in both
    // languages: the Overview's address modes, open once their check box is ticked, and the
    // choices of the update dialog, a window without the main window's sheet.
    void listsOpenedLater_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("dialog");
        for (const bool english : {true, false}) {
            const QString lang = english ? QStringLiteral("English") : QStringLiteral("Chinese");
            QTest::newRow(qPrintable(lang + QStringLiteral(" address modes"))) << english << false;
            QTest::newRow(qPrintable(lang + QStringLiteral(" update dialog"))) << english << true;
        }
    }

    void listsOpenedLater()
    {
        QFETCH(bool, english);
        QFETCH(bool, dialog);
        QTest::mouseClick(english ? ui()->ButtonEnglish : ui()->ButtonChinese, Qt::LeftButton);
        QTRY_COMPARE(bench->win->LanType, english);
        QStringList faults;
        if (dialog) {
            WinUpdatePata update;
            update.GUILan = english;
            update.InitUI();
            update.show();
            QVERIFY(QTest::qWaitForWindowExposed(&update));
            QCOMPARE(update.findChildren<QComboBox *>().size(), 2);
            faults = unevenPopups(&update);
        } else {
            const Setup &s = Setups[9];
            QCOMPARE(s.productIndex, 0x1786);
            QVERIFY(connectSetup(s));
            ui()->stackedWidget->setCurrentIndex(0);
            ui()->P1CheckBoxAddrMode->click();
            QVERIFY(ui()->P1ComBoxAddrMode->isEnabled());
            QCoreApplication::processEvents();
            faults = unevenPopups(bench->win.get());
            ui()->P1CheckBoxAddrMode->click();
            QVERIFY(bench->disconnect());
        }
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // The smart-timer editors show hours and minutes on the 24-hour clock in every locale, so
    // that noon (step 4) and midnight (step 5) differ and the text fits the editor.
    void stdTimesAre24HourInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
        QTest::newRow("de_DE") << "de_DE";
    }

    void stdTimesAre24HourInEveryLocale()
    {
        QFETCH(QString, locale);
        ui()->stackedWidget->setCurrentIndex(7);
        QTimeEdit *editors[] = {ui()->P8TimeEditSTDTime1, ui()->P8TimeEditSTDTime2, ui()->P8TimeEditSTDTime3,
                                ui()->P8TimeEditSTDTime4, ui()->P8TimeEditSTDTime5};
        const QStringList texts{"02:00", "05:00", "09:00", "12:00", "00:00"};
        QStringList faults;
        for (int i = 0; i < 5; ++i) {
            QTimeEdit *e = editors[i];
            const QLocale old = e->locale();
            e->setLocale(QLocale(locale));
            QCoreApplication::processEvents();
            if (e->text() != texts[i])
                faults << QStringLiteral("%1 shows \"%2\"").arg(e->objectName(), e->text());
            checkSpin(faults, e);
            e->setLocale(old);
        }
        ui()->stackedWidget->setCurrentIndex(0);
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    void everyPageInBothLanguages_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Chinese") << false;
    }

    void everyPageInBothLanguages()
    {
        QFETCH(bool, english);
        const QString lang = english ? QStringLiteral("en") : QStringLiteral("cn");
        QTest::mouseClick(english ? ui()->ButtonEnglish : ui()->ButtonChinese, Qt::LeftButton);
        QTRY_COMPARE(bench->win->LanType, english);
        QCOMPARE(ui()->ItemFunctions->item(0)->text(), QString::fromUtf8(english ? "Overview" : "概览"));

        QStringList faults;
        QSet<int> modeListSizes; // of the channel page's address-mode list, in normal mode
        for (const Setup &s : Setups) {
            QVERIFY2(connectSetup(s), s.name);
            faults << sheetsOutsideBundle(bench->win.get());
            QListWidget *list = ui()->ItemFunctions;
            for (int row = 0; row < list->count(); ++row) {
                if (s.bus >= 0 && list->item(row)->isHidden())
                    continue;
                if (s.bus < 0 && row > 0)
                    break; // before a connection only the start page can be seen
                const int index = PageOfRow[row];
                ui()->stackedWidget->setCurrentIndex(index);
                QCoreApplication::processEvents();
                const QString where = QStringLiteral("%1 %2 page %3: ").arg(lang, QLatin1String(s.name)).arg(index);
                for (const QString &f : cutTexts(bench->win.get()))
                    faults << where + f;
                // The lists of the page's own boxes, opened as the user opens them, as pictures.
                const QString listShot = QStringLiteral("%1-%2-p%3-list-")
                                             .arg(lang, QLatin1String(s.name))
                                             .arg(index, 2, 10, QLatin1Char('0'));
                const auto saveList = [this, &listShot](QComboBox *combo, QWidget *popup) {
                    if (!shotDir.isEmpty() && ui()->stackedWidget->isAncestorOf(combo))
                        QVERIFY(popup->grab().save(
                            QDir(shotDir).filePath(listShot + combo->objectName() + QStringLiteral(".png"))));
                };
                for (const QString &f : unevenPopups(bench->win.get(), saveList))
                    faults << where + f;
                for (const QString &f : collapsedLines(bench->win.get()))
                    faults << where + f;
                const QString shot = QStringLiteral("%1-%2-p%3-%4")
                                         .arg(lang, QLatin1String(s.name))
                                         .arg(index, 2, 10, QLatin1Char('0'))
                                         .arg(ui()->stackedWidget->currentWidget()->objectName());
                shoot(shot);
                if (index == 9) {
                    shootDrawings(shot);
                    if (s.productIndex >= 0)
                        modeListSizes.insert(ui()->P10ComBoxAddrMode->count());
                }
            }
            if (s.bus < 0 && !shotDir.isEmpty()) {
                // The model list, opened as the user opens it.
                unevenPopups(bench->win.get(), [this, &lang](QComboBox *combo, QWidget *popup) {
                    if (combo == ui()->ComboBoxModelName)
                        QVERIFY(popup->grab().save(QDir(shotDir).filePath(lang + QStringLiteral("-popup-models.png"))));
                });
            }
            QVERIFY2(bench->disconnect(), s.name);
        }
        QVERIFY2(modeListSizes.contains(2) && modeListSizes.contains(6),
                 qPrintable(QStringLiteral("%1 lists").arg(modeListSizes.size())));
        QVERIFY2(noFaults(faults), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};

int main(int argc, char **argv)
{
    // The window as on a 96 dpi desktop (the offscreen platform has 100 dpi of its own).
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    TestRender test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_render.moc"
