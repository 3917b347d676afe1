#pragma once
// Test helpers for the DALI chains of the page controllers: the frames the tool received read
// back as memory accesses, and the texts a chain's busy dialog showed, in order.

#include "DRV_dalicontroller.h"
#include "DRV_progresswin.h"

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QStringList>

// The frames as accesses: "DTR2 v" for a DTR2 frame, "a b/l" for a READ MEMORY LOCATION at
// address byte a of bank b, location l ("a b/f-l" for a run of READs that follow each other), the
// bytes in hexadecimal for anything else.
inline QStringList DaliAccesses(const QList<QByteArray> &frames)
{
    QStringList list;
    int dtr0 = 0, dtr1 = 0;
    int runAddr = -1, runBank = -1, runFirst = -1, runLast = -1;
    const auto flush = [&] {
        if (runAddr < 0)
            return;
        list << (runFirst == runLast ? QStringLiteral("%1 %2/%3").arg(runAddr).arg(runBank).arg(runFirst)
                                     : QStringLiteral("%1 %2/%3-%4").arg(runAddr).arg(runBank).arg(runFirst).arg(runLast));
        runAddr = -1;
    };
    for (const QByteArray &f : frames) {
        if (f.size() != 3) {
            flush();
            list << QString::fromLatin1(f.toHex(' ').toUpper());
            continue;
        }
        const int b0 = quint8(f[0]), b1 = quint8(f[1]);
        if (b0 == 0xA3) {
            flush();
            dtr0 = b1;
        } else if (b0 == 0xC3) {
            flush();
            dtr1 = b1;
        } else if (b0 == 0xC5) {
            flush();
            list << QStringLiteral("DTR2 %1").arg(b1);
        } else if (b1 == 0xC5 && (b0 & 1)) {
            if (runAddr == b0 && runBank == dtr1 && runLast == dtr0 - 1) {
                runLast = dtr0;
            } else {
                flush();
                runAddr = b0;
                runBank = dtr1;
                runFirst = runLast = dtr0;
            }
            ++dtr0;
        } else {
            flush();
            list << QString::fromLatin1(f.toHex(' ').toUpper());
        }
    }
    flush();
    return list;
}

// The texts the controller's busy dialog takes, in order (the dialog's own text from its
// construction left out). Looked at before every event the application delivers: each text that a
// chain shows stays up at least until the next event (a frame's completion, a search's report).
class BusyDialogTexts : public QObject
{
public:
    // The busy dialog is a window of its own: it is found among the top-level windows, never
    // through the controller, which may be half destroyed while its last events are delivered.
    explicit BusyDialogTexts(DALIPageController *) { qApp->installEventFilter(this); }
    ~BusyDialogTexts() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        const QLabel *label = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<WinProgress *>(w) && w->isVisible()) {
                label = w->findChild<QLabel *>(QStringLiteral("label_27"));
                break;
            }
        }
        if (!label)
            return false;
        const QString text = label->text();
        if (text != m_last && text != QLatin1String("Reading driver information...."))
            texts << text;
        m_last = text;
        return false;
    }

private:
    QString m_last;
};
