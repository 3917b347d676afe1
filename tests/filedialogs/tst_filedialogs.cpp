// Source encoding: UTF-8.
// The program's file dialogs as the user sees them, opened the way the user opens them: Save and
// Load from the toolbar, the firmware file from the firmware page's update button, the download
// folder from the offer of a newer program. Each opens centred over the window and kept above it,
// its list's heads whole, and speaks the language of whoever opened it, its menus too; the
// program's message boxes keep Qt's English standard buttons in both languages all the same. The
// download folder's dialog, which the window owns, is laid out as the controller's dialogs are.
#include "DRV_filedialog.h"
#include "FwBench.h"
#include "main_ui_sheets.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

enum class Opener { Save, Load, Firmware };

// What the user saw of one file dialog.
struct Seen {
    bool shown = false;
    QPoint offCentre;     // the dialog's centre less the window's, as it opened
    QStringList texts;    // every label, button, column head, tool tip and menu entry
    QStringList heads;    // the column heads
    QString lookIn, name; // the two labels in front of the path box and the name box
    QString accept, reject;
    int headInk = -1;       // height of the first head's text ink, in pixels
    int headInkGap = -1;    // rows of the head below its text ink
    int capHeight = 0;      // the heads' font
    QStringList keys;       // the shortcuts of back, forward and up
    QStringList boxButtons; // the buttons of the dialog's box for a name that is not there
    QString boxText;
    QStringList nameMenu;     // the entries of the name box's context menu
    QStringList scrollMenu;   // the entries of the list's vertical scroll bar's context menu
    QStringList layout;       // its size hint as it opened, its parts' places and sizes (layoutOf)
    QStringList padded;       // views whose rows do not start right inside their frame
    bool aboveWindow = false; // transient for the window: kept above it
};

QString shownText(const QString &t)
{
    return t.trimmed();
}

// The first head's text: how tall its ink is, and how much of the head is left below it.
void measureHeadInk(QHeaderView *header, Seen &seen)
{
    const QImage image = header->grab().toImage();
    const int left = header->sectionViewportPosition(0) + 1;
    const int right = left + header->sectionSize(0) / 2; // clear of the sort arrow at its right end
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right && x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 110) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    seen.capHeight = header->fontMetrics().capHeight();
    if (top < 0)
        return;
    seen.headInk = bottom - top + 1;
    seen.headInkGap = image.height() - 1 - bottom;
}

QString placed(const char *name, const QWidget *w, const QWidget *dialog)
{
    const QPoint at = w->mapTo(dialog, QPoint());
    return QStringLiteral("%1 %2x%3 at %4,%5")
        .arg(QLatin1String(name))
        .arg(w->width())
        .arg(w->height())
        .arg(at.x())
        .arg(at.y());
}

// A box with a label in front of it: its height and row, and (a line of its own) its width and
// column, which follow the label's text.
QStringList placedAfterLabel(const char *name, const QWidget *w, const QWidget *dialog)
{
    const QPoint at = w->mapTo(dialog, QPoint());
    return {QStringLiteral("%1 %2 high at y %3").arg(QLatin1String(name)).arg(w->height()).arg(at.y()),
            QStringLiteral("%1 %2 wide at x %3").arg(QLatin1String(name)).arg(w->width()).arg(at.x())};
}

const QLatin1String kWidthAfterLabel(" wide at x ");

// Where the parts the user works with lie, and how large they are: one line each, so that two
// dialogs compare part by part.
QStringList layoutOf(QFileDialog *dialog)
{
    auto *sidebar = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QStringList lines{QStringLiteral("dialog %1x%2").arg(dialog->width()).arg(dialog->height()),
                      placed("side bar", sidebar, dialog), placed("list", tree, dialog),
                      placed("list head", tree->header(), dialog)};
    lines << placedAfterLabel("name box", dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")),
                              dialog)
          << placedAfterLabel("look in", dialog->findChild<QWidget *>(QStringLiteral("lookInCombo")), dialog);
    QList<QAbstractButton *> buttons =
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton *a, QAbstractButton *b) { return a->y() < b->y(); });
    for (QAbstractButton *b : buttons)
        lines << placed("button", b, dialog);
    const QRect row = sidebar->visualRect(sidebar->model()->index(0, 0));
    const QPoint rowAt = sidebar->viewport()->mapTo(dialog, row.topLeft());
    lines << QStringLiteral("first side-bar row %1x%2 at %3,%4")
                 .arg(row.width())
                 .arg(row.height())
                 .arg(rowAt.x())
                 .arg(rowAt.y());
    return lines;
}

// The side bar's rows and the list's heads start right inside the frame the program's style
// draws around a view; returns the views where they do not.
QStringList paddedViews(QFileDialog *dialog)
{
    const int frame = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QPoint corner(frame, frame);
    QStringList padded;
    auto *sidebar = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    const QRect row = sidebar->visualRect(sidebar->model()->index(0, 0));
    const QPoint rowAt = sidebar->viewport()->mapTo(sidebar, row.topLeft());
    if (rowAt != corner || row.width() != sidebar->width() - 2 * frame)
        padded << QStringLiteral("side bar's first row %1 wide at %2,%3 in a frame of %4 px")
                      .arg(row.width())
                      .arg(rowAt.x())
                      .arg(rowAt.y())
                      .arg(frame);
    QHeaderView *heads = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))->header();
    const QPoint headsAt = heads->mapTo(heads->parentWidget(), QPoint());
    if (headsAt != corner)
        padded << QStringLiteral("list's heads at %1,%2 in a frame of %3 px")
                      .arg(headsAt.x())
                      .arg(headsAt.y())
                      .arg(frame);
    return padded;
}

// The entries of a widget's context menu, opened as a right click on the widget opens it: through
// its window, where Qt turns the press into the context-menu event. The menu is read once it is
// up (a scroll bar's menu runs a loop of its own: it is read from there) and closed with Escape.
QStringList contextMenuOf(QWidget *widget)
{
    QStringList entries;
    bool read = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&entries, &read] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || read || !menu->isVisible())
            return;
        read = true;
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator())
                entries << a->text();
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    poll.start(5);
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
    if (!QTest::qWaitFor([&read] { return read && !QApplication::activePopupWidget(); }, 10000))
        entries << QStringLiteral("(no menu came up, or it stayed open)");
    return entries;
}

// A folder with more entries than the dialog's list shows at once.
struct CrowdedFolder {
    static constexpr int Entries = 60;
    QTemporaryDir dir;
    CrowdedFolder()
    {
        for (int i = 0; i < Entries; ++i)
            QDir(dir.path()).mkdir(QStringLiteral("folder %1").arg(i, 2, 10, QLatin1Char('0')));
    }
};

// In the Load dialog: goes to a folder with more entries than the list shows (typed into the name
// box, as the user goes there), then opens the name box's and the list's scroll bar's menus.
void readMenus(QFileDialog *dialog, const QString &crowdedFolder, Seen &seen)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    edit->setText(QDir::toNativeSeparators(crowdedFolder));
    QTest::keyClick(edit, Qt::Key_Return);
    QScrollBar *bar = tree->verticalScrollBar();
    // Once the folder's entries are all listed and laid out.
    const auto listed = [dialog, tree, bar, crowdedFolder] {
        return QDir(dialog->directory()) == QDir(crowdedFolder) &&
               tree->model()->rowCount(tree->rootIndex()) == CrowdedFolder::Entries && bar->isVisible();
    };
    if (!QTest::qWaitFor(listed, 20000)) {
        seen.scrollMenu << QStringLiteral("(the list never had a scroll bar)");
        return;
    }
    seen.nameMenu = contextMenuOf(edit);
    seen.scrollMenu = contextMenuOf(bar);
}

Seen look(QFileDialog *dialog)
{
    Seen seen;
    seen.shown = dialog->isVisible();
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(dialog))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            seen.texts << shownText(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            seen.texts << shownText(button->text());
        if (!w->toolTip().isEmpty())
            seen.texts << shownText(w->toolTip());
    }
    for (QAction *action : dialog->findChildren<QAction *>()) {
        if (!action->text().isEmpty())
            seen.texts << shownText(action->text());
    }
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QHeaderView *header = tree->header();
    for (int i = 0; i < header->count(); ++i)
        seen.heads << header->model()->headerData(i, Qt::Horizontal).toString();
    seen.texts << seen.heads;
    seen.lookIn = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
    seen.name = dialog->findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text();
    seen.accept = dialog->labelText(QFileDialog::Accept);
    seen.reject = dialog->labelText(QFileDialog::Reject);
    measureHeadInk(header, seen);
    for (const char *name : {"backButton", "forwardButton", "toParentButton"})
        seen.keys << dialog->findChild<QToolButton *>(QLatin1String(name))->shortcut().toString();
    seen.layout = layoutOf(dialog);
    seen.padded = paddedViews(dialog);
    return seen;
}

// Calls then once the dialog has settled in its detail view: its folder listed (the file system
// model fetches it on a thread of its own) and its parts where they stay, the same on three
// looks in a row. On a loaded machine the list may still be filling, or its scroll bar still
// coming, a fixed while after the switch.
void whenSettled(QFileDialog *dialog, std::function<void()> then)
{
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *timer = new QTimer(dialog);
    auto last = std::make_shared<QString>();
    auto same = std::make_shared<int>(0);
    auto looks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, dialog, [=] {
        const QModelIndex root = tree->rootIndex();
        const bool listed = tree->model() && !tree->model()->canFetchMore(root);
        const QString now = layoutOf(dialog).join(QLatin1Char('\n')) +
                            QStringLiteral(" rows %1 bar %2")
                                .arg(tree->model() ? tree->model()->rowCount(root) : -1)
                                .arg(tree->verticalScrollBar()->isVisible());
        *same = listed && now == *last ? *same + 1 : 0;
        *last = now;
        // Three equal looks, or (never on a sound run) 20 s of looks that do not agree.
        if (*same < 2 && ++*looks < 400)
            return;
        timer->stop();
        timer->deleteLater();
        then();
    });
    timer->start(50);
}

// Watches for the file dialog and, once it is up, looks at it in its detail view (as the user
// switches to it), then optionally types a name that is not there, then optionally opens its
// menus in a crowded folder, then cancels it.
struct DialogWatch {
    QPointer<QFileDialog> dialog;
    Seen seen;
    bool done = false;
    QString crowdedFolder; // where the menus are opened; none: they are not

    void install(FwBench &fw, bool typeMissingName)
    {
        fw.pilot->holdAny = [this, &fw, typeMissingName](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            if (!d)
                return false; // message boxes and the rest: the pilot's
            if (d == dialog)
                return true;
            dialog = d;
            QWidget *window = fw.bench.win.get();
            // Where it opened, before the view is switched.
            const QPoint offCentre = d->frameGeometry().center() - window->frameGeometry().center();
            const QString hint =
                QStringLiteral("size hint %1x%2").arg(d->sizeHint().width()).arg(d->sizeHint().height());
            const bool above =
                d->windowHandle() && d->windowHandle()->transientParent() == window->windowHandle();
            if (auto *detail = d->findChild<QToolButton *>(QStringLiteral("detailModeButton")))
                QTest::mouseClick(detail, Qt::LeftButton);
            whenSettled(d, [this, d, offCentre, hint, above, typeMissingName] {
                seen = look(d);
                seen.offCentre = offCentre;
                seen.layout.prepend(hint);
                seen.aboveWindow = above;
                if (typeMissingName) {
                    auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    edit->setText(QStringLiteral("missing.ini"));
                    QTest::keyClick(edit, Qt::Key_Return); // its box comes and goes in here
                }
                if (!crowdedFolder.isEmpty())
                    readMenus(d, crowdedFolder, seen);
                done = true;
                d->reject();
            });
            return true;
        };
        fw.pilot->hold = [this](const QMessageBox *box) {
            if (box->parentWidget() == dialog.data() && dialog) {
                seen.boxText = box->text();
                for (QAbstractButton *b : box->buttons())
                    seen.boxButtons << b->text();
            }
            return false;
        };
    }
};

const QRegularExpression &englishWord()
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word;
}
const QRegularExpression &chineseSign()
{
    static const QRegularExpression sign(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return sign;
}

// Every text of the dialog in the language asked for; returns what is not.
QStringList wrongLanguage(const Seen &seen, bool english)
{
    QStringList wrong;
    for (const QString &t : seen.texts) {
        if (english ? t.contains(chineseSign()) : t.contains(englishWord()))
            wrong << t;
    }
    return wrong;
}

// A menu entry's text in the language, and its shortcut hint (after the tab) a key sequence that
// reads back as written, in key names a shortcut knows; returns what is not.
QStringList wrongMenuEntries(const QStringList &entries, bool english)
{
    QStringList wrong;
    for (const QString &entry : entries) {
        const QString text = entry.section(QLatin1Char('\t'), 0, 0);
        const QString hint = entry.section(QLatin1Char('\t'), 1);
        if (english ? text.contains(chineseSign()) : text.contains(englishWord()))
            wrong << entry;
        if (hint.isEmpty())
            continue;
        const QKeySequence keys = QKeySequence::fromString(hint, QKeySequence::NativeText);
        bool known = !keys.isEmpty();
        for (int i = 0; i < keys.count(); ++i)
            known = known && keys[i] != Qt::Key_unknown;
        if (!known || keys.toString(QKeySequence::NativeText) != hint)
            wrong << entry;
    }
    return wrong;
}

// The name box's menu (undo to select all) and the scroll bar's (scroll here to scroll down), every
// entry in the language.
void verifyMenus(const Seen &seen, bool english)
{
    QVERIFY2(seen.nameMenu.size() >= 7, qPrintable(seen.nameMenu.join(QStringLiteral(" | "))));
    QVERIFY2(seen.scrollMenu.size() >= 7, qPrintable(seen.scrollMenu.join(QStringLiteral(" | "))));
    QVERIFY2(std::any_of(seen.nameMenu.cbegin(), seen.nameMenu.cend(),
                         [](const QString &e) { return e.contains(QLatin1Char('\t')); }),
             "the name box's menu shows no shortcut");
    const QStringList wrong = wrongMenuEntries(seen.nameMenu + seen.scrollMenu, english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
}

void verifySeen(const Seen &seen, bool english, bool folder)
{
    QVERIFY(seen.shown);
    // Centred over the window, whatever owns the dialog.
    QVERIFY2(qAbs(seen.offCentre.x()) <= 3 && qAbs(seen.offCentre.y()) <= 3,
             qPrintable(QStringLiteral("off the window's centre by %1, %2")
                            .arg(seen.offCentre.x())
                            .arg(seen.offCentre.y())));
    const QStringList wrong = wrongLanguage(seen, english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    if (english) {
        QCOMPARE(seen.lookIn, QStringLiteral("Look in:"));
        QCOMPARE(seen.name, folder ? QStringLiteral("Directory:") : QStringLiteral("File &name:"));
        QCOMPARE(seen.accept, folder ? QStringLiteral("&Choose") : QStringLiteral("&Open"));
        QCOMPARE(seen.reject, QStringLiteral("Cancel"));
        QCOMPARE(seen.heads.mid(0, 4), (QStringList{"Name", "Size", "Type", "Date Modified"}));
    } else {
        QCOMPARE(seen.lookIn, QString::fromUtf8("查找范围："));
        QCOMPARE(seen.name, folder ? QString::fromUtf8("目录：") : QString::fromUtf8("文件名称(&N)："));
        QCOMPARE(seen.accept, folder ? QString::fromUtf8("选择(&C)") : QString::fromUtf8("打开(&O)"));
        QCOMPARE(seen.reject, QString::fromUtf8("取消"));
        QCOMPARE(seen.heads.mid(0, 4),
                 (QStringList{QString::fromUtf8("名称"), QString::fromUtf8("体积"), QString::fromUtf8("类型"),
                              QString::fromUtf8("修改日期")}));
    }
    QCOMPARE(seen.keys, (QStringList{"Alt+Left", "Alt+Right", "Alt+Up"}));
    // The first head's text stands whole in its head, with room below it.
    QVERIFY2(seen.headInk >= seen.capHeight - 1,
             qPrintable(QStringLiteral("head ink %1 px for a cap height of %2 px")
                            .arg(seen.headInk)
                            .arg(seen.capHeight)));
    QVERIFY2(seen.headInkGap >= 2,
             qPrintable(QStringLiteral("%1 px below the head's ink").arg(seen.headInkGap)));
    QVERIFY2(seen.padded.isEmpty(), qPrintable(seen.padded.join(QStringLiteral(" | "))));
    QVERIFY(seen.aboveWindow);
}

// Connected in the language; the window stands with its centre on the screen's (the test's screen
// is smaller than the window), so that a dialog centred over it lies whole on the screen.
bool connectIn(FwBench &fw, bool english)
{
    if (!fw.connect(QStringLiteral("KAMRO-A43LCx"), 0x1786, false, english))
        return false;
    QWidget *window = fw.bench.win.get();
    const QRect screen = window->screen()->availableGeometry();
    const QPoint place = screen.center() - QPoint(window->width() / 2, window->height() / 2);
    window->move(place);
    return QTest::qWaitFor([window, place] { return window->frameGeometry().topLeft() == place; });
}

// As connectIn, with the update server up and offering a newer program.
bool connectWithOffer(FwBench &fw, bool english)
{
    if (!connectIn(fw, english) || !fw.startServer())
        return false;
    fw.setServerInfo(QStringLiteral("GUI"), QStringLiteral("0002"), QStringLiteral("x"), QStringLiteral("y"));
    return true;
}

// Clicks the toolbar's button of an action, as the user does. The click comes from the event
// loop, so that the dialog it opens runs inside the test's wait.
void clickToolbar(FwBench &fw, QAction *action)
{
    QWidget *button = fw.ui()->toolBar->widgetForAction(action);
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Opens the download folder's dialog as the user does when the program, looking for a newer
// version as it does at its start, offers one: Download in the offer. (The toolbar's Update is not
// used: the window disables it whenever it finds no tool, which it does once at its start.) The
// watch installed before sees the dialog.
void openDownloadFolder(FwBench &fw, bool english)
{
    auto watchDialog = fw.pilot->holdAny;
    auto clicked = std::make_shared<bool>(false);
    fw.pilot->holdAny = [watchDialog, english, clicked](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return watchDialog(w);
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() != TransUpdateDownload[english])
                continue;
            if (!*clicked)
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            *clicked = true;
            return true;
        }
        return false;
    };
    UpdateCheck *check = fw.bench.win->ProgramUpdate;
    QTimer::singleShot(0, check, [check] { check->ReadServerVersion(); });
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt's file dialogs keep their state (last folder, view, side-bar width) in the user's Qt
    // settings: the test keeps its own, apart from the user's and from other programs running.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void controllerDialogs_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<bool>("english");
        QTest::newRow("Save, English") << int(Opener::Save) << true;
        QTest::newRow("Save, Chinese") << int(Opener::Save) << false;
        QTest::newRow("Load, English") << int(Opener::Load) << true;
        QTest::newRow("Load, Chinese") << int(Opener::Load) << false;
        QTest::newRow("firmware file, English") << int(Opener::Firmware) << true;
        QTest::newRow("firmware file, Chinese") << int(Opener::Firmware) << false;
    }
    // The dialogs a page controller owns: centred over the window (the controller itself is never
    // shown), in the controller's language, their own box for a name not there too.
    void controllerDialogs()
    {
        QFETCH(int, opener);
        QFETCH(bool, english);
        FwBench fw;
        QVERIFY(connectIn(fw, english));
        QCOMPARE(fw.controller()->LanType, english);
        DialogWatch watch;
        const bool load = opener == int(Opener::Load);
        CrowdedFolder crowded;
        if (load)
            watch.crowdedFolder = crowded.dir.path();
        watch.install(fw, load);
        if (opener == int(Opener::Firmware)) {
            QVERIFY(fw.startServer());
            fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0203"), QStringLiteral("x"),
                             QStringLiteral("y"));
            QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate));
        } else {
            clickToolbar(fw, opener == int(Opener::Save) ? fw.ui()->actionSave : fw.ui()->actionLoad);
        }
        QTRY_VERIFY_WITH_TIMEOUT(watch.done, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!watch.dialog, 5000);
        verifySeen(watch.seen, english, opener == int(Opener::Save));
        if (load) {
            QVERIFY(!watch.seen.boxText.isEmpty());
            QCOMPARE(watch.seen.boxText.contains(chineseSign()), !english);
            QCOMPARE(watch.seen.boxButtons,
                     QStringList{english ? QStringLiteral("OK") : QString::fromUtf8("确定")});
            verifyMenus(watch.seen, english);
        }
    }

    // The download folder belongs to the window and follows its language, also after a switch.
    void downloadFolderFollowsTheWindowsLanguage()
    {
        FwBench fw;
        QVERIFY(connectWithOffer(fw, false));
        for (const bool english : {false, true}) {
            if (english)
                QTest::mouseClick(fw.ui()->ButtonEnglish, Qt::LeftButton);
            DialogWatch watch;
            watch.install(fw, false);
            openDownloadFolder(fw, english);
            QTRY_VERIFY_WITH_TIMEOUT(watch.done, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!watch.dialog, 5000);
            verifySeen(watch.seen, english, true);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
        }
    }

    void downloadFolderLaidOutAsSaveAndLoad_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Chinese") << false;
    }
    // The window owns the download folder's dialog, yet its sheet reaches none of the dialog's
    // parts: the dialog opens with the size hint and the size of the controller's Save and Load
    // dialogs, its side bar, list, name box and buttons as large and in the same places, its rows
    // unpadded. (Next to Load, the name and look-in boxes are as high and on the same rows; their
    // widths follow the label in front of the name box, "Directory:" in a folder's dialog.)
    void downloadFolderLaidOutAsSaveAndLoad()
    {
        QFETCH(bool, english);
        FwBench fw;
        QVERIFY(connectWithOffer(fw, english));
        QMap<QString, QStringList> layouts;
        for (QAction *action : {fw.ui()->actionSave, fw.ui()->actionLoad, static_cast<QAction *>(nullptr)}) {
            DialogWatch watch;
            watch.install(fw, false);
            if (action)
                clickToolbar(fw, action);
            else
                openDownloadFolder(fw, english);
            QTRY_VERIFY_WITH_TIMEOUT(watch.done, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!watch.dialog, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
            verifySeen(watch.seen, english, action != fw.ui()->actionLoad);
            layouts[action ? action->objectName() : QStringLiteral("download")] = watch.seen.layout;
        }
        QCOMPARE(layouts["download"], layouts["actionSave"]);
        const auto sameWidths = [](QStringList lines) {
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [](const QString &l) { return l.contains(kWidthAfterLabel); }),
                        lines.end());
            return lines;
        };
        QCOMPARE(sameWidths(layouts["download"]), sameWidths(layouts["actionLoad"]));
    }

    // An owner under a sheet, as the window is, that goes while its dialog runs takes the dialog
    // with it; the run reports no folder and leaves nothing behind.
    void dialogGoesWithItsOwner()
    {
        const int windows = QApplication::topLevelWidgets().size();
        auto *owner = new QWidget;
        owner->setStyleSheet(FormSheet::Window);
        owner->show();
        QPointer<QFileDialog> dialog;
        bool goneWithOwner = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, owner, [&dialog, &goneWithOwner, owner] {
            auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!d || dialog)
                return;
            dialog = d;
            QTimer::singleShot(0, [&dialog, &goneWithOwner, owner] {
                delete owner;
                goneWithOwner = dialog.isNull();
            });
        });
        watch.start(5);
        FileDialogRun run;
        run.owner = owner;
        QCOMPARE(RunFolderDialog(run, QStringLiteral("Folder")), QString());
        QVERIFY(goneWithOwner);
        QTRY_COMPARE(QApplication::topLevelWidgets().size(), windows);
    }

    // Qt's Chinese reaches the file dialogs only: a Yes/Cancel question of the Chinese controller,
    // asked after one of its file dialogs and the dialog's menus ran, keeps Qt's English buttons.
    void messageBoxesKeepTheirEnglishButtons()
    {
        FwBench fw;
        QVERIFY(connectIn(fw, false));
        DialogWatch watch;
        CrowdedFolder crowded;
        watch.crowdedFolder = crowded.dir.path(); // its menus too were Chinese
        watch.install(fw, false);
        clickToolbar(fw, fw.ui()->actionLoad);
        QTRY_VERIFY_WITH_TIMEOUT(watch.done, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!watch.dialog, 5000);
        QVERIFY(wrongLanguage(watch.seen, false).isEmpty());
        verifyMenus(watch.seen, false);

        QStringList buttons;
        fw.pilot->holdAny = [&buttons](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !buttons.isEmpty())
                return box != nullptr;
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            QTimer::singleShot(0, box->button(QMessageBox::Cancel), &QAbstractButton::click);
            return true;
        };
        QRadioButton *other = fw.ui()->P4RButtonNTCType10K->isChecked() ? fw.ui()->P4RButtonNTCType33K
                                                                        : fw.ui()->P4RButtonNTCType10K;
        QTimer::singleShot(0, other, [other] { other->click(); });
        QTRY_VERIFY_WITH_TIMEOUT(!buttons.isEmpty(), 10000);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Yes", "Cancel"}));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
