// Built-in bilingual texts of the program. Every table holds an English and a Chinese text;
// indexing a table with a language flag (true = English, false = Chinese) gives the text.
#ifndef DRV_TRANSLATION_H
#define DRV_TRANSLATION_H

#include <QString>
#include <QStringList>

class TransTable
{
public:
    constexpr TransTable(const char *en, const char *cn) : m_en(en), m_cn(cn) {}
    QString operator[](bool LanType) const { return QString::fromUtf8(LanType ? m_en : m_cn); }
    const char *english() const { return m_en; }
    const char *chinese() const { return m_cn; }

private:
    const char *m_en;
    const char *m_cn;
};

// A table whose halves are lists of texts (the address-mode list).
class TransList
{
public:
    constexpr TransList(const char *const *en, const char *const *cn, int count)
        : m_en(en), m_cn(cn), m_count(count) {}
    QStringList operator[](bool LanType) const
    {
        QStringList list;
        const char *const *texts = LanType ? m_en : m_cn;
        for (int i = 0; i < m_count; ++i)
            list << QString::fromUtf8(texts[i]);
        return list;
    }
    int count() const { return m_count; }

private:
    const char *const *m_en;
    const char *const *m_cn;
    int m_count;
};

extern const TransTable TransP1Read;
extern const TransTable TransP1Write;
extern const TransTable TransP5Strobe;
extern const TransTable TransP5StandbyTime;
extern const TransTable TransFindDALI;
extern const TransTable TransFindRDM;
extern const TransTable TransDriverConnected;
extern const TransTable TransRDMDriverConnected;
extern const TransTable TransTitle;
extern const TransTable TransActionSave;
extern const TransTable TransActionLoad;
extern const TransTable TransActionUpdate;
extern const TransTable TransLabelInterface;
extern const TransTable TransLabelModelType;
extern const TransTable TransBroadcast;
extern const TransTable TransConnect;
extern const TransTable TransConnecting;
extern const TransTable TransDisconnect;
extern const TransTable TransDetect;
extern const TransTable TransDetecting;
extern const TransTable TransOverview;
extern const TransTable TransChannelConfig;
extern const TransTable TransCurrentProgram;
extern const TransTable TransOTPSetting;
extern const TransTable TransRDMConfig;
extern const TransTable TransDALIConfig;
extern const TransTable TransCLO;
extern const TransTable TransSTD;
extern const TransTable TransDiagAndMain;
extern const TransTable TransFirmwareUpdate;
extern const TransTable TransTip;
extern const TransTable TransToolConnect;
extern const TransTable TransToolDisconnect;
extern const TransTable TransBroadEnable;
extern const TransTable TransBroadDisable;
extern const TransTable TransScanDriver;
extern const TransTable TransConnectReadGTIN;
extern const TransTable TransConnectMultipleAddr;
extern const TransTable TransConnectDALIBL;
extern const TransTable TransConnectRDM;
extern const TransTable TransConnectRDMBL;
extern const TransTable TransDetectDALIUpdate;
extern const TransTable TransDetectRDMUpdate;
extern const TransTable TransDetectDetectFailed;
extern const TransTable TransConnectPowerOn;
extern const TransTable TransConnectFailed;
extern const TransTable TransP1BasicInfo;
extern const TransTable TransP1ACInput;
extern const TransTable TransP1MaxEfficiency;
extern const TransTable TransP1OutputVoltage;
extern const TransTable TransP1MaxOutputCurrent;
extern const TransTable TransP1OutputPower;
extern const TransTable TransP1ReadAllData;
extern const TransTable TransP1QuickConfig;
extern const TransTable TransP1AddrMode;
extern const TransTable TransP1NTCType;
extern const TransTable TransP1OutputCurrent;
extern const TransTable TransP1LEDOTP;
extern const TransTable TransP1LOTPStartPoint;
extern const TransTable TransP1LOTPEndPoint;
extern const TransTable TransP2ChannelState;
extern const TransTable TransP2AddrMode;
extern const TransTable TransP3CurrentProgramming;
extern const TransTable TransP3VACurve;
extern const TransTable TransP4LEDOTP;
extern const TransTable TransP4LEDOTPPara;
extern const TransTable TransP4LEDOTPSPoint;
extern const TransTable TransP4LEDOTPEPoint;
extern const TransTable TransP4LEDOTPCurve;
extern const TransTable TransP5DriverAddr;
extern const TransTable TransP5CH01Addr;
extern const TransTable TransP5CH02Addr;
extern const TransTable TransP5CH03Addr;
extern const TransTable TransP5CH04Addr;
extern const TransTable TransP5DMXDLevel;
extern const TransTable TransP5CH01DMXDLevel;
extern const TransTable TransP5CH02DMXDLevel;
extern const TransTable TransP5CH03DMXDLevel;
extern const TransTable TransP5CH04DMXDLevel;
extern const TransTable TransP5Dim;
extern const TransTable TransP5Level;
extern const TransTable TransP6DimPara;
extern const TransTable TransP6PoweronLevel;
extern const TransTable TransP6SysFailLevel;
extern const TransTable TransP6DimmingCurve;
extern const TransTable TransP6FadeTime;
extern const TransTable TransP6EXFadeTime;
extern const TransTable TransP6FadeRate;
extern const TransTable TransP6ReadAll;
extern const TransTable TransP6WriteAll;
extern const TransTable TransP6Dimming;
extern const TransTable TransP7Info;
extern const TransTable TransP7FunctionEnable;
extern const TransTable TransP7Channel;
extern const TransTable TransP7CurrentTime;
extern const TransTable TransP7CLOCurve;
extern const TransTable TransP7CLOSet;
extern const TransTable TransP8STDCurve;
extern const TransTable TransP8STDConfig;
extern const TransTable TransP8STDPara;
extern const TransTable TransP9FirmwareType;
extern const TransTable TransP9ReadFWInfo;
extern const TransTable TransP9FWUpdate;
extern const TransTable TransP11PowerMeter;
extern const TransTable TransP11ACVoltage;
extern const TransTable TransP11ACCurrent;
extern const TransTable TransP11OutputVoltage;
extern const TransTable TransP11OutputCurrent;
extern const TransTable TransP11ApparentPower;
extern const TransTable TransP11ActivePower;
extern const TransTable TransP11ProStatus;
extern const TransTable TransP11OVP;
extern const TransTable TransP11SCP;
extern const TransTable TransP11OPP;
extern const TransTable TransP11ACUVP;
extern const TransTable TransP11ACOVP;
extern const TransTable TransP11DOTP;
extern const TransTable TransP11LOTP;
extern const TransTable TransP11OPHours;
extern const TransTable TransP11DeviceHours;
extern const TransTable TransP11LampHours;
extern const TransTable TransCommFailed;
extern const TransTable TransReadAddrMode;
extern const TransTable TransReadLOTP;
extern const TransTable TransReadAllData;
extern const TransTable TransReadSuccessfully;
extern const TransTable TransDriverGTIN;
extern const TransTable TransDriverProductIndex;
extern const TransTable TransDriverID;
extern const TransTable TransACVoltage;
extern const TransTable TransACCurrent;
extern const TransTable TransActivePower;
extern const TransTable TransApparentPower;
extern const TransTable TransCH01OutputVoltage;
extern const TransTable TransCH01OutputCurrent;
extern const TransTable TransCH02OutputVoltage;
extern const TransTable TransCH02OutputCurrent;
extern const TransTable TransCH03OutputVoltage;
extern const TransTable TransCH03OutputCurrent;
extern const TransTable TransCH04OutputVoltage;
extern const TransTable TransCH04OutputCurrent;
extern const TransTable TransReadingGTIN;
extern const TransTable TransReadingProductIndex;
extern const TransTable TransReadingID;
extern const TransTable TransReadInputPara;
extern const TransTable TransReadOutputPara;
extern const TransTable TransReadStatus;
extern const TransTable TransReadQuickConfig;
extern const TransTable TransWriteSuccessfully;
extern const TransTable TransDisableCH02;
extern const TransTable TransEnableCH02;
extern const TransTable TransDisableCH03;
extern const TransTable TransEnableCH03;
extern const TransTable TransDisableCH04;
extern const TransTable TransEnableCH04;
extern const TransTable TransWriteAddrMode;
extern const TransTable TransReadingCurrent;
extern const TransTable TransWritingCurrent;
extern const TransTable TransNTCType10K;
extern const TransTable TransNTCType33K;
extern const TransTable TransReadingOTP;
extern const TransTable TransWritingOTP;
extern const TransTable TransReadHours;
extern const TransTable TransSettingPowerOnLevel;
extern const TransTable TransSettingSysFailLevel;
extern const TransTable TransSetDimCurve;
extern const TransTable TransSetFadeTime;
extern const TransTable TransSetExFadeTime;
extern const TransTable TransSetFadeRate;
extern const TransTable TransReadAllDimPara;
extern const TransTable TransWriteAllDimPara;
extern const TransTable TransDimming;
extern const TransTable TransWritingStandbyDelay;
extern const TransTable TransReadingStandbyDelay;
extern const TransTable TransChangeCLOState;
extern const TransTable TransReadingCLOTime;
extern const TransTable TransWritingCLOTime;
extern const TransTable TransReadingCLOSet;
extern const TransTable TransWritingCLOSet;
extern const TransTable TransReadSTDMode;
extern const TransTable TransWriteSTDMode;
extern const TransTable TransReadSTDData;
extern const TransTable TransWriteSTDData;
extern const TransTable TransSaveProfile;
extern const TransTable TransSelectFolder;
extern const TransTable TransLoadProfile;
extern const TransTable TransSelectFile;
extern const TransTable TransSelectFileError;
extern const TransTable TransCheckFirmwareVersion;
extern const TransTable TransStatus90;
extern const TransTable TransStatus91;
extern const TransTable TransStatus93;
extern const TransTable TransStatus97;
extern const TransTable TransStatus98;
extern const TransTable TransStatus99;
extern const TransTable TransStatus100;
extern const TransTable TransStatus101;
extern const TransTable TransStatus102;
extern const TransTable TransStatus103;
extern const TransTable TransStatus104;
extern const TransTable TransStatus117;
extern const TransTable TransStatus118;
extern const TransTable TransStatus123;
extern const TransTable TransStatus124;
extern const TransTable TransStatus126;
extern const TransTable TransStatus127;
extern const TransTable TransStatus128;
extern const TransTable TransStatus129;
extern const TransTable TransStatus137;
extern const TransTable TransStatus139;
extern const TransTable TransStatus140;
extern const TransTable TransWriteDMXAddr;
extern const TransTable TransReadDMXAddr;
extern const TransTable TransWriteStartupLevel;
extern const TransTable TransReadStartupLevel;
extern const TransTable TransReadStatusACCurrent;
extern const TransTable TransReadStatusActivePower;
extern const TransTable TransReadStatusApparentPower;
extern const TransTable TransReadStatusOVP;
extern const TransTable TransReadStatusSCP;
extern const TransTable TransReadStatusACOVP;
extern const TransTable TransReadStatusACUVP;
extern const TransTable TransReadStatusDOTP;
extern const TransTable TransReadStatusLOTP;
extern const TransTable TransReadStatusOPP;
extern const TransTable TransCheckDALIAddr;
extern const TransTable TransUpdateConnectFailed;
extern const TransTable TransStatus106;
extern const TransTable TransStatus107;
extern const TransTable TransStatus108;
extern const TransTable TransStatus109;
extern const TransTable TransStatus110;
extern const TransTable TransStatus111;
extern const TransTable TransStatus112;
extern const TransTable TransStatus113;
extern const TransTable TransStatus114;
extern const TransTable TransStatus115;
extern const TransTable TransStartAssignDALIAddr;
extern const TransList TransP10Mode;

// Main window: language file write failure; the two-item address-mode list.
extern const TransTable TransLanSaveFailed;
extern const TransList TransP10TwoModes;

struct TransTableEntry
{
    const char *name;
    const TransTable *table;
};
extern const TransTableEntry TransAllTables[];
extern const int TransAllTablesCount;

// ---- Server exchange, download dialog and program update check ----
extern const TransTable TransDownloadAbort;
extern const TransTable TransDownloadTip;
extern const TransTable TransDownloadFailed;
extern const TransTable TransDownloadSuccessfully;
extern const TransTable TransDownloadingTitle;
extern const TransTable TransUpdateCurrentVersion;
extern const TransTable TransUpdateLatestVersion;
extern const TransTable TransUpdateChangeHistory;
extern const TransTable TransUpdateDownload;
extern const TransTable TransUpdateIgnore;
extern const TransTable TransUpdateCancel;
extern const TransTable TransVersionFileWriteFailed;
extern const TransTable TransSelectDownloadFolder;

// ---- Driver summary of the read-all chain, its record and the configuration file ----
extern const TransTable TransSummaryFirmware;
extern const TransTable TransSummaryOVP;
extern const TransTable TransSummarySCP;
extern const TransTable TransSummaryACOVP;
extern const TransTable TransSummaryACUVP;
extern const TransTable TransSummaryDOTP;
extern const TransTable TransSummaryLOTP;
extern const TransTable TransSummaryOPP;
extern const TransTable TransSummarySave;
extern const TransTable TransRecordWriteFailed;
extern const TransTable TransConfigWriteFailed;
extern const TransTable TransConfigReadFailed;

// ---- Page texts of refused operations ----
// The CLO counter field holds no valid number of hours; nothing is written.
extern const TransTable TransCLOTimeInvalid;
// A dimming parameter whose box shows no item: nothing is written.
extern const TransTable TransNoValueToWrite;

#endif // DRV_TRANSLATION_H
