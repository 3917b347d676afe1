#pragma once
// The constant lumen output page of a page controller, on either bus: the enable flag, the
// per-channel current-time counters, the eight-step profile (read, write, step editing) and its
// curve. The controller's page slots hand over to the one CLOPage it owns (CLOPage::forDali,
// CLOPage::forRdm); the form's widgets are the page's only data.
//
// Every chain runs under the controller's one-chain guard (BeginChain/EndChain): a start while
// another chain of the controller runs is refused and changes nothing (a refused change of the
// enable box is put back).

#include "CLO_bus.h"
#include "CLO_values.h"

#include <QObject>
#include <QVector>

namespace QtCharts {
class QCategoryAxis;
class QChart;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

class DriverPageController;
class ModuleDALInormal;
class QSpinBox;
class QWidget;

class CLOPage : public QObject
{
    Q_OBJECT

public:
    // The page of a DALI controller (through its access object) or of an RDM controller (through
    // the serial link); created on first use, owned by the controller.
    static CLOPage *forDali(DriverPageController *ctl, ModuleDALInormal *dali);
    static CLOPage *forRdm(DriverPageController *ctl);

    void slot_ReadCLOState();
    void slot_ChangeCLOState();
    void slot_ReadCurrentTime();
    void slot_WriteCLOCurrentTime();
    void slot_ReadCLOSetting();
    void slot_WriteCLOSetting();
    void slot_CLOParaValueChanged(int data);
    void DrawCLOCurve();

    // The curve now shown; each drawing replaces them.
    QtCharts::QChart *CLOChart = nullptr;
    QtCharts::QValueAxis *CLOAxisX = nullptr;
    QtCharts::QCategoryAxis *CLOAxisY = nullptr;
    QtCharts::QLineSeries *CLOLineSeries = nullptr;
    QVector<int> CLOTimeList;
    QVector<int> CLOLevelList;

public slots:
    void slotresult_ReadCLOState(int state);
    void slotresult_ChangeCLOState(int state);
    void slotresult_ReadCurrentTime(int state);
    void slotresult_WriteCLOCurrentTime(int state);
    void slotresult_ReadCLOSetting(int state);
    void slotresult_WriteCLOSetting(int state);

private:
    CLOPage(DriverPageController *ctl, ModuleDALInormal *dali);

    QSpinBox *hourBox(int k) const;    // k = 1..8
    QSpinBox *percentBox(int k) const; // k = 1..8
    QList<QWidget *> stepBoxes() const;
    CLOValues::CounterModel counters() const;
    void showStatus(const QString &text);
    bool live() const;

    void sendFlagRead();
    void sendFlagWrite(int value);
    // Profile step s = 1..16 (odd: time step, even: level step of step (s + 1) / 2).
    void sendProfileRead(int s);
    void sendProfileWrite(int s);
    QString readStateName(int s) const;
    QString writeStateName(int s) const;
    int stepFromState(const QString &state, bool write) const;
    void sendCounterWrite();
    void endProfileChain(bool ok, bool write);
    void applyFlagControls();

    DriverPageController *m_ctl;
    PageBus m_bus;
    bool m_reverting = false;     // the box is set by the page itself: no flag write
    int m_readCounter = 0;        // counter of the running read
    QVector<int> m_writeCounters; // counters of the running write, in order
    int m_writeIndex = 0;         // next of them (RDM)
    quint32 m_writeSeconds = 0;
};
