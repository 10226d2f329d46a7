/*
 * Turns a chart into a picture: a bold title, then one row per bar with its label right-aligned,
 * the bar and its count. Bar lengths are relative to the chart's largest count, so two charts do
 * not share a scale.
 */
#include "host/app/report/ReportChart.h"

#include <algorithm>

namespace orv {
namespace host {
namespace app {
namespace report {

namespace {
constexpr double width = 250;
constexpr double titleHeight = 16;
constexpr double rowHeight = 12;
constexpr double labelWidth = 78;
constexpr double barWidth = 130;
constexpr double fontSize = 7.5;
const QString ink = QStringLiteral("#202020");
const QString barColour = QStringLiteral("#4a7ab5");
} // namespace

Picture chartPicture(const Chart &chart, const QLocale &locale)
{
    Picture picture;
    picture.title = chart.title;
    picture.size = QSizeF(width, titleHeight + rowHeight * chart.bars.size() + 4);
    picture.text({0, 10}, chart.title, ink, 8.5, true);
    // Starting at 1 keeps the division below defined when the counts are all zero.
    int most = 1;
    for (const Chart::Bar &bar : chart.bars)
        most = std::max(most, bar.count);
    for (int row = 0; row < chart.bars.size(); ++row) {
        const Chart::Bar &bar = chart.bars.at(row);
        const double top = titleHeight + row * rowHeight;
        picture.text({labelWidth - 4, top + 8.5}, bar.label, ink, fontSize, false,
                     Shape::Anchor::End);
        // With a largest count of 4, a count of 2 gives 65 of the 130 units. A full bar ends at
        // 208, which leaves its number 38 units.
        const double length = barWidth * bar.count / most;
        if (bar.count > 0)
            picture.rect({labelWidth, top + 1.5}, {labelWidth + length, top + rowHeight - 1.5},
                         barColour);
        picture.text({labelWidth + length + 4, top + 8.5}, locale.toString(bar.count), ink,
                     fontSize);
    }
    picture.line({labelWidth, titleHeight},
                 {labelWidth, titleHeight + rowHeight * chart.bars.size()}, ink, 0.75);
    return picture;
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
