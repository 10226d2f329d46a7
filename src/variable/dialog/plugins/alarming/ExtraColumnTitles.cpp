/*
 * Builds the extra columns' titles once, as a global is initialized, so a translator installed
 * later does not change them.
 */
#include "ExtraColumnTitles.h"

#include <QObject>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

ExtraColumnTitles buildExtraColumnTitles()
{
    // The braces fill analog, boolean and bitArray by position.
    return {{QObject::tr("Level/Change"), QObject::tr("Deadband/Time")},
            {QStringLiteral("Alarm On")},
            {QObject::tr("Alarm On"), QObject::tr("Invert"), QObject::tr("Mask")}};
}

const ExtraColumnTitles extraColumnTitles = buildExtraColumnTitles();

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
