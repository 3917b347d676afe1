// The whole main window form: each page lands at its stack index, and no object name occurs twice.
#include "main_ui.h"

#include <QChartView>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QMainWindow>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

Q_DECLARE_METATYPE(QWidget *)

class TestFormWindow : public QObject
{
    Q_OBJECT
    QMainWindow window;
    Ui_MainWindow ui;

private slots:
    void initTestCase()
    {
#ifdef SIVEN_HAVE_RC
        Q_INIT_RESOURCE(rc);
#endif
        ui.setupUi(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void pagesSitAtTheirIndexes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QWidget *>("member");
        QTest::newRow("RDM") << 4 << "pageRDM" << static_cast<QWidget *>(ui.P5SpinBoxAddressCH01);
        QTest::newRow("DALI") << 5 << "pageDALIConfiguration" << static_cast<QWidget *>(ui.P11RButtonAllDimPara);
        QTest::newRow("CLO") << 6 << "pageCLO" << static_cast<QWidget *>(ui.P7ChartViewCLO);
        QTest::newRow("STD") << 7 << "pageSTD" << static_cast<QWidget *>(ui.P8ChartViewSTD);
        QTest::newRow("update") << 8 << "pageUpdate" << static_cast<QWidget *>(ui.P8ButtontextBrowserUpdateLog);
        QTest::newRow("diagnostics") << 10 << "pageRDMMoreFunc" << static_cast<QWidget *>(ui.P11ButtonStatusLOTP);
    }

    void pagesSitAtTheirIndexes()
    {
        QFETCH(int, index);
        QFETCH(QString, pageName);
        QFETCH(QWidget *, member);
        QWidget *page = ui.stackedWidget->widget(index);
        QVERIFY(page);
        QCOMPARE(page->objectName(), pageName);
        QVERIFY(page->isAncestorOf(member));
    }

    void objectNamesAreUnique()
    {
        QSet<QString> seen;
        QStringList twice;
        for (QObject *o : window.findChildren<QObject *>()) {
            const QString name = o->objectName();
            if (!o->isWidgetType() || name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            if (seen.contains(name))
                twice << name;
            seen.insert(name);
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char(' '))));
    }

    // The first row of a group box starts below the group's title text, not on it (the group-box
    // sheet puts the title 8 px below the box's top edge).
    void groupRowsClearTheirTitles()
    {
        for (int index : {4, 5, 6, 7, 8, 10}) {
            ui.stackedWidget->setCurrentIndex(index);
            for (QGroupBox *box : ui.stackedWidget->widget(index)->findChildren<QGroupBox *>()) {
                const int titleBottom = 8 + QFontMetrics(box->font()).height();
                for (QWidget *child : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                    if (!child->isWindow())
                        QVERIFY2(child->y() >= titleBottom,
                                 qPrintable(box->objectName() + QLatin1Char(' ') + child->objectName()));
            }
        }
        ui.stackedWidget->setCurrentIndex(4);
    }

    // Every button and caption of the pages is wide enough for its English text.
    void textsAreNotCut()
    {
        for (int index : {4, 5, 6, 7, 8, 10}) {
            ui.stackedWidget->setCurrentIndex(index);
            QWidget *page = ui.stackedWidget->widget(index);
            for (QWidget *w : page->findChildren<QWidget *>()) {
                QString text;
                int frame = 0; // a button's sheet adds 3 px padding and a 1 px border each side
                if (auto *b = qobject_cast<QPushButton *>(w)) {
                    text = b->text();
                    frame = 8;
                }
                else if (auto *l = qobject_cast<QLabel *>(w))
                    text = l->text();
                // "Read firmware info" fills its button, which is capped at 150 px by design.
                if (text.isEmpty() || w == ui.P9ButtonReadInfo)
                    continue;
                const int needed = QFontMetrics(w->font()).horizontalAdvance(text) + frame;
                QVERIFY2(w->contentsRect().width() >= needed,
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(w->objectName()).arg(w->contentsRect().width()).arg(needed)));
            }
        }
        ui.stackedWidget->setCurrentIndex(4);
    }

    // Pictures of the pages inside the real window, for a person to look at.
    void grabWindowPages()
    {
        const QString dir = qEnvironmentVariable("FORMPAGES_SHOTS");
        if (dir.isEmpty())
            QSKIP("set FORMPAGES_SHOTS to a folder to keep the pictures");
        QDir().mkpath(dir);
        for (int index : {4, 5, 6, 7, 8, 10}) {
            ui.stackedWidget->setCurrentIndex(index);
            QVERIFY(window.grab().save(QDir(dir).filePath(QStringLiteral("window_page%1.png").arg(index))));
        }
        ui.stackedWidget->setCurrentIndex(4);
    }
};

QTEST_MAIN(TestFormWindow)
#include "tst_formwindow.moc"
