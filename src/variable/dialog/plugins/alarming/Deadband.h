#pragma once

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// A level alarm's deadband: the host stores a fraction, the page shows and
// edits percent.

// What the deadband's editor offers, in percent.
constexpr double minimumDeadbandPercent = 0.0;
constexpr double maximumDeadbandPercent = 100.0;

// The percent the page shows for the stored fraction.
double deadbandPercent(double fraction);
// The fraction the page stores for a percent the user changed: the product
// with 0.01, as hosts have always read it. It need not read back as exactly
// that percent: 7 is stored as 0.07, which reads back as 7.000000000000001.
double deadbandFraction(double percent);
// The fraction whose percent is exactly the one given, when there is one,
// else the nearest. The host's import stores this one, so that a table
// exported again shows the very number it was given.
double exactDeadbandFraction(double percent);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
