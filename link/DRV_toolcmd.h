#pragma once
// The command table of the tool protocol: one prebuilt frame per operation.
//
// Every row is shared, module-wide data. A sender patches the bytes it depends on right before it
// sends the row; a patched byte stays in the row until the next patch. DALI rows are three bytes
// (address or command byte, data byte, mode 1/2/3); tool rows start with 0xFA, carry their total
// length in byte 1 and end with the sum of all earlier bytes modulo 256.

#include <QByteArray>

// Sets the last byte of a tool frame to the sum of all earlier bytes modulo 256.
void ToolCmdSetChecksum(QByteArray &frame);

// Every row with its name, in table order (for tests and diagnostics).
struct ToolCmdRow {
    const char *name;
    QByteArray *row;
};
const ToolCmdRow *ToolCmdAllRows(int *count);

// --- DALI frames ---
extern QByteArray CMDCheckTool;
extern QByteArray CMDDALIDTR0;
extern QByteArray CMDDALIDTR1;
extern QByteArray CMDDALIDTR2;
extern QByteArray CMDDALIReadMemLocation;
extern QByteArray CMDDALIEnableMemBank2;
extern QByteArray CMDDALIEnableMemBank1;
extern QByteArray CMDDALIWriteMem;
extern QByteArray CMDDALIQueryGearPreset;
extern QByteArray CMDDALIDAPC;
extern QByteArray CMDDALISetPowerOnLevel2;
extern QByteArray CMDDALISetPowerOnLevel1;
extern QByteArray CMDDALIQueryPowerOnLevel;
extern QByteArray CMDDALISetSysFailLevel2;
extern QByteArray CMDDALISetSysFailLevel1;
extern QByteArray CMDDALIQuerySysFailureLevel;
extern QByteArray CMDDALISetFadeTime2;
extern QByteArray CMDDALISetFadeTime1;
extern QByteArray CMDDALIQueryFadeTime;
extern QByteArray CMDDALISetFadeRate2;
extern QByteArray CMDDALISetFadeRate1;
extern QByteArray CMDDALISetExFadeTime2;
extern QByteArray CMDDALISetExFadeTime1;
extern QByteArray CMDDALIQueryExFadeTime;
extern QByteArray CMDDALIEnableDeviceType6;
extern QByteArray CMDDALISelectDimCurve2;
extern QByteArray CMDDALISelectDimCurve1;
extern QByteArray CMDDALIQueryDimCurve;
extern QByteArray CMDDALITerminate;
extern QByteArray CMDDALIInit2;
extern QByteArray CMDDALIInit1;
extern QByteArray CMDDALIRandom2;
extern QByteArray CMDDALIRandom1;
extern QByteArray CMDDALISetSearAddrH;
extern QByteArray CMDDALISetSearAddrM;
extern QByteArray CMDDALISetSearAddrL;
extern QByteArray CMDDALICMP;
extern QByteArray CMDDALIWithdraw;
extern QByteArray CMDDALIProgramShortAddr;
extern QByteArray CMDDALIQueryShortAddr;
// --- tool frames ---
extern QByteArray CMDCheckMCUMode;
extern QByteArray CMDEnterBL;
extern QByteArray CMDEnterBLApp;
extern QByteArray CMDExitBL;
extern QByteArray CMDResetBaudRate;
extern QByteArray CMDSetBaudRate;
extern QByteArray CMDRDMToolDimming;
// --- RDM parameter access (class 21) ---
extern QByteArray CMDRDMReadAddrMode;
extern QByteArray CMDRDMWriteAddrMode;
extern QByteArray CMDRDMReadDimMode;
extern QByteArray CMDRDMWriteDimMode;
extern QByteArray CMDRDMReadDMXAddr;
extern QByteArray CMDRDMWriteDMXAddr;
extern QByteArray CMDRDMReadDeviceHours;
extern QByteArray CMDRDMReadLampHours;
extern QByteArray CMDRDMReadStartLevel;
extern QByteArray CMDRDMWriteStartLevel;
extern QByteArray CMDRDMReadCLOState;
extern QByteArray CMDRDMWriteCLOState;
extern QByteArray CMDRDMReadCLOTimeStep;
extern QByteArray CMDRDMReadCLOLevelStep;
extern QByteArray CMDRDMWriteCLO;
extern QByteArray CMDRDMReadCLOCurrentTime;
extern QByteArray CMDRDMWriteCLOCurrenTime;
extern QByteArray CMDRDMReadSTDEnable;
extern QByteArray CMDRDMWriteSTDEnable;
extern QByteArray CMDRDMReadSTDTimeStep;
extern QByteArray CMDRDMWriteSTDTime;
extern QByteArray CMDRDMCMDReadSTDPercent;
extern QByteArray CMDRDMWriteSTDLevel;
extern QByteArray CMDRDMCMDReadSTDFadeTime;
extern QByteArray CMDRDMWriteSTDFadeTime;
extern QByteArray CMDRDMReadSTDMidnightShift;
extern QByteArray CMDRDMWriteSTDMidnightShift;
extern QByteArray CMDRDMReadSTDMode;
extern QByteArray CMDRDMWriteSTDMode;
extern QByteArray CMDRDMReadDID;
extern QByteArray CMDRDMReadFWVersion;
extern QByteArray CMDRDMReadChannelMask;
extern QByteArray CMDRDMWriteChannelMask;
extern QByteArray CMDRDMReadOutputCurrent;
extern QByteArray CMDRDMSetOutputCurrent;
extern QByteArray CMDRDMReadLEDOTPStartPoint;
extern QByteArray CMDRDMReadLEDOTPEndPoint;
extern QByteArray CMDRDMWriteOTP;
extern QByteArray CMDRDMReadAC;
extern QByteArray CMDRDMReadActivePower;
extern QByteArray CMDRDMReadApparentPower;
extern QByteArray CMDRDMReadProductIndex;
extern QByteArray CMDReadRDMProductIndex;
extern QByteArray CMDRDMReadNTCType;
extern QByteArray CMDRDMWriteNTCType;
extern QByteArray CMDRDMReadOutputPara;
extern QByteArray CMDRDMReadOutputStatus;
extern QByteArray CMDRDMReadStandby;
extern QByteArray CMDRDMWriteStandby;
