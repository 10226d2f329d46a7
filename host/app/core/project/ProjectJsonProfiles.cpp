// The project's alarm profiles: a list of named Alarming settings, each name
// used once, read with the same fault positions as the variables.

#include "host/app/core/project/ProjectJsonReader.h"

#include "host/app/core/alarms/AlarmProfiles.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>

#include <optional>
#include <unordered_set>
#include <utility>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {
namespace reading {

// The alarm profiles: a list of objects, each name used once.
void Reader::readProfiles(ondemand::value value, QList<AlarmProfile> &profiles, QString &problem)
{
    if (take(value.type()) != json_type::array) {
        problem = Text::tr("key \"alarmProfiles\": expected a list, found %1")
                      .arg(describe(scalar(value)));
        // The rest of the value must be consumed even though it is refused: parseValue throws a
        // JSON fault when the parser has not reached the value's end, and that would replace this
        // problem.
        goThrough(value);
        return;
    }
    int index = 0;
    for (auto element : take(value.get_array())) {
        ondemand::value json = take(std::move(element));
        // Taken before the object is read, so that a repeated name is reported where its profile
        // begins.
        const std::int64_t at = offsetOf(json.raw_json_token().data());
        AlarmProfile profile;
        QString fault;
        readProfile(json, index++, profile, fault);
        // A repeated name ends the whole read by throwing, while other faults are only noted. A
        // profile with a fault of its own is not tested here, but its name, if it has one, still
        // counts against later profiles.
        if (fault.isEmpty() && profileRow(profiles, profile.name) >= 0)
            throw Repeated{
                Text::tr("alarm profile \"%1\": the name is used twice").arg(profile.name), at};
        if (!fault.isEmpty() && problem.isEmpty())
            problem = fault;
        // Profiles with a fault are appended too; read() gives up its result once a problem is
        // set, so they never reach the caller's project.
        profiles.append(profile);
    }
}

// {"name": ..., "alarmTable": ..., "categories": [...], "properties": {...}};
// only the Alarming category and "Alarming:" properties belong in it.
void Reader::readProfile(ondemand::value json, int index, AlarmProfile &profile, QString &problem)
{
    // Built anew at each call, as the name is known only once its member has been read: until then
    // the third profile (index 2) is called "alarm profile 3".
    const auto label = [&] {
        return profile.name.isEmpty() ? Text::tr("alarm profile %1: ").arg(index + 1)
                                      : Text::tr("alarm profile \"%1\": ").arg(profile.name);
    };
    // Keeps the first fault among the members; the checks of name and table after the loop
    // overwrite it.
    const auto fault = [&](const QString &key, const QString &what) {
        if (problem.isEmpty())
            problem = label() + Text::tr("key \"%1\": ").arg(key) + what;
    };
    if (take(json.type()) != json_type::object) {
        scalar(json);
        problem = label() + Text::tr("expected an object");
        return;
    }
    using namespace variable::dialog::plugins;
    Scalar name;
    Scalar table;
    std::unordered_set<std::string> keys;
    const std::string prefix = alarmKeyPrefix;
    for (auto memberField : take(json.get_object())) {
        ondemand::field member = take(std::move(memberField));
        // The offset comes first because simdjson lets a key be unescaped only once.
        const std::int64_t keyAt = keyOffset(member);
        const std::string key(take(member.unescaped_key()));
        ondemand::value value = member.value();
        if (!keys.insert(key).second)
            throw Repeated{label() + Text::tr("key \"%1\" is given twice").arg(fromUtf8(key)),
                           keyAt};
        if (key == "name") {
            name = scalar(value);
            if (name.type == json_type::string)
                profile.name = fromUtf8(name.text);
        } else if (key == "alarmTable") {
            table = scalar(value);
        } else if (key == "categories") {
            QStringList categories;
            bool ok = true;
            readTexts(value, categories, ok);
            // One foreign category spoils the list. An empty list is accepted and adds nothing.
            for (const QString &category : categories)
                ok = ok && category == QLatin1String(alarmingCategoryText);
            if (!ok)
                fault(QStringLiteral("categories"),
                      Text::tr("expected a list that holds at most \"%1\"")
                          .arg(QLatin1String(alarmingCategoryText)));
            else if (!categories.isEmpty())
                profile.settings.addCategoryName(alarmingCategoryText);
        } else if (key == "properties") {
            if (take(value.type()) != json_type::object) {
                fault(QStringLiteral("properties"),
                      Text::tr("expected an object, found %1").arg(describe(scalar(value))));
                // Reading goes on with the next member, so a repeated key further on is still
                // found.
                continue;
            }
            for (auto propertyField : take(value.get_object())) {
                ondemand::field property = take(std::move(propertyField));
                const std::int64_t propertyAt = keyOffset(property);
                const std::string propertyName(take(property.unescaped_key()));
                // The settings themselves serve as the record of names seen, which is why each
                // property is put there, even a faulty one.
                if (profile.settings.contains(propertyName))
                    throw Repeated{
                        label() + Text::tr("key \"%1\" is given twice").arg(fromUtf8(propertyName)),
                        propertyAt};
                RefPropertySet::Value propertyValue;
                std::string_view text;
                QString valueProblem;
                if (!readProperty(property.value(), propertyValue, text, valueProblem)) {
                    fault(fromUtf8(propertyName), valueProblem);
                    // A placeholder for the unreadable value, so that the name is still recorded
                    // below.
                    propertyValue = false;
                } else if (propertyName.compare(0, prefix.size(), prefix) != 0) {
                    // Only the start of the name is compared; a name shorter than the prefix
                    // simply differs from it.
                    fault(fromUtf8(propertyName),
                          Text::tr("only \"%1\" properties belong in a profile")
                              .arg(QLatin1String(alarmKeyPrefix)));
                }
                // The string alternative only marks the kind here; the characters come from the
                // view filled by readProperty.
                if (std::holds_alternative<std::string>(propertyValue))
                    propertyValue = std::string(text);
                profile.settings.put(propertyName, propertyValue);
            }
        } else {
            profile.unknownMembers.push_back(JsonMember{key, keep(value)});
        }
    }
    sortByKey(profile.unknownMembers);
    // Trimming is only for the test: a name of blanks is refused, but an accepted one keeps its
    // outer spaces. Clearing the name makes the label fall back to the profile's number.
    if (name.type != json_type::string || profile.name.trimmed().isEmpty()) {
        profile.name.clear();
        problem = label() + Text::tr("key \"name\": expected a non-empty name");
        return;
    }
    // Looked up after the loop, since members may come in any order; a value that is not a string
    // ends up like an unknown table name.
    const std::optional<AlarmTable> known =
        table.type == json_type::string ? alarmTableNamed(table.text) : std::nullopt;
    if (!known)
        problem = label() + Text::tr("key \"alarmTable\": expected one of %1")
                                .arg(QStringLiteral("Analog, Boolean, BitArray, Default"));
    else
        profile.table = *known;
}

} // namespace reading
} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
