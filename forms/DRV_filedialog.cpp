#include "DRV_filedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QWindow>

#include <atomic>
#include <cstring>

namespace {

// Qt's own Chinese texts of its file dialog (the program's resources carry Qt's translation file),
// for the file dialogs of the program and nothing else. The program installs no translation of its
// own: its message boxes keep Qt's English standard buttons in both languages. So this translator
// answers only the contexts of the file dialog's own widgets, and only while a Chinese file dialog
// is made and runs (the program's other widgets cannot be used then: the dialog is modal); its
// standard buttons, which share their texts with every message box, are labelled by the dialog
// itself.
class QtFileDialogTexts : public QTranslator
{
public:
    static QtFileDialogTexts &instance()
    {
        static QtFileDialogTexts *texts = [] {
            auto *t = new QtFileDialogTexts(qApp);
            // Empty while no Chinese dialog runs: installing it tells no widget of a change.
            QCoreApplication::installTranslator(t);
            return t;
        }();
        return *texts;
    }

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        if (m_chinese.load() == 0 || !context || !source || !isDialogContext(context))
            return QString();
        // Its back, forward and up keys are written as texts, which the translation would turn into
        // key names no shortcut reads.
        if (std::strncmp(source, "Alt+", 4) == 0)
            return QString();
        return m_qt.translate(context, source, disambiguation, n);
    }
    bool isEmpty() const override { return m_chinese.load() == 0 || m_qt.isEmpty(); }

    // A standard button's text, read from Qt's translation directly.
    QString buttonText(const char *source) const
    {
        const QString text = m_qt.translate("QPlatformTheme", source);
        return text.isEmpty() ? QString::fromLatin1(source) : text;
    }

    // Chinese answers from now until the matching leave().
    void enter() { m_chinese.fetch_add(1); }
    void leave() { m_chinese.fetch_sub(1); }

private:
    explicit QtFileDialogTexts(QObject *parent) : QTranslator(parent)
    {
        m_qt.load(QStringLiteral(":/rc/translations/qtbase_zh_CN.qm"));
    }

    // The dialog and its file list, the context menu of its name box (undo to select all) and those
    // of its lists' scroll bars (scroll here to scroll down). The key names in the name box's menu
    // (Ctrl+Z ...) are not among them: they stay names a shortcut reads.
    static bool isDialogContext(const char *context)
    {
        for (const char *own : {"QFileDialog", "QFileSystemModel", "QLineEdit", "QScrollBar"}) {
            if (std::strcmp(context, own) == 0)
                return true;
        }
        return false;
    }

    QTranslator m_qt;
    std::atomic<int> m_chinese{0}; // read by the file list's worker thread too
};

// Chinese texts for as long as the dialog lives.
class ChineseScope
{
public:
    explicit ChineseScope(bool chinese) : m_texts(chinese ? &QtFileDialogTexts::instance() : nullptr)
    {
        if (m_texts)
            m_texts->enter();
    }
    ~ChineseScope()
    {
        if (m_texts)
            m_texts->leave();
    }
    ChineseScope(const ChineseScope &) = delete;
    ChineseScope &operator=(const ChineseScope &) = delete;

private:
    QtFileDialogTexts *m_texts;
};

// Centres the dialog over a window as it is shown, whoever its parent is: Qt would centre it over
// its parent's window, which for a page controller is never shown. In Chinese it also labels the
// standard buttons of the dialog's own message boxes (a name not found, a file to delete).
class DialogPlacer : public QObject
{
public:
    DialogPlacer(QFileDialog *dialog, QWidget *over, bool chinese)
        : QObject(dialog), m_dialog(dialog), m_over(over), m_chinese(chinese)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_dialog)
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous())
            place();
        else if (event->type() == QEvent::ChildPolished && m_chinese)
            labelButtons(qobject_cast<QMessageBox *>(static_cast<QChildEvent *>(event)->child()));
        return false;
    }

private:
    void place()
    {
        QWidget *window = m_over ? m_over->window() : nullptr;
        if (!window || !window->isVisible())
            return; // Qt's own placement
        // It stays above that window: Qt would keep it above its parent's window, never shown for a
        // page controller or the sheet-free parent.
        if (QWindow *handle = m_dialog->windowHandle())
            handle->setTransientParent(window->windowHandle());
        const QRect outer = window->frameGeometry();
        // The dialog's frame is not known before it is mapped: the window's stands in for it.
        const QSize frame = outer.size() - window->geometry().size();
        QRect placed(QPoint(), m_dialog->size() + frame);
        placed.moveCenter(outer.center());
        if (const QScreen *screen = window->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveRight(qMin(placed.right(), room.right()));
            placed.moveBottom(qMin(placed.bottom(), room.bottom()));
            placed.moveLeft(qMax(placed.left(), room.left()));
            placed.moveTop(qMax(placed.top(), room.top()));
        }
        m_dialog->move(placed.topLeft()); // taken as the dialog's place: Qt's centring stays off
    }

    static void labelButtons(QMessageBox *box)
    {
        if (!box)
            return;
        static const struct {
            QMessageBox::StandardButton button;
            const char *text;
        } buttons[] = {{QMessageBox::Ok, "OK"},
                       {QMessageBox::Yes, "&Yes"},
                       {QMessageBox::No, "&No"},
                       {QMessageBox::Cancel, "Cancel"}};
        for (const auto &b : buttons) {
            if (QAbstractButton *button = box->button(b.button))
                button->setText(QtFileDialogTexts::instance().buttonText(b.text));
        }
    }

    QFileDialog *m_dialog;
    QPointer<QWidget> m_over;
    bool m_chinese;
};

// Whether a style sheet of the widget or of one above it would reach a dialog under it: Qt applies
// the sheets of all a widget's parents, across windows too (the main window's pads every widget
// it reaches by 4 px).
bool underSheet(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            return true;
    }
    return false;
}

// The dialog's parent in place of an owner whose sheets would reach it: a widget outside the
// owner, never shown, held by the owner. Should the owner go while the dialog runs, this goes with
// it, and the dialog with this.
class SheetFreeParent : public QObject
{
public:
    explicit SheetFreeParent(QWidget *owner) : QObject(owner) {}
    QWidget *widget() { return &m_widget; }

private:
    QWidget m_widget;
};

QString runFileDialog(const FileDialogRun &run, const QString &caption, const QString &filter, bool folder)
{
    const bool chinese = !run.english;
    const ChineseScope texts(chinese);
    QPointer<SheetFreeParent> sheetFree = underSheet(run.owner) ? new SheetFreeParent(run.owner) : nullptr;
    auto *dialog = new QFileDialog(sheetFree ? sheetFree->widget() : run.owner, caption, QString(), filter);
    QPointer<QFileDialog> guard(dialog);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    if (folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (chinese)
        dialog->setLabelText(QFileDialog::Reject, QtFileDialogTexts::instance().buttonText("Cancel"));
    new DialogPlacer(dialog, run.over ? run.over : run.owner, chinese);

    const int result = run.runModal ? run.runModal(dialog) : dialog->exec();
    const QStringList chosen = guard && result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    delete guard.data();
    delete sheetFree.data();
    return chosen.value(0);
}

} // namespace

QString RunFolderDialog(const FileDialogRun &run, const QString &caption)
{
    return runFileDialog(run, caption, QString(), true);
}

QString RunOpenFileDialog(const FileDialogRun &run, const QString &caption, const QString &filter)
{
    return runFileDialog(run, caption, filter, false);
}
