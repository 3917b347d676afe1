#pragma once
// The driver summary of a read-all: the values read, composed into one plain text, and the text
// record kept in the Profile folder of the working directory.

#include <QString>
#include <QtGlobal>

#include <functional>

class DriverPageController;

struct DriverSummaryData {
    quint64 gtin = 0;
    quint64 id = 0;
    quint16 firmware = 0;   // major * 256 + minor
    quint32 acVoltage = 0;  // 0.1 V
    quint32 acCurrent = 0;  // 0.1 mA
    quint32 activePower = 0;   // mW
    quint32 apparentPower = 0; // mVA
    quint32 chVoltage[4] = {0, 0, 0, 0}; // 0.1 V
    quint32 chCurrent[4] = {0, 0, 0, 0}; // mA
    int channelLines = 1;   // channel lines shown, 1 to 4
    quint32 ovp = 0, scp = 0, acovp = 0, acuvp = 0, dotp = 0, lotp = 0, opp = 0;
};

// raw / divisor (a power of ten) in plain decimal with the digits the exact quotient needs and at
// least one after the point: 2305/10 -> "230.5", 2300/10 -> "230.0", 12345/10000 -> "1.2345".
QString SummaryQuotient(quint64 raw, quint32 divisor);

// "S" + major + "E" + minor, each at least two digits: 0x0105 -> "01E05" (the label holds the S).
QString SummaryFirmware(quint16 word);

// The summary text, every line ended by a line feed; labels by language (true English).
QString ComposeDriverSummary(const DriverSummaryData &data, bool lanType);

// The record's file name: GTIN and ID in decimal, then ".txt".
QString DriverRecordFileName(quint64 gtin, quint64 id);

// The record's bytes: line feeds as CR LF, in the system's code page for non-Unicode text; a text
// that code page cannot represent is written as UTF-8 with a byte-order mark instead, so that no
// character is lost.
QByteArray DriverRecordBytes(const QString &summary);

// Creates the folder (with its parents) when missing and writes the record, replacing a file of the
// same name. False, with the path that failed in *failedPath, when anything could not be written;
// a record that could not be written completely leaves an earlier record of that name as it was.
bool WriteDriverRecord(const QString &folder, const QString &fileName, const QString &summary,
                       QString *failedPath);

// The box of a successful read-all on either bus, run modally on the controller: "Tip", the text,
// OK and Save; Escape or the window's close button means OK. Save writes the text as the record
// of the driver (gtin, id) in the Profile folder of the working directory; a failed write is shown
// through report. plainText shows the text as plain text whatever it holds.
void RunDriverSummaryBox(DriverPageController *ctl, const QString &text, bool plainText, quint64 gtin, quint64 id,
                         const std::function<void(const QString &)> &report);
