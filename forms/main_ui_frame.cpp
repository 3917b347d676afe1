#include "main_ui_frame.h"

#include "main_ui_sheets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

using FormBuild::make;
using FormBuild::tr;

namespace {
QAction *makeAction(QMainWindow *window, const char *name, const char *icon)
{
    QAction *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setIcon(QIcon(FormSheet::resource(QString::fromLatin1(icon))));
    action->setFont(FormFont::boldNoSize());
    return action;
}

QFrame *makeLine(QWidget *parent, const char *name)
{
    QFrame *line = make<QFrame>(parent, name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(3);
    return line;
}

// Icons of the function list rows, row 0 to 9.
const char *const functionIcons[] = {
    "AntDesignScheduleOutlined.png", "FaSolidStream.png",     "MageLightBulbElectricity.png",
    "TablerTemperatureSun.png",      "PhNetworkBold.png",     "PhNetworkBold.png",
    "RiContrastFill.png",            "TablerClockCog.png",    "IconParkSolidMoreApp.png",
    "update.jpg",
};

const char *const functionTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Overview"),
    QT_TRANSLATE_NOOP("MainWindow", "Channel configuration"),
    QT_TRANSLATE_NOOP("MainWindow", "Current programming"),
    QT_TRANSLATE_NOOP("MainWindow", "OTP setting"),
    QT_TRANSLATE_NOOP("MainWindow", "RDM configuration"),
    QT_TRANSLATE_NOOP("MainWindow", "DALI Configuration"),
    QT_TRANSLATE_NOOP("MainWindow", "Constant lumen output"),
    QT_TRANSLATE_NOOP("MainWindow", "Smart timer dimming"),
    QT_TRANSLATE_NOOP("MainWindow", "Diagnostics and maintenance"),
    QT_TRANSLATE_NOOP("MainWindow", "Firmware update"),
};

const char *const modelNames[] = {
    "KAMRO-A48LGx", "KAMRO-A47LGx", "KAMRO-A40LDx", "KAMRO-A41LDx", "KAMRO-A42LDx", "KAMRO-A48LRx",
    "KAMRO-A47LRx", "KAMRO-A40LRx", "KAMRO-A41LRx", "KAMRO-A42LRx", "KAMRO-A43LCx",
};

const char *const pageNames[] = {
    "pageInfo", "pageChannel", "pageCurrent", "pageOTP",  "pageRDM",        "pageDALIConfiguration",
    "pageCLO",  "pageSTD",     "pageUpdate",  "page",     "pageRDMMoreFunc",
};
}

void Ui_MainWindowFrame::setupFrame(QMainWindow *MainWindow)
{
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->resize(1144, 665);
    MainWindow->setMinimumSize(1144, 665);
    MainWindow->setMaximumSize(1144, 665);
    MainWindow->setWindowIcon(QIcon(FormSheet::resource(QStringLiteral("icon.png"))));
    MainWindow->setStyleSheet(FormSheet::Window);

    actionSave = makeAction(MainWindow, "actionSave", "saveIcon_50.png");
    actionLoad = makeAction(MainWindow, "actionLoad", "download.png");
    actionUpdate = makeAction(MainWindow, "actionUpdate", "loading-arrow_11507326.png");
    actionEnglish = makeAction(MainWindow, "actionEnglish", "english_9383647.png");
    actionChinese = makeAction(MainWindow, "actionChinese", "chinese_9247803.png");

    centralwidget = make<QWidget>(MainWindow, "centralwidget");
    QVBoxLayout *central = new QVBoxLayout(centralwidget);

    // Title row: an empty label balancing the language buttons keeps the title centred.
    QHBoxLayout *titleRow = new QHBoxLayout();
    label = make<QLabel>(centralwidget, "label");
    label->setMinimumWidth(144);
    titleRow->addWidget(label);
    titleRow->addStretch();
    LabelTitle = make<QLabel>(centralwidget, "LabelTitle", FormFont::title22(), FormSheet::Title);
    LabelTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    LabelTitle->setMinimumSize(341, 40);
    LabelTitle->setMaximumSize(600, 40);
    titleRow->addWidget(LabelTitle);
    titleRow->addStretch();
    ButtonChinese = make<QPushButton>(centralwidget, "ButtonChinese", FormFont::bold12(), FormSheet::LanguageButton);
    ButtonChinese->setMinimumWidth(72);
    ButtonEnglish = make<QPushButton>(centralwidget, "ButtonEnglish", FormFont::bold12(), FormSheet::LanguageButton);
    for (QPushButton *button : {ButtonChinese, ButtonEnglish}) {
        QVBoxLayout *column = new QVBoxLayout();
        column->addWidget(button);
        column->addStretch();
        titleRow->addLayout(column);
    }
    central->addLayout(titleRow);

    line = makeLine(centralwidget, "line");
    central->addWidget(line);

    // Connection bar.
    QHBoxLayout *connectionBar = new QHBoxLayout();
    label_27 = make<QLabel>(centralwidget, "label_27", FormFont::normal12());
    ComboBoxInterface = make<QComboBox>(centralwidget, "ComboBoxInterface", FormFont::plain12(), FormSheet::Combo);
    ComboBoxInterface->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    ComboBoxInterface->setMinimumSize(100, 28);
    ComboBoxInterface->setMaximumSize(200, 31);
    ComboBoxInterface->addItem(QString());
    ComboBoxInterface->addItem(QString());
    label_22 = make<QLabel>(centralwidget, "label_22", FormFont::normal12());
    ComboBoxModelName = make<QComboBox>(centralwidget, "ComboBoxModelName", FormFont::plain12(), FormSheet::Combo);
    ComboBoxModelName->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    ComboBoxModelName->setMinimumSize(200, 28);
    ComboBoxModelName->setMaximumSize(200, 31);
    for (int i = 0; i < int(sizeof modelNames / sizeof *modelNames); ++i)
        ComboBoxModelName->addItem(QString());
    CheckBoxCommWay = make<QCheckBox>(centralwidget, "CheckBoxCommWay", FormFont::normal12());
    CheckBoxCommWay->setMaximumWidth(100);
    ButtonConnect = make<QPushButton>(centralwidget, "ButtonConnect", FormFont::bold12(), FormSheet::BlueButton);
    ButtonDetect = make<QPushButton>(centralwidget, "ButtonDetect", FormFont::bold12(), FormSheet::BlueButton);
    connectionBar->addWidget(label_27);
    connectionBar->addWidget(ComboBoxInterface);
    connectionBar->addWidget(label_22);
    connectionBar->addWidget(ComboBoxModelName);
    connectionBar->addStretch();
    connectionBar->addWidget(CheckBoxCommWay);
    connectionBar->addWidget(ButtonConnect);
    connectionBar->addWidget(ButtonDetect);
    connectionBar->addStretch();
    central->addLayout(connectionBar);

    line_2 = makeLine(centralwidget, "line_2");
    central->addWidget(line_2);

    // Body: function list and logo at the left, the page stack at the right.
    QHBoxLayout *body = new QHBoxLayout();
    QVBoxLayout *left = new QVBoxLayout();
    ItemFunctions = make<QListWidget>(centralwidget, "ItemFunctions", FormFont::plain12(), FormSheet::FunctionList);
    ItemFunctions->setMinimumWidth(250);
    ItemFunctions->setMaximumSize(250, 490);
    // Row icons of 18 px leave the longest row its full text within the fixed width.
    ItemFunctions->setIconSize(QSize(18, 18));
    ItemFunctions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char *icon : functionIcons) {
        QListWidgetItem *item = new QListWidgetItem(ItemFunctions);
        item->setIcon(QIcon(FormSheet::resource(QString::fromLatin1(icon))));
        item->setFont(FormFont::plain12());
    }
    left->addWidget(ItemFunctions);
    label_9 = make<QLabel>(centralwidget, "label_9");
    label_9->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label_9->setFixedSize(120, 40);
    label_9->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    label_9->setStyleSheet(FormSheet::picture(QStringLiteral("corvaneLogo_150.png")));
    left->addWidget(label_9);
    body->addLayout(left);

    stackedWidget = make<QStackedWidget>(centralwidget, "stackedWidget");
    stackedWidget->setStyleSheet(FormSheet::PageStack);
    QWidget **pages[] = {&pageInfo, &pageChannel, &pageCurrent, &pageOTP, &pageRDM, &pageDALIConfiguration,
                         &pageCLO,  &pageSTD,     &pageUpdate,  &page,    &pageRDMMoreFunc};
    for (int i = 0; i < 11; ++i) {
        *pages[i] = make<QWidget>(nullptr, pageNames[i]);
        stackedWidget->addWidget(*pages[i]);
    }
    body->addWidget(stackedWidget, 1);
    central->addLayout(body, 1);

    // Status row.
    QHBoxLayout *statusRow = new QHBoxLayout();
    btnState = make<QPushButton>(centralwidget, "btnState", FormFont::bold12(), FormSheet::Lamp);
    btnState->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnState->setFixedSize(20, 20);
    labelStatus = make<QLabel>(centralwidget, "labelStatus", FormFont::plain9());
    statusRow->addWidget(btnState);
    statusRow->addWidget(labelStatus);
    central->addLayout(statusRow);

    MainWindow->setCentralWidget(centralwidget);

    toolBar = new QToolBar(MainWindow);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setFont(FormFont::boldNoSize());
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    MainWindow->addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->addAction(actionSave);
    toolBar->addAction(actionLoad);
    toolBar->addAction(actionUpdate);
}

void Ui_MainWindowFrame::retranslateFrame(QMainWindow *MainWindow)
{
    MainWindow->setWindowTitle(tr("SIVEN/KAMRO Series programming tool V0.1"));
    actionSave->setText(tr("Save"));
    actionLoad->setText(tr("Load"));
    actionUpdate->setText(tr("Update"));
    actionUpdate->setToolTip(tr("Update"));
    actionEnglish->setText(tr("English"));
    actionEnglish->setToolTip(tr("<html><head/><body><p>English</p></body></html>"));
    actionChinese->setText(tr("中文"));
    actionChinese->setToolTip(tr("<html><head/><body><p>Chinese</p></body></html>"));

    label->setText(QString());
    LabelTitle->setText(tr("SIVEN/KAMRO Series Programming Tool"));
    ButtonChinese->setText(tr("中文"));
    ButtonEnglish->setText(tr("English"));
    label_27->setText(tr("Interface"));
    ComboBoxInterface->setItemText(0, tr("DALI"));
    ComboBoxInterface->setItemText(1, tr("RDM"));
    label_22->setText(tr("Model type"));
    for (int i = 0; i < int(sizeof modelNames / sizeof *modelNames); ++i)
        ComboBoxModelName->setItemText(i, tr(modelNames[i]));
    CheckBoxCommWay->setText(tr("Broadcast"));
    ButtonConnect->setText(tr("Connect"));
    ButtonDetect->setText(tr("Detect"));

    const bool sorting = ItemFunctions->isSortingEnabled();
    ItemFunctions->setSortingEnabled(false);
    for (int row = 0; row < ItemFunctions->count(); ++row)
        ItemFunctions->item(row)->setText(tr(functionTexts[row]));
    ItemFunctions->setSortingEnabled(sorting);

    label_9->setText(QString());
    btnState->setText(QString());
    labelStatus->setText(tr("Connected"));
    toolBar->setWindowTitle(tr("toolBar"));
}
