// Source encoding: UTF-8.
#include "DRV_translation.h"

// Two static char arrays hold the English and the Chinese text, and the table is built from them
// with English first. That argument order is what ties a text to its language, so keep it in new
// entries. Static storage keeps both arrays alive for the whole run, and the shared name stem
// shows which arrays belong to which table.
static const char TransP1Read_EN[] = "Read";
// The Chinese literals lie outside ASCII and depend on the source being read as UTF-8. In that
// encoding these two characters take three bytes each, so the text needs seven bytes with its
// terminating zero. Code that measures or cuts such a text has to tell bytes from characters.
static const char TransP1Read_CN[] = "读取";
// A const object at namespace scope has internal linkage in C++ unless an extern declaration of it
// comes first. A table that other units use therefore needs its extern line in an included header,
// under the same name, or the linker will not find it.
const TransTable TransP1Read(TransP1Read_EN, TransP1Read_CN);

// Single words such as this one carry no trailing space or colon and can stand alone as a caption.
// Texts that are to be followed by a value bring their own separator in the literal, so look at
// the end of a text before appending to it.
static const char TransP1Write_EN[] = "Write";
static const char TransP1Write_CN[] = "写入";
const TransTable TransP1Write(TransP1Write_EN, TransP1Write_CN);

static const char TransP5Strobe_EN[] = "Specail setting for stobe function";
static const char TransP5Strobe_CN[] = "频闪特殊功能设定";
const TransTable TransP5Strobe(TransP5Strobe_EN, TransP5Strobe_CN);

// Names the standby delay itself. The texts about reading and writing it are
// TransReadingStandbyDelay and TransWritingStandbyDelay further down. No text is built from
// another, so a change of the term has to be made in the three places by hand.
static const char TransP5StandbyTime_EN[] = "Standby delay time";
static const char TransP5StandbyTime_CN[] = "待机延迟时间";
const TransTable TransP5StandbyTime(TransP5StandbyTime_EN, TransP5StandbyTime_CN);

// The trailing space belongs to the text in both languages: whatever is put behind it joins
// without a separator of its own. Trimming the literals would run the two parts together.
static const char TransFindDALI_EN[] = "Find DALI driver ";
static const char TransFindDALI_CN[] = "发现DALI电源 ";
const TransTable TransFindDALI(TransFindDALI_EN, TransFindDALI_CN);

// The bus name is written into the text and not filled in at run time, which is why DALI and RDM
// have a table each. A new wording has to go into both tables to keep the two buses alike.
static const char TransFindRDM_EN[] = "Find RDM driver ";
static const char TransFindRDM_CN[] = "发现RDM电源 ";
const TransTable TransFindRDM(TransFindRDM_EN, TransFindRDM_CN);

// Unlike the Find texts above, this one ends at the colon with no space after it, in both
// languages. A value put straight behind it touches the colon: the text plus "X" reads "Detected
// DALI driver:X".
static const char TransDriverConnected_EN[] = "Detected DALI driver:";
static const char TransDriverConnected_CN[] = "侦测到DALI电源:";
const TransTable TransDriverConnected(TransDriverConnected_EN, TransDriverConnected_CN);

// The bus is part of this table's name, but the DALI counterpart is plainly called
// TransDriverConnected. Code that chooses by bus has to name the RDM table outright, since the
// shorter name would announce a DALI driver.
static const char TransRDMDriverConnected_EN[] = "Detected RDM driver:";
static const char TransRDMDriverConnected_CN[] = "侦测到RDM电源:";
const TransTable TransRDMDriverConnected(TransRDMDriverConnected_EN, TransRDMDriverConnected_CN);

// The series names stay in Latin letters in both languages and the rest is translated. They are
// typed into each literal separately, so a renamed series has to be changed twice.
static const char TransTitle_EN[] = "SIVEN/KAMRO Series Programming Tool";
static const char TransTitle_CN[] = "SIVEN/KAMRO 系列配置工具";
const TransTable TransTitle(TransTitle_EN, TransTitle_CN);

// TransSummarySave near the end of the unit holds the same two words. The tables are independent,
// so rewording one leaves the other as it was; choose by the place of use and not by the visible
// word.
static const char TransActionSave_EN[] = "Save";
static const char TransActionSave_CN[] = "保存";
const TransTable TransActionSave(TransActionSave_EN, TransActionSave_CN);

static const char TransActionLoad_EN[] = "Load";
static const char TransActionLoad_CN[] = "加载";
const TransTable TransActionLoad(TransActionLoad_EN, TransActionLoad_CN);

// The bare verb names no object. Where firmware is meant, TransFirmwareUpdate and TransP9FWUpdate
// say so in both languages, so this table is not a short form of them.
static const char TransActionUpdate_EN[] = "Update";
static const char TransActionUpdate_CN[] = "更新";
const TransTable TransActionUpdate(TransActionUpdate_EN, TransActionUpdate_CN);

// The Chinese text is narrower than the English one: it says communication interface.
// TransBroadEnable uses the same term when it asks the user for a correct choice, so change the
// two together to keep the request matching the label.
static const char TransLabelInterface_EN[] = "Interface";
static const char TransLabelInterface_CN[] = "通讯接口";
const TransTable TransLabelInterface(TransLabelInterface_EN, TransLabelInterface_CN);

static const char TransLabelModelType_EN[] = "Model type";
static const char TransLabelModelType_CN[] = "电源类型";
const TransTable TransLabelModelType(TransLabelModelType_EN, TransLabelModelType_CN);

static const char TransBroadcast_EN[] = "Broadcast";
static const char TransBroadcast_CN[] = "广播";
const TransTable TransBroadcast(TransBroadcast_EN, TransBroadcast_CN);

// The action, its running state and the reverse action have separate tables. In Chinese the
// running state is the verb plus one character, in English it is another verb form, so no common
// rule could derive one text from the other in both languages.
static const char TransConnect_EN[] = "Connect";
static const char TransConnect_CN[] = "连接";
const TransTable TransConnect(TransConnect_EN, TransConnect_CN);

static const char TransConnecting_EN[] = "Connecting";
static const char TransConnecting_CN[] = "连接中";
const TransTable TransConnecting(TransConnecting_EN, TransConnecting_CN);

static const char TransDisconnect_EN[] = "Disconnect";
static const char TransDisconnect_CN[] = "断开连接";
const TransTable TransDisconnect(TransDisconnect_EN, TransDisconnect_CN);

// The Chinese verb used here returns in TransDriverConnected, TransRDMDriverConnected and
// TransDetectDetectFailed, while the Find texts use a different one. Keep that split when changing
// the term, or messages about one operation will use two words for it.
static const char TransDetect_EN[] = "Detect";
static const char TransDetect_CN[] = "侦测";
const TransTable TransDetect(TransDetect_EN, TransDetect_CN);

static const char TransDetecting_EN[] = "Detecting";
static const char TransDetecting_CN[] = "侦测中";
const TransTable TransDetecting(TransDetecting_EN, TransDetecting_CN);

// The subjects named from here to TransFirmwareUpdate return in the numbered names further down:
// TransP7 texts go with constant lumen output, TransP8 with smart timer dimming and TransP9 with
// the firmware update. The number groups texts by page, so a new text should take the prefix of
// the page it serves.
static const char TransOverview_EN[] = "Overview";
static const char TransOverview_CN[] = "概览";
const TransTable TransOverview(TransOverview_EN, TransOverview_CN);

static const char TransChannelConfig_EN[] = "Channel configuration";
static const char TransChannelConfig_CN[] = "通道配置";
const TransTable TransChannelConfig(TransChannelConfig_EN, TransChannelConfig_CN);

// Current means electric current here, as the Chinese text makes clear; in TransP7CurrentTime the
// same English word means the present time. TransP3CurrentProgramming repeats both texts of this
// table, so a new wording has to be entered in both to stay uniform.
static const char TransCurrentProgram_EN[] = "Current programming";
static const char TransCurrentProgram_CN[] = "电流设定";
const TransTable TransCurrentProgram(TransCurrentProgram_EN, TransCurrentProgram_CN);

// The English text keeps the abbreviation and the Chinese one spells it out as over-temperature
// protection. OTP has that meaning in the other texts of this unit as well and is not about
// one-time programmable memory.
static const char TransOTPSetting_EN[] = "OTP setting";
static const char TransOTPSetting_CN[] = "过温保护设定";
const TransTable TransOTPSetting(TransOTPSetting_EN, TransOTPSetting_CN);

static const char TransRDMConfig_EN[] = "RDM configuration";
static const char TransRDMConfig_CN[] = "RDM配置";
const TransTable TransRDMConfig(TransRDMConfig_EN, TransRDMConfig_CN);

// Protocol names such as DALI and RDM are left untranslated, so the Chinese literals mix Latin
// letters with Chinese characters. A font chosen for these texts has to cover both scripts.
static const char TransDALIConfig_EN[] = "DALI configuration";
static const char TransDALIConfig_CN[] = "DALI配置";
const TransTable TransDALIConfig(TransDALIConfig_EN, TransDALIConfig_CN);

// Gives the long form of CLO. The progress texts further down, such as TransReadingCLOTime, use
// the abbreviation in both languages, so this caption is what explains it to the user.
static const char TransCLO_EN[] = "Constant lumen output";
static const char TransCLO_CN[] = "恒定流明输出";
const TransTable TransCLO(TransCLO_EN, TransCLO_CN);

// Gives the long form of STD, which the mode and data messages use without explanation. In the
// names of this program STD refers to this dimming function and has nothing to do with the C++
// namespace std.
static const char TransSTD_EN[] = "Smart timer dimming";
static const char TransSTD_CN[] = "智能定时调光";
const TransTable TransSTD(TransSTD_EN, TransSTD_CN);

static const char TransDiagAndMain_EN[] = "Diagnostics and maintenance";
static const char TransDiagAndMain_CN[] = "诊断与维护";
const TransTable TransDiagAndMain(TransDiagAndMain_EN, TransDiagAndMain_CN);

static const char TransFirmwareUpdate_EN[] = "Firmware update";
static const char TransFirmwareUpdate_CN[] = "固件更新";
const TransTable TransFirmwareUpdate(TransFirmwareUpdate_EN, TransFirmwareUpdate_CN);

// TransDownloadTip holds the same two words for the download dialog. Both are general headings
// that say nothing about the content, so the message shown with them has to be complete by itself.
static const char TransTip_EN[] = "Tip";
static const char TransTip_CN[] = "提示";
const TransTable TransTip(TransTip_EN, TransTip_CN);

// The tool is the programming tool, as the Chinese text says outright. This pair reports on the
// tool and not on a driver; failed contact with a driver is worded by TransConnectFailed.
static const char TransToolConnect_EN[] = "Tool connected";
static const char TransToolConnect_CN[] = "编程工具已连接";
const TransTable TransToolConnect(TransToolConnect_EN, TransToolConnect_CN);

static const char TransToolDisconnect_EN[] = "Tool disconnected";
static const char TransToolDisconnect_CN[] = "编程工具断开连接";
const TransTable TransToolDisconnect(TransToolDisconnect_EN, TransToolDisconnect_CN);

// The names TransBroadEnable and TransBroadDisable sound like states of a switch, but both hold
// whole sentences addressed to the user. This one asks for the right interface and model type, the
// next one asks that a single driver be connected. Exchanging them would give advice that does not
// help.
static const char TransBroadEnable_EN[] = "Please select correct interface and model type.";
static const char TransBroadEnable_CN[] = "请选择正确的通讯接口和机种类型";
const TransTable TransBroadEnable(TransBroadEnable_EN, TransBroadEnable_CN);

static const char TransBroadDisable_EN[] = "Please make sure there is only one driver connected with the tool.";
static const char TransBroadDisable_CN[] = "请确认只有一台电源连接到编程工具";
const TransTable TransBroadDisable(TransBroadDisable_EN, TransBroadDisable_CN);

// The texts from here to TransConnectRDMBL name stages of making contact with a driver. Their
// order in the source promises nothing about the order in which the stages are run; that is
// decided where the tables are used.
static const char TransScanDriver_EN[] = "Scan connected drivers";
static const char TransScanDriver_CN[] = "扫描已连接的电源";
const TransTable TransScanDriver(TransScanDriver_EN, TransScanDriver_CN);

// TransReadingGTIN has the same words followed by three dots, in both languages. The two can be
// told apart by that ending alone, so identify a message by its table and not by comparing its
// visible text.
static const char TransConnectReadGTIN_EN[] = "Reading GTIN";
static const char TransConnectReadGTIN_CN[] = "读取GTIN";
const TransTable TransConnectReadGTIN(TransConnectReadGTIN_EN, TransConnectReadGTIN_CN);

static const char TransConnectMultipleAddr_EN[] = "Try to read in multiple addresses mode";
static const char TransConnectMultipleAddr_CN[] = "尝试z在多地址模式下读取";
const TransTable TransConnectMultipleAddr(TransConnectMultipleAddr_EN, TransConnectMultipleAddr_CN);

// The suffix BL marks the variants for a driver in update mode, one for DALI here and one for RDM
// below. Leaving the suffix off the RDM name selects TransConnectRDM, which reports a normal RDM
// attempt instead.
static const char TransConnectDALIBL_EN[] = "Try to connect in DALI update mode";
static const char TransConnectDALIBL_CN[] = "尝试DALI更新模式连接";
const TransTable TransConnectDALIBL(TransConnectDALIBL_EN, TransConnectDALIBL_CN);

static const char TransConnectRDM_EN[] = "Try to connect in RDM mode";
static const char TransConnectRDM_CN[] = "尝试RDM模式连接";
const TransTable TransConnectRDM(TransConnectRDM_EN, TransConnectRDM_CN);

static const char TransConnectRDMBL_EN[] = "Try to connect in RDM update mode";
static const char TransConnectRDMBL_CN[] = "尝试RDM更新模式连接";
const TransTable TransConnectRDMBL(TransConnectRDMBL_EN, TransConnectRDMBL_CN);

// A state and an instruction share one literal, so the text has to be shown whole. The user picks
// the model type by hand in this situation, which is why the request for care must survive a
// rewording. TransDetectRDMUpdate says the same for the other bus.
static const char TransDetectDALIUpdate_EN[] = "Driver is in DALI update mode. Please choose the model type carefully.";
static const char TransDetectDALIUpdate_CN[] = "电源处于DALI更新模式，请仔细选择电源类型。";
const TransTable TransDetectDALIUpdate(TransDetectDALIUpdate_EN, TransDetectDALIUpdate_CN);

static const char TransDetectRDMUpdate_EN[] = "Driver is in RDM update mode. Please choose the model type carefully.";
static const char TransDetectRDMUpdate_CN[] = "电源处于RDM更新模式，请仔细选择电源类型。";
const TransTable TransDetectRDMUpdate(TransDetectRDMUpdate_EN, TransDetectRDMUpdate_CN);

static const char TransDetectDetectFailed_EN[] = "Detected failed. Please check the connection.";
static const char TransDetectDetectFailed_CN[] = "侦测失败，请检查连接。";
const TransTable TransDetectDetectFailed(TransDetectDetectFailed_EN, TransDetectDetectFailed_CN);

// Three tables word a missing contact differently: TransDetectDetectFailed asks to check the
// connection, this one asks about the power, and TransConnectFailed states the failure without
// advice. Choose the one whose advice fits what was observed, since a wrong hint sends the user to
// the wrong cable.
static const char TransConnectPowerOn_EN[] = "Please make sure the driver has been powered on.";
static const char TransConnectPowerOn_CN[] = "请确认电源已上电";
const TransTable TransConnectPowerOn(TransConnectPowerOn_EN, TransConnectPowerOn_CN);

static const char TransConnectFailed_EN[] = "Can not connect with the driver";
static const char TransConnectFailed_CN[] = "无法连接到电源";
const TransTable TransConnectFailed(TransConnectFailed_EN, TransConnectFailed_CN);

// In the TransP1 group from here to TransP1LOTPEndPoint, the headings have no closing punctuation,
// while the labels end in a colon and a space in both languages. That ending lets a value follow
// directly, so a label moved to a heading position needs a text of its own.
static const char TransP1BasicInfo_EN[] = "Basic information";
static const char TransP1BasicInfo_CN[] = "基本信息";
const TransTable TransP1BasicInfo(TransP1BasicInfo_EN, TransP1BasicInfo_CN);

static const char TransP1ACInput_EN[] = "AC input: ";
static const char TransP1ACInput_CN[] = "AC输入: ";
const TransTable TransP1ACInput(TransP1ACInput_EN, TransP1ACInput_CN);

// The name says Max and the English text says Peak; the Chinese text means the highest value. When
// looking for the table behind a visible label, search for the text, as the wording of a name can
// differ from it.
static const char TransP1MaxEfficiency_EN[] = "Peak efficiency: ";
static const char TransP1MaxEfficiency_CN[] = "最高效率: ";
const TransTable TransP1MaxEfficiency(TransP1MaxEfficiency_EN, TransP1MaxEfficiency_CN);

static const char TransP1OutputVoltage_EN[] = "Output voltage: ";
static const char TransP1OutputVoltage_CN[] = "输出电压: ";
const TransTable TransP1OutputVoltage(TransP1OutputVoltage_EN, TransP1OutputVoltage_CN);

// Both languages call this the programmable output current, although the name says Max. The label
// therefore speaks of what can be set and not of a measured value; measured current has
// TransP11OutputCurrent.
static const char TransP1MaxOutputCurrent_EN[] = "Programmable output current: ";
static const char TransP1MaxOutputCurrent_CN[] = "可编程输出电流: ";
const TransTable TransP1MaxOutputCurrent(TransP1MaxOutputCurrent_EN, TransP1MaxOutputCurrent_CN);

static const char TransP1OutputPower_EN[] = "Output power: ";
static const char TransP1OutputPower_CN[] = "输出功率: ";
const TransTable TransP1OutputPower(TransP1OutputPower_EN, TransP1OutputPower_CN);

// This is the request, and TransReadAllData further down is the message for the same work in
// progress. They are separate because English changes the verb form between the two: "Read all
// data" and "Reading all data".
static const char TransP1ReadAllData_EN[] = "Read all data and status";
static const char TransP1ReadAllData_CN[] = "读取所有数据和状态";
const TransTable TransP1ReadAllData(TransP1ReadAllData_EN, TransP1ReadAllData_CN);

static const char TransP1QuickConfig_EN[] = "Quick configuration";
static const char TransP1QuickConfig_CN[] = "快速配置";
const TransTable TransP1QuickConfig(TransP1QuickConfig_EN, TransP1QuickConfig_CN);

// Differs from TransP2AddrMode by the colon and space at the end, in both languages. Use this one
// before a value and the other as a heading; exchanging them leaves either a dangling colon or a
// value without a separator.
static const char TransP1AddrMode_EN[] = "Address modes: ";
static const char TransP1AddrMode_CN[] = "地址模式: ";
const TransTable TransP1AddrMode(TransP1AddrMode_EN, TransP1AddrMode_CN);

static const char TransP1NTCType_EN[] = "NTC type: ";
static const char TransP1NTCType_CN[] = "NTC类型: ";
const TransTable TransP1NTCType(TransP1NTCType_EN, TransP1NTCType_CN);

// The unit stands inside the label, so the value behind it has to be a bare number in
// milliamperes: 0.7 A appears as "Output current(mA): 700". Adding a unit to the value as well
// would show it twice.
static const char TransP1OutputCurrent_EN[] = "Output current(mA): ";
static const char TransP1OutputCurrent_CN[] = "输出电流(mA): ";
const TransTable TransP1OutputCurrent(TransP1OutputCurrent_EN, TransP1OutputCurrent_CN);

// The degree Celsius sign is a single character outside ASCII, so even this English text depends
// on the UTF-8 encoding. It takes three bytes there, which makes the byte length of the text
// larger than its visible length.
static const char TransP1LEDOTP_EN[] = "LED OTP point(℃): ";
static const char TransP1LEDOTP_CN[] = "LED 过温保护点(℃): ";
const TransTable TransP1LEDOTP(TransP1LEDOTP_EN, TransP1LEDOTP_CN);

// Start and end point name neither the quantity nor the unit. They rely on TransP1LEDOTP, which
// gives both, so these labels are clear only next to it. TransP4LEDOTPSPoint and
// TransP4LEDOTPEPoint say OTP themselves and can stand alone.
static const char TransP1LOTPStartPoint_EN[] = "Start point: ";
static const char TransP1LOTPStartPoint_CN[] = "起始点: ";
const TransTable TransP1LOTPStartPoint(TransP1LOTPStartPoint_EN, TransP1LOTPStartPoint_CN);

static const char TransP1LOTPEndPoint_EN[] = "End point: ";
static const char TransP1LOTPEndPoint_CN[] = "结束点: ";
const TransTable TransP1LOTPEndPoint(TransP1LOTPEndPoint_EN, TransP1LOTPEndPoint_CN);

// A heading that covers both directions at once. The questions put to the user before a single
// channel is switched have their own tables, from TransDisableCH02 to TransEnableCH04, which name
// the channel and the direction.
static const char TransP2ChannelState_EN[] = "Enable/Disable channels";
static const char TransP2ChannelState_CN[] = "启用/禁用通道";
const TransTable TransP2ChannelState(TransP2ChannelState_EN, TransP2ChannelState_CN);

static const char TransP2AddrMode_EN[] = "Address modes";
static const char TransP2AddrMode_CN[] = "地址模式";
const TransTable TransP2AddrMode(TransP2AddrMode_EN, TransP2AddrMode_CN);

static const char TransP3CurrentProgramming_EN[] = "Current programming";
static const char TransP3CurrentProgramming_CN[] = "电流设定";
const TransTable TransP3CurrentProgramming(TransP3CurrentProgramming_EN, TransP3CurrentProgramming_CN);

// The Chinese text says curve, as the table name does, while the English one names just the two
// quantities. Take the Chinese text as the fuller source when the title is translated again.
static const char TransP3VACurve_EN[] = "Output current and voltage";
static const char TransP3VACurve_CN[] = "输出电流和电压曲线";
const TransTable TransP3VACurve(TransP3VACurve_EN, TransP3VACurve_CN);

// The name says OTP, but both texts ask for the NTC type of the fixture. The heading for the
// protection itself is TransP4LEDOTPPara just below. The two names differ by one suffix, so check
// the text before using either.
static const char TransP4LEDOTP_EN[] = "NTC type of LED fixture";
static const char TransP4LEDOTP_CN[] = "灯具NTC类型";
const TransTable TransP4LEDOTP(TransP4LEDOTP_EN, TransP4LEDOTP_CN);

static const char TransP4LEDOTPPara_EN[] = "OTP of LED fixture";
static const char TransP4LEDOTPPara_CN[] = "灯具过温保护";
const TransTable TransP4LEDOTPPara(TransP4LEDOTPPara_EN, TransP4LEDOTPPara_CN);

// S and E before Point stand for start and end, as the two texts show. The points belong together
// as one range, so keep the wording of both parallel when one of them is changed.
static const char TransP4LEDOTPSPoint_EN[] = "OTP start point";
static const char TransP4LEDOTPSPoint_CN[] = "过温保护起始点";
const TransTable TransP4LEDOTPSPoint(TransP4LEDOTPSPoint_EN, TransP4LEDOTPSPoint_CN);

static const char TransP4LEDOTPEPoint_EN[] = "OTP end point";
static const char TransP4LEDOTPEPoint_CN[] = "过温保护结束点";
const TransTable TransP4LEDOTPEPoint(TransP4LEDOTPEPoint_EN, TransP4LEDOTPEPoint_CN);

static const char TransP4LEDOTPCurve_EN[] = "LED fixture OTP curve";
static const char TransP4LEDOTPCurve_CN[] = "灯具过温保护曲线";
const TransTable TransP4LEDOTPCurve(TransP4LEDOTPCurve_EN, TransP4LEDOTPCurve_CN);

// The address without a channel number belongs to the driver as a whole. The four tables that
// follow name one channel each, so this text cannot stand in for a channel that has no table.
static const char TransP5DriverAddr_EN[] = "Driver address";
static const char TransP5DriverAddr_CN[] = "设备地址";
const TransTable TransP5DriverAddr(TransP5DriverAddr_EN, TransP5DriverAddr_CN);

// The channel number is written into the text with two digits and repeated in the table name.
// There are tables for channels 01 to 04; a further channel needs new tables, because no number is
// inserted at run time. The Chinese address texts translate the word channel, whereas the startup
// level texts keep CH.
static const char TransP5CH01Addr_EN[] = "CH01 address";
static const char TransP5CH01Addr_CN[] = "通道01地址";
const TransTable TransP5CH01Addr(TransP5CH01Addr_EN, TransP5CH01Addr_CN);

static const char TransP5CH02Addr_EN[] = "CH02 address";
static const char TransP5CH02Addr_CN[] = "通道02地址";
const TransTable TransP5CH02Addr(TransP5CH02Addr_EN, TransP5CH02Addr_CN);

static const char TransP5CH03Addr_EN[] = "CH03 address";
static const char TransP5CH03Addr_CN[] = "通道03地址";
const TransTable TransP5CH03Addr(TransP5CH03Addr_EN, TransP5CH03Addr_CN);

static const char TransP5CH04Addr_EN[] = "CH04 address";
static const char TransP5CH04Addr_CN[] = "通道04地址";
const TransTable TransP5CH04Addr(TransP5CH04Addr_EN, TransP5CH04Addr_CN);

// Serves as the general term, and the channel tables below repeat it with CH01 to CH04 in front.
// The channel texts leave out DMX512, so this heading is what tells the user which kind of startup
// level is meant.
static const char TransP5DMXDLevel_EN[] = "DMX512 startup level";
static const char TransP5DMXDLevel_CN[] = "DMX512 启动阶数";
const TransTable TransP5DMXDLevel(TransP5DMXDLevel_EN, TransP5DMXDLevel_CN);

static const char TransP5CH01DMXDLevel_EN[] = "CH01 startup level";
static const char TransP5CH01DMXDLevel_CN[] = "CH01 启动阶数";
const TransTable TransP5CH01DMXDLevel(TransP5CH01DMXDLevel_EN, TransP5CH01DMXDLevel_CN);

static const char TransP5CH02DMXDLevel_EN[] = "CH02 startup level";
static const char TransP5CH02DMXDLevel_CN[] = "CH02 启动阶数";
const TransTable TransP5CH02DMXDLevel(TransP5CH02DMXDLevel_EN, TransP5CH02DMXDLevel_CN);

static const char TransP5CH03DMXDLevel_EN[] = "CH03 startup level";
static const char TransP5CH03DMXDLevel_CN[] = "CH03 启动阶数";
const TransTable TransP5CH03DMXDLevel(TransP5CH03DMXDLevel_EN, TransP5CH03DMXDLevel_CN);

static const char TransP5CH04DMXDLevel_EN[] = "CH04 startup level";
static const char TransP5CH04DMXDLevel_CN[] = "CH04 启动阶数";
const TransTable TransP5CH04DMXDLevel(TransP5CH04DMXDLevel_EN, TransP5CH04DMXDLevel_CN);

// TransP6Dimming has identical texts. The TransP5 names go with DMX512 addresses and levels, the
// TransP6 names with power on level, fade time and fade rate, so take the table that belongs to
// the page being built.
static const char TransP5Dim_EN[] = "Dimming";
static const char TransP5Dim_CN[] = "调光";
const TransTable TransP5Dim(TransP5Dim_EN, TransP5Dim_CN);

static const char TransP5Level_EN[] = "Level";
static const char TransP5Level_CN[] = "阶数";
const TransTable TransP5Level(TransP5Level_EN, TransP5Level_CN);

static const char TransP6DimPara_EN[] = "Dimming parameters";
static const char TransP6DimPara_CN[] = "调光参数";
const TransTable TransP6DimPara(TransP6DimPara_EN, TransP6DimPara_CN);

// The Chinese text uses the term that also stands for the DMX512 startup level, although the
// English words differ. Where both appear together, the Chinese reader needs the DMX512 prefix or
// the page title to tell them apart.
static const char TransP6PoweronLevel_EN[] = "Power on level";
static const char TransP6PoweronLevel_CN[] = "启动阶数";
const TransTable TransP6PoweronLevel(TransP6PoweronLevel_EN, TransP6PoweronLevel_CN);

// Power on level, system failure level, fade time and fade rate are established terms of DALI
// control gear. Keep the English wording close to them, so that users can match the labels with
// the documents of their drivers.
static const char TransP6SysFailLevel_EN[] = "System failure level";
static const char TransP6SysFailLevel_CN[] = "系统故障阶数";
const TransTable TransP6SysFailLevel(TransP6SysFailLevel_EN, TransP6SysFailLevel_CN);

static const char TransP6DimmingCurve_EN[] = "Dimming curve";
static const char TransP6DimmingCurve_CN[] = "调光曲线";
const TransTable TransP6DimmingCurve(TransP6DimmingCurve_EN, TransP6DimmingCurve_CN);

// Fade time and fade rate work in opposite directions: a larger time makes a change slower, a
// larger rate makes it faster. The labels look alike in both languages, so a mix-up would lead
// users to set the reverse of what they want.
static const char TransP6FadeTime_EN[] = "Fade time";
static const char TransP6FadeTime_CN[] = "调光时间";
const TransTable TransP6FadeTime(TransP6FadeTime_EN, TransP6FadeTime_CN);

static const char TransP6EXFadeTime_EN[] = "Ex Fade time";
static const char TransP6EXFadeTime_CN[] = "Ex调光时间";
const TransTable TransP6EXFadeTime(TransP6EXFadeTime_EN, TransP6EXFadeTime_CN);

static const char TransP6FadeRate_EN[] = "Fade rate";
static const char TransP6FadeRate_CN[] = "调光速率";
const TransTable TransP6FadeRate(TransP6FadeRate_EN, TransP6FadeRate_CN);

// The label does not say what all covers. The matching progress texts, TransReadAllDimPara and
// TransWriteAllDimPara, limit it to the dimming parameters, unlike TransP1ReadAllData, which
// covers data and status of the driver.
static const char TransP6ReadAll_EN[] = "Read all";
static const char TransP6ReadAll_CN[] = "全部读取";
const TransTable TransP6ReadAll(TransP6ReadAll_EN, TransP6ReadAll_CN);

static const char TransP6WriteAll_EN[] = "Write all";
static const char TransP6WriteAll_CN[] = "全部写入";
const TransTable TransP6WriteAll(TransP6WriteAll_EN, TransP6WriteAll_CN);

static const char TransP6Dimming_EN[] = "Dimming";
static const char TransP6Dimming_CN[] = "调光";
const TransTable TransP6Dimming(TransP6Dimming_EN, TransP6Dimming_CN);

static const char TransP7Info_EN[] = "Information";
static const char TransP7Info_CN[] = "信息";
const TransTable TransP7Info(TransP7Info_EN, TransP7Info_CN);

// A general heading that does not name the function to be enabled. It depends on the title of its
// page, here constant lumen output, and needs a more exact text if it is ever placed beside a
// second function.
static const char TransP7FunctionEnable_EN[] = "Function enable";
static const char TransP7FunctionEnable_CN[] = "功能启用";
const TransTable TransP7FunctionEnable(TransP7FunctionEnable_EN, TransP7FunctionEnable_CN);

static const char TransP7Channel_EN[] = "Channel";
static const char TransP7Channel_CN[] = "通道";
const TransTable TransP7Channel(TransP7Channel_EN, TransP7Channel_CN);

// Current has the sense of present here, which the Chinese text confirms. The value that belongs
// to it is a number of hours and not a time of day: TransCLOTimeInvalid asks for hours when this
// input is refused.
static const char TransP7CurrentTime_EN[] = "Current time";
static const char TransP7CurrentTime_CN[] = "当前时间";
const TransTable TransP7CurrentTime(TransP7CurrentTime_EN, TransP7CurrentTime_CN);

static const char TransP7CLOCurve_EN[] = "Constant lumen output curve";
static const char TransP7CLOCurve_CN[] = "恒定流明输出曲线";
const TransTable TransP7CLOCurve(TransP7CLOCurve_EN, TransP7CLOCurve_CN);

static const char TransP7CLOSet_EN[] = "Setting";
static const char TransP7CLOSet_CN[] = "设定";
const TransTable TransP7CLOSet(TransP7CLOSet_EN, TransP7CLOSet_CN);

static const char TransP8STDCurve_EN[] = "Smart timer dimming curve";
static const char TransP8STDCurve_CN[] = "智能定时调光曲线";
const TransTable TransP8STDCurve(TransP8STDCurve_EN, TransP8STDCurve_CN);

// Configuration and Parameters are two headings of the same page with no hint of their subject.
// Their Chinese texts are equally general, so a reuse on another page would not look wrong but
// would change meaning along with the wording here.
static const char TransP8STDConfig_EN[] = "Configuration";
static const char TransP8STDConfig_CN[] = "配置";
const TransTable TransP8STDConfig(TransP8STDConfig_EN, TransP8STDConfig_CN);

static const char TransP8STDPara_EN[] = "Parameters";
static const char TransP8STDPara_CN[] = "参数";
const TransTable TransP8STDPara(TransP8STDPara_EN, TransP8STDPara_CN);

static const char TransP9FirmwareType_EN[] = "Firmware type";
static const char TransP9FirmwareType_CN[] = "固件类型";
const TransTable TransP9FirmwareType(TransP9FirmwareType_EN, TransP9FirmwareType_CN);

// Asks for the information held by the driver. The items of the answer have tables of their own
// further down, such as TransStatus106 for the driver mode and TransStatus112 for the version.
static const char TransP9ReadFWInfo_EN[] = "Read firmware info";
static const char TransP9ReadFWInfo_CN[] = "读取固件信息";
const TransTable TransP9ReadFWInfo(TransP9ReadFWInfo_EN, TransP9ReadFWInfo_CN);

// Repeats TransFirmwareUpdate word for word in both languages. The one belongs to the list of
// subjects and this one to the page, which allows the page text to become longer without touching
// the other.
static const char TransP9FWUpdate_EN[] = "Firmware update";
static const char TransP9FWUpdate_CN[] = "固件更新";
const TransTable TransP9FWUpdate(TransP9FWUpdate_EN, TransP9FWUpdate_CN);

// This heading and the one for the protection states have no colon, while the measured values
// between them end in a colon and a space. Keep that rule for a new measured value, so that its
// number can be appended in the same way.
static const char TransP11PowerMeter_EN[] = "Power metering";
static const char TransP11PowerMeter_CN[] = "功率测量";
const TransTable TransP11PowerMeter(TransP11PowerMeter_EN, TransP11PowerMeter_CN);

static const char TransP11ACVoltage_EN[] = "AC input voltage: ";
static const char TransP11ACVoltage_CN[] = "AC输入电压: ";
const TransTable TransP11ACVoltage(TransP11ACVoltage_EN, TransP11ACVoltage_CN);

static const char TransP11ACCurrent_EN[] = "AC input Current: ";
static const char TransP11ACCurrent_CN[] = "AC输入电流: ";
const TransTable TransP11ACCurrent(TransP11ACCurrent_EN, TransP11ACCurrent_CN);

static const char TransP11OutputVoltage_EN[] = "Output voltage: ";
static const char TransP11OutputVoltage_CN[] = "输出电压: ";
const TransTable TransP11OutputVoltage(TransP11OutputVoltage_EN, TransP11OutputVoltage_CN);

static const char TransP11OutputCurrent_EN[] = "Output current: ";
static const char TransP11OutputCurrent_CN[] = "输出电流: ";
const TransTable TransP11OutputCurrent(TransP11OutputCurrent_EN, TransP11OutputCurrent_CN);

// Apparent power is voltage times current, active power is the part that does work: 230 V at 0.5 A
// gives 115 VA apparent and, at a power factor of 0.9, 103.5 W active. The labels carry no unit,
// so the value text has to bring VA or W.
static const char TransP11ApparentPower_EN[] = "Apparent power: ";
static const char TransP11ApparentPower_CN[] = "视在功率: ";
const TransTable TransP11ApparentPower(TransP11ApparentPower_EN, TransP11ApparentPower_CN);

static const char TransP11ActivePower_EN[] = "Active power: ";
static const char TransP11ActivePower_CN[] = "有功功率: ";
const TransTable TransP11ActivePower(TransP11ActivePower_EN, TransP11ActivePower_CN);

// Each protection below this heading is worded in three ways in this unit: in full here, within a
// reading message such as TransReadStatusOVP, and as a short label with a colon such as
// TransSummaryOVP. A change of term should go through the three sets.
static const char TransP11ProStatus_EN[] = "Protection status";
static const char TransP11ProStatus_CN[] = "保护状态";
const TransTable TransP11ProStatus(TransP11ProStatus_EN, TransP11ProStatus_CN);

static const char TransP11OVP_EN[] = "Over voltage protection";
static const char TransP11OVP_CN[] = "过压保护";
const TransTable TransP11OVP(TransP11OVP_EN, TransP11OVP_CN);

static const char TransP11SCP_EN[] = "Short circuit protection";
static const char TransP11SCP_CN[] = "短路保护";
const TransTable TransP11SCP(TransP11SCP_EN, TransP11SCP_CN);

static const char TransP11OPP_EN[] = "Over power protection";
static const char TransP11OPP_CN[] = "过功率保护";
const TransTable TransP11OPP(TransP11OPP_EN, TransP11OPP_CN);

// Under and over voltage on the AC side differ by one letter in the names, U against O.
// TransP11OVP without AC is a third case whose text names no side. A wrong letter still compiles
// and reports a different protection.
static const char TransP11ACUVP_EN[] = "AC under voltage protection";
static const char TransP11ACUVP_CN[] = "AC欠压保护";
const TransTable TransP11ACUVP(TransP11ACUVP_EN, TransP11ACUVP_CN);

static const char TransP11ACOVP_EN[] = "AC over voltage protection";
static const char TransP11ACOVP_CN[] = "AC过压保护";
const TransTable TransP11ACOVP(TransP11ACOVP_EN, TransP11ACOVP_CN);

// D and L before OTP separate the driver from the LED module, as the texts say. The two
// temperatures are protected separately, so a message about overheating has to use the right one
// for the user to look at the right part.
static const char TransP11DOTP_EN[] = "Driver over temperature protection";
static const char TransP11DOTP_CN[] = "电源过温保护";
const TransTable TransP11DOTP(TransP11DOTP_EN, TransP11DOTP_CN);

static const char TransP11LOTP_EN[] = "LED module over temperature protection";
static const char TransP11LOTP_CN[] = "LED模组过温保护";
const TransTable TransP11LOTP(TransP11LOTP_EN, TransP11LOTP_CN);

static const char TransP11OPHours_EN[] = "Operation hours";
static const char TransP11OPHours_CN[] = "工作时间";
const TransTable TransP11OPHours(TransP11OPHours_EN, TransP11OPHours_CN);

// Device hours and lamp hours are separate counts under the heading above. The Chinese texts share
// the same word for working time and differ in what it applies to, so the first characters are
// what keeps them apart.
static const char TransP11DeviceHours_EN[] = "Device hours";
static const char TransP11DeviceHours_CN[] = "设备工作时间";
const TransTable TransP11DeviceHours(TransP11DeviceHours_EN, TransP11DeviceHours_CN);

static const char TransP11LampHours_EN[] = "Lamp hours";
static const char TransP11LampHours_CN[] = "灯具工作时间";
const TransTable TransP11LampHours(TransP11LampHours_EN, TransP11LampHours_CN);

// States the failure and names neither the bus nor the request. The user learns what was being
// done from the message shown before it, so code that skips the progress text leaves this one
// without context.
static const char TransCommFailed_EN[] = "Communication failed";
static const char TransCommFailed_CN[] = "通讯失败";
const TransTable TransCommFailed(TransCommFailed_EN, TransCommFailed_CN);

static const char TransReadAddrMode_EN[] = "Reading address mode...";
static const char TransReadAddrMode_CN[] = "读取地址模式...";
const TransTable TransReadAddrMode(TransReadAddrMode_EN, TransReadAddrMode_CN);

static const char TransReadLOTP_EN[] = "Reading LED module OTP parameters...";
static const char TransReadLOTP_CN[] = "读取LED模组过温保护参数";
const TransTable TransReadLOTP(TransReadLOTP_EN, TransReadLOTP_CN);

static const char TransReadAllData_EN[] = "Reading all data and status...";
static const char TransReadAllData_CN[] = "读取所有的数据和状态";
const TransTable TransReadAllData(TransReadAllData_EN, TransReadAllData_CN);

// Says that a read went well without saying which. It can therefore close different reads, but the
// message before it has to name the subject, such as TransReadAddrMode or TransReadLOTP.
static const char TransReadSuccessfully_EN[] = "Read successfully.";
static const char TransReadSuccessfully_CN[] = "读取成功";
const TransTable TransReadSuccessfully(TransReadSuccessfully_EN, TransReadSuccessfully_CN);

// The labels from here to TransCH04OutputCurrent end in a colon followed by a space in both
// languages. A driver value can be joined straight to them, for example the GTIN digits behind
// this text, and a new label in this group should end in the same way.
static const char TransDriverGTIN_EN[] = "Driver GTIN: ";
static const char TransDriverGTIN_CN[] = "设备GTIN: ";
const TransTable TransDriverGTIN(TransDriverGTIN_EN, TransDriverGTIN_CN);

static const char TransDriverProductIndex_EN[] = "Driver product index: ";
static const char TransDriverProductIndex_CN[] = "设备识别码: ";
const TransTable TransDriverProductIndex(TransDriverProductIndex_EN, TransDriverProductIndex_CN);

static const char TransDriverID_EN[] = "Driver ID: ";
static const char TransDriverID_CN[] = "设备ID: ";
const TransTable TransDriverID(TransDriverID_EN, TransDriverID_CN);

// Shorter than TransP11ACVoltage, which says AC input voltage in both languages. Both mean the
// same measured quantity, but the lengths differ, so exchanging them can upset the alignment of a
// list or a page.
static const char TransACVoltage_EN[] = "AC Voltage: ";
static const char TransACVoltage_CN[] = "AC电压: ";
const TransTable TransACVoltage(TransACVoltage_EN, TransACVoltage_CN);

static const char TransACCurrent_EN[] = "AC Current: ";
static const char TransACCurrent_CN[] = "AC电流: ";
const TransTable TransACCurrent(TransACCurrent_EN, TransACCurrent_CN);

// Active and apparent power have the same texts here as in TransP11ActivePower and
// TransP11ApparentPower. The copies are independent: correcting a term in one place leaves the
// other unchanged.
static const char TransActivePower_EN[] = "Active power: ";
static const char TransActivePower_CN[] = "有功功率: ";
const TransTable TransActivePower(TransActivePower_EN, TransActivePower_CN);

static const char TransApparentPower_EN[] = "Apparent power: ";
static const char TransApparentPower_CN[] = "视在功率: ";
const TransTable TransApparentPower(TransApparentPower_EN, TransApparentPower_CN);

// Four channels with a voltage and a current each give the eight tables up to
// TransCH04OutputCurrent. The channel number is fixed in each text, so code that loops over
// channels has to select the table and cannot insert the number.
static const char TransCH01OutputVoltage_EN[] = "CH01 Output voltage: ";
static const char TransCH01OutputVoltage_CN[] = "CH01 输出电压: ";
const TransTable TransCH01OutputVoltage(TransCH01OutputVoltage_EN, TransCH01OutputVoltage_CN);

static const char TransCH01OutputCurrent_EN[] = "CH01 Output current : ";
static const char TransCH01OutputCurrent_CN[] = "CH01 输出电流: ";
const TransTable TransCH01OutputCurrent(TransCH01OutputCurrent_EN, TransCH01OutputCurrent_CN);

static const char TransCH02OutputVoltage_EN[] = "CH02 Output voltage: ";
static const char TransCH02OutputVoltage_CN[] = "CH02 输出电压: ";
const TransTable TransCH02OutputVoltage(TransCH02OutputVoltage_EN, TransCH02OutputVoltage_CN);

static const char TransCH02OutputCurrent_EN[] = "CH02 Output current : ";
static const char TransCH02OutputCurrent_CN[] = "CH02 输出电流: ";
const TransTable TransCH02OutputCurrent(TransCH02OutputCurrent_EN, TransCH02OutputCurrent_CN);

static const char TransCH03OutputVoltage_EN[] = "CH03 Output voltage: ";
static const char TransCH03OutputVoltage_CN[] = "CH03 输出电压: ";
const TransTable TransCH03OutputVoltage(TransCH03OutputVoltage_EN, TransCH03OutputVoltage_CN);

static const char TransCH03OutputCurrent_EN[] = "CH03 Output current : ";
static const char TransCH03OutputCurrent_CN[] = "CH03 输出电流: ";
const TransTable TransCH03OutputCurrent(TransCH03OutputCurrent_EN, TransCH03OutputCurrent_CN);

static const char TransCH04OutputVoltage_EN[] = "CH04 Output voltage: ";
static const char TransCH04OutputVoltage_CN[] = "CH04 输出电压: ";
const TransTable TransCH04OutputVoltage(TransCH04OutputVoltage_EN, TransCH04OutputVoltage_CN);

static const char TransCH04OutputCurrent_EN[] = "CH04 Output current : ";
static const char TransCH04OutputCurrent_CN[] = "CH04 输出电流: ";
const TransTable TransCH04OutputCurrent(TransCH04OutputCurrent_EN, TransCH04OutputCurrent_CN);

// From here to TransReadQuickConfig the texts name the sections of a larger read one after the
// other: GTIN, product index, ID, input, output, protection status and quick configuration. All
// seven end in three dots in both languages, which marks work that is still running.
static const char TransReadingGTIN_EN[] = "Reading GTIN...";
static const char TransReadingGTIN_CN[] = "读取GTIN...";
const TransTable TransReadingGTIN(TransReadingGTIN_EN, TransReadingGTIN_CN);

static const char TransReadingProductIndex_EN[] = "Reading product index...";
static const char TransReadingProductIndex_CN[] = "读取电源product index...";
const TransTable TransReadingProductIndex(TransReadingProductIndex_EN, TransReadingProductIndex_CN);

static const char TransReadingID_EN[] = "Reading ID...";
static const char TransReadingID_CN[] = "读取ID...";
const TransTable TransReadingID(TransReadingID_EN, TransReadingID_CN);

static const char TransReadInputPara_EN[] = "Reading input parameters...";
static const char TransReadInputPara_CN[] = "读取输入参数...";
const TransTable TransReadInputPara(TransReadInputPara_EN, TransReadInputPara_CN);

static const char TransReadOutputPara_EN[] = "Reading output parameters...";
static const char TransReadOutputPara_CN[] = "读取输出参数...";
const TransTable TransReadOutputPara(TransReadOutputPara_EN, TransReadOutputPara_CN);

static const char TransReadStatus_EN[] = "Reading protection status...";
static const char TransReadStatus_CN[] = "读取保护状态...";
const TransTable TransReadStatus(TransReadStatus_EN, TransReadStatus_CN);

static const char TransReadQuickConfig_EN[] = "Reading quick configuration...";
static const char TransReadQuickConfig_CN[] = "读取快速配置参数...";
const TransTable TransReadQuickConfig(TransReadQuickConfig_EN, TransReadQuickConfig_CN);

// The counterpart of TransReadSuccessfully for writes. It reports success in general terms, so it
// belongs after the last write of a sequence; shown between two writes it would tell the user that
// the whole job is finished.
static const char TransWriteSuccessfully_EN[] = "Write successfully";
static const char TransWriteSuccessfully_CN[] = "写入成功";
const TransTable TransWriteSuccessfully(TransWriteSuccessfully_EN, TransWriteSuccessfully_CN);

// English announces what will happen and asks for confirmation, Chinese asks whether it should
// happen. Either way the text belongs before the change, while the user can still decline.
// Channels 02 to 04 have such a pair, and channel 01 has none.
static const char TransDisableCH02_EN[] = "CH02 will be disabled. Please confirm.";
static const char TransDisableCH02_CN[] = "请确认是否禁用通道02";
const TransTable TransDisableCH02(TransDisableCH02_EN, TransDisableCH02_CN);

// The names of a pair differ by En against Dis and nothing in the types tells them apart. Taking
// the wrong one would make the user confirm the opposite of what is then carried out.
static const char TransEnableCH02_EN[] = "CH02 will be enabled. Please confirm.";
static const char TransEnableCH02_CN[] = "请确认是否启用通道02";
const TransTable TransEnableCH02(TransEnableCH02_EN, TransEnableCH02_CN);

static const char TransDisableCH03_EN[] = "CH03 will be disabled. Please confirm.";
static const char TransDisableCH03_CN[] = "请确认是否禁用通道03";
const TransTable TransDisableCH03(TransDisableCH03_EN, TransDisableCH03_CN);

static const char TransEnableCH03_EN[] = "CH03 will be enabled. Please confirm.";
static const char TransEnableCH03_CN[] = "请确认是否启用通道03";
const TransTable TransEnableCH03(TransEnableCH03_EN, TransEnableCH03_CN);

static const char TransDisableCH04_EN[] = "CH04 will be disabled. Please confirm.";
static const char TransDisableCH04_CN[] = "请确认是否禁用通道04";
const TransTable TransDisableCH04(TransDisableCH04_EN, TransDisableCH04_CN);

static const char TransEnableCH04_EN[] = "CH04 will be enabled. Please confirm.";
static const char TransEnableCH04_CN[] = "请确认是否启用通道04";
const TransTable TransEnableCH04(TransEnableCH04_EN, TransEnableCH04_CN);

static const char TransWriteAddrMode_EN[] = "Writing address mode...";
static const char TransWriteAddrMode_CN[] = "写入地址模式...";
const TransTable TransWriteAddrMode(TransWriteAddrMode_EN, TransWriteAddrMode_CN);

static const char TransReadingCurrent_EN[] = "Reading output current...";
static const char TransReadingCurrent_CN[] = "读取输出电流...";
const TransTable TransReadingCurrent(TransReadingCurrent_EN, TransReadingCurrent_CN);

static const char TransWritingCurrent_EN[] = "Writing output current...";
static const char TransWritingCurrent_CN[] = "写入输出电流...";
const TransTable TransWritingCurrent(TransWritingCurrent_EN, TransWritingCurrent_CN);

// The NTC value in the text is the one after the change and not the one now in use: a switch from
// 33K to 10K needs this table. The values are fixed in the literals, so a further type would need
// a table of its own.
static const char TransNTCType10K_EN[] = "NTC type will be changed into 10K. Please confirm.";
static const char TransNTCType10K_CN[] = "请确认是否将NTC类型修改为10K?";
const TransTable TransNTCType10K(TransNTCType10K_EN, TransNTCType10K_CN);

static const char TransNTCType33K_EN[] = "NTC type will be changed into 33K. Please confirm.";
static const char TransNTCType33K_CN[] = "请确认是否将NTC类型修改为33K?";
const TransTable TransNTCType33K(TransNTCType33K_EN, TransNTCType33K_CN);

// Speaks of OTP parameters in general, whereas TransReadLOTP names the LED module. Use the
// narrower text where driver and module could be confused.
static const char TransReadingOTP_EN[] = "Reading OTP parameters ...";
static const char TransReadingOTP_CN[] = "读取过温保护参数...";
const TransTable TransReadingOTP(TransReadingOTP_EN, TransReadingOTP_CN);

static const char TransWritingOTP_EN[] = "Writing OTP parameters ...";
static const char TransWritingOTP_CN[] = "写入过温保护参数...";
const TransTable TransWritingOTP(TransWritingOTP_EN, TransWritingOTP_CN);

static const char TransReadHours_EN[] = "Reading driver work hours ...";
static const char TransReadHours_CN[] = "读取电源工作时间...";
const TransTable TransReadHours(TransReadHours_EN, TransReadHours_CN);

// Setting is a verb here and in the texts down to TransSetFadeRate; in TransP7CLOSet the same
// English word is a noun. Chinese uses one word for both, so a new translation has to look at each
// table and cannot replace the word throughout.
static const char TransSettingPowerOnLevel_EN[] = "Setting power on level ...";
static const char TransSettingPowerOnLevel_CN[] = "设定启动阶数...";
const TransTable TransSettingPowerOnLevel(TransSettingPowerOnLevel_EN, TransSettingPowerOnLevel_CN);

static const char TransSettingSysFailLevel_EN[] = "Setting system failure level ...";
static const char TransSettingSysFailLevel_CN[] = "设定系统故障阶数...";
const TransTable TransSettingSysFailLevel(TransSettingSysFailLevel_EN, TransSettingSysFailLevel_CN);

static const char TransSetDimCurve_EN[] = "Setting dimming curve ...";
static const char TransSetDimCurve_CN[] = "设定调光曲线...";
const TransTable TransSetDimCurve(TransSetDimCurve_EN, TransSetDimCurve_CN);

static const char TransSetFadeTime_EN[] = "Setting fade time ...";
static const char TransSetFadeTime_CN[] = "设定调光时间...";
const TransTable TransSetFadeTime(TransSetFadeTime_EN, TransSetFadeTime_CN);

// The short form Ex is kept in both languages, as in the label TransP6EXFadeTime. The message and
// the label should use the same form, or the user cannot tell that they concern the same
// parameter.
static const char TransSetExFadeTime_EN[] = "Setting Ex fade time ...";
static const char TransSetExFadeTime_CN[] = "设定Ex调光时间...";
const TransTable TransSetExFadeTime(TransSetExFadeTime_EN, TransSetExFadeTime_CN);

static const char TransSetFadeRate_EN[] = "Setting fade rate ...";
static const char TransSetFadeRate_CN[] = "设定调光速率...";
const TransTable TransSetFadeRate(TransSetFadeRate_EN, TransSetFadeRate_CN);

// Covers the whole group of dimming parameters in one message. The tables above it name a single
// parameter being set, so they fit a single write, while this one and the next fit a pass over the
// group.
static const char TransReadAllDimPara_EN[] = "Reading all dim parameters...";
static const char TransReadAllDimPara_CN[] = "读取所有调光参数...";
const TransTable TransReadAllDimPara(TransReadAllDimPara_EN, TransReadAllDimPara_CN);

static const char TransWriteAllDimPara_EN[] = "Writing all dim parameters...";
static const char TransWriteAllDimPara_CN[] = "写入所有调光参数...";
const TransTable TransWriteAllDimPara(TransWriteAllDimPara_EN, TransWriteAllDimPara_CN);

// The sentence is completed by a number: for level 200 it reads "Dimming to level 200". The space
// at the end is needed for that in both languages, and the level has to come last, because the
// text has no placeholder.
static const char TransDimming_EN[] = "Dimming to level ";
static const char TransDimming_CN[] = "调光至阶数 ";
const TransTable TransDimming(TransDimming_EN, TransDimming_CN);

// Ends in three dots and a space in both languages, as does the reading text below. An exact
// comparison with a shown message has to include that space, and trimming on one side alone would
// make it fail.
static const char TransWritingStandbyDelay_EN[] = "Writing standby delay time... ";
static const char TransWritingStandbyDelay_CN[] = "写入待机延迟时间... ";
const TransTable TransWritingStandbyDelay(TransWritingStandbyDelay_EN, TransWritingStandbyDelay_CN);

static const char TransReadingStandbyDelay_EN[] = "Reading standby delay time... ";
static const char TransReadingStandbyDelay_CN[] = "读取待机延迟时间... ";
const TransTable TransReadingStandbyDelay(TransReadingStandbyDelay_EN, TransReadingStandbyDelay_CN);

// Three subjects of constant lumen output have messages: the state, the current time and the
// settings. Time and settings come as a read and write pair; the state has this one text for
// setting it.
static const char TransChangeCLOState_EN[] = "Setting CLO state...";
static const char TransChangeCLOState_CN[] = "设定CLO状态... ";
const TransTable TransChangeCLOState(TransChangeCLOState_EN, TransChangeCLOState_CN);

static const char TransReadingCLOTime_EN[] = "Reading CLO current time...";
static const char TransReadingCLOTime_CN[] = "读取CLO当前时间...";
const TransTable TransReadingCLOTime(TransReadingCLOTime_EN, TransReadingCLOTime_CN);

static const char TransWritingCLOTime_EN[] = "Writing CLO current time...";
static const char TransWritingCLOTime_CN[] = "写入CLO当前时间...";
const TransTable TransWritingCLOTime(TransWritingCLOTime_EN, TransWritingCLOTime_CN);

// Concerns the settings of the function and not its present time, which has the pair above. The
// two kinds of message differ by one word, so a wrong table would tell the user that the running
// time is being changed.
static const char TransReadingCLOSet_EN[] = "Reading CLO setting...";
static const char TransReadingCLOSet_CN[] = "读取CLO设置...";
const TransTable TransReadingCLOSet(TransReadingCLOSet_EN, TransReadingCLOSet_CN);

static const char TransWritingCLOSet_EN[] = "Writing CLO setting...";
static const char TransWritingCLOSet_CN[] = "写入CLO设置...";
const TransTable TransWritingCLOSet(TransWritingCLOSet_EN, TransWritingCLOSet_CN);

// Mode and data are separate operations of the timer dimming page, which has its own read and
// write slots for each. The mode is the choice of timer type, the data are the steps of the
// schedule, so a message about one says nothing about the other.
static const char TransReadSTDMode_EN[] = "Reading STD mode...";
static const char TransReadSTDMode_CN[] = "读取STD模式...";
const TransTable TransReadSTDMode(TransReadSTDMode_EN, TransReadSTDMode_CN);

static const char TransWriteSTDMode_EN[] = "Writing STD mode...";
static const char TransWriteSTDMode_CN[] = "写入STD模式...";
const TransTable TransWriteSTDMode(TransWriteSTDMode_EN, TransWriteSTDMode_CN);

static const char TransReadSTDData_EN[] = "Reading STD data...";
static const char TransReadSTDData_CN[] = "读取STD数据...";
const TransTable TransReadSTDData(TransReadSTDData_EN, TransReadSTDData_CN);

static const char TransWriteSTDData_EN[] = "Writing STD data...";
static const char TransWriteSTDData_CN[] = "写入STD数据...";
const TransTable TransWriteSTDData(TransWriteSTDData_EN, TransWriteSTDData_CN);

// Profile in the name means the configuration file in the text. The same holds for
// TransLoadProfile, while a failed save or load of that file is reported by TransConfigWriteFailed
// and TransConfigReadFailed near the end of the unit.
static const char TransSaveProfile_EN[] = "Save config file.";
static const char TransSaveProfile_CN[] = "保存配置文件";
const TransTable TransSaveProfile(TransSaveProfile_EN, TransSaveProfile_CN);

// Saving asks for a folder and loading asks for an existing file, which is why there are two
// select texts. TransSelectDownloadFolder has the same Chinese text as this one and differs in
// English by its small first letter.
static const char TransSelectFolder_EN[] = "Select folder";
static const char TransSelectFolder_CN[] = "选择文件夹";
const TransTable TransSelectFolder(TransSelectFolder_EN, TransSelectFolder_CN);

static const char TransLoadProfile_EN[] = "Load config file.";
static const char TransLoadProfile_CN[] = "装载配置文件";
const TransTable TransLoadProfile(TransLoadProfile_EN, TransLoadProfile_CN);

static const char TransSelectFile_EN[] = "Select config file";
static const char TransSelectFile_CN[] = "选择配置文件";
const TransTable TransSelectFile(TransSelectFile_EN, TransSelectFile_CN);

// Covers a configuration file that was not found. A file that is there but cannot be read has
// TransConfigReadFailed, which ends in a separator so that details can follow; this text is a
// complete sentence.
static const char TransSelectFileError_EN[] = "Could not find config file.";
static const char TransSelectFileError_CN[] = "无法找到配置文件";
const TransTable TransSelectFileError(TransSelectFileError_EN, TransSelectFileError_CN);

static const char TransCheckFirmwareVersion_EN[] = "Checking the latest firmware version...";
static const char TransCheckFirmwareVersion_CN[] = "检查最新固件版本...";
const TransTable TransCheckFirmwareVersion(TransCheckFirmwareVersion_EN, TransCheckFirmwareVersion_CN);

// The number in a TransStatus name is a label and not an index. The numbers leave gaps, and 106 to
// 115 stand below 140 in this source, so look a table up by its name and do not calculate with the
// number.
static const char TransStatus90_EN[] = "Read drive current firmware version";
static const char TransStatus90_CN[] = "读取电源当前固件版本";
const TransTable TransStatus90(TransStatus90_EN, TransStatus90_CN);

static const char TransStatus91_EN[] = "Read driver current firmware version failed.";
static const char TransStatus91_CN[] = "读取电源固件版本失败";
const TransTable TransStatus91(TransStatus91_EN, TransStatus91_CN);

// TransUpdateConnectFailed reports the same kind of trouble, an unreachable server, in other
// words. Both advise checking the network, so a change to that advice concerns two tables.
static const char TransStatus93_EN[] = "Connect server failed. Please check the network";
static const char TransStatus93_CN[] = "连接服务器失败，请检查网络连接";
const TransTable TransStatus93(TransStatus93_EN, TransStatus93_CN);

// Names the firmware, whereas TransDownloadFailed speaks of a download in general. Use this one
// when several kinds of file can be fetched and the user has to know which one is missing.
static const char TransStatus97_EN[] = "Firmware download failed.";
static const char TransStatus97_CN[] = "固件下载失败";
const TransTable TransStatus97(TransStatus97_EN, TransStatus97_CN);

// Three tables separate the ways a hex file can be rejected: it cannot be loaded, its size does
// not match, or its checksum does not match. Keeping them apart shows the user how far the check
// came, which a single failure text would hide.
static const char TransStatus98_EN[] = "Could not load hex file. Please check again!";
static const char TransStatus98_CN[] = "无法加载文件，请检查";
const TransTable TransStatus98(TransStatus98_EN, TransStatus98_CN);

static const char TransStatus99_EN[] = "Flash size mismatch. Please check the hex file again.";
static const char TransStatus99_CN[] = "文件大小不匹配，请检查hex文件";
const TransTable TransStatus99(TransStatus99_EN, TransStatus99_CN);

static const char TransStatus100_EN[] = "Checksum mismatch. Please check the hex file again.";
static const char TransStatus100_CN[] = "文件校验值不匹配，请检查hex文件";
const TransTable TransStatus100(TransStatus100_EN, TransStatus100_CN);

// Start and success of the download have separate texts, and neither mentions the driver. A
// successful download means that the file has arrived; the update of the driver is reported by
// TransStatus129.
static const char TransStatus101_EN[] = "Downloading hex file from server";
static const char TransStatus101_CN[] = "远程下载固件";
const TransTable TransStatus101(TransStatus101_EN, TransStatus101_CN);

static const char TransStatus102_EN[] = "Hex file downloads successfully.";
static const char TransStatus102_CN[] = "固件下载成功";
const TransTable TransStatus102(TransStatus102_EN, TransStatus102_CN);

static const char TransStatus103_EN[] = "Read hex file content";
static const char TransStatus103_CN[] = "读取固件内容";
const TransTable TransStatus103(TransStatus103_EN, TransStatus103_CN);

static const char TransStatus104_EN[] = "Set firmware update parameters";
static const char TransStatus104_CN[] = "设定更新参数";
const TransTable TransStatus104(TransStatus104_EN, TransStatus104_CN);

// For a firmware file that was not found. TransStatus98 is for one that could not be loaded, so
// the two lead the user to different remedies: correcting the location here, checking the file
// there.
static const char TransStatus117_EN[] = "Could not find firmware file,please correct the file addr";
static const char TransStatus117_CN[] = "无法找到固件，请确认地址是否正确";
const TransTable TransStatus117(TransStatus117_EN, TransStatus117_CN);

static const char TransStatus118_EN[] = "Firmware file loaded.";
static const char TransStatus118_CN[] = "固件文件已加载";
const TransTable TransStatus118(TransStatus118_EN, TransStatus118_CN);

// Power has to be gone completely before the next request, TransStatus124, asks for it to be
// turned on again. The order matters, because a driver that was not fully off has not restarted.
static const char TransStatus123_EN[] = "Please confirm the driver has powered off completely.";
static const char TransStatus123_CN[] = "请确认电源已完全掉电";
const TransTable TransStatus123(TransStatus123_EN, TransStatus123_CN);

static const char TransStatus124_EN[] = "Please turn on the power of driver";
static const char TransStatus124_CN[] = "请打开电源";
const TransTable TransStatus124(TransStatus124_EN, TransStatus124_CN);

// Names the alternative to a failed fast mode. The two modes are worded as in TransStatus110 and
// TransStatus111 in both languages, so a renamed mode has to be changed here too, or the advice
// points to a choice the user cannot find.
static const char TransStatus126_EN[] = "Change to fast mode failed. Please try stable mode.";
static const char TransStatus126_CN[] = "切换至快速模式失败，请选择稳定模式";
const TransTable TransStatus126(TransStatus126_EN, TransStatus126_CN);

static const char TransStatus127_EN[] = "Firmware updating failed.";
static const char TransStatus127_CN[] = "更新失败";
const TransTable TransStatus127(TransStatus127_EN, TransStatus127_CN);

// The only one of the update result texts here that expects a value: with 45% appended it reads
// "Updating process: 45%". TransStatus127 and TransStatus129 are complete and close the update
// with failure or success.
static const char TransStatus128_EN[] = "Updating process: ";
static const char TransStatus128_CN[] = "更新进度: ";
const TransTable TransStatus128(TransStatus128_EN, TransStatus128_CN);

static const char TransStatus129_EN[] = "Firmware update successfully.";
static const char TransStatus129_CN[] = "更新成功";
const TransTable TransStatus129(TransStatus129_EN, TransStatus129_CN);

// Leaving the update mode is a step of its own and says nothing about the result. It can follow a
// failed update as well as a finished one, so it must not replace the texts for success or
// failure.
static const char TransStatus137_EN[] = "Exit updating mode";
static const char TransStatus137_CN[] = "退出更新模式";
const TransTable TransStatus137(TransStatus137_EN, TransStatus137_CN);

static const char TransStatus139_EN[] = "Reading driver current status data....";
static const char TransStatus139_CN[] = "读取电源状态数据...";
const TransTable TransStatus139(TransStatus139_EN, TransStatus139_CN);

static const char TransStatus140_EN[] = "Reading driver protection status....";
static const char TransStatus140_CN[] = "读取电源保护状态...";
const TransTable TransStatus140(TransStatus140_EN, TransStatus140_CN);

// The texts say DMX512 and not RDM because address and startup level belong to the DMX512 lighting
// data, while RDM is the protocol for managing devices on the same line. Keep the two words apart
// when rewording.
static const char TransWriteDMXAddr_EN[] = "Writing DMX512 address...";
static const char TransWriteDMXAddr_CN[] = "写入DMX512地址....";
const TransTable TransWriteDMXAddr(TransWriteDMXAddr_EN, TransWriteDMXAddr_CN);

static const char TransReadDMXAddr_EN[] = "Reading DMX512 address...";
static const char TransReadDMXAddr_CN[] = "读取DMX512地址....";
const TransTable TransReadDMXAddr(TransReadDMXAddr_EN, TransReadDMXAddr_CN);

static const char TransWriteStartupLevel_EN[] = "Writing DMX512 startup level...";
static const char TransWriteStartupLevel_CN[] = "写入DMX512启动阶数....";
const TransTable TransWriteStartupLevel(TransWriteStartupLevel_EN, TransWriteStartupLevel_CN);

static const char TransReadStartupLevel_EN[] = "Reading DMX512 startup level...";
static const char TransReadStartupLevel_CN[] = "读取DMX512启动阶数....";
const TransTable TransReadStartupLevel(TransReadStartupLevel_EN, TransReadStartupLevel_CN);

// The tables from here to TransReadStatusOPP name a single value or protection being read.
// TransReadStatus and TransStatus140 speak of the protection status as a whole, so they suit a
// combined read and these a read in single steps.
static const char TransReadStatusACCurrent_EN[] = "Reading AC current";
static const char TransReadStatusACCurrent_CN[] = "读取AC输入电流";
const TransTable TransReadStatusACCurrent(TransReadStatusACCurrent_EN, TransReadStatusACCurrent_CN);

static const char TransReadStatusActivePower_EN[] = "Reading active power";
static const char TransReadStatusActivePower_CN[] = "读取有功功率";
const TransTable TransReadStatusActivePower(TransReadStatusActivePower_EN, TransReadStatusActivePower_CN);

static const char TransReadStatusApparentPower_EN[] = "Reading apparent power";
static const char TransReadStatusApparentPower_CN[] = "读取有功功率";
const TransTable TransReadStatusApparentPower(TransReadStatusApparentPower_EN, TransReadStatusApparentPower_CN);

static const char TransReadStatusOVP_EN[] = "Reading OVP status";
static const char TransReadStatusOVP_CN[] = "读取过压保护状态";
const TransTable TransReadStatusOVP(TransReadStatusOVP_EN, TransReadStatusOVP_CN);

static const char TransReadStatusSCP_EN[] = "Reading SCP status";
static const char TransReadStatusSCP_CN[] = "读取短路保护状态";
const TransTable TransReadStatusSCP(TransReadStatusSCP_EN, TransReadStatusSCP_CN);

// Over voltage and under voltage on the AC side are told apart by O and U in the names and by one
// character in the Chinese texts. Compare the whole literal when changing either of them.
static const char TransReadStatusACOVP_EN[] = "Reading AC OVP status";
static const char TransReadStatusACOVP_CN[] = "读取AC输入过压保护状态";
const TransTable TransReadStatusACOVP(TransReadStatusACOVP_EN, TransReadStatusACOVP_CN);

static const char TransReadStatusACUVP_EN[] = "Reading AC UVP status";
static const char TransReadStatusACUVP_CN[] = "读取AC输入欠压保护状态";
const TransTable TransReadStatusACUVP(TransReadStatusACUVP_EN, TransReadStatusACUVP_CN);

static const char TransReadStatusDOTP_EN[] = "Reading driver temperature protection status";
static const char TransReadStatusDOTP_CN[] = "读取电源过温保护状态";
const TransTable TransReadStatusDOTP(TransReadStatusDOTP_EN, TransReadStatusDOTP_CN);

static const char TransReadStatusLOTP_EN[] = "Reading LED module temperature protection status";
static const char TransReadStatusLOTP_CN[] = "读取电源过温保护状态";
const TransTable TransReadStatusLOTP(TransReadStatusLOTP_EN, TransReadStatusLOTP_CN);

static const char TransReadStatusOPP_EN[] = "Reading over power protection status";
static const char TransReadStatusOPP_CN[] = "读取过功率保护状态";
const TransTable TransReadStatusOPP(TransReadStatusOPP_EN, TransReadStatusOPP_CN);

// Announces a check of the address and not its result. If the check fails, a further message has
// to say so, since this text has no part that could carry an outcome.
static const char TransCheckDALIAddr_EN[] = "Checking DALI address";
static const char TransCheckDALIAddr_CN[] = "检查DALI地址";
const TransTable TransCheckDALIAddr(TransCheckDALIAddr_EN, TransCheckDALIAddr_CN);

static const char TransUpdateConnectFailed_EN[] = "Can not communicate with the server. Please check the network.";
static const char TransUpdateConnectFailed_CN[] = "无法连接服务器，请检查网络连接";
const TransTable TransUpdateConnectFailed(TransUpdateConnectFailed_EN, TransUpdateConnectFailed_CN);

// One half of a line: TransStatus107 or TransStatus108 supplies the other, giving "Current driver
// mode: Normal work mode". The parts are joined in this order in both languages, so the label has
// to keep its closing space.
static const char TransStatus106_EN[] = "Current driver mode: ";
static const char TransStatus106_CN[] = "电源当前模式: ";
const TransTable TransStatus106(TransStatus106_EN, TransStatus106_CN);

static const char TransStatus107_EN[] = "Normal work mode";
static const char TransStatus107_CN[] = "正常工作模式";
const TransTable TransStatus107(TransStatus107_EN, TransStatus107_CN);

static const char TransStatus108_EN[] = "Power off mode";
static const char TransStatus108_CN[] = "掉电模式";
const TransTable TransStatus108(TransStatus108_EN, TransStatus108_CN);

// Works with TransStatus110 and TransStatus111 in the same way: "Updating rate: Fast mode". The
// value is the name of a mode and not a number, although the label speaks of a rate.
static const char TransStatus109_EN[] = "Updating rate: ";
static const char TransStatus109_CN[] = "更新速度: ";
const TransTable TransStatus109(TransStatus109_EN, TransStatus109_CN);

static const char TransStatus110_EN[] = "Stable mode";
static const char TransStatus110_CN[] = "稳定模式";
const TransTable TransStatus110(TransStatus110_EN, TransStatus110_CN);

static const char TransStatus111_EN[] = "Fast mode";
static const char TransStatus111_CN[] = "快速模式";
const TransTable TransStatus111(TransStatus111_EN, TransStatus111_CN);

// Version, size and checksum have no colon or space at the end, unlike TransStatus106 and
// TransStatus109 above. Code that puts a value behind them on one line has to add its own
// separator.
static const char TransStatus112_EN[] = "Firmware version";
static const char TransStatus112_CN[] = "固件版本";
const TransTable TransStatus112(TransStatus112_EN, TransStatus112_CN);

static const char TransStatus113_EN[] = "Firmware size";
static const char TransStatus113_CN[] = "固件大小";
const TransTable TransStatus113(TransStatus113_EN, TransStatus113_CN);

static const char TransStatus114_EN[] = "Firmware checksum";
static const char TransStatus114_CN[] = "固件检验码";
const TransTable TransStatus114(TransStatus114_EN, TransStatus114_CN);

static const char TransStatus115_EN[] = "Confirm";
static const char TransStatus115_CN[] = "确认";
const TransTable TransStatus115(TransStatus115_EN, TransStatus115_CN);

// DALI short addresses run from 0 to 63, so one bus holds at most 64 of them. The text announces
// the start of the assignment, and the end or a failure needs another message.
static const char TransStartAssignDALIAddr_EN[] = "Start assigning DALI short addresses for multiple addresses mode";
static const char TransStartAssignDALIAddr_CN[] = "开始在多地址模式下分配DALI短地址";
const TransTable TransStartAssignDALIAddr(TransStartAssignDALIAddr_EN, TransStartAssignDALIAddr_CN);

// Index i holds mode i + 1. The texts come in pairs of one arrangement, first with 8 bits, then
// with 10 bits: index 3 is the second arrangement, consecutive addresses, with 10 bits, which is
// mode 4. Inserting a text in the middle would shift the later modes against their index.
static const char *const TransP10Mode_EN[] = {
    "Mode 1: Single RDM device, One DMX512 address(8bits)",
    "Mode 2: Single RDM device, Two DMX512 addresses(10bits)",
    "Mode 3: Single RDM device, Multiple consecutive DMX512 addresses (8bits)",
    "Mode 4: Single RDM device, Multiple consecutive DMX512 addresses(10bits)",
    "Mode 5: Multiple RDM devices, Multiple independent DMX512 addresses(8bits)",
    "Mode 6: Multiple RDM devices, Multiple independent DMX512 addresses(10bits)",
};
// Has to follow the English list entry by entry, since one index serves both languages. A DMX512
// slot carries 8 bits, so a 10-bit value has to be spread over two slots, which is why mode 2
// speaks of two addresses for a single device.
static const char *const TransP10Mode_CN[] = {
    "模式1:单RDM设备，一路DMX512地址(8bits)",
    "模式2:单RDM设备，两路DMX512地址(10bits)",
    "模式3:单RDM设备，多路连续DMX512地址(8bits)",
    "模式4:单RDM设备，多路连续DMX512地址(10bits)",
    "模式5:多RDM设备，多路独立DMX512地址(8bits)",
    "模式6:多RDM设备，多路独立DMX51地址(10bits)",
};
// The count is written by hand and has to equal the length of both arrays. A larger number would
// allow reads past their end, a smaller one would hide the last modes, and neither is noticed by
// the language itself.
const TransList TransP10Mode(TransP10Mode_EN, TransP10Mode_CN, 6);

// Every two-text table of this unit, by name (for checks and tools).
const TransTableEntry TransAllTables[] = {
    {"TransP1Read", &TransP1Read},
    {"TransP1Write", &TransP1Write},
    {"TransP5Strobe", &TransP5Strobe},
    {"TransP5StandbyTime", &TransP5StandbyTime},
    {"TransFindDALI", &TransFindDALI},
    {"TransFindRDM", &TransFindRDM},
    {"TransDriverConnected", &TransDriverConnected},
    {"TransRDMDriverConnected", &TransRDMDriverConnected},
    {"TransTitle", &TransTitle},
    {"TransActionSave", &TransActionSave},
    {"TransActionLoad", &TransActionLoad},
    {"TransActionUpdate", &TransActionUpdate},
    {"TransLabelInterface", &TransLabelInterface},
    {"TransLabelModelType", &TransLabelModelType},
    {"TransBroadcast", &TransBroadcast},
    {"TransConnect", &TransConnect},
    {"TransConnecting", &TransConnecting},
    {"TransDisconnect", &TransDisconnect},
    {"TransDetect", &TransDetect},
    {"TransDetecting", &TransDetecting},
    {"TransOverview", &TransOverview},
    {"TransChannelConfig", &TransChannelConfig},
    {"TransCurrentProgram", &TransCurrentProgram},
    {"TransOTPSetting", &TransOTPSetting},
    {"TransRDMConfig", &TransRDMConfig},
    {"TransDALIConfig", &TransDALIConfig},
    {"TransCLO", &TransCLO},
    {"TransSTD", &TransSTD},
    {"TransDiagAndMain", &TransDiagAndMain},
    {"TransFirmwareUpdate", &TransFirmwareUpdate},
    {"TransTip", &TransTip},
    {"TransToolConnect", &TransToolConnect},
    {"TransToolDisconnect", &TransToolDisconnect},
    {"TransBroadEnable", &TransBroadEnable},
    {"TransBroadDisable", &TransBroadDisable},
    {"TransScanDriver", &TransScanDriver},
    {"TransConnectReadGTIN", &TransConnectReadGTIN},
    {"TransConnectMultipleAddr", &TransConnectMultipleAddr},
    {"TransConnectDALIBL", &TransConnectDALIBL},
    {"TransConnectRDM", &TransConnectRDM},
    {"TransConnectRDMBL", &TransConnectRDMBL},
    {"TransDetectDALIUpdate", &TransDetectDALIUpdate},
    {"TransDetectRDMUpdate", &TransDetectRDMUpdate},
    {"TransDetectDetectFailed", &TransDetectDetectFailed},
    {"TransConnectPowerOn", &TransConnectPowerOn},
    {"TransConnectFailed", &TransConnectFailed},
    {"TransP1BasicInfo", &TransP1BasicInfo},
    {"TransP1ACInput", &TransP1ACInput},
    {"TransP1MaxEfficiency", &TransP1MaxEfficiency},
    {"TransP1OutputVoltage", &TransP1OutputVoltage},
    {"TransP1MaxOutputCurrent", &TransP1MaxOutputCurrent},
    {"TransP1OutputPower", &TransP1OutputPower},
    {"TransP1ReadAllData", &TransP1ReadAllData},
    {"TransP1QuickConfig", &TransP1QuickConfig},
    {"TransP1AddrMode", &TransP1AddrMode},
    {"TransP1NTCType", &TransP1NTCType},
    {"TransP1OutputCurrent", &TransP1OutputCurrent},
    {"TransP1LEDOTP", &TransP1LEDOTP},
    {"TransP1LOTPStartPoint", &TransP1LOTPStartPoint},
    {"TransP1LOTPEndPoint", &TransP1LOTPEndPoint},
    {"TransP2ChannelState", &TransP2ChannelState},
    {"TransP2AddrMode", &TransP2AddrMode},
    {"TransP3CurrentProgramming", &TransP3CurrentProgramming},
    {"TransP3VACurve", &TransP3VACurve},
    {"TransP4LEDOTP", &TransP4LEDOTP},
    {"TransP4LEDOTPPara", &TransP4LEDOTPPara},
    {"TransP4LEDOTPSPoint", &TransP4LEDOTPSPoint},
    {"TransP4LEDOTPEPoint", &TransP4LEDOTPEPoint},
    {"TransP4LEDOTPCurve", &TransP4LEDOTPCurve},
    {"TransP5DriverAddr", &TransP5DriverAddr},
    {"TransP5CH01Addr", &TransP5CH01Addr},
    {"TransP5CH02Addr", &TransP5CH02Addr},
    {"TransP5CH03Addr", &TransP5CH03Addr},
    {"TransP5CH04Addr", &TransP5CH04Addr},
    {"TransP5DMXDLevel", &TransP5DMXDLevel},
    {"TransP5CH01DMXDLevel", &TransP5CH01DMXDLevel},
    {"TransP5CH02DMXDLevel", &TransP5CH02DMXDLevel},
    {"TransP5CH03DMXDLevel", &TransP5CH03DMXDLevel},
    {"TransP5CH04DMXDLevel", &TransP5CH04DMXDLevel},
    {"TransP5Dim", &TransP5Dim},
    {"TransP5Level", &TransP5Level},
    {"TransP6DimPara", &TransP6DimPara},
    {"TransP6PoweronLevel", &TransP6PoweronLevel},
    {"TransP6SysFailLevel", &TransP6SysFailLevel},
    {"TransP6DimmingCurve", &TransP6DimmingCurve},
    {"TransP6FadeTime", &TransP6FadeTime},
    {"TransP6EXFadeTime", &TransP6EXFadeTime},
    {"TransP6FadeRate", &TransP6FadeRate},
    {"TransP6ReadAll", &TransP6ReadAll},
    {"TransP6WriteAll", &TransP6WriteAll},
    {"TransP6Dimming", &TransP6Dimming},
    {"TransP7Info", &TransP7Info},
    {"TransP7FunctionEnable", &TransP7FunctionEnable},
    {"TransP7Channel", &TransP7Channel},
    {"TransP7CurrentTime", &TransP7CurrentTime},
    {"TransP7CLOCurve", &TransP7CLOCurve},
    {"TransP7CLOSet", &TransP7CLOSet},
    {"TransP8STDCurve", &TransP8STDCurve},
    {"TransP8STDConfig", &TransP8STDConfig},
    {"TransP8STDPara", &TransP8STDPara},
    {"TransP9FirmwareType", &TransP9FirmwareType},
    {"TransP9ReadFWInfo", &TransP9ReadFWInfo},
    {"TransP9FWUpdate", &TransP9FWUpdate},
    {"TransP11PowerMeter", &TransP11PowerMeter},
    {"TransP11ACVoltage", &TransP11ACVoltage},
    {"TransP11ACCurrent", &TransP11ACCurrent},
    {"TransP11OutputVoltage", &TransP11OutputVoltage},
    {"TransP11OutputCurrent", &TransP11OutputCurrent},
    {"TransP11ApparentPower", &TransP11ApparentPower},
    {"TransP11ActivePower", &TransP11ActivePower},
    {"TransP11ProStatus", &TransP11ProStatus},
    {"TransP11OVP", &TransP11OVP},
    {"TransP11SCP", &TransP11SCP},
    {"TransP11OPP", &TransP11OPP},
    {"TransP11ACUVP", &TransP11ACUVP},
    {"TransP11ACOVP", &TransP11ACOVP},
    {"TransP11DOTP", &TransP11DOTP},
    {"TransP11LOTP", &TransP11LOTP},
    {"TransP11OPHours", &TransP11OPHours},
    {"TransP11DeviceHours", &TransP11DeviceHours},
    {"TransP11LampHours", &TransP11LampHours},
    {"TransCommFailed", &TransCommFailed},
    {"TransReadAddrMode", &TransReadAddrMode},
    {"TransReadLOTP", &TransReadLOTP},
    {"TransReadAllData", &TransReadAllData},
    {"TransReadSuccessfully", &TransReadSuccessfully},
    {"TransDriverGTIN", &TransDriverGTIN},
    {"TransDriverProductIndex", &TransDriverProductIndex},
    {"TransDriverID", &TransDriverID},
    {"TransACVoltage", &TransACVoltage},
    {"TransACCurrent", &TransACCurrent},
    {"TransActivePower", &TransActivePower},
    {"TransApparentPower", &TransApparentPower},
    {"TransCH01OutputVoltage", &TransCH01OutputVoltage},
    {"TransCH01OutputCurrent", &TransCH01OutputCurrent},
    {"TransCH02OutputVoltage", &TransCH02OutputVoltage},
    {"TransCH02OutputCurrent", &TransCH02OutputCurrent},
    {"TransCH03OutputVoltage", &TransCH03OutputVoltage},
    {"TransCH03OutputCurrent", &TransCH03OutputCurrent},
    {"TransCH04OutputVoltage", &TransCH04OutputVoltage},
    {"TransCH04OutputCurrent", &TransCH04OutputCurrent},
    {"TransReadingGTIN", &TransReadingGTIN},
    {"TransReadingProductIndex", &TransReadingProductIndex},
    {"TransReadingID", &TransReadingID},
    {"TransReadInputPara", &TransReadInputPara},
    {"TransReadOutputPara", &TransReadOutputPara},
    {"TransReadStatus", &TransReadStatus},
    {"TransReadQuickConfig", &TransReadQuickConfig},
    {"TransWriteSuccessfully", &TransWriteSuccessfully},
    {"TransDisableCH02", &TransDisableCH02},
    {"TransEnableCH02", &TransEnableCH02},
    {"TransDisableCH03", &TransDisableCH03},
    {"TransEnableCH03", &TransEnableCH03},
    {"TransDisableCH04", &TransDisableCH04},
    {"TransEnableCH04", &TransEnableCH04},
    {"TransWriteAddrMode", &TransWriteAddrMode},
    {"TransReadingCurrent", &TransReadingCurrent},
    {"TransWritingCurrent", &TransWritingCurrent},
    {"TransNTCType10K", &TransNTCType10K},
    {"TransNTCType33K", &TransNTCType33K},
    {"TransReadingOTP", &TransReadingOTP},
    {"TransWritingOTP", &TransWritingOTP},
    {"TransReadHours", &TransReadHours},
    {"TransSettingPowerOnLevel", &TransSettingPowerOnLevel},
    {"TransSettingSysFailLevel", &TransSettingSysFailLevel},
    {"TransSetDimCurve", &TransSetDimCurve},
    {"TransSetFadeTime", &TransSetFadeTime},
    {"TransSetExFadeTime", &TransSetExFadeTime},
    {"TransSetFadeRate", &TransSetFadeRate},
    {"TransReadAllDimPara", &TransReadAllDimPara},
    {"TransWriteAllDimPara", &TransWriteAllDimPara},
    {"TransDimming", &TransDimming},
    {"TransWritingStandbyDelay", &TransWritingStandbyDelay},
    {"TransReadingStandbyDelay", &TransReadingStandbyDelay},
    {"TransChangeCLOState", &TransChangeCLOState},
    {"TransReadingCLOTime", &TransReadingCLOTime},
    {"TransWritingCLOTime", &TransWritingCLOTime},
    {"TransReadingCLOSet", &TransReadingCLOSet},
    {"TransWritingCLOSet", &TransWritingCLOSet},
    {"TransReadSTDMode", &TransReadSTDMode},
    {"TransWriteSTDMode", &TransWriteSTDMode},
    {"TransReadSTDData", &TransReadSTDData},
    {"TransWriteSTDData", &TransWriteSTDData},
    {"TransSaveProfile", &TransSaveProfile},
    {"TransSelectFolder", &TransSelectFolder},
    {"TransLoadProfile", &TransLoadProfile},
    {"TransSelectFile", &TransSelectFile},
    {"TransSelectFileError", &TransSelectFileError},
    {"TransCheckFirmwareVersion", &TransCheckFirmwareVersion},
    {"TransStatus90", &TransStatus90},
    {"TransStatus91", &TransStatus91},
    {"TransStatus93", &TransStatus93},
    {"TransStatus97", &TransStatus97},
    {"TransStatus98", &TransStatus98},
    {"TransStatus99", &TransStatus99},
    {"TransStatus100", &TransStatus100},
    {"TransStatus101", &TransStatus101},
    {"TransStatus102", &TransStatus102},
    {"TransStatus103", &TransStatus103},
    {"TransStatus104", &TransStatus104},
    {"TransStatus117", &TransStatus117},
    {"TransStatus118", &TransStatus118},
    {"TransStatus123", &TransStatus123},
    {"TransStatus124", &TransStatus124},
    {"TransStatus126", &TransStatus126},
    {"TransStatus127", &TransStatus127},
    {"TransStatus128", &TransStatus128},
    {"TransStatus129", &TransStatus129},
    {"TransStatus137", &TransStatus137},
    {"TransStatus139", &TransStatus139},
    {"TransStatus140", &TransStatus140},
    {"TransWriteDMXAddr", &TransWriteDMXAddr},
    {"TransReadDMXAddr", &TransReadDMXAddr},
    {"TransWriteStartupLevel", &TransWriteStartupLevel},
    {"TransReadStartupLevel", &TransReadStartupLevel},
    {"TransReadStatusACCurrent", &TransReadStatusACCurrent},
    {"TransReadStatusActivePower", &TransReadStatusActivePower},
    {"TransReadStatusApparentPower", &TransReadStatusApparentPower},
    {"TransReadStatusOVP", &TransReadStatusOVP},
    {"TransReadStatusSCP", &TransReadStatusSCP},
    {"TransReadStatusACOVP", &TransReadStatusACOVP},
    {"TransReadStatusACUVP", &TransReadStatusACUVP},
    {"TransReadStatusDOTP", &TransReadStatusDOTP},
    {"TransReadStatusLOTP", &TransReadStatusLOTP},
    {"TransReadStatusOPP", &TransReadStatusOPP},
    {"TransCheckDALIAddr", &TransCheckDALIAddr},
    {"TransUpdateConnectFailed", &TransUpdateConnectFailed},
    {"TransStatus106", &TransStatus106},
    {"TransStatus107", &TransStatus107},
    {"TransStatus108", &TransStatus108},
    {"TransStatus109", &TransStatus109},
    {"TransStatus110", &TransStatus110},
    {"TransStatus111", &TransStatus111},
    {"TransStatus112", &TransStatus112},
    {"TransStatus113", &TransStatus113},
    {"TransStatus114", &TransStatus114},
    {"TransStatus115", &TransStatus115},
    {"TransStartAssignDALIAddr", &TransStartAssignDALIAddr},
};
// Derived from the array, so a new entry is counted without a change here. The division works
// because the full initializer is visible at this point; a unit that sees just an extern
// declaration without a size cannot calculate it and needs this constant. The entries pair a
// hand-typed name with an address, so a renamed table needs its string changed as well.
const int TransAllTablesCount = int(sizeof(TransAllTables) / sizeof(TransAllTables[0]));

// Reports that the choice of language could not be stored. It does not say whether the language
// shown has changed, so the two should not be treated as one result.
static const char TransLanSaveFailed_EN[] = "The language setting could not be saved.";
static const char TransLanSaveFailed_CN[] = "语言设置无法保存";
const TransTable TransLanSaveFailed(TransLanSaveFailed_EN, TransLanSaveFailed_CN);

// Index 0 is the single address mode and index 1 the multiple addresses mode, in both arrays. This
// is a shorter list than TransP10Mode, so an index taken from one list must not be used in the
// other: index 1 there is a 10-bit mode with a single device.
static const char *const TransP10TwoModes_EN[] = {"Single address mode", "Multiple addresses mode"};
static const char *const TransP10TwoModes_CN[] = {"单地址模式", "多地址模式"};
const TransList TransP10TwoModes(TransP10TwoModes_EN, TransP10TwoModes_CN, 2);

// ---- Server exchange, download dialog and program update check ----
static const char TransDownloadAbort_EN[] = "Abort";
// Abort stops a download that is running. The update question has TransUpdateCancel instead, with
// a different Chinese word, because nothing has been started at that point.
static const char TransDownloadAbort_CN[] = "中止";
const TransTable TransDownloadAbort(TransDownloadAbort_EN, TransDownloadAbort_CN);
static const char TransDownloadTip_EN[] = "Tip";
static const char TransDownloadTip_CN[] = "提示";
const TransTable TransDownloadTip(TransDownloadTip_EN, TransDownloadTip_CN);
// A short result that names no file, usable for whatever the dialog was fetching. The texts for
// firmware are TransStatus97 and TransStatus102, which say what was downloaded.
static const char TransDownloadFailed_EN[] = "Download failed.";
static const char TransDownloadFailed_CN[] = "下载失败.";
const TransTable TransDownloadFailed(TransDownloadFailed_EN, TransDownloadFailed_CN);
static const char TransDownloadSuccessfully_EN[] = "Download successfully.";
static const char TransDownloadSuccessfully_CN[] = "下载成功.";
const TransTable TransDownloadSuccessfully(TransDownloadSuccessfully_EN, TransDownloadSuccessfully_CN);
// Describes the running state and serves until one of the two results above replaces it. It has no
// dots or colon, so progress figures placed behind it need a separator.
static const char TransDownloadingTitle_EN[] = "Downloading";
static const char TransDownloadingTitle_CN[] = "下载中";
const TransTable TransDownloadingTitle(TransDownloadingTitle_EN, TransDownloadingTitle_CN);
static const char TransUpdateCurrentVersion_EN[] = "Current version  ";
static const char TransUpdateCurrentVersion_CN[] = "當前版本是: ";
const TransTable TransUpdateCurrentVersion(TransUpdateCurrentVersion_EN, TransUpdateCurrentVersion_CN);
// Speaks of the version of this program, while TransStatus112 and TransSummaryFirmware concern the
// firmware of a driver. The number follows directly behind the colon and space.
static const char TransUpdateLatestVersion_EN[] = "Latest version: ";
static const char TransUpdateLatestVersion_CN[] = "最新版本是: ";
const TransTable TransUpdateLatestVersion(TransUpdateLatestVersion_EN, TransUpdateLatestVersion_CN);
static const char TransUpdateChangeHistory_EN[] = "Change history:";
static const char TransUpdateChangeHistory_CN[] = "变更内容:\n";
const TransTable TransUpdateChangeHistory(TransUpdateChangeHistory_EN, TransUpdateChangeHistory_CN);
static const char TransUpdateDownload_EN[] = "Download";
static const char TransUpdateDownload_CN[] = "下載";
const TransTable TransUpdateDownload(TransUpdateDownload_EN, TransUpdateDownload_CN);
// Ignoring is more than closing the question: the ignored version is saved, as
// TransVersionFileWriteFailed shows. Cancel has a separate table, so the two buttons should not
// share an action.
static const char TransUpdateIgnore_EN[] = "Ignore";
static const char TransUpdateIgnore_CN[] = "忽略";
const TransTable TransUpdateIgnore(TransUpdateIgnore_EN, TransUpdateIgnore_CN);
static const char TransUpdateCancel_EN[] = "Cancle";
static const char TransUpdateCancel_CN[] = "取消";
const TransTable TransUpdateCancel(TransUpdateCancel_EN, TransUpdateCancel_CN);
// Ends in the word "in" and a space, so the place of the file has to follow to complete the
// sentence. Shown without it, the English text breaks off in the middle.
static const char TransVersionFileWriteFailed_EN[] = "Could not save the ignored version in ";
static const char TransVersionFileWriteFailed_CN[] = "无法保存忽略的版本到 ";
const TransTable TransVersionFileWriteFailed(TransVersionFileWriteFailed_EN, TransVersionFileWriteFailed_CN);
static const char TransSelectDownloadFolder_EN[] = "select folder";
static const char TransSelectDownloadFolder_CN[] = "选择文件夹";
const TransTable TransSelectDownloadFolder(TransSelectDownloadFolder_EN, TransSelectDownloadFolder_CN);

// ---- Driver summary of the read-all chain, its record and the configuration file ----
static const char TransSummaryFirmware_EN[] = "Firmware version: S";
// The letter S is the first part of the version and not a separator: with 12 appended the line
// reads "Firmware version: S12". The number has to follow without a space, and code that adds its
// own S would double it.
static const char TransSummaryFirmware_CN[] = "固件版本: S";
const TransTable TransSummaryFirmware(TransSummaryFirmware_EN, TransSummaryFirmware_CN);
// The short labels from here to TransSummaryOPP end in a colon and a space, so the state can
// follow. Their order matches the TransReadStatus tables but not the TransP11 ones, where OPP
// stands third, so pair the sets by name and not by position.
static const char TransSummaryOVP_EN[] = "OVP: ";
static const char TransSummaryOVP_CN[] = "过压保护: ";
const TransTable TransSummaryOVP(TransSummaryOVP_EN, TransSummaryOVP_CN);
static const char TransSummarySCP_EN[] = "SCP: ";
static const char TransSummarySCP_CN[] = "短路保护: ";
const TransTable TransSummarySCP(TransSummarySCP_EN, TransSummarySCP_CN);
static const char TransSummaryACOVP_EN[] = "AC OVP: ";
static const char TransSummaryACOVP_CN[] = "AC 过压保护: ";
const TransTable TransSummaryACOVP(TransSummaryACOVP_EN, TransSummaryACOVP_CN);
static const char TransSummaryACUVP_EN[] = "AC UVP: ";
static const char TransSummaryACUVP_CN[] = "AC 欠压保护: ";
const TransTable TransSummaryACUVP(TransSummaryACUVP_EN, TransSummaryACUVP_CN);
// English shortens the protection to OTP and Chinese writes it out. The word Driver has to stay,
// since the next label uses the same abbreviation for the LED module.
static const char TransSummaryDOTP_EN[] = "Driver OTP: ";
static const char TransSummaryDOTP_CN[] = "电源过温保护: ";
const TransTable TransSummaryDOTP(TransSummaryDOTP_EN, TransSummaryDOTP_CN);
static const char TransSummaryLOTP_EN[] = "LED module OTP: ";
static const char TransSummaryLOTP_CN[] = "LED 模组过温保护: ";
const TransTable TransSummaryLOTP(TransSummaryLOTP_EN, TransSummaryLOTP_CN);
static const char TransSummaryOPP_EN[] = "OPP: ";
static const char TransSummaryOPP_CN[] = "过功率保护: ";
const TransTable TransSummaryOPP(TransSummaryOPP_EN, TransSummaryOPP_CN);
static const char TransSummarySave_EN[] = "Save";
static const char TransSummarySave_CN[] = "保存";
const TransTable TransSummarySave(TransSummarySave_EN, TransSummarySave_CN);
// The place of the record follows the closing space, as in TransConfigWriteFailed below. The two
// differ in what was lost: the record describes a driver, the configuration file holds settings to
// be loaded again.
static const char TransRecordWriteFailed_EN[] = "The driver record could not be saved in ";
static const char TransRecordWriteFailed_CN[] = "无法保存设备记录到 ";
const TransTable TransRecordWriteFailed(TransRecordWriteFailed_EN, TransRecordWriteFailed_CN);
static const char TransConfigWriteFailed_EN[] = "The config file could not be saved in ";
static const char TransConfigWriteFailed_CN[] = "无法保存配置文件到 ";
const TransTable TransConfigWriteFailed(TransConfigWriteFailed_EN, TransConfigWriteFailed_CN);
// The colon and space leave room for a detail such as the file name. Without one the user learns
// that reading failed but not which file is concerned, so do not show this text alone.
static const char TransConfigReadFailed_EN[] = "The config file could not be read: ";
static const char TransConfigReadFailed_CN[] = "无法读取配置文件: ";
const TransTable TransConfigReadFailed(TransConfigReadFailed_EN, TransConfigReadFailed_CN);

// ---- Page texts of refused operations ----
static const char TransCLOTimeInvalid_EN[] = "Invalid current time: enter hours from 0 to 1193046.4711";
// The upper bound in seconds: 1193046 hours are 4294965600 seconds and 0.4711 hours add 1695.96,
// together 4294967295.96. That is just below 4294967296, which is 2 to the power of 32. The bound
// is typed into both languages, so a changed limit has to be entered twice.
static const char TransCLOTimeInvalid_CN[] = "当前时间无效：请输入0到1193046.4711之间的小时数";
const TransTable TransCLOTimeInvalid(TransCLOTimeInvalid_EN, TransCLOTimeInvalid_CN);
// For a write that is refused because there is nothing to send. It differs from TransCommFailed,
// which reports trouble on the connection, so the user knows to fill in a value and not to check
// the cable.
static const char TransNoValueToWrite_EN[] = "No value to write";
static const char TransNoValueToWrite_CN[] = "没有可写入的值";
const TransTable TransNoValueToWrite(TransNoValueToWrite_EN, TransNoValueToWrite_CN);
