#include "DRV_toolcmd.h"

#include <initializer_list>

namespace {

QByteArray row(std::initializer_list<unsigned char> bytes)
{
    QByteArray r;
    r.reserve(int(bytes.size()));
    for (unsigned char b : bytes)
        r.append(char(b));
    return r;
}

// A row whose checksum every sender recomputes after patching; stored with the template's own sum.
QByteArray rowck(std::initializer_list<unsigned char> bytes)
{
    QByteArray r = row(bytes);
    r.append(char(0));
    ToolCmdSetChecksum(r);
    return r;
}

} // namespace

void ToolCmdSetChecksum(QByteArray &frame)
{
    if (frame.isEmpty())
        return;
    unsigned sum = 0;
    for (int i = 0; i < frame.size() - 1; ++i)
        sum += static_cast<unsigned char>(frame.at(i));
    frame[frame.size() - 1] = char(sum & 0xFF);
}

// --- DALI frames ---
QByteArray CMDCheckTool = row({0xFF, 0x90, 0x01});
QByteArray CMDDALIDTR0 = row({0xA3, 0x00, 0x01});
QByteArray CMDDALIDTR1 = row({0xC3, 0x00, 0x01});
QByteArray CMDDALIDTR2 = row({0xC5, 0x00, 0x01});
QByteArray CMDDALIReadMemLocation = row({0xFF, 0xC5, 0x03});
QByteArray CMDDALIEnableMemBank2 = row({0xFF, 0x81, 0x02});
QByteArray CMDDALIEnableMemBank1 = row({0xFF, 0x81, 0x01});
QByteArray CMDDALIWriteMem = row({0xC7, 0x00, 0x03});
QByteArray CMDDALIQueryGearPreset = row({0xFF, 0x91, 0x03});
QByteArray CMDDALIDAPC = row({0xFE, 0x00, 0x01});
QByteArray CMDDALISetPowerOnLevel2 = row({0xFF, 0x2D, 0x02});
QByteArray CMDDALISetPowerOnLevel1 = row({0xFF, 0x2D, 0x01});
QByteArray CMDDALIQueryPowerOnLevel = row({0xFF, 0xA3, 0x03});
QByteArray CMDDALISetSysFailLevel2 = row({0xFF, 0x2C, 0x02});
QByteArray CMDDALISetSysFailLevel1 = row({0xFF, 0x2C, 0x01});
QByteArray CMDDALIQuerySysFailureLevel = row({0xFF, 0xA4, 0x03});
QByteArray CMDDALISetFadeTime2 = row({0xFF, 0x2E, 0x02});
QByteArray CMDDALISetFadeTime1 = row({0xFF, 0x2E, 0x01});
QByteArray CMDDALIQueryFadeTime = row({0xFF, 0xA5, 0x03});
QByteArray CMDDALISetFadeRate2 = row({0xFF, 0x2F, 0x02});
QByteArray CMDDALISetFadeRate1 = row({0xFF, 0x2F, 0x01});
QByteArray CMDDALISetExFadeTime2 = row({0xFF, 0x30, 0x02});
QByteArray CMDDALISetExFadeTime1 = row({0xFF, 0x30, 0x01});
QByteArray CMDDALIQueryExFadeTime = row({0xFF, 0xA8, 0x03});
QByteArray CMDDALIEnableDeviceType6 = row({0xC1, 0x06, 0x01});
QByteArray CMDDALISelectDimCurve2 = row({0xFF, 0xE3, 0x02});
QByteArray CMDDALISelectDimCurve1 = row({0xFF, 0xE3, 0x01});
QByteArray CMDDALIQueryDimCurve = row({0xFF, 0xEE, 0x03});
QByteArray CMDDALITerminate = row({0xA1, 0x00, 0x01});
QByteArray CMDDALIInit2 = row({0xA5, 0x00, 0x02});
QByteArray CMDDALIInit1 = row({0xA5, 0x00, 0x01});
QByteArray CMDDALIRandom2 = row({0xA7, 0x00, 0x02});
QByteArray CMDDALIRandom1 = row({0xA7, 0x00, 0x01});
QByteArray CMDDALISetSearAddrH = row({0xB1, 0x00, 0x01});
QByteArray CMDDALISetSearAddrM = row({0xB3, 0x00, 0x01});
QByteArray CMDDALISetSearAddrL = row({0xB5, 0x00, 0x01});
QByteArray CMDDALICMP = row({0xA9, 0x00, 0x03});
QByteArray CMDDALIWithdraw = row({0xAB, 0x00, 0x01});
QByteArray CMDDALIProgramShortAddr = row({0xB7, 0x00, 0x01});
QByteArray CMDDALIQueryShortAddr = row({0xBB, 0x00, 0x03});
// --- tool frames ---
QByteArray CMDCheckMCUMode = row({0xFA, 0x04, 0x01, 0xFF});
QByteArray CMDEnterBL = row({0xFA, 0x04, 0x07, 0x05});
QByteArray CMDEnterBLApp = row({0xFA, 0x07, 0x0A, 0x00, 0x01, 0x00, 0x0C});
QByteArray CMDExitBL = row({0xFA, 0x04, 0x04, 0x02});
QByteArray CMDResetBaudRate = row({0xFA, 0x05, 0xFD, 0x02, 0xFE});
QByteArray CMDSetBaudRate = rowck({0xFA, 0x09, 0xFD, 0x03, 0x00, 0x00, 0x09, 0x60});
QByteArray CMDRDMToolDimming = rowck({0xFA, 0x07, 0x0A, 0x00, 0x00, 0x08});
// --- RDM parameter access (class 21) ---
QByteArray CMDRDMReadAddrMode = row({0xFA, 0x07, 0x15, 0x00, 0x10, 0x00, 0x26});
QByteArray CMDRDMWriteAddrMode = rowck({0xFA, 0x07, 0x15, 0x00, 0x00, 0x00});
QByteArray CMDRDMReadDimMode = row({0xFA, 0x07, 0x15, 0x41, 0x10, 0x00, 0x67});
QByteArray CMDRDMWriteDimMode = rowck({0xFA, 0x07, 0x15, 0x41, 0x00, 0x00});
QByteArray CMDRDMReadDMXAddr = rowck({0xFA, 0x07, 0x15, 0x01, 0x10, 0x00});
QByteArray CMDRDMWriteDMXAddr = rowck({0xFA, 0x08, 0x15, 0x01, 0x00, 0x00, 0x01});
QByteArray CMDRDMReadDeviceHours = row({0xFA, 0x07, 0x15, 0x06, 0x10, 0x00, 0x2C});
QByteArray CMDRDMReadLampHours = row({0xFA, 0x07, 0x15, 0x07, 0x10, 0x00, 0x2D});
QByteArray CMDRDMReadStartLevel = rowck({0xFA, 0x07, 0x15, 0x10, 0x10, 0x00});
QByteArray CMDRDMWriteStartLevel = rowck({0xFA, 0x07, 0x15, 0x10, 0x00, 0xFF});
QByteArray CMDRDMReadCLOState = row({0xFA, 0x07, 0x15, 0x16, 0x10, 0x00, 0x3C});
QByteArray CMDRDMWriteCLOState = rowck({0xFA, 0x07, 0x15, 0x16, 0x00, 0x00});
QByteArray CMDRDMReadCLOTimeStep = rowck({0xFA, 0x07, 0x15, 0x17, 0x10, 0x01});
QByteArray CMDRDMReadCLOLevelStep = rowck({0xFA, 0x07, 0x15, 0x18, 0x10, 0x00});
QByteArray CMDRDMWriteCLO = rowck({0xFA, 0x08, 0x15, 0x00, 0x00, 0x00, 0x00});
QByteArray CMDRDMReadCLOCurrentTime = rowck({0xFA, 0x07, 0x15, 0x19, 0x11, 0x00});
QByteArray CMDRDMWriteCLOCurrenTime = rowck({0xFA, 0x0A, 0x15, 0x19, 0x01, 0x00, 0x00, 0x00, 0x64});
QByteArray CMDRDMReadSTDEnable = row({0xFA, 0x07, 0x15, 0x1A, 0x10, 0x00, 0x40});
QByteArray CMDRDMWriteSTDEnable = rowck({0xFA, 0x07, 0x15, 0x1A, 0x00, 0x00});
QByteArray CMDRDMReadSTDTimeStep = rowck({0xFA, 0x07, 0x15, 0x1B, 0x10, 0x00});
QByteArray CMDRDMWriteSTDTime = rowck({0xFA, 0x08, 0x15, 0x1B, 0x00, 0x01, 0x64});
QByteArray CMDRDMCMDReadSTDPercent = rowck({0xFA, 0x07, 0x15, 0x1C, 0x10, 0x00});
QByteArray CMDRDMWriteSTDLevel = rowck({0xFA, 0x08, 0x15, 0x1C, 0x00, 0x01, 0xFF});
QByteArray CMDRDMCMDReadSTDFadeTime = rowck({0xFA, 0x07, 0x15, 0x1D, 0x10, 0x00});
QByteArray CMDRDMWriteSTDFadeTime = rowck({0xFA, 0x08, 0x15, 0x1D, 0x00, 0x00, 0x0A});
QByteArray CMDRDMReadSTDMidnightShift = row({0xFA, 0x07, 0x15, 0x1E, 0x10, 0x00, 0x44});
QByteArray CMDRDMWriteSTDMidnightShift = rowck({0xFA, 0x07, 0x15, 0x1E, 0x00, 0x00});
QByteArray CMDRDMReadSTDMode = row({0xFA, 0x07, 0x15, 0x1F, 0x10, 0x00, 0x45});
QByteArray CMDRDMWriteSTDMode = rowck({0xFA, 0x07, 0x15, 0x1F, 0x00, 0x00});
QByteArray CMDRDMReadDID = row({0xFA, 0x07, 0x15, 0x26, 0x10, 0x00, 0x4C});
QByteArray CMDRDMReadFWVersion = row({0xFA, 0x07, 0x15, 0x27, 0x10, 0x00, 0x4D});
QByteArray CMDRDMReadChannelMask = row({0xFA, 0x07, 0x15, 0x28, 0x10, 0x00, 0x4E});
QByteArray CMDRDMWriteChannelMask = rowck({0xFA, 0x07, 0x15, 0x28, 0x00, 0x07});
QByteArray CMDRDMReadOutputCurrent = rowck({0xFA, 0x07, 0x15, 0x29, 0x10, 0x00});
QByteArray CMDRDMSetOutputCurrent = rowck({0xFA, 0x08, 0x15, 0x29, 0x00, 0x04, 0xB0});
QByteArray CMDRDMReadLEDOTPStartPoint = row({0xFA, 0x07, 0x15, 0x2C, 0x10, 0x00, 0x52});
QByteArray CMDRDMReadLEDOTPEndPoint = row({0xFA, 0x07, 0x15, 0x2C, 0x10, 0x01, 0x53});
QByteArray CMDRDMWriteOTP = rowck({0xFA, 0x09, 0x15, 0x2C, 0x00, 0x00, 0x00, 0x00});
QByteArray CMDRDMReadAC = row({0xFA, 0x07, 0x15, 0x2E, 0x10, 0x00, 0x54});
QByteArray CMDRDMReadActivePower = row({0xFA, 0x07, 0x15, 0x30, 0x10, 0x00, 0x56});
QByteArray CMDRDMReadApparentPower = row({0xFA, 0x07, 0x15, 0x31, 0x10, 0x00, 0x57});
QByteArray CMDRDMReadProductIndex = row({0xFA, 0x07, 0x15, 0x36, 0x10, 0x00, 0x5C});
QByteArray CMDReadRDMProductIndex = row({0xFA, 0x07, 0x15, 0x36, 0x10, 0x00, 0x5C});
QByteArray CMDRDMReadNTCType = row({0xFA, 0x07, 0x15, 0x37, 0x10, 0x00, 0x5D});
QByteArray CMDRDMWriteNTCType = rowck({0xFA, 0x07, 0x15, 0x37, 0x00, 0x00});
QByteArray CMDRDMReadOutputPara = rowck({0xFA, 0x07, 0x15, 0x45, 0x10, 0x00});
QByteArray CMDRDMReadOutputStatus = rowck({0xFA, 0x07, 0x15, 0x46, 0x10, 0x00});
QByteArray CMDRDMReadStandby = row({0xFA, 0x07, 0x15, 0x47, 0x10, 0x00, 0x6D});
QByteArray CMDRDMWriteStandby = rowck({0xFA, 0x07, 0x15, 0x47, 0x00, 0x00});

const ToolCmdRow *ToolCmdAllRows(int *count)
{
    static const ToolCmdRow rows[] = {
        {"CMDCheckTool", &CMDCheckTool},
        {"CMDDALIDTR0", &CMDDALIDTR0},
        {"CMDDALIDTR1", &CMDDALIDTR1},
        {"CMDDALIDTR2", &CMDDALIDTR2},
        {"CMDDALIReadMemLocation", &CMDDALIReadMemLocation},
        {"CMDDALIEnableMemBank2", &CMDDALIEnableMemBank2},
        {"CMDDALIEnableMemBank1", &CMDDALIEnableMemBank1},
        {"CMDDALIWriteMem", &CMDDALIWriteMem},
        {"CMDDALIQueryGearPreset", &CMDDALIQueryGearPreset},
        {"CMDDALIDAPC", &CMDDALIDAPC},
        {"CMDDALISetPowerOnLevel2", &CMDDALISetPowerOnLevel2},
        {"CMDDALISetPowerOnLevel1", &CMDDALISetPowerOnLevel1},
        {"CMDDALIQueryPowerOnLevel", &CMDDALIQueryPowerOnLevel},
        {"CMDDALISetSysFailLevel2", &CMDDALISetSysFailLevel2},
        {"CMDDALISetSysFailLevel1", &CMDDALISetSysFailLevel1},
        {"CMDDALIQuerySysFailureLevel", &CMDDALIQuerySysFailureLevel},
        {"CMDDALISetFadeTime2", &CMDDALISetFadeTime2},
        {"CMDDALISetFadeTime1", &CMDDALISetFadeTime1},
        {"CMDDALIQueryFadeTime", &CMDDALIQueryFadeTime},
        {"CMDDALISetFadeRate2", &CMDDALISetFadeRate2},
        {"CMDDALISetFadeRate1", &CMDDALISetFadeRate1},
        {"CMDDALISetExFadeTime2", &CMDDALISetExFadeTime2},
        {"CMDDALISetExFadeTime1", &CMDDALISetExFadeTime1},
        {"CMDDALIQueryExFadeTime", &CMDDALIQueryExFadeTime},
        {"CMDDALIEnableDeviceType6", &CMDDALIEnableDeviceType6},
        {"CMDDALISelectDimCurve2", &CMDDALISelectDimCurve2},
        {"CMDDALISelectDimCurve1", &CMDDALISelectDimCurve1},
        {"CMDDALIQueryDimCurve", &CMDDALIQueryDimCurve},
        {"CMDDALITerminate", &CMDDALITerminate},
        {"CMDDALIInit2", &CMDDALIInit2},
        {"CMDDALIInit1", &CMDDALIInit1},
        {"CMDDALIRandom2", &CMDDALIRandom2},
        {"CMDDALIRandom1", &CMDDALIRandom1},
        {"CMDDALISetSearAddrH", &CMDDALISetSearAddrH},
        {"CMDDALISetSearAddrM", &CMDDALISetSearAddrM},
        {"CMDDALISetSearAddrL", &CMDDALISetSearAddrL},
        {"CMDDALICMP", &CMDDALICMP},
        {"CMDDALIWithdraw", &CMDDALIWithdraw},
        {"CMDDALIProgramShortAddr", &CMDDALIProgramShortAddr},
        {"CMDDALIQueryShortAddr", &CMDDALIQueryShortAddr},
        {"CMDCheckMCUMode", &CMDCheckMCUMode},
        {"CMDEnterBL", &CMDEnterBL},
        {"CMDEnterBLApp", &CMDEnterBLApp},
        {"CMDExitBL", &CMDExitBL},
        {"CMDResetBaudRate", &CMDResetBaudRate},
        {"CMDSetBaudRate", &CMDSetBaudRate},
        {"CMDRDMToolDimming", &CMDRDMToolDimming},
        {"CMDRDMReadAddrMode", &CMDRDMReadAddrMode},
        {"CMDRDMWriteAddrMode", &CMDRDMWriteAddrMode},
        {"CMDRDMReadDimMode", &CMDRDMReadDimMode},
        {"CMDRDMWriteDimMode", &CMDRDMWriteDimMode},
        {"CMDRDMReadDMXAddr", &CMDRDMReadDMXAddr},
        {"CMDRDMWriteDMXAddr", &CMDRDMWriteDMXAddr},
        {"CMDRDMReadDeviceHours", &CMDRDMReadDeviceHours},
        {"CMDRDMReadLampHours", &CMDRDMReadLampHours},
        {"CMDRDMReadStartLevel", &CMDRDMReadStartLevel},
        {"CMDRDMWriteStartLevel", &CMDRDMWriteStartLevel},
        {"CMDRDMReadCLOState", &CMDRDMReadCLOState},
        {"CMDRDMWriteCLOState", &CMDRDMWriteCLOState},
        {"CMDRDMReadCLOTimeStep", &CMDRDMReadCLOTimeStep},
        {"CMDRDMReadCLOLevelStep", &CMDRDMReadCLOLevelStep},
        {"CMDRDMWriteCLO", &CMDRDMWriteCLO},
        {"CMDRDMReadCLOCurrentTime", &CMDRDMReadCLOCurrentTime},
        {"CMDRDMWriteCLOCurrenTime", &CMDRDMWriteCLOCurrenTime},
        {"CMDRDMReadSTDEnable", &CMDRDMReadSTDEnable},
        {"CMDRDMWriteSTDEnable", &CMDRDMWriteSTDEnable},
        {"CMDRDMReadSTDTimeStep", &CMDRDMReadSTDTimeStep},
        {"CMDRDMWriteSTDTime", &CMDRDMWriteSTDTime},
        {"CMDRDMCMDReadSTDPercent", &CMDRDMCMDReadSTDPercent},
        {"CMDRDMWriteSTDLevel", &CMDRDMWriteSTDLevel},
        {"CMDRDMCMDReadSTDFadeTime", &CMDRDMCMDReadSTDFadeTime},
        {"CMDRDMWriteSTDFadeTime", &CMDRDMWriteSTDFadeTime},
        {"CMDRDMReadSTDMidnightShift", &CMDRDMReadSTDMidnightShift},
        {"CMDRDMWriteSTDMidnightShift", &CMDRDMWriteSTDMidnightShift},
        {"CMDRDMReadSTDMode", &CMDRDMReadSTDMode},
        {"CMDRDMWriteSTDMode", &CMDRDMWriteSTDMode},
        {"CMDRDMReadDID", &CMDRDMReadDID},
        {"CMDRDMReadFWVersion", &CMDRDMReadFWVersion},
        {"CMDRDMReadChannelMask", &CMDRDMReadChannelMask},
        {"CMDRDMWriteChannelMask", &CMDRDMWriteChannelMask},
        {"CMDRDMReadOutputCurrent", &CMDRDMReadOutputCurrent},
        {"CMDRDMSetOutputCurrent", &CMDRDMSetOutputCurrent},
        {"CMDRDMReadLEDOTPStartPoint", &CMDRDMReadLEDOTPStartPoint},
        {"CMDRDMReadLEDOTPEndPoint", &CMDRDMReadLEDOTPEndPoint},
        {"CMDRDMWriteOTP", &CMDRDMWriteOTP},
        {"CMDRDMReadAC", &CMDRDMReadAC},
        {"CMDRDMReadActivePower", &CMDRDMReadActivePower},
        {"CMDRDMReadApparentPower", &CMDRDMReadApparentPower},
        {"CMDRDMReadProductIndex", &CMDRDMReadProductIndex},
        {"CMDReadRDMProductIndex", &CMDReadRDMProductIndex},
        {"CMDRDMReadNTCType", &CMDRDMReadNTCType},
        {"CMDRDMWriteNTCType", &CMDRDMWriteNTCType},
        {"CMDRDMReadOutputPara", &CMDRDMReadOutputPara},
        {"CMDRDMReadOutputStatus", &CMDRDMReadOutputStatus},
        {"CMDRDMReadStandby", &CMDRDMReadStandby},
        {"CMDRDMWriteStandby", &CMDRDMWriteStandby},
    };
    if (count)
        *count = int(sizeof rows / sizeof rows[0]);
    return rows;
}
