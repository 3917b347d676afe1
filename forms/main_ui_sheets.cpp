#include "main_ui_sheets.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>

namespace {
// The push-button rules shared by the blue and the green button sheets; only the normal
// background differs.
QString buttonSheet(const char *background)
{
    return QStringLiteral(
               "QPushButton {\n"
               "  background-color: %1;\n"
               "  border: 1px solid #32414B;\n"
               "  color: rgb(255, 255, 255);\n"
               "  border-radius: 4px;\n"
               "  padding: 3px;\n"
               "  outline: none;\n"
               "  min-width: 80px;\n"
               "}\n"
               "QPushButton:disabled {\n"
               "  background-color: rgb(228, 230, 229);\n"
               "  border: 1px solid #32414B;\n"
               "  color: rgb(0, 0, 0);\n"
               "  border-radius: 4px;\n"
               "  padding: 3px;\n"
               "}\n"
               "QPushButton:checked {\n"
               "  background-color: #32414B;\n"
               "  border: 1px solid #32414B;\n"
               "  border-radius: 4px;\n"
               "  padding: 3px;\n"
               "  outline: none;\n"
               "}\n"
               "QPushButton:checked:disabled {\n"
               "  background-color: #19232D;\n"
               "  border: 1px solid #32414B;\n"
               "  border-radius: 4px;\n"
               "  padding: 3px;\n"
               "  outline: none;\n"
               "}\n"
               "QPushButton:checked:selected {\n"
               "  background: #1464A0;\n"
               "  color: #32414B;\n"
               "}\n"
               "QPushButton::menu-indicator {\n"
               "  subcontrol-origin: padding;\n"
               "  subcontrol-position: bottom right;\n"
               "  bottom: 4px;\n"
               "}\n"
               "QPushButton:pressed {\n"
               "  background-color: rgb(85, 85, 255);\n"
               "  border: 1px solid #19232D;\n"
               "}\n"
               "QPushButton:pressed:hover {\n"
               "  border: 1px solid #148CD2;\n"
               "}\n"
               "QPushButton:selected {\n"
               "  background: #1464A0;\n"
               "  color: #32414B;\n"
               "}\n"
               "QPushButton:hover {\n"
               "  border: 1px solid #148CD2;\n"
               "}\n"
               "QPushButton:focus {\n"
               "  border: 1px solid #1464A0;\n"
               "}\n")
        .arg(QLatin1String(background));
}
}

namespace FormSheet {

const QString Window = QStringLiteral("padding: 4px;");

const QString LanguageButton = QStringLiteral(
    "QPushButton {\n"
    "  padding: 0 5px;\n"
    "  border-style: solid;\n"
    "  border-width: 2px;\n"
    "  border-radius: 8px;\n"
    "  border-top-color: qlineargradient(spread:pad, x1:0.5, y1:0, x2:0.5, y2:1, stop:0 #c1c9cf, stop:1 #d2d8dd);\n"
    "  border-right-color: qlineargradient(spread:pad, x1:1, y1:0.5, x2:0, y2:0.5, stop:0 #c1c9cf, stop:1 #d2d8dd);\n"
    "  border-bottom-color: qlineargradient(spread:pad, x1:0.5, y1:1, x2:0.5, y2:0, stop:0 #c1c9cf, stop:1 #d2d8dd);\n"
    "  border-left-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 #c1c9cf, stop:1 #d2d8dd);\n"
    "  color: #616161;\n"
    "  font-weight: bold;\n"
    "  background-color: qlineargradient(spread:pad, x1:0.5, y1:0, x2:0.5, y2:1, stop:0 #fbfdfd, stop:0.5 #ffffff, stop:1 #fbfdfd);\n"
    "}\n"
    "QPushButton:hover {\n"
    "  color: #3d3d3d;\n"
    "}\n"
    "QPushButton:pressed {\n"
    "  color: #aeaeae;\n"
    "  background-color: qlineargradient(spread:pad, x1:0.5, y1:0, x2:0.5, y2:1, stop:0 #ffffff, stop:0.5 #fbfdfd, stop:1 #ffffff);\n"
    "}\n"
    "QPushButton:disabled {\n"
    "  color: #616161;\n"
    "  background-color: qlineargradient(spread:pad, x1:0.5, y1:0, x2:0.5, y2:1, stop:0 #dce7eb, stop:0.5 #e0e8eb, stop:1 #dee7ec);\n"
    "}\n");

const QString BlueButton = buttonSheet("rgb(85, 170, 255)");
const QString GreenButton = buttonSheet("rgb(85, 170, 127)");

// The rows of the open list are the box's items, drawn as menu items (boldCurrentItem): their
// colours, the current row's blue among them, are rules of the box's item. A rule with a state on
// the list itself would colour the whole list instead of a row (with ":alternate" Qt gave the
// whole list the alternate rows' background).
const QString Combo = QStringLiteral(
    "QComboBox {\n"
    "  border: 1px solid #32414B;\n"
    "  border-radius: 4px;\n"
    "  selection-background-color: #1464A0;\n"
    "  padding-left: 4px;\n"
    "  padding-right: 4px;\n"
    "  padding-top: 0px;\n"
    "  padding-bottom: 0px;\n"
    "  min-height: 26px;\n"
    "}\n"
    "QComboBox QAbstractItemView {\n"
    "  border: 1px solid #32414B;\n"
    "  border-radius: 0;\n"
    "  selection-background-color: #1464A0;\n"
    "}\n"
    "QComboBox::indicator {\n"
    "  border: none;\n"
    "  border-radius: 0;\n"
    "  background-color: transparent;\n"
    "  selection-background-color: transparent;\n"
    "  color: transparent;\n"
    "  selection-color: transparent;\n"
    "}\n"
    "QComboBox::item:alternate {\n"
    "  background: #19232D;\n"
    "}\n"
    "QComboBox::item:selected {\n"
    "  background: #1464A0;\n"
    "  color: #32414B;\n"
    "  border: 0px solid transparent;\n"
    "}\n"
    "QComboBox::drop-down {\n"
    "  subcontrol-origin: padding;\n"
    "  subcontrol-position: top right;\n"
    "  width: 12px;\n"
    "  border-left: 1px solid #32414B;\n"
    "}\n"
    "QComboBox::down-arrow {\n"
    "  image: url(:/rc/rc/arrow_down_disabled.png);\n"
    "  height: 8px;\n"
    "  width: 8px;\n"
    "}\n"
    "QComboBox::down-arrow:on, QComboBox::down-arrow:hover, QComboBox::down-arrow:focus {\n"
    "  image: url(:/rc/rc/arrow_down.png);\n"
    "}\n");

const QString SpinBox = QStringLiteral(
    "QAbstractSpinBox {\n"
    "  border: 1px solid #32414B;\n"
    "  padding-top: 2px;\n"
    "  padding-bottom: 2px;\n"
    "  padding-left: 4px;\n"
    "  padding-right: 4px;\n"
    "  border-radius: 4px;\n"
    "}\n"
    "QAbstractSpinBox:up-button {\n"
    "  background-color: transparent;\n"
    "  subcontrol-origin: border;\n"
    "  subcontrol-position: top right;\n"
    "  border-left: 1px solid #32414B;\n"
    "  border-bottom: 1px solid #32414B;\n"
    "  border-top-left-radius: 0;\n"
    "  border-bottom-left-radius: 0;\n"
    "  margin: 1px;\n"
    "  width: 12px;\n"
    "  margin-bottom: -1px;\n"
    "}\n"
    "QAbstractSpinBox::up-arrow, QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off {\n"
    "  image: url(:/rc/rc/arrow_up_disabled.png);\n"
    "  height: 8px;\n"
    "  width: 8px;\n"
    "}\n"
    "QAbstractSpinBox::up-arrow:hover {\n"
    "  image: url(:/rc/rc/arrow_up.png);\n"
    "}\n"
    "QAbstractSpinBox:down-button {\n"
    "  background-color: transparent;\n"
    "  subcontrol-origin: border;\n"
    "  subcontrol-position: bottom right;\n"
    "  border-left: 1px solid #32414B;\n"
    "  border-top: 1px solid #32414B;\n"
    "  border-top-left-radius: 0;\n"
    "  border-bottom-left-radius: 0;\n"
    "  margin: 1px;\n"
    "  width: 12px;\n"
    "  margin-top: -1px;\n"
    "}\n"
    "QAbstractSpinBox::down-arrow, QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off {\n"
    "  image: url(:/rc/rc/arrow_down_disabled.png);\n"
    "  height: 8px;\n"
    "  width: 8px;\n"
    "}\n"
    "QAbstractSpinBox::down-arrow:hover {\n"
    "  image: url(:/rc/rc/arrow_down.png);\n"
    "}\n");

const QString GroupBox = QStringLiteral(
    "QGroupBox {\n"
    "  font-weight: bold;\n"
    "  border: 1px solid #32414B;\n"
    "  border-radius: 4px;\n"
    "  padding: 4px;\n"
    "  margin-top: 16px;\n"
    "}\n"
    "QGroupBox::title {\n"
    "  subcontrol-origin: margin;\n"
    "  subcontrol-position: top left;\n"
    "  left: 3px;\n"
    "  padding-left: 3px;\n"
    "  padding-right: 5px;\n"
    "  padding-top: 8px;\n"
    "  padding-bottom: 16px;\n"
    "}\n"
    "QGroupBox::indicator {\n"
    "  margin-left: 2px;\n"
    "  height: 16px;\n"
    "  width: 16px;\n"
    "}\n");

const QString Lamp = QStringLiteral(
    "QPushButton {\n"
    "  border-color: rgb(0, 0, 0);\n"
    "  background-color: rgb(0, 255, 0);\n"
    "  color: rgb(0, 0, 0);\n"
    "  border-radius: 10px;\n"
    "  padding: 8px;\n"
    "}\n"
    "QPushButton:disabled {\n"
    "  border-color: rgb(0, 0, 0);\n"
    "  background-color: rgb(255, 0, 0);\n"
    "  color: rgb(0, 0, 0);\n"
    "  border-radius: 10px;\n"
    "  padding: 8px;\n"
    "}\n");

const QString FunctionList = QStringLiteral(
    "QListWidget {\n"
    "  background-color: rgb(240, 243, 248);\n"
    "  border: none;\n"
    "}\n"
    "QListWidget::item {\n"
    "  height: 35px;\n"
    "  border-radius: 5px;\n"
    "}\n"
    "QListWidget::item:hover {\n"
    "  background-color: rgb(229, 237, 248);\n"
    "}\n"
    "QListWidget::item:selected {\n"
    "  background-color: rgb(204, 223, 248);\n"
    "  color: rgb(0, 112, 249);\n"
    "}\n");

// Selected by name, so that stacked widgets inside the pages stay unframed.
const QString PageStack = QStringLiteral(
    "QStackedWidget#stackedWidget {\n"
    "  font-weight: bold;\n"
    "  border: 1px solid #32414B;\n"
    "  border-radius: 4px;\n"
    "  padding: 4px;\n"
    "}\n");

const QString SidePaddingOnly = QStringLiteral("padding-top: 0px;\npadding-bottom: 0px;");

const QString Title = QStringLiteral("color: rgb(4, 160, 232);\n") + SidePaddingOnly;

QString resource(const QString &file)
{
    return QStringLiteral(":/rc/rc/") + file;
}

QString picture(const QString &file)
{
    return QStringLiteral("border-image: url(%1);").arg(resource(file));
}

QString modelPicture(const QString &file)
{
    return picture(file) + QStringLiteral("\nborder: 2px solid black;");
}
}

namespace FormFont {
QFont arial(int pointSize, Weight weight)
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    if (pointSize > 0)
        font.setPointSize(pointSize);
    if (weight == Weight::Bold)
        font.setBold(true);
    else if (weight == Weight::Normal)
        font.setBold(false);
    return font;
}

QFont inherited(const QFont &font, const QWidget *parent)
{
    if (font.resolve() & QFont::WeightResolved)
        return font;
    QFont result = font;
    for (const QWidget *w = parent; w; w = w->parentWidget()) {
        if (w->font().resolve() & QFont::WeightResolved) {
            result.setWeight(w->font().weight());
            break;
        }
    }
    return result;
}
}

namespace {
// The rows of a combo box's list, drawn as menu items like Qt's own combo-box delegate draws them;
// the current item's row is drawn in the bold variant of its font, at the same height as the others.
class CurrentItemBoldDelegate : public QAbstractItemDelegate
{
public:
    explicit CurrentItemBoldDelegate(QComboBox *combo)
        : QAbstractItemDelegate(combo)
        , m_combo(combo)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QStyleOptionMenuItem item = menuItem(option, index);
        painter->fillRect(option.rect, item.palette.window());
        m_combo->style()->drawControl(QStyle::CE_MenuItem, &item, painter, m_combo);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The text's own width as the contents (the style adds the row's margins and check column
        // to it), in bold: any row may be the current one when the list opens.
        QStyleOptionMenuItem item = menuItem(option, index);
        item.font.setBold(true);
        item.fontMetrics = QFontMetrics(item.font);
        const QSize contents(item.fontMetrics.horizontalAdvance(item.text), option.rect.height());
        return m_combo->style()->sizeFromContents(QStyle::CT_MenuItem, &item, contents, m_combo);
    }

private:
    QStyleOptionMenuItem menuItem(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionMenuItem item;
        item.palette = option.palette.resolve(QApplication::palette("QMenu"));
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.canConvert<QBrush>()) {
            const QBrush brush = qvariant_cast<QBrush>(foreground);
            item.palette.setBrush(QPalette::WindowText, brush);
            item.palette.setBrush(QPalette::ButtonText, brush);
            item.palette.setBrush(QPalette::Text, brush);
        }
        item.state = QStyle::State_None;
        if (m_combo->window()->isActiveWindow())
            item.state = QStyle::State_Active;
        if ((option.state & QStyle::State_Enabled) && (index.flags() & Qt::ItemIsEnabled))
            item.state |= QStyle::State_Enabled;
        else
            item.palette.setCurrentColorGroup(QPalette::Disabled);
        if (option.state & QStyle::State_Selected)
            item.state |= QStyle::State_Selected;
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        item.checked = m_combo->currentIndex() == index.row();
        item.menuItemType = QStyleOptionMenuItem::Normal;
        const QVariant decoration = index.data(Qt::DecorationRole);
        if (decoration.canConvert<QIcon>())
            item.icon = qvariant_cast<QIcon>(decoration);
        else if (decoration.canConvert<QPixmap>())
            item.icon = QIcon(qvariant_cast<QPixmap>(decoration));
        item.text = index.data(Qt::DisplayRole).toString().replace(QLatin1Char('&'), QLatin1String("&&"));
        item.tabWidth = 0;
        item.maxIconWidth = option.decorationSize.width() + 4;
        item.menuRect = option.rect;
        item.rect = option.rect;
        const QVariant font = index.data(Qt::FontRole);
        item.font = font.isValid() ? qvariant_cast<QFont>(font) : m_combo->font();
        if (item.checked)
            item.font.setBold(true);
        item.fontMetrics = QFontMetrics(item.font);
        return item;
    }

    QComboBox *m_combo;
};

// The minimum width of one combo box, following its items, font and style.
class WidestItemFit : public QObject
{
public:
    explicit WidestItemFit(QComboBox *combo)
        : QObject(combo)
        , m_combo(combo)
        , m_formMinimum(combo->minimumWidth())
    {
        QAbstractItemModel *model = combo->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &WidestItemFit::fit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &WidestItemFit::fit);
        connect(model, &QAbstractItemModel::dataChanged, this, &WidestItemFit::fit);
        connect(model, &QAbstractItemModel::modelReset, this, &WidestItemFit::fit);
        combo->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_combo && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
                                   event->type() == QEvent::Polish))
            fit();
        return false;
    }

private:
    void fit()
    {
        QStyleOptionComboBox opt;
        opt.initFrom(m_combo);
        opt.rect = QRect(0, 0, 1000, qMax(m_combo->height(), m_combo->minimumHeight()));
        opt.editable = false;
        opt.frame = true;
        opt.subControls = QStyle::SC_All;
        const QRect field =
            m_combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, m_combo);
        const QFontMetrics fm(m_combo->font());
        int text = 0;
        for (int i = 0; i < m_combo->count(); ++i) {
            int width = fm.horizontalAdvance(m_combo->itemText(i));
            if (!m_combo->itemIcon(i).isNull())
                width += m_combo->iconSize().width() + 4;
            text = qMax(text, width);
        }
        const int needed = text + opt.rect.width() - field.width();
        m_combo->setMinimumWidth(qMin(qMax(m_formMinimum, needed), m_combo->maximumWidth()));

        // The open list may be wider than the box: as wide as its widest row.
        QAbstractItemView *view = m_combo->view();
        QStyleOptionViewItem rowOption;
        rowOption.initFrom(view);
        int row = 0;
        for (int i = 0; i < m_combo->count(); ++i)
            row = qMax(row, view->itemDelegate()->sizeHint(rowOption, m_combo->model()->index(i, 0)).width());
        view->setMinimumWidth(row + 2 * view->frameWidth());
    }

    QComboBox *m_combo;
    int m_formMinimum;
};
}

namespace FormBuild {
QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

void settleGroupFrames(QWidget *root)
{
    for (QGroupBox *box : root->findChildren<QGroupBox *>()) {
        box->style()->polish(box); // the box alone; its children are polished when shown
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(box, &styleChange);
    }
}

void boldCurrentItem(QComboBox *combo)
{
    combo->setItemDelegate(new CurrentItemBoldDelegate(combo)); // deletes the one it replaces
}

void fitWidestItem(QComboBox *combo)
{
    new WidestItemFit(combo);
}

void settleListSheet(QComboBox *combo)
{
    combo->ensurePolished();
    // With no sheet of its own, the list's frame takes its style from the box again, and passes
    // it on to the list and its viewport.
    combo->view()->parentWidget()->setStyleSheet(QString());
}
}
