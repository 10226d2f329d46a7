#include "Deadband.h"

#include <cmath>
#include <initializer_list>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

double deadbandPercent(double fraction)
{
    return fraction * 100.0;
}

double deadbandFraction(double percent)
{
    return percent * 0.01;
}

double exactDeadbandFraction(double percent)
{
    // The quotient and the product are each at most a unit in the last place
    // from a fraction that reads back exactly, where one exists.
    const double candidates[] = {percent / 100.0, deadbandFraction(percent)};
    for (double candidate : candidates)
        for (double near :
             {candidate, std::nextafter(candidate, -HUGE_VAL), std::nextafter(candidate, HUGE_VAL)})
            if (deadbandPercent(near) == percent)
                return near;
    return percent / 100.0;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
