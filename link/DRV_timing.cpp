#include "DRV_timing.h"

#include <QThread>

#include <atomic>
#include <cmath>

namespace Timing {

namespace {
std::atomic<double> g_scale{1.0};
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
    if (d > 0)
        QThread::msleep(static_cast<unsigned long>(d));
}

} // namespace Timing
