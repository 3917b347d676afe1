#include "DRV_pagefactory.h"

#include "FM_dalidriver1741H.h"
#include "FM_dalidriver1767H.h"
#include "FM_dalidriver1786H.h"
#include "FM_dalidriver178DH.h"
#include "FM_dalidriver2164H.h"
#include "FM_dalidriver2175H.h"
#include "FM_dalidriver218AH.h"
#include "FM_rdmdriver00A6H.h"
#include "FM_rdmdriver00AAH.h"
#include "FM_rdmdriver1786H.h"
#include "FM_rdmdriver178DH.h"
#include "FM_rdmdriver2164H.h"
#include "FM_rdmdriver2175H.h"
#include "FM_rdmdriver218AH.h"

#include <functional>
#include <map>

namespace {
using Builder = std::function<DriverPageController *(Ui_MainWindow *, SerialPort *, int, const QVariantList &)>;

template <class T>
Builder builder()
{
    return [](Ui_MainWindow *u, SerialPort *s, int m, const QVariantList &i) -> DriverPageController * {
        return new T(u, s, m, i);
    };
}

const std::map<QString, Builder> &builders()
{
    static const std::map<QString, Builder> table{
        {QStringLiteral("MainWindow1741DALI"), builder<MainWindow1741DALI>()},
        {QStringLiteral("MainWindow1767DALI"), builder<MainWindow1767DALI>()},
        {QStringLiteral("MainWindow1786DALI"), builder<MainWindow1786DALI>()},
        {QStringLiteral("MainWindow178DDALI"), builder<MainWindow178DDALI>()},
        {QStringLiteral("MainWindow2164DALI"), builder<MainWindow2164DALI>()},
        {QStringLiteral("MainWindow2175DALI"), builder<MainWindow2175DALI>()},
        {QStringLiteral("MainWindow218ADALI"), builder<MainWindow218ADALI>()},
        {QStringLiteral("MainWindow00A6RDM"), builder<MainWindow00A6RDM>()},
        {QStringLiteral("MainWindow00AARDM"), builder<MainWindow00AARDM>()},
        {QStringLiteral("MainWindow1786RDM"), builder<MainWindow1786RDM>()},
        {QStringLiteral("MainWindow178DRDM"), builder<MainWindow178DRDM>()},
        {QStringLiteral("MainWindow2164RDM"), builder<MainWindow2164RDM>()},
        {QStringLiteral("MainWindow2175RDM"), builder<MainWindow2175RDM>()},
        {QStringLiteral("MainWindow218ARDM"), builder<MainWindow218ARDM>()},
    };
    return table;
}
} // namespace

DriverPageController *CreatePageController(const QString &className, Ui_MainWindow *customui,
                                           SerialPort *serialport, int mode, const QVariantList &infobuffer)
{
    const auto it = builders().find(className);
    if (it == builders().end())
        return nullptr;
    return it->second(customui, serialport, mode, infobuffer);
}
