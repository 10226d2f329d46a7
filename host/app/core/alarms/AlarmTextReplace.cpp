/*
 * Goes through the stored alarm texts of the chosen variables and replaces what a literal search
 * finds, working on copies so that the project stays as it is. The search becomes one pattern,
 * built before the loop and used for all the texts. For each variable, isAlarmText() picks the
 * keys, and replaced() rewrites their texts and adds to one running count.
 */
#include "host/app/core/alarms/AlarmTextReplace.h"

#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QRegularExpression>

#include <string>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;
const std::string prefix = alarmKeyPrefix;

bool isAlarmText(const std::string &key)
{
    if (key.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (const char *suffix : {nameSuffix, areaSuffix, descriptionSuffix}) {
        const std::size_t length = std::char_traits<char>::length(suffix);
        // Strictly longer, so that at least one character stands between prefix and suffix; it
        // also keeps the subtraction below from wrapping round.
        if (key.size() > prefix.size() + length &&
            key.compare(key.size() - length, length, suffix) == 0)
            return true;
    }
    return false;
}

// The text with every match replaced; matches counts them.
QString replaced(const QString &text, const QRegularExpression &pattern, const QString &replacement,
                 int &matches)
{
    // Built piece by piece, so the matches are counted in the same pass and a "\1" in the
    // replacement stays as typed. With "b" to "X" in "abcabc", the pieces are "a" "X", "ca" "X"
    // and the rest from 5, "c": "aXcaXc".
    QString result;
    int copied = 0;
    QRegularExpressionMatchIterator found = pattern.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        result += text.mid(copied, match.capturedStart() - copied);
        result += replacement;
        copied = match.capturedEnd();
        ++matches;
    }
    // Still 0 only when nothing matched: the find text is never empty here, so a match ends past
    // 0.
    if (copied == 0)
        return text;
    result += text.mid(copied);
    return result;
}
} // namespace

AlarmTextReplacement replaceInAlarmTexts(const Project &project, const QList<int> &rows,
                                         const AlarmTextSearch &search,
                                         const ProjectJson::Progress &progress)
{
    AlarmTextReplacement result;
    if (search.find.isEmpty())
        return result;
    // Escaped, so that "a.b" does not find "axb".
    QString expression = QRegularExpression::escape(search.find);
    // A word's edge: no letter, digit or underscore on the other side.
    if (search.wholeWords)
        expression = QStringLiteral("(?<![\\w])%1(?![\\w])").arg(expression);
    // Makes \w take in letters beyond ASCII, so that an "ä" next to the text also keeps it from
    // being a whole word.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!search.matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression pattern(expression, options);
    const int count = rows.isEmpty() ? project.variables.size() : rows.size();
    for (int done = 0; done < count; ++done) {
        // Asked at the first variable and then at every 1024th. A cancelled search still returns
        // the changes and matches found so far.
        if (progress && done % 1024 == 0 && !progress(double(done) / count)) {
            result.cancelled = true;
            return result;
        }
        const int row = rows.isEmpty() ? done : rows.at(done);
        const Variable &variable = project.variables.at(row);
        Variable after = variable;
        bool changed = false;
        // The keys come from the untouched variable, so writing to the copy does not disturb the
        // loop.
        for (const std::string &key : variable.properties.keys()) {
            if (!isAlarmText(key))
                continue;
            const auto text = variable.properties.stringValue(key);
            if (!text)
                continue;
            const QString before = QString::fromStdString(*text);
            const QString now = replaced(before, pattern, search.replacement, result.matches);
            // A replacement equal to its match is counted but changes nothing.
            if (now != before) {
                after.properties.putString(key, now.toStdString());
                changed = true;
            }
        }
        if (changed)
            result.changes.append({row, after});
    }
    return result;
}

} // namespace app
} // namespace host
} // namespace orv
