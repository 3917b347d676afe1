#pragma once
// What the family profiles of both buses begin with: the family's identity, its nameplate and the
// LED over-temperature pair its controllers share.

#include <QString>
#include <QVector>

class BasicInfoTable;

struct FamilyProfile {
    const char *id;           // product index in four hexadecimal digits, "2164"
    const char *className;    // "MainWindow2164DALI", "MainWindow2164RDM"
    int channels;             // 1 to 4
    const BasicInfoTable *info;
    const QString *picture;   // model picture style sheet of the Overview
    QVector<int> outputCurrent;
    const char *powerEN;      // nameplate power line
    const char *powerCN;
    // The LED OTP pair [start, end] in °C: one per controller class, kept for the whole run.
    mutable int otpPoint[2] = {110, 120};
};
