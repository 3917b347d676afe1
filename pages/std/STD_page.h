#pragma once
// The smart timer dimming page of a page controller, on either bus: the editing rules of the
// schedule (fifth step of the duration modes, mode presets), its day chart, and the mode and
// schedule reads and writes (DALI memory bank 6, or RDM parameters 26 to 31). The controller's
// page slots hand over to the one STDPage it owns; the form's widgets are the page's only data.
//
// Every chain runs under the controller's one-chain guard (BeginChain/EndChain); the schedule
// buttons that a chain decides on are set when it ends, after the guard has given the controls
// back.

#include "clo/CLO_bus.h"

#include <QDateTime>
#include <QObject>
#include <QPair>
#include <QVector>

#include <optional>

namespace QtCharts {
class QCategoryAxis;
class QChart;
class QDateTimeAxis;
class QLineSeries;
} // namespace QtCharts

class DriverPageController;
class ModuleDALInormal;
class QSpinBox;
class QTimeEdit;
class QWidget;

class STDPage : public QObject
{
    Q_OBJECT

public:
    static STDPage *forDali(DriverPageController *ctl, ModuleDALInormal *dali);
    static STDPage *forRdm(DriverPageController *ctl);

    void slot_STDTimeChange();
    void slot_SetSTDCurve();
    void DrawSTDCurve();
    void STDDrawChart();
    void slot_ReadSTDMode();
    void slot_WriteSTDMode();
    void slot_ReadSTDData();
    void slot_WriteSTDData();

    // The chart now shown; each drawing replaces them.
    QtCharts::QChart *STDChart = nullptr;
    QtCharts::QDateTimeAxis *STDAxisX = nullptr;
    QtCharts::QCategoryAxis *STDAxisY = nullptr;
    QtCharts::QLineSeries *STDLineSeries = nullptr;
    QDateTime x0Time;
    QDateTime x5Time;
    QVector<QPair<qint64, int>> STDPointList; // ms since the epoch, level in percent
    QVector<int> TempTimeData;                // step counts of the last schedule write

public slots:
    void slotresult_ReadSTDMode(int state);
    void slotresult_WriteSTDMode(int state);
    void slotresult_ReadSTDData(int state);
    void slotresult_WriteSTDData(int state);

private:
    STDPage(DriverPageController *ctl, ModuleDALInormal *dali);

    QTimeEdit *timeEdit(int i) const; // i = 1..5
    QSpinBox *percentBox(int i) const;
    QSpinBox *fadeBox(int i) const;
    QWidget *stepEditor(int s) const; // s = 1..15: time, level, fade of step (s + 2) / 3
    QList<QWidget *> stepEditors() const;
    bool midnight() const;
    bool fadeInTenths() const;
    bool live() const;
    void showStatus(const QString &text);

    void endModeChain(bool ok, bool write);
    QString dataReadState(int s) const;
    QString dataWriteState(int s) const;
    int dataStep(const QString &state, bool write) const;
    void sendDataRead(int s);
    void sendRdmDataWrite(int s);
    void endDataChain(bool ok, bool write);
    void sendRdmRow(QByteArray &row);

    DriverPageController *m_ctl;
    PageBus m_bus;
    std::optional<bool> m_scheduleButtons; // the state the running chain left them in
    bool m_drawnMidnight = false;          // layout of the chart shown
};
