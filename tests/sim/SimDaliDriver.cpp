/*
 * Fills a gear's memory banks with a driver's identity and settings, and answers the tool frames
 * that do not travel over the DALI bus. Bus reads arrive through the readMemory override, which
 * can hold back chosen answers, while the atomic switches can be changed from another thread
 * during a run.
 */
#include "SimDaliDriver.h"

SimDaliDriver::SimDaliDriver(quint64 gtin, quint16 productIndex, quint8 addressMode, quint32 seed)
    : SimDaliGear(seed)
{
    // Banks come first, since addBank replaces a bank and would wipe values set earlier.
    addBank(0, 0x1A);
    addBank(2, 0x10);
    addBank(8, 0x10);
    setGTIN(gtin);
    setProductIndex(productIndex);
    setAddressMode(addressMode);
    setMemory(0, 9, 1);
    setMemory(0, 10, 0);
    setMemory(8, 10, 254);
    setMemory(8, 11, 10);
}

void SimDaliDriver::setGTIN(quint64 gtin)
{
    // Only the low 48 bits are stored: 0x010203040506 puts 01 in location 3 and 06 in location 8.
    for (int i = 0; i < 6; ++i)
        setMemory(0, 3 + i, quint8(gtin >> (8 * (5 - i))));
}

void SimDaliDriver::setProductIndex(quint16 productIndex)
{
    setMemory(2, 3, quint8(productIndex >> 8));
    setMemory(2, 4, quint8(productIndex));
}

void SimDaliDriver::setAddressMode(quint8 mode)
{
    setMemory(8, 4, mode);
}

std::optional<quint8> SimDaliDriver::readMemory(int bank, int location)
{
    // Bank numbers come from DTR1 (0..255), so -1 silences none. DTR0 still advances on a withheld
    // answer.
    if (bank == silentBank.load())
        return std::nullopt;
    if (bank == 8 && location == 11 && !answersStandby.load())
        return std::nullopt;
    return SimDaliGear::readMemory(bank, location);
}

void SimDriverToolFrames::install(SimTool &tool)
{
    // The handler captures this object by pointer, so it must outlive the tool's use of it.
    tool.addToolFrameHandler([this](const QByteArray &frame, QByteArray *answer) {
        if (frame == QByteArray::fromHex("FA0401FF")) {
            // Checks count from 1, even outside the bootloader: with bootloaderFromCheck 3, the
            // first two answer 0.
            const int n = ++bootloaderChecks;
            *answer = QByteArray(1, char(inBootloader.load() && n >= bootloaderFromCheck.load() ? 1 : 0));
            return true;
        }
        if (frame.size() == 7 && quint8(frame.at(2)) == 0x15 && quint8(frame.at(3)) == 0x36) {
            ++rdmReads;
            const int index = rdmProductIndex.load();
            if (index < 0)
                *answer = QByteArray(1, char(0));
            else
                *answer = QByteArray::fromHex("01") + char(index >> 8) + char(index & 0xFF);
            return true;
        }
        return false;
    });
}
