#pragma once

#include "host/app/report/ReportPicture.h"

#include <QString>

namespace orv {
namespace host {
namespace app {
namespace report {

// The picture as an SVG element for inline use in HTML; sizes in points.
QString svgOf(const Picture &picture);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
