#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The titles of the table models' extra columns, in column order.
struct ExtraColumnTitles {
    QStringList analog;              // "Level/Change", "Deadband/Time"
    std::array<QString, 1> boolean;  // "Alarm On", never translated
    std::array<QString, 3> bitArray; // "Alarm On", "Invert", "Mask"
};

// Translates the titles with the translators installed now.
ExtraColumnTitles buildExtraColumnTitles();

// Built when the library is loaded: a host installs the page's translator
// before it loads the library.
extern const ExtraColumnTitles extraColumnTitles;

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
