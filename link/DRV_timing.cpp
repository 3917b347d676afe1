#include "DRV_timing.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Timing {

namespace {
std::atomic<double> g_scale{1.0};
std::atomic<qint64> g_paused{0};
std::atomic<int> g_answerFloor{ScaledAnswerFloorMs};
}

double scale() { return g_scale.load(); }

void setScale(double factor) { g_scale.store(factor > 0 ? factor : 0.0); }

int ms(int realMs)
{
    if (realMs <= 0)
        return 0;
    return static_cast<int>(std::lround(realMs * g_scale.load()));
}

void sleep(int realMs)
{
    const int d = ms(realMs);
    if (d > 0) {
        g_paused += d;
        QThread::msleep(static_cast<unsigned long>(d));
    }
}

bool sleepUnless(int realMs, const std::function<bool()> &stop)
{
    const int d = ms(realMs);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (stop && stop()) {
            g_paused += std::min<qint64>(clock.elapsed(), d);
            return false;
        }
        const qint64 left = d - clock.elapsed();
        if (left <= 0)
            break;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, AnswerPollMs)));
    }
    if (d > 0)
        g_paused += d;
    return true;
}

qint64 pausedMs() { return g_paused.load(); }

namespace {
bool realTiming() { return g_scale.load() >= 1.0; }
} // namespace

int answerMs(int realMs)
{
    if (realMs <= 0)
        return 0;
    if (realTiming())
        return ms(realMs);
    return std::max(ms(realMs), g_answerFloor.load());
}

int answerFloorMs() { return g_answerFloor.load(); }

void setAnswerFloorMs(int ms) { g_answerFloor.store(std::max(ms, 0)); }

AnswerWait::AnswerWait(int polls, int windowMs)
    : m_pollsLeft(std::max(polls, 0)), m_windowMs(windowMs), m_pollMs(std::max(1, ms(AnswerPollMs)))
{
    m_clock.start();
}

AnswerWait AnswerWait::polls(int count)
{
    if (realTiming())
        return AnswerWait(count, -1);
    return AnswerWait(0, answerMs(std::max(count, 0) * AnswerPollMs));
}

AnswerWait AnswerWait::afterPause(int realMs)
{
    if (realTiming())
        return AnswerWait(0, -1);
    return AnswerWait(0, std::max(0, answerMs(realMs) - ms(realMs)));
}

bool AnswerWait::next()
{
    if (m_windowMs < 0) {
        if (m_pollsLeft <= 0)
            return false;
        --m_pollsLeft;
        QThread::msleep(static_cast<unsigned long>(m_pollMs));
        return true;
    }
    const qint64 left = m_windowMs - m_clock.elapsed();
    if (left <= 0)
        return false;
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(m_pollMs, left)));
    return true;
}

} // namespace Timing
