/*
 * Merges two edited projects against their common base. merge() decides variable by variable and
 * turns to Merger for those that both sides have and that neither took over whole; the catalog,
 * the unknown members and the profiles follow. Each piece goes by the same rule: the side that
 * changed it wins, and where both changed it differently ours stays and a Conflict is recorded.
 * One Merger gathers the conflicts of all parts, so they are copied into the result last. The new
 * variables of theirs are then woven into ours' order.
 */
#include "host/app/core/changes/ProjectMerge.h"

#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/changes/VariableSettings.h"
#include "host/app/core/project/DataTypes.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectMerge {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectMerge)
};

// The one rule for every part: ours where theirs did not change it, theirs
// where ours did not, either where both agree. False, with ours in merged,
// where they changed it differently.
template <class T>
bool mergeOne(const std::optional<T> &base, const std::optional<T> &ours,
              const std::optional<T> &theirs, std::optional<T> &merged)
{
    // A missing value takes part like any other. Base 95, ours 95, theirs missing gives missing:
    // the removal wins. Base 95, ours 90, theirs 95 gives 90. Base missing, ours 90, theirs 80 is
    // a conflict and gives 90.
    if (ours == theirs || theirs == base) {
        merged = ours;
        return true;
    }
    merged = ours == base ? theirs : ours;
    return ours == base;
}

QString quoted(const std::string &key)
{
    return QLatin1Char('"') + QString::fromStdString(key) + QLatin1Char('"');
}

// An absent key becomes nullopt, the form in which mergeOne() sees an addition or a removal.
template <class T>
std::optional<T> valueIn(const QMap<std::string, T> &map, const std::string &key)
{
    const auto found = map.constFind(key);
    return found == map.cend() ? std::nullopt : std::optional<T>(*found);
}

QMap<std::string, std::string> byKey(const JsonMembers &members)
{
    QMap<std::string, std::string> map;
    for (const JsonMember &member : members)
        map.insert(member.key, member.json);
    return map;
}

// Holds the piecewise merges and the list of conflicts they share. Conflicts are appended in the
// order of the calls, which mergeProfiles() relies on to find those of its latest call.
class Merger {
public:
    QList<Conflict> conflicts;

    // The members by key: ours' in their order, then those only theirs has.
    JsonMembers members(const QString &variable, const JsonMembers *base, const JsonMembers &ours,
                        const JsonMembers &theirs)
    {
        // Without a base each key counts as added by both sides, so equal texts merge and
        // different ones conflict. Values are compared as stored text, not by meaning.
        const QMap<std::string, std::string> baseMap = base ? byKey(*base) : decltype(baseMap)();
        const QMap<std::string, std::string> oursMap = byKey(ours);
        const QMap<std::string, std::string> theirsMap = byKey(theirs);
        JsonMembers merged;
        const auto add = [&](const std::string &key) {
            std::optional<std::string> value;
            const std::optional<std::string> b = valueIn(baseMap, key);
            const std::optional<std::string> o = valueIn(oursMap, key);
            const std::optional<std::string> t = valueIn(theirsMap, key);
            if (!mergeOne(b, o, t, value))
                conflict(variable, Text::tr("member %1").arg(quoted(key)), jsonText(b), jsonText(o),
                         jsonText(t));
            // No value means that the winning side does not have the member, so it is left out.
            if (value)
                merged.push_back({key, *value});
        };
        for (const JsonMember &member : ours)
            add(member.key);
        // A key that only base has is never visited: both sides removed it. One that ours removed
        // is visited here and stays out, with a conflict if theirs changed it.
        for (const JsonMember &member : theirs)
            if (!oursMap.contains(member.key))
                add(member.key);
        return merged;
    }

    // A variable both sides have; base is null when both added it.
    Variable variable(const Variable *base, const Variable &ours, const Variable &theirs)
    {
        // Starts as a copy of ours, so whatever is not merged below, such as the name and
        // sourceIndex, stays as ours has it.
        Variable merged = ours;
        const QString &name = ours.name;
        std::optional<std::int32_t> dataType;
        const auto typeOf = [](const Variable *variable) {
            return variable ? std::optional<std::int32_t>(variable->dataType) : std::nullopt;
        };
        const auto typeText = [](const std::optional<std::int32_t> &type) {
            return type ? dataTypeName(*type) : Text::tr("missing");
        };
        if (!mergeOne(typeOf(base), typeOf(&ours), typeOf(&theirs), dataType))
            conflict(name, Text::tr("data type"), typeText(typeOf(base)), typeText(typeOf(&ours)),
                     typeText(typeOf(&theirs)));
        // There is a value here even without a base: mergeOne() yields ours or theirs, and both
        // have a type.
        merged.dataType = *dataType;

        std::set<std::string> categories = ours.properties.categories();
        categories.insert(theirs.properties.categories().cbegin(),
                          theirs.properties.categories().cend());
        if (base)
            categories.insert(base->properties.categories().cbegin(),
                              base->properties.categories().cend());
        // Each category is merged by itself as a yes or no. Without a base it counts as not
        // included there, so a category that only one side has is kept.
        for (const std::string &category : categories) {
            const auto has = [&category](const Variable *variable) {
                return std::optional<bool>(variable &&
                                           variable->properties.hasCategoryName(category));
            };
            const auto shown = [](const std::optional<bool> &included) {
                return *included ? Text::tr("included") : Text::tr("not included");
            };
            std::optional<bool> included;
            if (!mergeOne(has(base), has(&ours), has(&theirs), included))
                conflict(name, Text::tr("category %1").arg(quoted(category)), shown(has(base)),
                         shown(has(&ours)), shown(has(&theirs)));
            if (*included)
                merged.properties.addCategoryName(category);
            else
                merged.properties.removeCategoryName(category);
        }

        // The keys of all three sides, base's only if there is one. Each is then merged by itself,
        // so changes to different keys of one variable do not conflict.
        std::set<std::string> keys;
        for (const Variable *variable : {base, &ours, &theirs})
            if (variable)
                for (std::string &key : variable->properties.keys())
                    keys.insert(std::move(key));
        for (const std::string &key : keys) {
            // The merge compares the values themselves; describe() only supplies the text for a
            // conflict.
            const auto valueOf = [&key](const Variable *variable) {
                return variable ? variable->properties.value(key) : std::nullopt;
            };
            const auto shown = [&key](const Variable *variable) {
                return variable ? variable->properties.describe(key) : Text::tr("missing");
            };
            std::optional<RefPropertySet::Value> value;
            if (!mergeOne(valueOf(base), valueOf(&ours), valueOf(&theirs), value))
                conflict(name, quoted(key), shown(base), shown(&ours), shown(&theirs));
            // Since merged began as ours, a key that theirs removed has to be taken out here;
            // skipping it would keep ours' value.
            if (value)
                merged.properties.put(key, *value);
            else
                merged.properties.remove(key);
        }
        merged.unknownMembers = members(name, base ? &base->unknownMembers : nullptr,
                                        ours.unknownMembers, theirs.unknownMembers);
        return merged;
    }

    HostCatalog catalog(const HostCatalog &base, const HostCatalog &ours, const HostCatalog &theirs)
    {
        using Choices = QMap<std::string, QStringList>;
        // Flattens the two levels into one map so that each list of choices merges under a single
        // key, the category and the property joined by a line break. This needs category names
        // without a line break, as the key is split at the first one below.
        const auto flat = [](const HostCatalog &catalog) {
            Choices choices;
            const auto &categories = catalog.categories();
            for (auto category = categories.cbegin(); category != categories.cend(); ++category)
                for (auto key = category->cbegin(); key != category->cend(); ++key)
                    choices.insert((category.key() + QLatin1Char('\n') + key.key()).toStdString(),
                                   *key);
            return choices;
        };
        const Choices b = flat(base);
        const Choices o = flat(ours);
        const Choices t = flat(theirs);
        std::set<std::string> keys;
        for (const Choices *choices : {&b, &o, &t})
            for (auto entry = choices->cbegin(); entry != choices->cend(); ++entry)
                keys.insert(entry.key());
        const auto shown = [](const std::optional<QStringList> &choices) {
            return choices ? choices->join(QStringLiteral(", ")) : Text::tr("missing");
        };
        HostCatalog merged;
        for (const std::string &key : keys) {
            const QString both = QString::fromStdString(key);
            // For a key made of A, a line break and B, the first section is A; everything behind
            // the first break is the property, B.
            const QString category = both.section(QLatin1Char('\n'), 0, 0);
            const QString property = both.section(QLatin1Char('\n'), 1);
            std::optional<QStringList> choices;
            // A list of choices is merged whole, order included. If base has Low, High and ours
            // adds Top while theirs adds Off, that is a conflict and ours' list stays.
            if (!mergeOne(valueIn(b, key), valueIn(o, key), valueIn(t, key), choices))
                conflict(QString(),
                         Text::tr("choices of %1 in %2")
                             .arg(quoted(property.toStdString()), quoted(category.toStdString())),
                         shown(valueIn(b, key)), shown(valueIn(o, key)), shown(valueIn(t, key)));
            if (choices)
                merged.setChoices(category, property, *choices);
        }
        return merged;
    }

    void conflict(const QString &variable, const QString &what, const QString &base,
                  const QString &ours, const QString &theirs)
    {
        conflicts.append({variable, what, base, ours, theirs});
    }

private:
    static QString jsonText(const std::optional<std::string> &json)
    {
        return json ? QString::fromStdString(*json) : Text::tr("missing");
    }
};

// The profiles as the variables merge, by name, each one's settings as a
// variable's; the result kept in order by name.
QList<AlarmProfile> mergeProfiles(Merger &merger, const QList<AlarmProfile> &base,
                                  const QList<AlarmProfile> &ours,
                                  const QList<AlarmProfile> &theirs)
{
    // Profiles that were changed on both sides are merged through Merger::variable by dressing
    // them as variables; the other cases are settled here by comparing whole profiles.
    const QString present = Text::tr("present");
    const QString removed = Text::tr("removed");
    const QString changed = Text::tr("changed");
    const QString thisProfile = Text::tr("the profile");
    // The pointer leads into the list passed in, which must outlive it; the three input lists are
    // not changed here.
    const auto find = [](const QList<AlarmProfile> &profiles, const QString &name) {
        const int row = profileRow(profiles, name);
        return row < 0 ? nullptr : &profiles.at(row);
    };
    QList<AlarmProfile> merged;
    // The row is looked up in what has been merged so far, so the list is in order after each
    // insertion, whichever side the profile came from.
    const auto add = [&merged](const AlarmProfile &profile) {
        merged.insert(profileInsertRow(merged, profile.name), profile);
    };
    for (const AlarmProfile &profile : ours) {
        const AlarmProfile *before = find(base, profile.name);
        const AlarmProfile *other = find(theirs, profile.name);
        const QString label = profileLabel(profile.name);
        // Theirs lacks the profile. If ours left it as in base it goes; if ours changed it, it
        // stays with a conflict; if base lacks it too, ours added it and it stays without one.
        if (!other) {
            if (before && *before == profile)
                continue; // removed by theirs
            if (before)
                merger.conflict(label, thisProfile, present, changed, removed);
            add(profile);
        } else if (*other == profile || (before && *before == *other)) {
            add(profile);
        } else if (before && *before == profile) {
            // Only theirs changed it, so theirs' profile is taken whole.
            add(*other);
        } else {
            // Both sides changed it, or both added it differently. The label stands in as the name
            // because Merger::variable reports conflicts under ours' name.
            const auto asVariable = [&label](const AlarmProfile &one) {
                Variable variable = profileVariable(one);
                variable.name = label;
                return variable;
            };
            const Variable baseVariable = before ? asVariable(*before) : Variable();
            // Conflicts from this index on belong to this profile. The rewording below must not
            // reach earlier ones, where a data type conflict may be a real variable's.
            const int first = merger.conflicts.size();
            AlarmProfile result = profileFrom(merger.variable(
                before ? &baseVariable : nullptr, asVariable(profile), asVariable(*other)));
            // Puts the real name back in place of the label.
            result.name = profile.name;
            // The table stands where a variable has its data type.
            for (int i = first; i < merger.conflicts.size(); ++i) {
                Conflict &conflict = merger.conflicts[i];
                // The conflict is recognised by its wording, so this text must stay the same as
                // the one Merger::variable gives for the data type.
                if (conflict.what != Text::tr("data type"))
                    continue;
                conflict.what = Text::tr("alarm table");
                conflict.base = before ? QString::fromLatin1(alarmTableName(before->table))
                                       : Text::tr("missing");
                conflict.ours = QString::fromLatin1(alarmTableName(profile.table));
                conflict.theirs = QString::fromLatin1(alarmTableName(other->table));
            }
            add(result);
        }
    }
    for (const AlarmProfile &profile : theirs) {
        if (find(ours, profile.name))
            continue;
        // Ours lacks this profile. New in theirs, it is added; unchanged from base, it stays out
        // silently, as only ours did anything to it.
        const AlarmProfile *before = find(base, profile.name);
        if (!before)
            add(profile);
        else if (*before != profile)
            // Removed by ours, changed by theirs: stays removed, as ours has it.
            merger.conflict(profileLabel(profile.name), thisProfile, present, removed, changed);
    }
    return merged;
}

QHash<QString, int> rowsByName(const QList<Variable> &variables)
{
    QHash<QString, int> rows;
    rows.reserve(variables.size());
    for (int row = 0; row < variables.size(); ++row)
        rows.insert(variables.at(row).name, row);
    return rows;
}
} // namespace

bool Conflict::operator==(const Conflict &other) const
{
    return variable == other.variable && what == other.what && base == other.base &&
           ours == other.ours && theirs == other.theirs;
}

// Works in three passes: settle the variables of ours, find a place for those new in theirs, then
// put the list together. Conflicts therefore come as variables first, then catalog, unknown
// members and profiles.
Result merge(const Project &base, const Project &ours, const Project &theirs)
{
    Merger merger;
    const QHash<QString, int> baseRows = rowsByName(base.variables);
    const QHash<QString, int> oursRows = rowsByName(ours.variables);
    const QHash<QString, int> theirsRows = rowsByName(theirs.variables);
    const QString present = Text::tr("present");
    const QString removed = Text::tr("removed");
    const QString changed = Text::tr("changed");
    const QString thisVariable = Text::tr("the variable");

    // Ours' variables that stay, merged, in their order.
    QList<Variable> kept;
    // Three records run in step: a variable's row in kept, its entry here and its flag in
    // addedByOurs. Each branch that appends to kept must update all of them, with the row taken
    // before the append.
    QHash<QString, int> keptRows;
    std::vector<bool> addedByOurs; // by kept row
    for (const Variable &variable : ours.variables) {
        const int baseRow = baseRows.value(variable.name, -1);
        const int theirsRow = theirsRows.value(variable.name, -1);
        const Variable *baseVariable = baseRow < 0 ? nullptr : &base.variables.at(baseRow);
        if (theirsRow < 0) {
            if (baseVariable && *baseVariable == variable)
                continue; // removed by theirs
            if (baseVariable)
                merger.conflict(variable.name, thisVariable, present, changed, removed);
            keptRows.insert(variable.name, kept.size());
            // Reached only when theirs lacks the variable, so without a base too it is new in
            // ours. The flag later decides whether theirs' waiting variables go before or after
            // it.
            addedByOurs.push_back(!baseVariable);
            kept.append(variable);
            continue;
        }
        const Variable &theirsVariable = theirs.variables.at(theirsRow);
        keptRows.insert(variable.name, kept.size());
        // Theirs has this one as well, so it counts as a fixed point for the order, even if both
        // sides added it.
        addedByOurs.push_back(false);
        // Ours stands if both are equal or theirs left base alone; theirs is taken if ours left
        // base alone; otherwise, including both adding it differently, it is merged piece by
        // piece.
        if (variable == theirsVariable || (baseVariable && *baseVariable == theirsVariable))
            kept.append(variable);
        else if (baseVariable && *baseVariable == variable) {
            // Theirs' content where ours' text stood, so that ours' layout stays.
            kept.append(theirsVariable);
            kept.last().sourceIndex = variable.sourceIndex;
        } else
            kept.append(merger.variable(baseVariable, variable, theirsVariable));
    }

    // Theirs' new variables, each after the variable theirs puts before it.
    QHash<int, QList<int>> addedAfter; // by kept row, -1 first; theirs rows
    // The kept row of the last variable in theirs' order that also stands in kept, or -1 while
    // there is none. If kept is A, B and theirs is A, X, Y, B, then X and Y are both filed under
    // row 0, in that order.
    int anchor = -1;
    for (int row = 0; row < theirs.variables.size(); ++row) {
        const Variable &variable = theirs.variables.at(row);
        if (keptRows.contains(variable.name)) {
            anchor = keptRows.value(variable.name);
            continue;
        }
        if (oursRows.contains(variable.name))
            continue; // ours' and unchanged by theirs: removed above
        const int baseRow = baseRows.value(variable.name, -1);
        // Not in base either, so theirs added it. Otherwise ours removed it, and an unchanged one
        // is dropped without a word.
        if (baseRow < 0) {
            addedAfter[anchor].append(row);
        } else if (base.variables.at(baseRow) != variable) {
            // Removed by ours, changed by theirs: stays removed, as ours has it.
            merger.conflict(variable.name, thisVariable, present, removed, changed);
        }
    }

    // Written over ours' text: what the merge leaves as ours had it keeps its bytes.
    Result result;
    result.merged.source = ours.source;
    result.merged.catalog = merger.catalog(base.catalog, ours.catalog, theirs.catalog);
    result.merged.unknownMembers =
        merger.members(QString(), &base.unknownMembers, ours.unknownMembers, theirs.unknownMembers);
    result.merged.profiles = mergeProfiles(merger, base.profiles, ours.profiles, theirs.profiles);
    // Where both sides added variables at one place, ours' come first.
    QList<Variable> &merged = result.merged.variables;
    merged.reserve(kept.size());
    // Rows of theirs that are due but not yet placed, starting with those that theirs puts ahead
    // of every kept variable.
    QList<int> waiting = addedAfter.value(-1);
    const auto addWaiting = [&] {
        for (int added : waiting) {
            merged.append(theirs.variables.at(added));
            merged.last().sourceIndex = -1; // stood in theirs' text, not ours'
        }
        waiting.clear();
    };
    for (int row = 0; row < kept.size(); ++row) {
        // Waiting variables are placed before the next one that ours did not add, so ours'
        // additions pass ahead of them. With base A, B, ours A, M, B and theirs A, N, B: after A,
        // N waits; M is appended; N is placed before B, giving A, M, N, B.
        if (!addedByOurs[static_cast<std::size_t>(row)])
            addWaiting();
        merged.append(kept.at(row));
        waiting += addedAfter.value(row);
    }
    // Variables that theirs adds behind the last kept one are still waiting here, as are all of
    // them when kept is empty.
    addWaiting();
    // Copied only now, because the catalog, member and profile merges above add to the list too.
    result.conflicts = merger.conflicts;
    return result;
}

QString text(const Conflict &conflict)
{
    // Conflicts in the catalog and in the project's own members have no variable, so their text
    // starts with what differs.
    const QString what = conflict.variable.isEmpty()
                             ? conflict.what
                             : conflict.variable + QStringLiteral(": ") + conflict.what;
    // Ours kept also covers a removal: where ours removed something that theirs changed, it stays
    // removed.
    return Text::tr("%1: base %2, ours %3, theirs %4; ours kept")
        .arg(what, conflict.base, conflict.ours, conflict.theirs);
}

} // namespace ProjectMerge
} // namespace app
} // namespace host
} // namespace orv
