/*
 * Simulates a driver with diagnostics banks whose readings can differ per output channel, and logs
 * which locations were read. Driver-wide values sit in the ordinary banks and per-channel ones in
 * m_channel, and readMemory picks between them.
 */
#include "SimDiagDriver.h"

SimDiagDriver::SimDiagDriver(quint64 gtin, quint16 productIndex, quint8 addressMode, quint32 seed)
    : SimDaliDriver(gtin, productIndex, addressMode, seed)
{
    for (int bank : {7, 202, 203, 205, 206})
        addBank(bank, 0x20);
}

void SimDiagDriver::setValue(int bank, int location, int bytes, quint32 value)
{
    QMutexLocker lock(&m_lock);
    for (int i = 0; i < bytes; ++i)
        setMemory(bank, location + i, quint8(value >> (8 * (bytes - 1 - i))));
}

void SimDiagDriver::setChannelValue(int channel, int bank, int location, int bytes, quint32 value)
{
    QMutexLocker lock(&m_lock);
    for (int i = 0; i < bytes; ++i)
        m_channel[channel - 1][bank * 256 + location + i] = quint8(value >> (8 * (bytes - 1 - i)));
}

bool SimDiagDriver::perChannel(int bank, int location)
{
    return (bank == 206 && ((location >= 18 && location <= 21) || location == 24 || location == 26))
           || (bank == 205 && location == 21);
}

QVector<SimDiagDriver::Read> SimDiagDriver::reads() const
{
    QMutexLocker lock(&m_lock);
    return m_reads;
}

void SimDiagDriver::clearReads()
{
    QMutexLocker lock(&m_lock);
    m_reads.clear();
}

std::optional<quint8> SimDiagDriver::readMemory(int bank, int location)
{
    QMutexLocker lock(&m_lock);
    const bool diag = bank == 7 || (bank >= 202 && bank <= 206);
    // Logged before the silence check, so reads that go unanswered count too.
    if (diag)
        m_reads.append({bank, location, dtr2});
    // With silentLocation 52754 (206 * 256 + 18) and silentCount 4, bank 206 stays silent at 18 to
    // 21.
    const int key = bank * 256 + location, silent = silentLocation.load();
    if (bank == silentBank.load() || (silent >= 0 && key >= silent && key < silent + silentCount.load()))
        return std::nullopt;
    if (diag && perChannel(bank, location)) {
        // DTR2 251 gives array index 1, which is channel 2.
        const int channel = dtr2 >= 250 && dtr2 <= 253 ? dtr2 - 250 : 0;
        // Bank bytes written by setValue at these locations are not consulted; an unset channel
        // value reads 0.
        return m_channel[channel].value(bank * 256 + location, 0);
    }
    return SimDaliDriver::readMemory(bank, location);
}
