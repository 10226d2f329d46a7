#include "host/app/report/LimitLadder.h"

#include "host/app/core/alarms/ProjectCheck.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {
namespace host {
namespace app {
namespace report {

namespace {
using variable::dialog::plugins::kindLevel;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(LimitLadder)
};

const QString ink = QStringLiteral("#202020");
const QString grey = QStringLiteral("#a0a0a0");
const QString warningRed = QStringLiteral("#c62828");

constexpr double scaleTop = 12;
constexpr double scaleHeight = 110;
constexpr double leastAxisX = 34;  // the axis, right of its numbers
constexpr double lineLength = 28;  // a level's line from the axis
constexpr double labelOffset = 34; // a level's label from the axis
constexpr double labelGap = 11;    // a label's line height
constexpr double fontSize = 7.5;

// A text's width in the picture's units, estimated on the safe side: the
// picture is drawn by the PDF painter and by browsers, and neither measures
// it here. The report's sans-serif digits are about 0.64 of the font's size
// (bold 0.70), most letters less.
double widthOf(const QString &text, bool bold)
{
    return text.size() * fontSize * (bold ? 0.70 : 0.64);
}
} // namespace

std::optional<Ladder> ladderOf(const VariableAlarms &alarms)
{
    Ladder ladder;
    double least = std::numeric_limits<double>::infinity();
    double most = -least;
    double previous = std::numeric_limits<double>::infinity();
    for (const AlarmSetting &alarm : alarms.alarms) {
        if (alarm.kind != kindLevel)
            continue;
        LadderLevel level;
        level.name = alarm.typeName;
        level.limit = alarm.limit;
        level.deadband = alarm.deadband;
        level.enabled = alarm.enabled;
        if (alarm.enabled) {
            // The page's rule, walked on past the first level that breaks it.
            level.outOfOrder = alarm.limit < alarms.levelMinimum ||
                               alarm.limit > alarms.levelMaximum || alarm.limit >= previous;
            if (!std::isnan(alarm.limit))
                previous = alarm.limit;
            if (std::isfinite(alarm.limit)) {
                least = std::min(least, alarm.limit);
                most = std::max(most, alarm.limit);
            }
        }
        ladder.levels.append(level);
    }
    if (least > most)
        return std::nullopt;
    ladder.inOrder = alarms.levelsInOrder;
    const double margin = most > least ? (most - least) * 0.1 : std::max(1.0, std::abs(most) * 0.1);
    ladder.bottom = least - margin;
    ladder.top = most + margin;
    return ladder;
}

Picture ladderPicture(const Ladder &ladder, const QLocale &locale)
{
    // Levels with a limit on the scale, top to bottom; the disabled ones
    // off the scale are only named below it.
    QVector<int> drawn;
    QStringList offScale;
    for (int i = 0; i < ladder.levels.size(); ++i) {
        const LadderLevel &level = ladder.levels.at(i);
        if (std::isfinite(level.limit) &&
            (level.enabled || (level.limit >= ladder.bottom && level.limit <= ladder.top)))
            drawn.append(i);
        else if (!level.enabled)
            offScale.append(level.name);
    }
    std::stable_sort(drawn.begin(), drawn.end(), [&](int a, int b) {
        return ladder.levels.at(a).limit > ladder.levels.at(b).limit;
    });

    Picture picture;
    double height = scaleTop + scaleHeight + 10;
    const double notesTop = height;
    if (!offScale.isEmpty())
        height += labelGap;
    // The page's warning, in lines that fit the picture's width.
    QStringList warning;
    if (!ladder.inOrder) {
        for (const QString &word : levelOrderWarning().split(QLatin1Char(' '))) {
            if (warning.isEmpty() || warning.last().size() + word.size() >= 44)
                warning.append(word);
            else
                warning.last() += QLatin1Char(' ') + word;
        }
        height += labelGap * warning.size();
    }
    // Large or long numbers move the axis right and widen the picture, so
    // that no number is cut at either side.
    const double axisValues[] = {ladder.top, (ladder.top + ladder.bottom) / 2, ladder.bottom};
    QStringList axisTexts;
    double axisX = leastAxisX;
    for (double value : axisValues) {
        axisTexts.append(locale.toString(value, 'g', 4));
        axisX = std::max(axisX, widthOf(axisTexts.last(), false) + 8);
    }
    const auto number = [&](double value) {
        return locale.toString(value, 'g', QLocale::FloatingPointShortest);
    };
    QStringList labels;
    double width = ladderWidth;
    for (int i : drawn) {
        const LadderLevel &level = ladder.levels.at(i);
        QString label = Text::tr("%1 %2, deadband %3 %")
                            .arg(level.name, number(level.limit), number(level.deadband));
        if (!level.enabled)
            label = Text::tr("%1 off").arg(level.name);
        else if (level.outOfOrder)
            label = Text::tr("%1 (!)").arg(label);
        labels.append(label);
        width = std::max(width, axisX + labelOffset + widthOf(label, level.enabled) + 2);
    }
    const double lineEnd = axisX + lineLength;
    const double labelX = axisX + labelOffset;
    picture.size = QSizeF(width, height + 2);
    picture.title = Text::tr("Limit ladder");
    const auto yOf = [&](double value) {
        const double clamped = std::clamp(value, ladder.bottom, ladder.top);
        return scaleTop + (ladder.top - clamped) / (ladder.top - ladder.bottom) * scaleHeight;
    };

    // The scale: its ends and middle, numbered.
    picture.line({axisX, scaleTop}, {axisX, scaleTop + scaleHeight}, ink);
    for (int at = 0; at < 3; ++at) {
        const double y = yOf(axisValues[at]);
        picture.line({axisX - 4, y}, {axisX, y}, ink);
        picture.text({axisX - 6, y + 2.5}, axisTexts.at(at), ink, fontSize, false,
                     Shape::Anchor::End);
    }

    // Labels kept apart, each joined to its line.
    QVector<double> labelY;
    for (int i : drawn)
        labelY.append(yOf(ladder.levels.at(i).limit) + 2.5);
    for (int at = 1; at < labelY.size(); ++at)
        labelY[at] = std::max(labelY.at(at), labelY.at(at - 1) + labelGap);
    const double lowest = scaleTop + scaleHeight + 4;
    for (int at = labelY.size() - 1; at >= 0; --at) {
        labelY[at] = std::min(labelY.at(at), lowest - (labelY.size() - 1 - at) * labelGap);
        if (at + 1 < labelY.size())
            labelY[at] = std::min(labelY.at(at), labelY.at(at + 1) - labelGap);
    }
    for (int at = 0; at < drawn.size(); ++at) {
        const LadderLevel &level = ladder.levels.at(drawn.at(at));
        const QString colour = !level.enabled ? grey : level.outOfOrder ? warningRed : ink;
        const double y = yOf(level.limit);
        picture.line({axisX, y}, {lineEnd, y}, colour, level.enabled ? 1.5 : 1, !level.enabled);
        picture.line({lineEnd, y}, {labelX - 2, labelY.at(at) - 2.5}, colour, 0.5);
        picture.text({labelX, labelY.at(at)}, labels.at(at), colour, fontSize, level.enabled);
    }
    double noteY = notesTop + 8;
    if (!offScale.isEmpty()) {
        picture.text({2, noteY}, Text::tr("off: %1").arg(offScale.join(QLatin1String(", "))), grey,
                     fontSize);
        noteY += labelGap;
    }
    for (const QString &line : warning) {
        picture.text({2, noteY}, line, warningRed, fontSize);
        noteY += labelGap;
    }
    return picture;
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
