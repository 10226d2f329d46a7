// The members of a variable, of its properties and of the catalog, walked
// in the order the file gives them.

#include "host/app/core/project/ProjectJsonReader.h"

#include "host/app/core/project/DataTypes.h"

#include <QCoreApplication>

#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {
namespace reading {

// Fills catalog with the good lists and puts the first fault in problem, which must come in empty.
// The walk goes on after a fault, so a category or key given twice further on still throws
// Repeated, and that takes the place of the milder fault.
void Reader::readCatalog(ondemand::value value, HostCatalog &catalog, QString &problem)
{
    if (take(value.type()) != json_type::object) {
        problem =
            Text::tr("key \"catalog\": expected an object, found %1").arg(describe(scalar(value)));
        goThrough(value);
        return;
    }
    std::unordered_set<std::string> categories;
    for (auto categoryField : take(value.get_object())) {
        ondemand::field category = take(std::move(categoryField));
        // Taken while the field stands at its key, so that a repeated category is reported where
        // it is given the second time.
        const std::int64_t categoryAt = keyOffset(category);
        const std::string_view categoryKey = take(category.unescaped_key());
        const QString categoryName = fromUtf8(categoryKey);
        if (!categories.emplace(categoryKey).second)
            throw Repeated{Text::tr("catalog: category \"%1\" is given twice").arg(categoryName),
                           categoryAt};
        ondemand::value keys = category.value();
        if (take(keys.type()) != json_type::object) {
            const QString found = describe(scalar(keys));
            if (problem.isEmpty())
                problem = Text::tr("catalog: category \"%1\": expected an object, found %2")
                              .arg(categoryName, found);
            continue;
        }
        // Made anew for each category: the same key may stand in two categories, but not twice in
        // one.
        std::unordered_set<std::string> keysRead;
        for (auto keyField : take(keys.get_object())) {
            ondemand::field key = take(std::move(keyField));
            const std::int64_t keyAt = keyOffset(key);
            const std::string_view keyText = take(key.unescaped_key());
            const QString keyName = fromUtf8(keyText);
            if (!keysRead.emplace(keyText).second)
                throw Repeated{Text::tr("catalog: category \"%1\": key \"%2\" is given twice")
                                   .arg(categoryName, keyName),
                               keyAt};
            ondemand::value list = key.value();
            // Noted before readTexts walks the value, because the message below needs to tell a
            // list with unfit contents from something that is no list.
            const bool isList = take(list.type()) == json_type::array;
            QStringList choices;
            bool ok = false;
            readTexts(list, choices, ok);
            // The page offers the first choice of a new alarm: an empty list is no choice.
            if (!ok || choices.isEmpty()) {
                if (problem.isEmpty())
                    problem =
                        Text::tr("catalog: category \"%1\": key \"%2\": expected a non-empty "
                                 "list of texts, found %3")
                            .arg(categoryName, keyName,
                                 isList ? QStringLiteral("a list") : QStringLiteral("a value"));
                continue;
            }
            catalog.setChoices(categoryName, keyName, choices);
        }
    }
}

// One typed value, {"type": ..., "value": ...}.
bool Reader::readProperty(ondemand::value json, RefPropertySet::Value &value,
                          std::string_view &text, QString &problem)
{
    // Returns false with problem set for a value of the wrong shape, but throws Repeated for a
    // member given twice. Neither names the variable or the key: readVariable knows them and adds
    // them.
    if (take(json.type()) != json_type::object) {
        problem = Text::tr("expected an object with \"type\" and \"value\", found %1")
                      .arg(describe(scalar(json)));
        return false;
    }
    // Both members are collected before either is judged, because "value" may stand before the
    // "type" that says how to read it.
    Scalar type;
    Scalar data;
    for (auto memberField : take(json.get_object())) {
        ondemand::field member = take(std::move(memberField));
        // Compared where they stand: most keys are "type" or "value" without
        // escapes; the others are unescaped first.
        const ondemand::raw_json_string raw = member.key();
        bool isType = raw.unsafe_is_equal("type");
        bool isValue = !isType && raw.unsafe_is_equal("value");
        if (!isType && !isValue) {
            const std::string_view key = take(member.unescaped_key());
            isType = is(key, "type");
            isValue = is(key, "value");
        }
        if ((isType && type.present) || (isValue && data.present))
            throw Repeated{Text::tr("\"%1\" is given twice")
                               .arg(isType ? QStringLiteral("type") : QStringLiteral("value")),
                           keyOffset(member)};
        if (isType)
            type = scalar(member.value());
        else if (isValue)
            data = scalar(member.value());
        else
            keep(member.value());
    }
    if (!type.present || !data.present) {
        problem = Text::tr("expected an object with \"type\" and \"value\", found %1")
                      .arg(QStringLiteral("an object"));
        return false;
    }
    const auto expected = [&](const QString &what) {
        problem = Text::tr("expected %1, found %2").arg(what, describe(data));
        return false;
    };
    // A type that is not a string becomes an empty name, which matches no branch below and ends as
    // an unknown value type.
    const std::string_view name = type.type == json_type::string ? type.text : std::string_view();
    if (is(name, "string")) {
        if (data.type != json_type::string)
            return expected(Text::tr("a string"));
        // The empty string only marks the kind of value. The characters go out through text, so
        // that the caller can hand them to m_shared without a std::string being built for each
        // value.
        value = std::string();
        text = data.text;
    } else if (is(name, "double")) {
        if (data.type != json_type::number)
            return expected(Text::tr("a number"));
        value = data.number;
    } else if (is(name, "uint")) {
        // The range is checked before the cast, since converting a double that does not fit the
        // integer type is undefined. 4294967295 is the largest number that passes, and 4294967296
        // gets the message.
        if (data.type != json_type::number ||
            !isIntegral(data.number, 0, std::numeric_limits<std::uint32_t>::max()))
            return expected(Text::tr("an unsigned 32-bit integer"));
        value = static_cast<std::uint32_t>(data.number);
    } else if (is(name, "int")) {
        if (data.type != json_type::number ||
            !isIntegral(data.number, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()))
            return expected(Text::tr("a signed 32-bit integer"));
        value = static_cast<std::int32_t>(data.number);
    } else if (is(name, "bool")) {
        if (data.type != json_type::boolean)
            return expected(Text::tr("a Boolean"));
        value = data.boolean;
    } else {
        problem = Text::tr("unknown value type \"%1\" (expected string, double, uint, int or bool)")
                      .arg(fromUtf8(name));
        return false;
    }
    return true;
}

// The members may come in any order; the faults are reported in the order
// name, data type, categories, properties, whichever came first in the file.
void Reader::readVariable(ondemand::value json, int index, Variable &variable, QString &problem)
{
    if (take(json.type()) != json_type::object) {
        // The result is not needed: a variable that is no object has no name to report, so the
        // message gives its place in the list instead.
        scalar(json);
        problem = Text::tr("variable %1: key \"name\": expected a non-empty name").arg(index + 1);
        return;
    }
    // The name and data type are held back until the loop ends, since the order in which faults
    // are reported does not follow the order of the members.
    Scalar name;
    Scalar type;
    bool categoriesOk = true;
    bool hasCategories = false;
    bool hasProperties = false;
    QString propertiesProblem;
    QString propertyKey;
    std::unordered_set<std::string> unknownKeys;
    // Named as far as the name is read.
    const auto label = [&] {
        // Evaluated at the moment of the fault. If the properties come before the name, a repeated
        // key in the variable at index 2 is reported for "variable 3", otherwise for the
        // variable's name.
        return name.type == json_type::string
                   ? Text::tr("variable \"%1\": ").arg(fromUtf8(name.text))
                   : Text::tr("variable %1: ").arg(index + 1);
    };
    for (auto memberField : take(json.get_object())) {
        ondemand::field member = take(std::move(memberField));
        const std::int64_t keyAt = keyOffset(member);
        const std::string_view key = take(member.unescaped_key());
        ondemand::value value = member.value();
        // Each test also records the key where nothing later does: exchange sets the flag and
        // returns its old value, and emplace reports whether the key was new. For name and
        // dataType, present serves as the flag once the scalar is read. This must therefore run
        // exactly once for each member.
        const bool twice = is(key, "name")         ? name.present
                           : is(key, "dataType")   ? type.present
                           : is(key, "categories") ? std::exchange(hasCategories, true)
                           : is(key, "properties") ? std::exchange(hasProperties, true)
                                                   : !unknownKeys.emplace(key).second;
        if (twice)
            throw Repeated{label() + Text::tr("key \"%1\" is given twice").arg(fromUtf8(key)),
                           keyAt};
        if (is(key, "name")) {
            name = scalar(value);
        } else if (is(key, "dataType")) {
            type = scalar(value);
        } else if (is(key, "categories")) {
            QStringList categories;
            // A faulty list does not stop the walk. It only clears categoriesOk, which is looked
            // at after the name and the data type have been judged.
            readTexts(value, categories, categoriesOk);
            for (const QString &category : categories)
                variable.properties.addCategoryName(category.toStdString());
        } else if (is(key, "properties")) {
            if (take(value.type()) != json_type::object) {
                propertiesProblem =
                    Text::tr("expected an object, found %1").arg(describe(scalar(value)));
                // The fault lies in the member itself here, so it is reported under "properties";
                // a fault in a single property is reported under that property's own key.
                propertyKey = QStringLiteral("properties");
                continue;
            }
            m_shared.startVariable();
            variable.properties.reserve(m_expectedProperties);
            // Holds one offset for each property, in the order they are added. The repeated key
            // found by sortAdded is looked up here by its index, so each pass of the loop must
            // push one offset and add one property.
            m_keyOffsets.clear();
            for (auto propertyField : take(value.get_object())) {
                ondemand::field property = take(std::move(propertyField));
                const std::int64_t propertyAt = keyOffset(property);
                // Asked at each property and not just at each variable, so that a variable with
                // very many properties does not hold up progress.
                askProgress(std::size_t(propertyAt));
                const std::string_view propertyName = take(property.unescaped_key());
                RefPropertySet::Value propertyValue;
                QString valueProblem;
                std::string_view text;
                bool ok = false;
                try {
                    ok = readProperty(property.value(), propertyValue, text, valueProblem);
                } catch (Repeated &repeated) {
                    // Caught by reference and passed on with a bare throw, so the same exception
                    // travels on with its offset and the longer reason, such as: variable "a": key
                    // "b": "type" is given twice.
                    repeated.reason = label() +
                                      Text::tr("key \"%1\": ").arg(fromUtf8(propertyName)) +
                                      repeated.reason;
                    throw;
                }
                // Added in the file's order and sorted once at the end: a
                // variable's keys need not be sorted in the file.
                const SharedText &sharedKey = m_shared.key(propertyName);
                m_keyOffsets.push_back(propertyAt);
                if (!ok) {
                    variable.properties.add(sharedKey, RefPropertySet::Value(false));
                    if (propertiesProblem.isEmpty()) {
                        propertiesProblem = valueProblem;
                        propertyKey = fromUtf8(propertyName);
                    }
                } else if (std::holds_alternative<std::string>(propertyValue)) {
                    variable.properties.addString(sharedKey, m_shared.value(text));
                } else {
                    variable.properties.add(sharedKey, propertyValue);
                }
            }
            if (const auto again = variable.properties.sortAdded())
                throw Repeated{label() +
                                   Text::tr("key \"%1\" is given twice").arg(fromUtf8(again->key)),
                               m_keyOffsets[again->index]};
        } else {
            variable.unknownMembers.push_back(JsonMember{std::string(key), keep(value)});
        }
    }

    // The writer puts keys in sorted order, so the unknown members are brought into that order
    // once, whatever order the file had.
    sortByKey(variable.unknownMembers);
    variable.properties.shrinkToFit();
    if (name.type == json_type::string)
        variable.name = fromUtf8(name.text);
    // Trimming is for the test alone: a name of nothing but spaces is refused, while spaces around
    // a real name stay part of it.
    if (name.type != json_type::string || variable.name.trimmed().isEmpty()) {
        problem = Text::tr("variable %1: key \"name\": expected a non-empty name").arg(index + 1);
        return;
    }
    // Text that is no string is not looked up. The empty optional sends a missing or mistyped
    // dataType down the same path as an unknown name.
    const auto code = type.type == json_type::string ? dataTypeCode(type.text)
                                                     : std::optional<std::int32_t>();
    if (!code) {
        problem = where(variable.name, QStringLiteral("dataType")) +
                  Text::tr("unknown data type %1 (known: %2)")
                      .arg(type.type == json_type::string
                               ? QStringLiteral("\"%1\"").arg(fromUtf8(type.text))
                               : describe(type),
                           dataTypeNames().join(QStringLiteral(", ")));
        return;
    }
    variable.dataType = *code;
    // Reached only with a good name and data type, so the message can name the variable. From here
    // on variable is partly filled even when problem is set, and the caller has to go by problem.
    if (!categoriesOk) {
        problem = where(variable.name, QStringLiteral("categories")) +
                  Text::tr("expected a list of category names");
        return;
    }
    // Last in the reporting order. When no check has failed, problem is left as it came in, so the
    // caller must pass it empty to read it as success.
    if (!propertiesProblem.isEmpty())
        problem = where(variable.name, propertyKey) + propertiesProblem;
}

} // namespace reading
} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
