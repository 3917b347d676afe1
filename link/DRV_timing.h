#pragma once
// Every wait and pause of the tool protocols, in one place.
//
// The values are the real ones and the program always runs with them. Tests may set a
// scale below 1 (Timing::setScale) so that long chains finish quickly; nothing else may.
//
// Add a new wait here as a named constant in milliseconds and use Timing::ms() or
// Timing::sleep() wherever it is waited for.

#include <QElapsedTimer>

#include <functional>

namespace Timing {

// --- serial link ---
constexpr int AnswerPollMs = 10;          // one poll of the answer wait
constexpr int AfterWritePauseMs = 100;    // pause before a write's completion is reported
constexpr int ResendPauseMs = 3000;       // pause before the one resend, and after a failed resend
constexpr int PortListPeriodMs = 200;     // the port watcher's listing period
constexpr int WatcherStartPauseMs = 500;  // the pause after the port watcher is started
// Longest time a new operation waits for what an ended one still has on the link (a frame writer
// or a worker between two polls) before the link counts as busy. Real time, never scaled: it only
// bounds a wait that normally ends within one poll.
constexpr int LinkFreeWaitMs = 2000;

// --- DALI memory-bank access ---
constexpr int ChainStepPauseMs = 100;     // pause before each frame of a memory-bank chain
constexpr int AbortWriteStepPauseMs = 200; // pause before each frame of the blocking bank write

// --- output configuration pages ---
constexpr int AddrModeSettlePauseMs = 200;   // one of the five pauses after the quick address-mode write
constexpr int MaskWritePauseMs = 200;        // before a channel-mask write
constexpr int AddrModeReadBackDelayMs = 1000; // between the address-mode write and its read-back (DALI)
constexpr int RDMAddrModeReadBackDelayMs = 3000; // the same on RDM
constexpr int OutputNextStepPauseMs = 100;   // before each later RDM frame of an output chain

// --- read-all chain of the DALI page controllers ---
constexpr int ReadAllStepPauseMs = 100;   // between two memory-bank accesses of the chain
constexpr int ReadAllDTR2PauseMs = 100;   // after a DTR2 frame, before the access it selects
constexpr int ReadAllDTR2WaitPolls = 10;  // answer polls of that DTR2 frame

// --- read-all chain of the RDM page controllers ---
constexpr int RDMReadAllWaitPolls = 10;              // answer polls of every frame but the product index
constexpr int RDMReadAllProductIndexWaitPolls = 20;  // answer polls of the product-index frame
constexpr int RDMReadAllStepPauseMs = 100;           // before each frame after the first

// --- dimming-interface and diagnostics pages ---
constexpr int PageAnswerPolls = 20;       // answer polls of the configuration and power-metering frames
constexpr int PageShortAnswerPolls = 10;  // answer polls of the direct-dimming, RDM and protection frames
constexpr int PageStepPauseMs = 100;      // pause between two frames of a page chain
constexpr int ProtectionStepPauseMs = 200; // pause around the channel requests of the protection read
constexpr int DeferredLevelRetryMs = 50;   // how often a dimming level kept during a chain looks for a free link

// --- tool probe ---
constexpr int ProbeReadTimeoutMs = 500;
constexpr int ProbePauseMs = 200;

// --- DALI bus search ---
constexpr int ScanStepPauseMs = 100;        // between the frames of the mode reads, init and mask writes
constexpr int ScanSearchPauseMs = 50;       // between the frames of a search-address load and COMPARE
constexpr int ScanRandomisePauseMs = 500;   // after RANDOMISE
constexpr int ScanQueryShortPauseMs = 100;  // after QUERY SHORT ADDRESS, before its answer is read
constexpr int ScanBeforeWithdrawPauseMs = 1000;
constexpr int ScanAfterWithdrawPauseMs = 500;
constexpr int ScanShortWaitPolls = 10;      // answer polls of most blocking writes of the search
constexpr int ScanModeReadWaitPolls = 20;   // answer polls of the addressing-mode reads

// --- driver detection and connection ---
constexpr int DetectToolFrameWaitPolls = 10;   // bootloader check and RDM product index of Detect
constexpr int ConnectRDMReadWaitPolls = 20;    // RDM product index of Connect
constexpr int ConnectBootCheckPauseMs = 100;   // after a failed product-index read, before the check
constexpr int ConnectBootCheckWaitPolls = 20;  // the blocking bootloader check of Connect

// --- file-sharing server ---
constexpr int ServerTransferTimeoutMs = 30000;  // a request with no data for this long fails
constexpr int DownloadStopPollMs = 100;         // how often a running download looks for a stop request

// --- bootloader flashing (counts of answer polls are given as polls of AnswerPollMs) ---
constexpr int BLStartPauseMs = 100;        // before the engine touches the port
constexpr int BLAfterErasePauseMs = 200;   // after the erase was acknowledged
constexpr int BLBlockPauseMs = 100;        // before each block header
constexpr int BLHeaderToBlockPauseMs = 100; // between a header's acknowledgement and its block
constexpr int BLPortReadTimeoutMs = 5000;  // read time-out set on the shared port (and left so)
constexpr int BLEraseAckPolls = 700;       // erase acknowledgement: 7 s
constexpr int BLHeaderAckPolls = 50;       // block header acknowledgement: 0.5 s
constexpr int BLBlockAckPolls = 500;       // block acknowledgement: 5 s

// --- firmware update chain of the page controllers ---
constexpr int FWProbeWaitPolls = 10;       // tool probe and DTR2 before a read-out or an update
constexpr int FWProbePauseMs = 100;        // after the probe of an update start, after DTR2
constexpr int FWBusWaitPolls = 10;         // RDM version read, blocking bootloader-entry frames
constexpr int FWAfterDialogPauseMs = 200;  // after the parameter dialog, on the models that pause
constexpr int BLEntryPauseMs = 200;        // between the bootloader-entry frames
constexpr int BLEntryBankPauseMs = 100;    // between the blind bank-8 frames of the DALI entry
constexpr int BLPowerOffPauseMs = 100;     // after the entry frame sent with the driver powered off
constexpr int BLRateStepPauseMs = 200;     // between the steps of the rate switch
constexpr int BLRateWaitPolls = 20;        // rate reset; mode check after it on DALI drivers
constexpr int BLRateSetWaitPolls = 10;     // rate set; mode check after it on RDM drivers
constexpr int BLInfoWritePauseMs = 200;    // before the first information write, after a first flag
constexpr int BLInfoWriteWaitPolls = 50;   // every information write
constexpr int BLExitPauseMs = 200;         // before the exit frame
constexpr int BLExitAckWaitPolls = 200;    // exit sent asynchronously
constexpr int BLExitCheckPauseMs = 1000;   // between a blocking exit and the application check

// --- constant lumen output and smart timer dimming pages ---
constexpr int LumenTimerStepPauseMs = 100;  // between two requests of a page chain
constexpr int CLOBoundPauseMs = 200;        // before each lower bound the CLO step editing sets
constexpr int LumenTimerAnswerPolls = 10;   // answer polls of the pages' RDM frames
constexpr int CLOFlagReadPolls = 20;        // answer polls of the RDM CLO flag read

// --- under a test's scale ---
// A scale below 1 shortens the pauses, but an answer window (the polls of an answer wait, or the
// pause after which an answer is read) lasts at least this long: the far end of a test is a
// simulator on the same machine, and however short the pauses, it needs real time to answer (more
// on a slow or loaded machine). The window still ends with the first answer bytes.
constexpr int ScaledAnswerFloorMs = 3000;

// Scale applied to every wait; 1.0 unless a test changed it.
double scale();
void setScale(double factor);

// A wait of the given real length under the current scale (at least 0, rounded).
int ms(int realMs);

// Blocks the calling thread for the scaled length of the given wait.
void sleep(int realMs);
// The same pause, looking at stop() every answer poll: false, at once, when it holds (the pause
// counts as far as it went).
bool sleepUnless(int realMs, const std::function<bool()> &stop);

// The scaled length of every pause taken through sleep() so far, by all threads together (answer
// polls are not pauses). Tests compare two readings to see what a run paused: unlike its
// duration, that does not depend on the machine's speed.
qint64 pausedMs();

// The length of an answer window of the given real length: the real length at scale 1; under a
// smaller scale the scaled length, but at least ScaledAnswerFloorMs (a window of 0 stays 0).
int answerMs(int realMs);

// The floor of the answer windows under a test's scale: ScaledAnswerFloorMs unless a test set
// another. A test whose far end never answers, or whose late answers change nothing, may lower it.
int answerFloorMs();
void setAnswerFloorMs(int ms);

// The polls of one answer wait. Use:
//     for (Timing::AnswerWait wait = Timing::AnswerWait::polls(n); answer.isEmpty() && wait.next();)
//         answer += <read what has arrived>;
// At scale 1 the wait is exactly n polls of AnswerPollMs. Under a smaller scale the polls are
// shortened and the wait lasts answerMs(n * AnswerPollMs) in all.
class AnswerWait {
public:
    static AnswerWait polls(int count);
    // The rest of an answer window whose pause (realMs, taken before the first read) is over:
    // nothing at scale 1, where the answer is read once after the pause; under a smaller scale the
    // reads go on until answerMs(realMs) has passed since the end of the scaled pause.
    static AnswerWait afterPause(int realMs);

    // Waits one poll and returns true; false (at once) when the wait is over.
    bool next();

private:
    AnswerWait(int polls, int windowMs);

    int m_pollsLeft;   // at scale 1: the polls still to come; otherwise unused
    int m_windowMs;    // under a smaller scale: the length of the whole wait; otherwise -1
    int m_pollMs;      // length of one poll
    QElapsedTimer m_clock;
};

} // namespace Timing
