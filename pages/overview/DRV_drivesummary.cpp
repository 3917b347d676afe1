// Source encoding: UTF-8.
#include "DRV_drivesummary.h"

#include "DRV_pagecontroller.h"
#include "DRV_translation.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTextCodec>

QString SummaryQuotient(quint64 raw, quint32 divisor)
{
    int digits = 0;
    for (quint32 d = divisor; d > 1; d /= 10)
        ++digits;
    if (divisor == 0)
        divisor = 1;
    QString result = QString::number(raw / divisor) + QLatin1Char('.');
    if (digits == 0)
        return result + QLatin1Char('0');
    QString fraction = QString::number(raw % divisor).rightJustified(digits, QLatin1Char('0'));
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return result + fraction;
}

QString SummaryFirmware(quint16 word)
{
    const auto part = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return part(word >> 8) + QLatin1Char('E') + part(word & 0xFF);
}

QString ComposeDriverSummary(const DriverSummaryData &d, bool lan)
{
    const auto flag = [](quint32 v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
    const TransTable *const voltageLabels[] = {&TransCH01OutputVoltage, &TransCH02OutputVoltage,
                                               &TransCH03OutputVoltage, &TransCH04OutputVoltage};
    const TransTable *const currentLabels[] = {&TransCH01OutputCurrent, &TransCH02OutputCurrent,
                                               &TransCH03OutputCurrent, &TransCH04OutputCurrent};
    const QString nl = QStringLiteral("\n");

    QString s;
    s += TransDriverGTIN[lan] + QString::number(d.gtin) + nl;
    s += TransDriverID[lan] + QString::number(d.id) + nl;
    s += TransSummaryFirmware[lan] + SummaryFirmware(d.firmware) + nl;
    s += TransACVoltage[lan] + SummaryQuotient(d.acVoltage, 10) + nl;
    s += TransACCurrent[lan] + SummaryQuotient(d.acCurrent, 10000) + nl;
    s += TransActivePower[lan] + SummaryQuotient(d.activePower, 1000) + QStringLiteral("W ") + nl;
    s += TransApparentPower[lan] + SummaryQuotient(d.apparentPower, 1000) + QStringLiteral("W ") + nl;
    const int lines = qBound(1, d.channelLines, 4);
    for (int c = 0; c < lines; ++c) {
        s += (*voltageLabels[c])[lan] + SummaryQuotient(d.chVoltage[c], 10) + QStringLiteral("V ") + nl;
        s += (*currentLabels[c])[lan] + SummaryQuotient(d.chCurrent[c], 1000) + QStringLiteral("A ") + nl;
    }
    s += TransSummaryOVP[lan] + flag(d.ovp) + nl;
    s += TransSummarySCP[lan] + flag(d.scp) + nl;
    s += TransSummaryACOVP[lan] + flag(d.acovp) + nl;
    s += TransSummaryACUVP[lan] + flag(d.acuvp) + nl;
    s += TransSummaryDOTP[lan] + flag(d.dotp) + nl;
    s += TransSummaryLOTP[lan] + flag(d.lotp) + nl;
    s += TransSummaryOPP[lan] + flag(d.opp) + nl;
    return s;
}

QString DriverRecordFileName(quint64 gtin, quint64 id)
{
    return QString::number(gtin) + QString::number(id) + QStringLiteral(".txt");
}

QByteArray DriverRecordBytes(const QString &summary)
{
    QString text = summary;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QTextCodec *codec = QTextCodec::codecForLocale();
    if (codec && codec->canEncode(text)) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return codec->fromUnicode(text.constData(), text.size(), &state);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool WriteDriverRecord(const QString &folder, const QString &fileName, const QString &summary,
                       QString *failedPath)
{
    const QString path = QDir(folder).filePath(fileName);
    if (failedPath)
        *failedPath = path;
    if (!QDir().mkpath(folder)) {
        if (failedPath)
            *failedPath = folder;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = DriverRecordBytes(summary);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void RunDriverSummaryBox(DriverPageController *ctl, const QString &text, bool plainText, quint64 gtin, quint64 id,
                         const std::function<void(const QString &)> &report)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Tip"));
    if (plainText)
        box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton *save = box.addButton(TransSummarySave[ctl->LanType], QMessageBox::RejectRole);
    // Escape or closing the box means OK: a record is written only when Save is pressed.
    box.setEscapeButton(ok);
    ctl->RunModal(&box);
    if (ctl->isEnded() || box.clickedButton() != save)
        return;

    QString failed;
    const QString folder = QDir::current().filePath(QStringLiteral("Profile"));
    if (!WriteDriverRecord(folder, DriverRecordFileName(gtin, id), text, &failed))
        report(TransRecordWriteFailed[ctl->LanType] + QDir::toNativeSeparators(failed));
}
