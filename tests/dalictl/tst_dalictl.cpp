// Source encoding: UTF-8.
// Connection and the DALI page controllers' start-up, through the main window on the simulated
// tool and driver.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_modeltables.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "DriverBench.h"
#include "PressBox.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

quint64 gtinOf(const QString &variant)
{
    return ModelTables::DALIDriverDataBaseGTIN().value(variant);
}

DALIPageController *controller(DriverBench &bench)
{
    return qobject_cast<DALIPageController *>(bench.win->DALIWindow);
}

// Waits until the start-up read of the current controller (if any) has ended.
bool startupDone(DriverBench &bench)
{
    return QTest::qWaitFor(
        [&bench] {
            DALIPageController *c = controller(bench);
            return !c || !c->isChainRunning();
        },
        20000);
}

// Connects a family in normal mode against a driver answering productIndex.
bool connectNormal(DriverBench &bench, const QString &family, quint16 productIndex)
{
    if (bench.driver)
        bench.driver->setProductIndex(productIndex);
    bench.chooseFamily(0, family);
    return bench.pressConnect() && startupDone(bench);
}

// A driver whose answers to the READs of one location go missing a number of times: the READ
// reaches it, it moves DTR0 on as after every READ, and no answer comes back. Set up while no
// chain runs.
class LosingDriver : public SimDaliDriver
{
public:
    using SimDaliDriver::SimDaliDriver;
    int lostBank = -1, lostLocation = -1, lostTimes = 0;

protected:
    std::optional<quint8> readMemory(int bank, int location) override
    {
        if (bank == lostBank && location == lostLocation && lostTimes > 0) {
            --lostTimes;
            return std::nullopt;
        }
        return SimDaliDriver::readMemory(bank, location);
    }
};

LosingDriver *addLosingDriver(DriverBench &bench, quint16 productIndex, quint8 mode = 0)
{
    auto driver = std::make_unique<LosingDriver>(1, productIndex, mode);
    LosingDriver *d = driver.get();
    bench.driver = std::move(driver);
    bench.tool->setDaliBus(d);
    return d;
}

// Frames from their hexadecimal forms, separated by blanks.
QList<QByteArray> framesOf(const QString &hex)
{
    QList<QByteArray> frames;
    for (const QString &f : hex.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        frames << QByteArray::fromHex(f.toLatin1());
    return frames;
}

// What a user sees of the pages and the function list: for every widget of the page stack its
// visibility and, when shown, its state and value.
QStringList formSnapshot(Ui_MainWindow *ui, bool withChannelPage)
{
    QStringList lines;
    for (int r = 0; r < ui->ItemFunctions->count(); ++r) {
        QListWidgetItem *item = ui->ItemFunctions->item(r);
        lines << QStringLiteral("row%1 hidden=%2 enabled=%3")
                     .arg(r)
                     .arg(item->isHidden())
                     .arg(bool(item->flags() & Qt::ItemIsEnabled));
    }
    const QList<QWidget *> widgets = ui->stackedWidget->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!withChannelPage && (w == ui->page || ui->page->isAncestorOf(w)))
            continue;
        // Hidden by the program, not by a page stack showing another page.
        bool hidden = false;
        for (QWidget *a = w; a && a != ui->stackedWidget; a = a->parentWidget()) {
            if (a->isHidden() && !qobject_cast<QStackedWidget *>(a->parentWidget()))
                hidden = true;
        }
        if (hidden) {
            lines << w->objectName() + QStringLiteral(" hidden");
            continue;
        }
        QString line = w->objectName() + QStringLiteral(" enabled=") + QString::number(w->isEnabled());
        if (auto *s = qobject_cast<QSpinBox *>(w))
            line += QStringLiteral(" %1..%2=%3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
        else if (auto *s = qobject_cast<QSlider *>(w))
            line += QStringLiteral(" %1..%2=%3").arg(s->minimum()).arg(s->maximum()).arg(s->value());
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            line += QStringLiteral(" [%1] @%2").arg(items.join(QLatin1Char('|'))).arg(c->currentIndex());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            line += QStringLiteral(" checked=%1 '%2'").arg(b->isChecked()).arg(b->text());
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            line += QStringLiteral(" '%1' {%2}").arg(l->text(), l->styleSheet());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            line += QStringLiteral(" '%1'").arg(g->title());
        } else if (auto *st = qobject_cast<QStackedWidget *>(w)) {
            line += QStringLiteral(" @%1").arg(st->currentIndex());
        }
        lines << line;
    }
    // Showing a page raises it, which reorders the children: compare in name order.
    lines.sort();
    return lines;
}

} // namespace

class TestDaliCtl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    // Normal connection of every DALI family: the controller class, the status line, the
    // button, the nameplate, the picture, the channel rows and the current ranges.
    void normalConnection_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("acInput");
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<int>("minCurrent");
        QTest::addColumn<int>("maxCurrent");
        QTest::addColumn<int>("defaultCurrent");
        QTest::addColumn<QString>("power");
        QTest::newRow("A40LDx B") << "KAMRO-A40LDx" << 0x16DE << "KAMRO-A40LDB" << "MainWindow1741DALI" << 3
                                  << DriverPic1741 << "220V~400V" << "97.8%" << 700 << 2000 << 1250
                                  << "700W per channel, 2100W for all channels";
        QTest::newRow("A41LDx") << "KAMRO-A41LDx" << 0x178D << "KAMRO-A41LDA" << "MainWindow178DDALI" << 2
                                << DriverPic1741 << "220V~400V" << "97.8%" << 700 << 2000 << 1250
                                << "700W per channel, 1400W for all channels";
        QTest::newRow("A42LDx D") << "KAMRO-A42LDx" << 0x21A9 << "KAMRO-A42LDD" << "MainWindow1767DALI" << 1
                                  << DriverPic1767 << "198V~440V" << "97.5%" << 700 << 2000 << 1200 << "600W";
        QTest::newRow("A43LCx") << "KAMRO-A43LCx" << 0x1786 << "KAMRO-A43LCA" << "MainWindow1786DALI" << 3
                                << DriverPic1786 << "187V~528V" << "97.5%" << 700 << 2000 << 1200
                                << "600W per channel, 1800W for all channels";
        QTest::newRow("B50Tx") << "SIVEN-B50Tx" << 0x217C << "SIVEN-B50TB" << "MainWindow1786DALI" << 3
                               << DriverPic1786 << "187V~528V" << "97.5%" << 700 << 2000 << 1200
                               << "600W per channel, 1800W for all channels";
        QTest::newRow("A44LCx") << "KAMRO-A44LCx" << 0x2175 << "KAMRO-A44LCA" << "MainWindow2175DALI" << 3
                                << DriverPic2175 << "187V~528V" << "97.5%" << 700 << 2000 << 1200
                                << "550W per channel, 1650W for all channels";
        QTest::newRow("B52Tx") << "SIVEN-B52Tx" << 0x219B << "SIVEN-B52TB" << "MainWindow218ADALI" << 2
                               << DriverPic218A << "187V~528V" << "97%" << 700 << 2000 << 1200
                               << "600W per channel, 1200W for all channels";
        QTest::newRow("A46RKx B") << "KAMRO-A46RKx" << 0x21E6 << "KAMRO-A46RKB" << "MainWindow2164DALI" << 4
                                  << DriverPic2164 << "187V~528V" << "97.2%" << 150 << 1200 << 850
                                  << "300W per channel, 1200W for all channels";
    }
    void normalConnection()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(QString, variant);
        QFETCH(QString, className);
        QFETCH(int, channels);
        QFETCH(QString, picture);
        QFETCH(QString, acInput);
        QFETCH(QString, efficiency);
        QFETCH(int, minCurrent);
        QFETCH(int, maxCurrent);
        QFETCH(int, defaultCurrent);
        QFETCH(QString, power);

        DriverBench bench;
        bench.addDriver(gtinOf(variant), quint16(productIndex));
        QVERIFY(bench.start());
        bench.win->DALIAddr = 7;  // a root found by an earlier detection is not handed on in normal mode
        QVERIFY(connectNormal(bench, family, quint16(productIndex)));
        Ui_MainWindow *ui = bench.ui();

        DALIPageController *c = controller(bench);
        QVERIFY(c);
        QCOMPARE(QString::fromLatin1(c->metaObject()->className()), className);
        QCOMPARE(c->GUIMode, 0);
        QCOMPARE(c->DriverModelName, variant);
        QCOMPARE(c->DriverModelGTIN, gtinOf(variant));
        QCOMPARE(c->DALIDriverAddr, 255);
        QCOMPARE(c->DALIDriverAddrBack, 255);
        QCOMPARE(ui->labelStatus->text(), TransDriverConnected[true] + variant);
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
        QCOMPARE(ui->ButtonConnect->styleSheet(), USButtonDisconnect);
        QVERIFY(!ui->ButtonDetect->isEnabled());
        QVERIFY(!ui->CheckBoxCommWay->isEnabled());
        QVERIFY(!ui->ComboBoxModelName->isEnabled());
        QVERIFY(ui->ItemFunctions->isEnabled());
        QVERIFY(ui->actionSave->isEnabled() && ui->actionLoad->isEnabled());

        QCOMPARE(ui->P1GroupBoxBasicInfo_2->title(), "Basic information(" + family + ")");
        QCOMPARE(ui->P1LabelDriverFig->styleSheet(), picture);
        QCOMPARE(ui->P1LabelACInput->text(), acInput);
        QCOMPARE(ui->P1LabelEffciency->text(), efficiency);
        QCOMPARE(ui->P1LabelOutputCurrent->text(),
                 QStringLiteral("%1mA~%2mA").arg(minCurrent).arg(maxCurrent));
        QCOMPARE(ui->P1LabelPower->text(), power);

        QSpinBox *boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                             ui->P1SpinBoxCH4Current};
        QSlider *sliders[] = {ui->P3HSliderProgramCurrentCH01, ui->P3HSliderProgramCurrentCH02,
                              ui->P3HSliderProgramCurrentCH03, ui->P3HSliderProgramCurrentCH04};
        for (int ch = 0; ch < 4; ++ch) {
            const bool present = ch < channels;
            if (ch > 0) {
                QCOMPARE(boxes[ch]->isHidden(), !present);
                QCOMPARE(sliders[ch]->isHidden(), !present);
            }
            if (present) {
                QCOMPARE(boxes[ch]->minimum(), minCurrent);
                QCOMPARE(boxes[ch]->maximum(), maxCurrent);
                QCOMPARE(boxes[ch]->value(), defaultCurrent);
                QVERIFY(!boxes[ch]->isEnabled());  // until its check box is ticked
                QCOMPARE(sliders[ch]->maximum(), maxCurrent);
                QCOMPARE(sliders[ch]->value(), defaultCurrent);
                QVERIFY(sliders[ch]->isEnabled());
            } else {
                QVERIFY(!sliders[ch]->isEnabled());
            }
        }
        const bool oneChannel = channels == 1;
        QCOMPARE(ui->ItemFunctions->item(1)->isHidden(), oneChannel);
        QVERIFY(ui->ItemFunctions->item(4)->isHidden());
        QCOMPARE(ui->P1ComBoxAddrMode->isHidden(), oneChannel);
        QCOMPARE(ui->P3HSliderProgramCurrentAll->isHidden(), oneChannel);
        QVERIFY(ui->P4RButtonNTCType100K->isHidden());
        QCOMPARE(ui->P9ComBoxUpdateDriverType->count(), 1);
        QCOMPARE(ui->P9ComBoxUpdateDriverType->itemText(0), variant);
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), 110);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->maximum(), 120);
        // The first frames read the product index (bank 2, locations 3 and 4, by broadcast).
        const QList<QByteArray> frames = bench.tool->frames();
        QVERIFY(frames.size() >= 4);
        QCOMPARE(frames.at(0), QByteArray::fromHex("C30201"));
        QCOMPARE(frames.at(1), QByteArray::fromHex("A30301"));
        QCOMPARE(frames.at(2), QByteArray::fromHex("FFC503"));
    }

    // The start-up probe of bank 8 location 11 and the feature gates of the Diagnostics page.
    void featureLevel_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("lower");
        QTest::newRow("1786 answered") << "KAMRO-A43LCx" << 0x1786 << true << 2 << false;
        QTest::newRow("1786 silent") << "KAMRO-A43LCx" << 0x1786 << false << 1 << true;
        QTest::newRow("1786 silent, SIVEN exempt") << "SIVEN-B50Tx" << 0x217C << false << 1 << false;
        QTest::newRow("2164 A silent") << "KAMRO-A46RKx" << 0x2164 << false << 1 << true;
        QTest::newRow("2164 B silent, exempt") << "KAMRO-A46RKx" << 0x21E6 << false << 1 << false;
        QTest::newRow("2175 answered") << "KAMRO-A44LCx" << 0x2175 << true << 1 << false;
        QTest::newRow("2175 silent") << "KAMRO-A44LCx" << 0x2175 << false << 0 << true;
        QTest::newRow("2175 silent, SIVEN exempt") << "SIVEN-B51Tx" << 0x2183 << false << 0 << false;
        QTest::newRow("218A, no probe") << "KAMRO-A45LCx" << 0x218A << false << 1 << false;
    }
    void featureLevel()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(bool, answers);
        QFETCH(int, level);
        QFETCH(bool, lower);
        DriverBench bench;
        bench.addDriver(1, quint16(productIndex))->answersStandby = answers;
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, family, quint16(productIndex)));
        DALIPageController *c = controller(bench);
        QVERIFY(c);
        QCOMPARE(int(c->FirmwareVersion), level);
        Ui_MainWindow *ui = bench.ui();
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
        const bool gated = family != QLatin1String("KAMRO-A45LCx");
        if (gated)
            QCOMPARE(ui->P11LabelOutputVoltage_2->isHidden(), lower);
        else
            QVERIFY(!ui->P11LabelOutputVoltage_2->isHidden());
        QCOMPARE(ui->P11LabelOutputVoltage->isEnabled(), !lower);
        QCOMPARE(ui->P11RButtonCH01Pro->isEnabled(), !lower);
        QCOMPARE(ui->P11RButtonCH02Pro->isEnabled(), !lower);
        QVERIFY(ui->P11RButtonCH01Pro_2->isEnabled());
        QVERIFY(ui->P11GroupBoxProrectionStatus->isEnabled());
        // The probe sends DTR0 = 11; 218A sends no probe.
        QCOMPARE(bench.tool->frames().contains(QByteArray::fromHex("A30B01")), gated);
        // After the read the notice is wired again and every start-up control is live.
        QVERIFY(ui->P1ButtonReadAllData->isEnabled());
        QVERIFY(ui->ItemFunctions->isEnabled());
        QCOMPARE(bench.boxes->texts.size(), 1);  // the power-on reminder only
    }

    // The address-mode byte of the start-up read.
    void addressModeRead_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("drawing");
        QTest::newRow("single") << 0 << 0 << 1;
        QTest::newRow("multiple") << 1 << 1 << 2;
        QTest::newRow("out of range: no mode chosen") << 2 << -1 << 2;
        QTest::newRow("far out of range") << 7 << -1 << 2;
    }
    void addressModeRead()
    {
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(int, drawing);
        DriverBench bench;
        bench.addDriver(1, 0x2164, quint8(mode));
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, "KAMRO-A46RKx", 0x2164));
        Ui_MainWindow *ui = bench.ui();
        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), index);
        QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), index);
        QCOMPARE(ui->P1ComBoxAddrMode->count(), 2);
        QCOMPARE(ui->stackedWidgetChannel->currentIndex(), drawing);
        // No notice opened for the program's own setting; the user's change opens it.
        QCOMPARE(bench.boxes->texts.size(), 1);
        QCOMPARE(ui->P1ComBoxAddrMode->currentText(), index < 0 ? QString() : ui->P1ComBoxAddrMode->itemText(index));
        ui->P1ComBoxAddrMode->setCurrentIndex(index == 1 ? 0 : 1);
        QTRY_COMPARE(bench.boxes->texts.size(), 2);
        QCOMPARE(bench.boxes->texts.last(), QStringLiteral("Please notice that the address mode will be changed."));
    }

    // After a start-up byte above 1 neither list shows a mode: the Overview's quick write with
    // "Address modes" ticked and the Channel page's Write send nothing and say why. A mode chosen
    // then is written, and once the driver confirms it both lists show it.
    void addressModeWriteNeedsAMode_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::newRow("quick configuration") << true;
        QTest::newRow("channel page") << false;
    }
    void addressModeWriteNeedsAMode()
    {
        QFETCH(bool, quick);
        DriverBench bench;
        bench.addDriver(1, 0x2164, 2);
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, "KAMRO-A46RKx", 0x2164));
        Ui_MainWindow *ui = bench.ui();
        DALIPageController *c = controller(bench);
        QVERIFY(c);
        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), -1);
        QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), -1);
        const auto modeByte = [&bench] {
            QMutexLocker l(&bench.tool->stateLock());
            return int(bench.driver->memory(8, 4).value_or(255));
        };
        QPushButton *write = quick ? ui->P1ButtonWriteQuickConfig : ui->P10ButtonRDMModeWrite;
        if (quick) {
            QTest::mouseClick(ui->P1CheckBoxAddrMode, Qt::LeftButton);
            QVERIFY(ui->P1CheckBoxAddrMode->isChecked());
            // The other items too: nothing of the run goes out.
            for (QCheckBox *b : {ui->P1CheckBoxOutputCurrent, ui->P1CheckBoxNTCType, ui->P1CheckBoxLEDOTP}) {
                if (!b->isChecked())
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        } else {
            ui->ItemFunctions->setCurrentRow(1);
            QVERIFY(QTest::qWaitFor([&] { return ui->ItemFunctions->isEnabled() && !c->isChainRunning(); },
                                    20000));
        }
        const int boxesBefore = bench.boxes->texts.size();
        bench.tool->clearFrames();
        QTest::mouseClick(write, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(bench.tool->frameCount(), 0);
        QCOMPARE(ui->labelStatus->text(), TransNoValueToWrite[true]);
        QCOMPARE(bench.boxes->texts.size(), boxesBefore);
        QVERIFY(write->isEnabled());
        QVERIFY(!c->isChainRunning());
        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), -1);
        QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), -1);
        QCOMPARE(modeByte(), 2);

        // The user's choice, written and confirmed: both lists show it.
        if (quick) {
            for (QCheckBox *b : {ui->P1CheckBoxOutputCurrent, ui->P1CheckBoxNTCType, ui->P1CheckBoxLEDOTP})
                QTest::mouseClick(b, Qt::LeftButton);
            ui->P1ComBoxAddrMode->setCurrentIndex(1);
            QTRY_COMPARE(bench.boxes->texts.size(), boxesBefore + 1); // the notice of the change
        } else {
            ui->P10ComBoxAddrMode->setCurrentIndex(1);
        }
        QTest::mouseClick(write, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !c->isChainRunning() && !QApplication::activeModalWidget(); },
                                20000));
        QCOMPARE(ui->labelStatus->text(), TransWriteSuccessfully[true]);
        QCOMPARE(modeByte(), 1);
        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), 1);
        QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), 1);
        QCOMPARE(ui->stackedWidgetChannel->currentIndex(), 2);
    }

    // A failed start-up read ends the connection through the Connect button.
    void startupReadFails()
    {
        DriverBench bench;
        bench.addDriver(1, 0x1786)->silentBank = 8;
        QVERIFY(bench.start());
        bench.chooseFamily(0, "KAMRO-A43LCx");
        QVERIFY(bench.pressConnect());
        Ui_MainWindow *ui = bench.ui();
        QTRY_COMPARE_WITH_TIMEOUT(ui->ButtonConnect->text(), TransConnect[true], 20000);
        QCOMPARE(ui->labelStatus->text(), TransCommFailed[true]);
        QVERIFY(!ui->ItemFunctions->isEnabled());
        QVERIFY(!ui->stackedWidget->isEnabled());
        QVERIFY(ui->ButtonDetect->isEnabled());
        QCOMPARE(bench.boxes->texts.size(), 1);
        QTRY_VERIFY(bench.win->DALIWindow == nullptr);
    }

    // One READ of the connection, its feature probe or its start-up read loses its answer after
    // the driver took it: that location is read again after its DTR0 (and the READ after it gets
    // its own DTR0), and the connection ends as with every answer there. Lost twice, the read
    // fails: the connection read ends in the connect-failed reset, the start-up read disconnects.
    void lostReadAnswer_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("frames");
        QTest::addColumn<QString>("status");
        const QString connection = QStringLiteral("C30201 A30301 FFC503 FFC503 ");
        const QString probe = QStringLiteral("A30B01 C30801 FFC503 ");
        const QString startup = QStringLiteral("A30401 C30801 FFC503");
        const QString connected = TransDriverConnected[true] + "KAMRO-A43LCA";
        QTest::newRow("product index, first byte")
            << 2 << 3 << 1 << "C30201 A30301 FFC503 A30301 FFC503 A30401 FFC503 " + probe + startup
            << connected;
        QTest::newRow("product index, second byte")
            << 2 << 4 << 1 << "C30201 A30301 FFC503 FFC503 A30401 FFC503 " + probe + startup << connected;
        QTest::newRow("feature probe")
            << 8 << 11 << 1 << connection + "A30B01 C30801 FFC503 A30B01 FFC503 " + startup << connected;
        QTest::newRow("start-up read")
            << 8 << 4 << 1 << connection + probe + startup + " A30401 FFC503" << connected;
        QTest::newRow("product index, twice") << 2 << 3 << 2 << "C30201 A30301 FFC503 A30301 FFC503 FA0401FF"
                                              << QString(TransConnectFailed[true]);
        QTest::newRow("start-up read, twice")
            << 8 << 4 << 2 << connection + probe + startup + " A30401 FFC503"
            << QString(TransCommFailed[true]);
    }
    void lostReadAnswer()
    {
        QFETCH(int, bank);
        QFETCH(int, location);
        QFETCH(int, times);
        QFETCH(QString, frames);
        QFETCH(QString, status);
        DriverBench bench;
        LosingDriver *driver = addLosingDriver(bench, 0x1786, 1);
        QVERIFY(bench.start());
        {
            QMutexLocker l(&bench.tool->stateLock());
            driver->lostBank = bank;
            driver->lostLocation = location;
            driver->lostTimes = times;
        }
        bench.chooseFamily(0, "KAMRO-A43LCx");
        QVERIFY(bench.pressConnect(30000));
        QVERIFY(startupDone(bench));
        Ui_MainWindow *ui = bench.ui();
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(), status, 10000);
        QCOMPARE(bench.tool->frames(), framesOf(frames));
        QCOMPARE(bench.boxes->texts.size(), 1); // the power-on reminder only
        if (status != TransDriverConnected[true] + "KAMRO-A43LCA") {
            QTRY_COMPARE(ui->ButtonConnect->text(), TransConnect[true]);
            QTRY_VERIFY(bench.win->DALIWindow == nullptr);
            return;
        }
        DALIPageController *c = controller(bench);
        QVERIFY(c);
        QCOMPARE(c->DriverModelName, QStringLiteral("KAMRO-A43LCA"));
        QCOMPARE(int(c->FirmwareVersion), 2); // the probe was answered
        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), 1);
        QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), 1);
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
    }

    // A page read whose READ of the second current byte loses its answer: read again in place,
    // every slider shows its channel's current as the driver holds it. Lost twice: the read fails
    // and the sliders keep their values.
    void pageReadLosesAnAnswer_data()
    {
        QTest::addColumn<int>("times");
        QTest::newRow("lost once") << 1;
        QTest::newRow("lost twice") << 2;
    }
    void pageReadLosesAnAnswer()
    {
        QFETCH(int, times);
        DriverBench bench;
        LosingDriver *driver = addLosingDriver(bench, 0x1786);
        // Channel currents 1000, 1500 and 1800 mA at locations 4/5, 7/8 and 10/11 of bank 3.
        driver->addBank(3, 0x20, QByteArray::fromHex("0703E80005DC000708"));
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, "KAMRO-A43LCx", 0x1786));
        Ui_MainWindow *ui = bench.ui();
        QVERIFY(controller(bench));
        bench.tool->clearFrames();
        {
            QMutexLocker l(&bench.tool->stateLock());
            driver->lostBank = 3;
            driver->lostLocation = 5;
            driver->lostTimes = times;
        }
        ui->P3ButtonCurrentPrgrammingRead->click();
        QVERIFY(QTest::qWaitFor([&] { return !controller(bench)->isChainRunning(); }, 30000));
        QSlider *sliders[] = {ui->P3HSliderProgramCurrentCH01, ui->P3HSliderProgramCurrentCH02,
                              ui->P3HSliderProgramCurrentCH03};
        QVector<int> shown;
        for (QSlider *s : sliders)
            shown << s->value();
        if (times == 1) {
            QCOMPARE(ui->labelStatus->text(), TransReadSuccessfully[true]);
            QCOMPARE(bench.tool->frames(), framesOf("C30301 A30401 FFC503 FFC503 A30501 FFC503 A30601 FFC503 "
                                                    "FFC503 FFC503 FFC503 FFC503 FFC503"));
            QCOMPARE(shown, (QVector<int>{1000, 1500, 1800}));
        } else {
            QCOMPARE(ui->labelStatus->text(), TransCommFailed[true]);
            QCOMPARE(bench.tool->frames(), framesOf("C30301 A30401 FFC503 FFC503 A30501 FFC503"));
            QCOMPARE(shown, (QVector<int>{1200, 1200, 1200}));
        }
    }

    // The product-index read fails and the driver answers from its bootloader: update-only mode.
    void updateOnly_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("A40LDx") << "KAMRO-A40LDx" << "MainWindow1741DALI"
                                << QStringList{"KAMRO-A40LDA", "KAMRO-A40LDB"};
        QTest::newRow("B51Tx") << "SIVEN-B51Tx" << "MainWindow2175DALI" << QStringList{"SIVEN-B51TB"};
    }
    void updateOnly()
    {
        QFETCH(QString, family);
        QFETCH(QString, className);
        QFETCH(QStringList, types);
        DriverBench bench;
        bench.addDriver(1, 1)->present = false;
        bench.toolFrames.inBootloader = true;
        QVERIFY(bench.start());
        bench.win->DALIAddr = 7;  // as after a detection that searched the bus
        bench.chooseFamily(0, family);
        QVERIFY(bench.pressConnect(30000));
        Ui_MainWindow *ui = bench.ui();
        DALIPageController *c = controller(bench);
        QVERIFY(c);
        QCOMPARE(QString::fromLatin1(c->metaObject()->className()), className);
        QCOMPARE(c->GUIMode, 254);
        QCOMPARE(c->DALIDriverAddr, 7);
        QCOMPARE(ui->labelStatus->text(), TransDriverConnected[true] + family);
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
        QVERIFY(!ui->ItemFunctions->isEnabled());
        QVERIFY(ui->stackedWidget->isEnabled());
        QCOMPARE(ui->stackedWidget->currentIndex(), 8);
        QStringList shown;
        for (int i = 0; i < ui->P9ComBoxUpdateDriverType->count(); ++i)
            shown << ui->P9ComBoxUpdateDriverType->itemText(i);
        QCOMPARE(shown, types);
        // Nothing was sent after the bootloader check.
        QCOMPARE(bench.tool->frames().last(), QByteArray::fromHex("FA0401FF"));
    }

    // Connection attempts that end in the connect-failed reset.
    void connectFails_data()
    {
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<bool>("bootloader");
        QTest::addColumn<bool>("present");
        QTest::newRow("index of another model") << 0x21FE << false << true;
        QTest::newRow("no answer, no bootloader") << 0x2164 << false << false;
    }
    void connectFails()
    {
        QFETCH(int, productIndex);
        QFETCH(bool, bootloader);
        QFETCH(bool, present);
        DriverBench bench;
        bench.addDriver(1, quint16(productIndex))->present = present;
        bench.toolFrames.inBootloader = bootloader;
        QVERIFY(bench.start());
        bench.chooseFamily(0, "KAMRO-A46RKx");
        QVERIFY(bench.pressConnect(30000));
        Ui_MainWindow *ui = bench.ui();
        QCOMPARE(ui->labelStatus->text(), TransConnectFailed[true]);
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
        QCOMPARE(ui->ButtonConnect->styleSheet(), USButtonConnectNormal);
        QVERIFY(bench.win->DALIWindow == nullptr);
        QCOMPARE(ui->ComboBoxInterface->currentText(), QStringLiteral("DALI"));
        QCOMPARE(ui->ComboBoxModelName->currentText(), QStringLiteral("KAMRO-A40LDx"));
        QVERIFY(ui->CheckBoxCommWay->isEnabled() && !ui->CheckBoxCommWay->isChecked());
        QVERIFY(ui->ComboBoxModelName->isEnabled());
        QCOMPARE(bench.toolFrames.bootloaderChecks.load(), present ? 0 : 1);
        QCOMPARE(bench.boxes->texts.size(), 1);
    }

    // RDM chosen while the model box still holds the DALI list: a DALI-only family builds
    // nothing, whatever the driver answers.
    void familyNotOnBus_data()
    {
        QTest::addColumn<bool>("broadcastBox");
        QTest::newRow("normal, driver in its bootloader") << false;
        QTest::newRow("broadcast") << true;
    }
    void familyNotOnBus()
    {
        QFETCH(bool, broadcastBox);
        DriverBench bench;
        bench.toolFrames.inBootloader = true;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        if (broadcastBox)
            pressBoxTo(ui->CheckBoxCommWay, true);
        bench.chooseFamily(0, "KAMRO-A43LCx");
        ui->ComboBoxInterface->setCurrentIndex(1);  // A43LCx is offered on RDM too: the list stays
        ui->ComboBoxModelName->setCurrentIndex(ui->ComboBoxModelName->findText("KAMRO-A40LDx"));
        QCOMPARE(ui->ComboBoxModelName->currentText(), QStringLiteral("KAMRO-A40LDx"));
        QVERIFY(bench.pressConnect(30000));
        QCOMPARE(ui->labelStatus->text(), TransConnectFailed[true]);
        QVERIFY(bench.win->DALIWindow == nullptr && bench.win->RDMWindow == nullptr);
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
        QVERIFY(!ui->CheckBoxCommWay->isChecked());
    }

    // The tool is lost while the product-index read is under way: the attempt ends without a
    // controller and leaves the no-tool state of the port watcher alone.
    void toolLostDuringAttempt()
    {
        DriverBench bench;
        bench.addDriver(1, 0x2164)->silentBank = 2;  // the read waits for its resend
        QVERIFY(bench.start());
        bench.chooseFamily(0, "KAMRO-A46RKx");
        QTimer::singleShot(0, bench.ui()->ButtonConnect, [&bench] { bench.ui()->ButtonConnect->click(); });
        QTRY_COMPARE(bench.ui()->ButtonConnect->text(), TransConnecting[true]);
        QTRY_VERIFY(bench.tool->frameCount() >= 3);
        // The port path goes from the list too: another test's pseudo-terminal may get its number.
        qputenv("TOOL_EXTRA_PORTS", QByteArray());
        bench.tool->vanish();
        Ui_MainWindow *ui = bench.ui();
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(), TransToolDisconnect[true], 10000);
        QTest::qWait(1500);  // the read's failure arrives meanwhile
        QVERIFY(bench.win->DALIWindow == nullptr);
        QCOMPARE(ui->labelStatus->text(), TransToolDisconnect[true]);
        QVERIFY(!ui->ButtonConnect->isEnabled());
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
        QCOMPARE(bench.toolFrames.bootloaderChecks.load(), 0);
    }

    // Broadcast mode: built at once, no frame, read buttons off, the family's firmware types,
    // the full Diagnostics layout.
    void broadcast_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("ch2Readings");
        QTest::newRow("A43LCx") << "KAMRO-A43LCx" << "KAMRO-A43LCA" << QStringList{"KAMRO-A43LCA"} << true;
        QTest::newRow("B50Tx") << "SIVEN-B50Tx" << "SIVEN-B50TB" << QStringList{"SIVEN-B50TB"} << true;
        QTest::newRow("A46RKx") << "KAMRO-A46RKx" << "KAMRO-A46RKA"
                                << QStringList{"KAMRO-A46RKA", "KAMRO-A46RKB"} << true;
        QTest::newRow("A41LDx") << "KAMRO-A41LDx" << "KAMRO-A41LDA"
                                << QStringList{"KAMRO-A41LDA", "KAMRO-A41LDB"} << false;
    }
    void broadcast()
    {
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(QStringList, types);
        QFETCH(bool, ch2Readings);
        DriverBench bench;
        bench.addDriver(1, 1);
        QVERIFY(bench.start());
        bench.win->DALIAddr = 9;
        Ui_MainWindow *ui = bench.ui();
        pressBoxTo(ui->CheckBoxCommWay, true);
        QTRY_COMPARE(bench.boxes->texts.size(), 1);
        bench.chooseFamily(0, family);
        QVERIFY(bench.pressConnect());
        QTest::qWait(100);
        QCOMPARE(bench.tool->frameCount(), 0);

        DALIPageController *c = controller(bench);
        QVERIFY(c);
        QCOMPARE(c->GUIMode, 255);
        QCOMPARE(c->DriverModelName, variant);
        QCOMPARE(c->DALIDriverAddr, 9);
        QCOMPARE(ui->labelStatus->text(), TransDriverConnected[true] + family);
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
        QVERIFY(!ui->ButtonDetect->isEnabled());
        for (QPushButton *b : {ui->P1ButtonReadAllData, ui->P1ButtonReadQuickConfig, ui->P10ButtonRDMModeRead,
                               ui->P11ButtonRDMFeatureRead, ui->P3ButtonCurrentPrgrammingRead, ui->P4ButtonOTPRead,
                               ui->P7ButtonReadCLO, ui->P8ButtonReadSTDMode, ui->P8ButtonReadSTD})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(ui->P6ButtonReadAllDimPara->isEnabled());
        QVERIFY(ui->P9ButtonReadInfo->isEnabled());
        QStringList shown;
        for (int i = 0; i < ui->P9ComBoxUpdateDriverType->count(); ++i)
            shown << ui->P9ComBoxUpdateDriverType->itemText(i);
        QCOMPARE(shown, types);
        QCOMPARE(ui->P11LabelOutputVoltage_2->isHidden(), !ch2Readings);
        QVERIFY(ui->P1ComBoxAddrMode->currentIndex() == 0);
        // The address-mode notice is wired again after the broadcast set-up.
        QCOMPARE(bench.boxes->texts.size(), 2);
        // Broadcast writes: a failed step counts as sent while the port is there.
        QCOMPARE(c->BroadcastWriteState(1), 0);
        QCOMPARE(c->BroadcastWriteState(0), 0);
        bench.link->CurrentSerial->close();
        QCOMPARE(c->BroadcastWriteState(1), 1);
    }

    // Any connection order gives the same window for the family connected last.
    void identicalAfterAnyOrder_data()
    {
        QTest::addColumn<QString>("firstFamily");
        QTest::addColumn<int>("firstIndex");
        QTest::addColumn<QString>("secondFamily");
        QTest::addColumn<int>("secondIndex");
        QTest::newRow("A42LDx then A43LCx") << "KAMRO-A42LDx" << 0x0086 << "KAMRO-A43LCx" << 0x1786;
        QTest::newRow("A43LCx then A42LDx") << "KAMRO-A43LCx" << 0x1786 << "KAMRO-A42LDx" << 0x0086;
        QTest::newRow("A43LCx then A46RKx") << "KAMRO-A43LCx" << 0x1786 << "KAMRO-A46RKx" << 0x2164;
        QTest::newRow("A46RKx then A40LDx") << "KAMRO-A46RKx" << 0x2164 << "KAMRO-A40LDx" << 0x0081;
        QTest::newRow("A46RKx silent probe then A45LCx") << "KAMRO-A46RKx" << 0x2164 << "KAMRO-A45LCx" << 0x218A;
    }
    void identicalAfterAnyOrder()
    {
        QFETCH(QString, firstFamily);
        QFETCH(int, firstIndex);
        QFETCH(QString, secondFamily);
        QFETCH(int, secondIndex);
        // The channel page is not offered on a one-channel model; its start-up leaves it alone.
        const bool withChannelPage = secondFamily != QLatin1String("KAMRO-A42LDx");

        QStringList fresh;
        {
            DriverBench bench;
            bench.addDriver(1, quint16(secondIndex))->answersStandby = false;
            QVERIFY(bench.start());
            QVERIFY(connectNormal(bench, secondFamily, quint16(secondIndex)));
            fresh = formSnapshot(bench.ui(), withChannelPage);
        }
        DriverBench bench;
        bench.addDriver(1, quint16(firstIndex), 1)->answersStandby = false;
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, firstFamily, quint16(firstIndex)));
        bench.ui()->ItemFunctions->setCurrentRow(2);
        bench.ui()->ButtonConnect->click();  // Disconnect
        QCOMPARE(bench.ui()->ButtonConnect->text(), TransConnect[true]);
        bench.driver->setAddressMode(0);
        QVERIFY(connectNormal(bench, secondFamily, quint16(secondIndex)));
        const QStringList after = formSnapshot(bench.ui(), withChannelPage);
        for (int i = 0; i < qMin(fresh.size(), after.size()); ++i)
            QCOMPARE(after.at(i), fresh.at(i));
        QCOMPARE(after.size(), fresh.size());
    }

    // Disconnect ends the controller and returns the window to its start state; a late
    // completion of the ended controller changes nothing.
    void disconnectEndsController()
    {
        DriverBench bench;
        // Bank 8 unanswered: the start-up read fails, but only after the link's resend.
        bench.addDriver(1, 0x1786)->silentBank = 8;
        QVERIFY(bench.start());
        bench.chooseFamily(0, "KAMRO-A43LCx");
        QVERIFY(bench.pressConnect());
        QPointer<DALIPageController> c = controller(bench);
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        QVERIFY(c->isChainRunning());
        // One chain at a time: the controls that start a chain are off, a second start refused.
        QVERIFY(!ui->P1ButtonReadAllData->isEnabled());
        QVERIFY(!ui->P3ButtonCurrentPrgrammingWrite->isEnabled());
        QVERIFY(!ui->ItemFunctions->isEnabled());
        QVERIFY(!c->BeginChain("ReadAll_CheckAddr"));
        QCOMPARE(c->CMDType, QStringLiteral("Init_ReadVersion"));
        ui->labelStatus->setText("before");
        ui->ButtonConnect->click();  // Disconnect while the read may still run
        QCOMPARE(ui->labelStatus->text(), QStringLiteral("before"));
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
        QVERIFY(!ui->ItemFunctions->isEnabled());
        QVERIFY(!ui->stackedWidget->isEnabled());
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        QVERIFY(ui->ButtonDetect->isEnabled());
        QVERIFY(ui->CheckBoxCommWay->isEnabled() && !ui->CheckBoxCommWay->isChecked());
        QVERIFY(!ui->actionSave->isEnabled());
        QVERIFY(bench.win->DALIWindow == nullptr);
        QVERIFY(ui->P3ButtonCurrentPrgrammingWrite->isEnabledTo(ui->stackedWidget));  // given back by the ended chain
        QTRY_VERIFY(c.isNull());
        // The read's failure would have clicked Connect had the controller lived on.
        QTest::qWait(1500);
        QCOMPARE(ui->labelStatus->text(), QStringLiteral("before"));
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
        QCOMPARE(bench.boxes->texts.size(), 1);
    }

    // Chinese mode: the "Tip" title of the two classes that translate it, and the texts.
    void chineseTexts()
    {
        DriverBench bench;
        bench.addDriver(1, 0x0081);
        QDir().mkpath("Profile");
        QSettings("Profile/lan.ini", QSettings::IniFormat).setValue("Language", 0);
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, "KAMRO-A40LDx", 0x0081));
        Ui_MainWindow *ui = bench.ui();
        QCOMPARE(ui->labelStatus->text(), TransDriverConnected[false] + "KAMRO-A40LDA");
        QCOMPARE(ui->P1LabelPower->text(), QStringLiteral("单通道输出700W，全部通道输出2100W"));
        QCOMPARE(ui->P1GroupBoxBasicInfo_2->title(), QStringLiteral("基本信息(KAMRO-A40LDx)"));
        QCOMPARE(ui->P1ComBoxAddrMode->itemText(1), QStringLiteral("多地址模式"));
        controller(bench)->ShowDebugInfo("x");
        QCOMPARE(bench.boxes->titles.last(), QStringLiteral("提示"));
    }

    // The language switched while connected: the button follows, a press still disconnects.
    void languageSwitchWhileConnected()
    {
        DriverBench bench;
        bench.addDriver(1, 0x178D);
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, "KAMRO-A41LDx", 0x178D));
        Ui_MainWindow *ui = bench.ui();
        ui->ButtonChinese->click();
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[false]);
        ui->ButtonConnect->click();
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[false]);
        QVERIFY(bench.win->DALIWindow == nullptr);
        QVERIFY(!ui->ItemFunctions->isEnabled());
    }

    // The LED OTP pair belongs to the controller class: a later controller of the same class
    // starts from the pair last stored, one of another class from its own.
    void otpPairPerClass()
    {
        DriverBench bench;
        bench.addDriver(1, 0x1786);
        QVERIFY(bench.start());
        QVERIFY(connectNormal(bench, "KAMRO-A43LCx", 0x1786));
        Ui_MainWindow *ui = bench.ui();
        ui->P4SpinBoxNTCStartValue->setValue(95);
        ui->P4SpinBoxNTCEndValue->setValue(115);
        controller(bench)->DrawOTPCurve();
        ui->ButtonConnect->click();
        QVERIFY(connectNormal(bench, "KAMRO-A43LCx", 0x1786));
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), 95);
        QCOMPARE(ui->P4HSliderOTPEndValue->value(), 115);
        ui->ButtonConnect->click();
        QVERIFY(connectNormal(bench, "KAMRO-A44LCx", 0x2175));
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), 110);
        QCOMPARE(ui->P4SpinBoxNTCEndValue->value(), 120);
        // Back to the factory pair for whatever runs later in this process.
        ui->ButtonConnect->click();
        QVERIFY(connectNormal(bench, "KAMRO-A43LCx", 0x1786));
        ui->P4SpinBoxNTCStartValue->setValue(110);
        ui->P4SpinBoxNTCEndValue->setValue(120);
        controller(bench)->DrawOTPCurve();
    }

    // Pictures of the Overview for a look by eye (written when SIVEN_SCREENSHOT_DIR is set).
    void overviewScreenshots()
    {
        const QString out = qEnvironmentVariable("SIVEN_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("SIVEN_SCREENSHOT_DIR not set");
        const QList<QPair<QString, int>> families = {
            {"KAMRO-A42LDx", 0x0086}, {"KAMRO-A43LCx", 0x1786}, {"KAMRO-A46RKx", 0x2164}, {"SIVEN-B52Tx", 0x219B}};
        for (const auto &f : families) {
            DriverBench bench;
            bench.addDriver(1, quint16(f.second));
            QVERIFY(bench.start());
            QVERIFY(connectNormal(bench, f.first, quint16(f.second)));
            bench.win->resize(1280, 860);
            QTest::qWait(50);
            QVERIFY(bench.win->grab().save(QDir(out).filePath("overview-" + f.first + ".png")));
            bench.ui()->stackedWidget->setCurrentIndex(10);
            QVERIFY(bench.win->grab().save(QDir(out).filePath("diagnostics-" + f.first + ".png")));
        }
    }
};

QTEST_MAIN(TestDaliCtl)
#include "tst_dalictl.moc"
