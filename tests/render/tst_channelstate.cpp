// Channel boxes, rows and lamps from one connection to the next, on the real main window with the
// simulated tool: a DALI controller starts with every channel box of its family checked and every
// row visible and enabled, whatever the mask read of an earlier connection left; an RDM controller
// keeps the boxes and rows it shares with the earlier family. On every channel drawing the lamps,
// as painted, show the channel states: at set-up, after the page's mask read and after a confirmed
// toggle; a toggle writes the mask the page shows, and the driver is the judge of that. With
// SIVEN_SCREENSHOT_DIR set, the channel page is saved there at each step as a picture.
#include "DRV_dalicontroller.h"
#include "DRV_uistyle.h"
#include "PressBox.h"
#include "RdmBench.h"

#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMutexLocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

namespace
{

const int MaskBank = 3;
const int MaskLocation = 3;
const int RdmMaskParam = 40;

// Answers the channel toggle's question with Yes (or, with answer false, leaves it open); a box
// showing holdText is left open too; every other box is left to the bench's closer.
class YesAnswerer : public QObject
{
public:
    explicit YesAnswerer(BenchBoxCloser *closer, bool answer = true, const QString &holdText = QString())
    {
        closer->hold = [holdText](const QMessageBox *box) {
            return box->button(QMessageBox::Yes) != nullptr ||
                   (!holdText.isEmpty() && box->text() == holdText);
        };
        connect(&m_timer, &QTimer::timeout, this, [this, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->button(QMessageBox::Yes))
                return;
            if (answer || questions.isEmpty())
                questions << box->text();
            if (answer)
                box->button(QMessageBox::Yes)->click();
        });
        m_timer.start(5);
    }
    QStringList questions;

private:
    QTimer m_timer;
};

// Answers each question as it opens (once per box), with what reply does, and keeps its text; every
// other box is left to the bench's closer.
class QuestionAnswerer : public QObject
{
public:
    QuestionAnswerer(BenchBoxCloser *closer, std::function<void(QMessageBox *)> reply) : m_closer(closer)
    {
        closer->hold = [](const QMessageBox *box) { return box->button(QMessageBox::Yes) != nullptr; };
        connect(&m_timer, &QTimer::timeout, this, [this, reply] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->button(QMessageBox::Yes) || box == m_last)
                return;
            m_last = box;
            questions << box->text();
            reply(box);
        });
        m_timer.start(5);
    }
    ~QuestionAnswerer() override { m_closer->hold = nullptr; }
    QStringList questions;

    static void yes(QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }
    static void cancel(QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); }

private:
    BenchBoxCloser *m_closer;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

} // namespace

class TestChannelState : public QObject
{
    Q_OBJECT
    RdmBench *bench = nullptr;

    Ui_MainWindow *ui() const { return bench->ui(); }

    // The channel page as the user sees it at this step (shown without its entry read).
    void shoot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("SIVEN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QVERIFY(QDir().mkpath(dir));
        const int page = ui()->stackedWidget->currentIndex();
        ui()->stackedWidget->setCurrentIndex(9);
        QCoreApplication::processEvents();
        QVERIFY(bench->win->grab().save(QDir(dir).filePath(QStringLiteral("channels-%1.png").arg(name))));
        ui()->stackedWidget->setCurrentIndex(page);
    }

    DriverPageController *controller() const
    {
        if (bench->win->DALIWindow)
            return qobject_cast<DriverPageController *>(bench->win->DALIWindow);
        return qobject_cast<DriverPageController *>(bench->win->RDMWindow);
    }

    bool idle() const
    {
        return QTest::qWaitFor([this] { return controller() && !controller()->isChainRunning(); }, 20000);
    }

    // A normal DALI connection to a driver of the given product index that keeps mask in its bank.
    bool connectDALI(const QString &family, int productIndex, int mask)
    {
        if (!bench->disconnect())
            return false;
        {
            QMutexLocker lock(&bench->tool->stateLock());
            bench->driver->setProductIndex(quint16(productIndex));
            bench->driver->setMemory(MaskBank, MaskLocation, quint8(mask));
        }
        bench->chooseFamily(0, family);
        pressBoxTo(ui()->CheckBoxCommWay, false);
        return bench->pressConnect() && bench->win->DALIWindow && idle();
    }

    bool connectRDM(const QString &family, int productIndex, int firmware, int mask)
    {
        if (!bench->disconnect())
            return false;
        bench->device.setFirmwareVersion(quint16(firmware));
        bench->device.setByte(RdmMaskParam, quint8(mask));
        return bench->connectRDM(family, productIndex) && bench->settled();
    }

    // Opens the channel page from the function list, as the user does: its entry reads the mask.
    bool openChannelPage()
    {
        QListWidget *list = ui()->ItemFunctions;
        list->clearSelection();
        pressRow(list, 1);
        return ui()->stackedWidget->currentIndex() == 9 &&
               QTest::qWaitFor([this, list] { return list->isEnabled(); }, 20000) && idle();
    }

    int daliMask()
    {
        QMutexLocker lock(&bench->tool->stateLock());
        return bench->driver->memory(MaskBank, MaskLocation).value_or(-1);
    }

    // The lamps of one channel on every drawing that shows it, as painted: "G" green, "R" red,
    // "?" neither.
    static QString painted(const QList<QPushButton *> &lamps)
    {
        QString colours;
        for (QPushButton *lamp : lamps) {
            const QImage image = lamp->grab().toImage();
            const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
            colours += c.green() > 200 && c.red() < 80   ? QLatin1Char('G')
                       : c.red() > 200 && c.green() < 80 ? QLatin1Char('R')
                                                         : QLatin1Char('?');
        }
        return colours;
    }

    // Each channel's lamps, channel by channel, separated by spaces.
    QString threeChannelLamps() const
    {
        return painted({ui()->P2ButtonConState1_2}) + QLatin1Char(' ') +
               painted({ui()->P2ButtonConState2_2}) + QLatin1Char(' ') + painted({ui()->P2ButtonConState3_2});
    }

    QString fourChannelLamps() const
    {
        return painted({ui()->P2Button4CHConState1, ui()->P2Button4CHConState1_2}) + QLatin1Char(' ') +
               painted({ui()->P2Button4CHConState2, ui()->P2Button4CHConState2_2}) + QLatin1Char(' ') +
               painted({ui()->P2Button4CHConState3, ui()->P2Button4CHConState3_2}) + QLatin1Char(' ') +
               painted({ui()->P2Button4CHConState4, ui()->P2Button4CHConState4_2});
    }

    // The current page's rows of channels 2 to 4 as the user finds them: "on" (slider and spin box
    // enabled, the enabled slider sheet), "off" (both disabled, the disabled sheet), "hidden", or
    // "mixed".
    QString rows() const
    {
        QSlider *sliders[] = {ui()->P3HSliderProgramCurrentCH02, ui()->P3HSliderProgramCurrentCH03,
                              ui()->P3HSliderProgramCurrentCH04};
        QSpinBox *spins[] = {ui()->P3SpinBoxProgramCurrentValueCH02, ui()->P3SpinBoxProgramCurrentValueCH03,
                             ui()->P3SpinBoxProgramCurrentValueCH04};
        QStringList states;
        for (int i = 0; i < 3; ++i) {
            QWidget *page = ui()->pageCurrent;
            const bool on = sliders[i]->isEnabledTo(page) && spins[i]->isEnabledTo(page) &&
                            sliders[i]->styleSheet() == SliderEnable;
            const bool off = !sliders[i]->isEnabledTo(page) && !spins[i]->isEnabledTo(page) &&
                             sliders[i]->styleSheet() == SliderDisable;
            states << (spins[i]->isHidden() ? QStringLiteral("hidden")
                       : on                 ? QStringLiteral("on")
                       : off                ? QStringLiteral("off")
                                            : QStringLiteral("mixed"));
        }
        return states.join(QLatin1Char(' '));
    }

    // The lamps of channel c (0 = CH1) on every drawing of a family with the given channel count.
    QList<QPushButton *> lampsOf(int channels, int c) const
    {
        QPushButton *three[] = {ui()->P2ButtonConState1_2, ui()->P2ButtonConState2_2,
                                ui()->P2ButtonConState3_2};
        QPushButton *two[] = {ui()->P2ButtonConState2CH1, ui()->P2ButtonConState2CH2};
        QPushButton *four[] = {ui()->P2Button4CHConState1, ui()->P2Button4CHConState2,
                               ui()->P2Button4CHConState3, ui()->P2Button4CHConState4};
        QPushButton *fourB[] = {ui()->P2Button4CHConState1_2, ui()->P2Button4CHConState2_2,
                                ui()->P2Button4CHConState3_2, ui()->P2Button4CHConState4_2};
        switch (channels) {
        case 2:
            return {two[c]};
        case 3:
            return {three[c]};
        default:
            return {four[c], fourB[c]};
        }
    }

    // Channels 2 and up as the page shows them: "on" or "off" where the channel's box, its
    // current-page row and its lamps (as painted, on every drawing) agree; otherwise the three
    // apart, as "box/row/lamps".
    QString shown(int channels) const
    {
        QCheckBox *boxes[] = {nullptr, ui()->P10CheckBoxChannel2Mask, ui()->P10CheckBoxChannel3Mask,
                              ui()->P10CheckBoxChannel4Mask};
        const QStringList row = rows().split(QLatin1Char(' '));
        QStringList out;
        for (int c = 1; c < channels; ++c) {
            const QString box = boxes[c]->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
            const QString paint = painted(lampsOf(channels, c));
            const QString lamps = paint == QString(paint.size(), QLatin1Char('G'))   ? QStringLiteral("on")
                                  : paint == QString(paint.size(), QLatin1Char('R')) ? QStringLiteral("off")
                                                                                     : paint;
            out << (box == row.at(c - 1) && box == lamps ? box : box + '/' + row.at(c - 1) + '/' + lamps);
        }
        return out.join(QLatin1Char(' '));
    }

    // What a driver holding mask has on, channel 2 and up, in the words of shown().
    static QString fromMask(int mask, int channels)
    {
        QStringList out;
        for (int c = 1; c < channels; ++c)
            out << ((mask & (1 << c)) ? QStringLiteral("on") : QStringLiteral("off"));
        return out.join(QLatin1Char(' '));
    }

    int rdmMask() const
    {
        const QByteArray v = bench->device.value(RdmMaskParam);
        return v.isEmpty() ? -1 : quint8(v.at(0));
    }

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    // Each case starts a run of its own: the form carries channel states only within a run.
    void init()
    {
        bench = new RdmBench;
        bench->addDriver(1, 0x16DE)->addBank(MaskBank, 0x10);
        QVERIFY(bench->start());
    }

    void cleanup()
    {
        delete bench;
        bench = nullptr;
    }

    // KAMRO-A40LDx read with CH02 off, then KAMRO-A43LCx: every row of the three channels starts
    // enabled and the lamps green; the channel boxes and rows follow the new driver's mask once the
    // page has read it.
    void daliRowsStartEnabledAfterAnEarlierMask()
    {
        QVERIFY(connectDALI(QStringLiteral("KAMRO-A40LDx"), 0x16DE, 5));
        QVERIFY(openChannelPage());
        QVERIFY(!ui()->P10CheckBoxChannel2Mask->isChecked());
        QCOMPARE(rows(), QStringLiteral("off on hidden"));
        QCOMPARE(threeChannelLamps(), QStringLiteral("G R G"));

        QVERIFY(connectDALI(QStringLiteral("KAMRO-A43LCx"), 0x1786, 3));
        QCOMPARE(rows(), QStringLiteral("on on hidden"));
        QCOMPARE(threeChannelLamps(), QStringLiteral("G G G"));
        shoot(QStringLiteral("1786-after-1741"));

        QVERIFY(openChannelPage()); // the driver holds 3: CH03 off
        QVERIFY(ui()->P10CheckBoxChannel2Mask->isChecked());
        QVERIFY(!ui()->P10CheckBoxChannel3Mask->isChecked());
        QCOMPARE(rows(), QStringLiteral("on off hidden"));
        QCOMPARE(threeChannelLamps(), QStringLiteral("G G R"));
    }

    // KAMRO-A43LCx with CH02 off, then KAMRO-A46RKx: all four rows enabled and green on both
    // four-channel drawings; the mask read and a confirmed toggle set the lamps of both drawings.
    void daliFourChannelLampsFollowTheChannels()
    {
        QVERIFY(connectDALI(QStringLiteral("KAMRO-A43LCx"), 0x1786, 5));
        QVERIFY(openChannelPage());
        QCOMPARE(rows(), QStringLiteral("off on hidden"));

        QVERIFY(connectDALI(QStringLiteral("KAMRO-A46RKx"), 0x2164, 11));
        QCOMPARE(rows(), QStringLiteral("on on on"));
        QCOMPARE(fourChannelLamps(), QStringLiteral("GG GG GG GG"));
        shoot(QStringLiteral("2164-after-1786"));

        QVERIFY(openChannelPage()); // 11: CH03 off
        QCOMPARE(rows(), QStringLiteral("on off on"));
        QCOMPARE(fourChannelLamps(), QStringLiteral("GG GG RR GG"));

        YesAnswerer yes(bench->boxes.get());
        QCheckBox *ch4 = ui()->P10CheckBoxChannel4Mask;
        pressBox(ch4);
        QVERIFY(QTest::qWaitFor([&yes] { return !yes.questions.isEmpty(); }, 5000));
        QVERIFY(idle());
        QTRY_COMPARE(ui()->labelStatus->text(), TransWriteSuccessfully[true]);
        QCOMPARE(daliMask(), 3);
        QCOMPARE(rows(), QStringLiteral("on off off"));
        QCOMPARE(fourChannelLamps(), QStringLiteral("GG GG RR RR"));
        shoot(QStringLiteral("2164-ch04-off"));
        bench->boxes->hold = nullptr;
    }

    // KAMRO-A43LCx read with CH02 off, then KAMRO-A46RKx whose mask read goes unanswered: the page
    // shows every channel on, as the new driver has them, and turning CH03 off writes what the page
    // then shows, CH02 included.
    void daliFailedReadAfterAnEarlierMaskWritesWhatIsShown()
    {
        QVERIFY(connectDALI(QStringLiteral("KAMRO-A43LCx"), 0x1786, 5));
        QVERIFY(openChannelPage());
        QCOMPARE(shown(3), QStringLiteral("off on"));

        QVERIFY(connectDALI(QStringLiteral("KAMRO-A46RKx"), 0x2164, 15));
        QCOMPARE(shown(4), QStringLiteral("on on on"));
        bench->driver->silentBank.store(MaskBank);
        bench->tool->clearFrames();
        QVERIFY(openChannelPage());
        QVERIFY(bench->tool->frameCount() > 0); // the read went out and found no answer
        bench->driver->silentBank.store(-1);
        QVERIFY(ui()->P10GroupBoxChannelState->isEnabled());
        QCOMPARE(shown(4), QStringLiteral("on on on"));

        YesAnswerer yes(bench->boxes.get());
        pressBox(ui()->P10CheckBoxChannel3Mask);
        QTRY_COMPARE(yes.questions, QStringList{TransDisableCH03[true]});
        QVERIFY(idle());
        QTRY_COMPARE(ui()->labelStatus->text(), TransWriteSuccessfully[true]);
        QCOMPARE(daliMask(), 11);
        QCOMPARE(shown(4), fromMask(daliMask(), 4));
        bench->boxes->hold = nullptr;
    }

    // A channel click the driver never got (the controller ended under the question, under the
    // failure's "Tip" box or with the write in flight) is taken back: the next RDM controller, which
    // keeps the boxes and rows, shows each channel's box, row and lamps alike, and its next toggle
    // writes what it shows.
    void rdmUnwrittenClickIsTakenBackAtTheEnd_data()
    {
        QTest::addColumn<QString>("under");
        QTest::newRow("question") << QStringLiteral("question");
        QTest::newRow("failure tip") << QStringLiteral("tip");
        QTest::newRow("write in flight") << QStringLiteral("write");
        QTest::newRow("write in flight, CH03 clicked meanwhile") << QStringLiteral("second click");
    }
    void rdmUnwrittenClickIsTakenBackAtTheEnd()
    {
        QFETCH(QString, under);
        QVERIFY(connectRDM(QStringLiteral("KAMRO-A43LCx"), 0x1786, 2, 7));
        QVERIFY(openChannelPage());
        QCOMPARE(shown(3), QStringLiteral("on on"));

        const int setsBefore = bench->device.setCount(RdmMaskParam);
        {
            YesAnswerer yes(bench->boxes.get(), under != QLatin1String("question"), TransCommFailed[true]);
            if (under == QLatin1String("tip"))
                bench->device.setReply(RdmMaskParam, SimRdmDevice::Reply::Negative);
            const bool inFlight = under == QLatin1String("write") || under == QLatin1String("second click");
            if (inFlight) {
                Timing::setScale(1.0); // the unanswered write stays in flight for seconds
                bench->device.setReply(RdmMaskParam, SimRdmDevice::Reply::Silent);
            }
            // Disconnect comes from the event loop the moment the step is reached, inside the
            // question's or the "Tip" box's modal run where there is one.
            const auto reached = [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (under == QLatin1String("question"))
                    return box && box->text() == TransDisableCH02[true];
                if (under == QLatin1String("tip"))
                    return box && box->text() == TransCommFailed[true];
                return bench->device.setCount(RdmMaskParam) > setsBefore;
            };
            bool clickShown = false, ended = false;
            QTimer when;
            connect(&when, &QTimer::timeout, this, [&] {
                if (ended || !reached())
                    return;
                ended = true;
                clickShown = !ui()->P10CheckBoxChannel2Mask->isChecked(); // the click, not yet written
                if (under == QLatin1String("second click")) {
                    // One mask write at a time: CH03's click is taken back at once, and CH02's
                    // stays the one the end takes back.
                    pressBox(ui()->P10CheckBoxChannel3Mask);
                    clickShown = clickShown && ui()->P10CheckBoxChannel3Mask->isChecked();
                }
                ui()->ButtonConnect->click();                             // Disconnect
            });
            when.start(5);
            pressBox(ui()->P10CheckBoxChannel2Mask);
            QTRY_VERIFY(ended);
            Timing::setScale(0.1);
            QVERIFY(clickShown);
            QCOMPARE(yes.questions.value(0), TransDisableCH02[true]);
            QCOMPARE(ui()->ButtonConnect->text(), TransConnect[true]);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        bench->boxes->hold = nullptr;
        bench->device.clearReplies();
        QCOMPARE(rdmMask(), 7);

        QVERIFY(connectRDM(QStringLiteral("KAMRO-A43LCx"), 0x1786, 2, 7));
        QCOMPARE(shown(3), QStringLiteral("on on"));
        YesAnswerer yes(bench->boxes.get());
        pressBox(ui()->P10CheckBoxChannel3Mask);
        QTRY_COMPARE(yes.questions, QStringList{TransDisableCH03[true]});
        QTRY_COMPARE(ui()->labelStatus->text(), TransWriteSuccessfully[true]);
        QCOMPARE(rdmMask(), 11); // CH04's hidden box is checked, as in the form
        QCOMPARE(shown(3), fromMask(rdmMask(), 3));

        // The box the end set back asks again.
        yes.questions.clear();
        pressBox(ui()->P10CheckBoxChannel2Mask);
        QTRY_COMPARE(yes.questions, QStringList{TransDisableCH02[true]});
        QTRY_COMPARE(rdmMask(), 1);
        QVERIFY(QTest::qWaitFor([this] { return !controller()->isChainRunning(); }, 20000));
        QCOMPARE(shown(3), fromMask(rdmMask(), 3));
        bench->boxes->hold = nullptr;
    }

    // A channel click the page takes back inside the user's own press (Cancel, a chain start
    // refused after Yes, another chain running, the controller's end under the question) leaves a
    // box that answers its next press like the first: it asks again, and the next toggle writes
    // what the page shows, on both buses, pressed with the mouse or with Space.
    void takenBackClickAsksAgain_data()
    {
        QTest::addColumn<bool>("rdm");
        QTest::addColumn<QString>("path");
        QTest::addColumn<Press>("press");
        for (bool rdm : {false, true}) {
            const char *bus = rdm ? "RDM" : "DALI";
            for (const char *path : {"cancel", "refused start", "chain running", "end under the question"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(bus, path))) << rdm << path << Press::Mouse;
            QTest::newRow(qPrintable(QStringLiteral("%1, cancel, Space").arg(bus))) << rdm << "cancel" << Press::Space;
            QTest::newRow(qPrintable(QStringLiteral("%1, chain running, Space").arg(bus)))
                << rdm << "chain running" << Press::Space;
        }
    }
    void takenBackClickAsksAgain()
    {
        QFETCH(bool, rdm);
        QFETCH(QString, path);
        QFETCH(Press, press);
        const auto connectAgain = [&] {
            return rdm ? connectRDM(QStringLiteral("KAMRO-A43LCx"), 0x1786, 2, 7)
                       : connectDALI(QStringLiteral("KAMRO-A43LCx"), 0x1786, 7);
        };
        const auto driverMask = [&] { return rdm ? rdmMask() : daliMask(); };
        QVERIFY(connectAgain());
        QVERIFY(openChannelPage());
        QCOMPARE(shown(3), QStringLiteral("on on"));
        QCheckBox *ch2 = ui()->P10CheckBoxChannel2Mask;
        bench->tool->clearFrames();

        if (path == QLatin1String("chain running")) {
            // The address-mode read holds the link; the click is taken back at once, unasked.
            QuestionAnswerer none(bench->boxes.get(), QuestionAnswerer::cancel);
            QTest::mouseClick(ui()->P10ButtonRDMModeRead, Qt::LeftButton);
            QVERIFY(controller()->isChainRunning());
            pressBox(ch2, press);
            QVERIFY(ch2->isChecked());
            QVERIFY(idle());
            QVERIFY(none.questions.isEmpty());
        } else {
            QuestionAnswerer first(bench->boxes.get(), [&](QMessageBox *box) {
                if (path == QLatin1String("cancel"))
                    return QuestionAnswerer::cancel(box);
                if (path == QLatin1String("refused start")) {
                    QVERIFY(controller()->BeginChain(QStringLiteral("HeldByAnother")));
                    return QuestionAnswerer::yes(box);
                }
                // Disconnect, from the event loop inside the question's modal run.
                QTimer::singleShot(0, ui()->ButtonConnect, [this] { ui()->ButtonConnect->click(); });
            });
            pressBox(ch2, press);
            QTRY_COMPARE(first.questions, QStringList{TransDisableCH02[true]});
            QTRY_VERIFY(!QApplication::activeModalWidget());
            if (path == QLatin1String("refused start"))
                controller()->EndChain();
        }
        if (path == QLatin1String("end under the question")) {
            QCOMPARE(ui()->ButtonConnect->text(), TransConnect[true]);
            QVERIFY(connectAgain());
        }
        QCOMPARE(driverMask(), 7);
        QCOMPARE(shown(3), QStringLiteral("on on"));

        // The same box again: the question comes again; Cancel.
        {
            QuestionAnswerer again(bench->boxes.get(), QuestionAnswerer::cancel);
            pressBox(ch2, press);
            QTRY_COMPARE(again.questions, QStringList{TransDisableCH02[true]});
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QVERIFY(ch2->isChecked());
        }
        // CH03 off with Yes: the driver holds CH02 on and CH03 off, as the page shows.
        QuestionAnswerer yes(bench->boxes.get(), QuestionAnswerer::yes);
        pressBox(ui()->P10CheckBoxChannel3Mask, press);
        QTRY_COMPARE(yes.questions, QStringList{TransDisableCH03[true]});
        QVERIFY(idle());
        QTRY_COMPARE(ui()->labelStatus->text(), TransWriteSuccessfully[true]);
        QCOMPARE(driverMask(), rdm ? 11 : 3); // the RDM write carries the hidden CH04 box, checked
        QCOMPARE(shown(3), QStringLiteral("on off"));
    }

    // KAMRO-A43LCx over RDM read with CH02 off, then KAMRO-A46RKx: the shared CH02 row stays off and
    // both drawings show its lamps red, the rest green; the next mask read turns them all on.
    void rdmLampsFollowTheKeptRows()
    {
        QVERIFY(connectRDM(QStringLiteral("KAMRO-A43LCx"), 0x1786, 2, 5));
        QVERIFY(openChannelPage());
        QCOMPARE(rows(), QStringLiteral("off on hidden"));
        QCOMPARE(threeChannelLamps(), QStringLiteral("G R G"));

        QVERIFY(connectRDM(QStringLiteral("KAMRO-A46RKx"), 0x2164, 1, 15));
        QCOMPARE(rows(), QStringLiteral("off on on"));
        QCOMPARE(fourChannelLamps(), QStringLiteral("GG RR GG GG"));
        shoot(QStringLiteral("rdm-2164-after-1786"));

        QVERIFY(openChannelPage());
        QCOMPARE(rows(), QStringLiteral("on on on"));
        QCOMPARE(fourChannelLamps(), QStringLiteral("GG GG GG GG"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestChannelState test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_channelstate.moc"
