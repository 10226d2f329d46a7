/*
 * Turns a project into JSON text and back. The document holds a format name, a version, the
 * catalog of choices and the list of variables, whose properties are stored as type and value
 * pairs because JSON has one number type for double, uint and int. Reading checks the version
 * first, then the catalog, then one variable after the other, and stops at the first problem with
 * a text that names the place. Both directions hand over their result only when everything went
 * well.
 */
#include "host/app/ProjectJson.h"

#include "host/app/DataTypes.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>
#include <limits>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

namespace {

// Written by write() and demanded by readVersion(); another text here would make existing project
// files unreadable.
const QString formatName = QStringLiteral("alarming-project");

// The error texts' translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectJson)
};

QString typeText(const RefPropertySet::Value &value)
{
    // The cases follow the order of the variant's types, as does jsonValue(). The words are the
    // ones that readValue() accepts, so the two must change together.
    switch (value.index()) {
    case 0: return QStringLiteral("string");
    case 1: return QStringLiteral("double");
    case 2: return QStringLiteral("uint");
    case 3: return QStringLiteral("int");
    default: return QStringLiteral("bool");
    }
}

QString jsonTypeText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    // 17 significant digits tell any two doubles apart, so the message shows why a number such as
    // 4294967295.5 was refused.
    case QJsonValue::Double: return QStringLiteral("the number %1").arg(value.toDouble(), 0, 'g', 17);
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Null: return QStringLiteral("null");
    // An undefined value, which is what looking up a missing key gives.
    default: return QStringLiteral("nothing");
    }
}

QJsonValue jsonValue(const RefPropertySet::Value &value)
{
    switch (value.index()) {
    case 0: return QString::fromStdString(std::get<std::string>(value));
    case 1: return std::get<double>(value);
    // QJsonValue has no unsigned constructor. A double holds every 32-bit integer exactly, so
    // 4294967295 survives the way out and back.
    case 2: return static_cast<double>(std::get<std::uint32_t>(value));
    case 3: return std::get<std::int32_t>(value);
    default: return std::get<bool>(value);
    }
}

QString where(const QString &variable, const QString &key)
{
    return Text::tr("variable \"%1\": key \"%2\": ").arg(variable, key);
}

bool isIntegral(const QJsonValue &value, double low, double high)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // JSON does not tell 3 from 3.0, so both pass and 3.5 does not. The range test also protects
    // the callers' casts: 4294967296 is refused as a uint before it could overflow.
    return std::floor(number) == number && number >= low && number <= high;
}

// One typed value, {"type": ..., "value": ...}.
bool readValue(const QJsonValue &json, RefPropertySet::Value &value, QString &problem)
{
    // Gives an empty object when json is something else; the test below then reports what was
    // found.
    const QJsonObject object = json.toObject();
    if (!json.isObject() || !object.contains(QStringLiteral("type")) ||
        !object.contains(QStringLiteral("value"))) {
        problem = Text::tr("expected an object with \"type\" and \"value\", found %1")
                      .arg(jsonTypeText(json));
        return false;
    }
    // A "type" that is not a string becomes an empty text and ends in the unknown type message.
    const QString type = object.value(QStringLiteral("type")).toString();
    const QJsonValue data = object.value(QStringLiteral("value"));
    // Returns false so that a failing branch can set the problem and leave in one statement.
    const auto expected = [&](const QString &what) {
        problem = Text::tr("expected %1, found %2").arg(what, jsonTypeText(data));
        return false;
    };
    if (type == QLatin1String("string")) {
        if (!data.isString())
            return expected(Text::tr("a string"));
        value = data.toString().toStdString();
    } else if (type == QLatin1String("double")) {
        if (!data.isDouble())
            return expected(Text::tr("a number"));
        value = data.toDouble();
    } else if (type == QLatin1String("uint")) {
        // The type decides the check, not the number: 5 is fine as double, uint or int, while -5
        // is refused as uint.
        if (!isIntegral(data, 0, std::numeric_limits<std::uint32_t>::max()))
            return expected(Text::tr("an unsigned 32-bit integer"));
        value = static_cast<std::uint32_t>(data.toDouble());
    } else if (type == QLatin1String("int")) {
        if (!isIntegral(data, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()))
            return expected(Text::tr("a signed 32-bit integer"));
        value = static_cast<std::int32_t>(data.toDouble());
    } else if (type == QLatin1String("bool")) {
        if (!data.isBool())
            return expected(Text::tr("a Boolean"));
        value = data.toBool();
    } else {
        problem = Text::tr("unknown value type \"%1\" (expected string, double, uint, int or bool)")
                      .arg(type);
        return false;
    }
    return true;
}

bool readTexts(const QJsonValue &json, QStringList &texts)
{
    if (!json.isArray())
        return false;
    // On a bad item the texts before it are already appended, so texts is of use only after a true
    // result.
    for (const QJsonValue &item : json.toArray()) {
        if (!item.isString())
            return false;
        texts.append(item.toString());
    }
    return true;
}

bool readCatalog(const QJsonValue &json, HostCatalog &catalog, QString &error)
{
    // The catalog may be left out, which gives an empty one; a catalog of the wrong kind, null
    // included, is an error.
    if (json.isUndefined())
        return true;
    if (!json.isObject()) {
        error = Text::tr("key \"catalog\": expected an object, found %1").arg(jsonTypeText(json));
        return false;
    }
    const QJsonObject categories = json.toObject();
    for (auto category = categories.begin(); category != categories.end(); ++category) {
        if (!category.value().isObject()) {
            error = Text::tr("catalog: category \"%1\": expected an object, found %2")
                        .arg(category.key(), jsonTypeText(category.value()));
            return false;
        }
        const QJsonObject keys = category.value().toObject();
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            QStringList choices;
            // The page offers the first choice of a new alarm: an empty list is no choice.
            if (!readTexts(key.value(), choices) || choices.isEmpty()) {
                error = Text::tr("catalog: category \"%1\": key \"%2\": expected a non-empty list of "
                           "texts, found %3")
                            .arg(category.key(), key.key(), jsonTypeText(key.value()));
                return false;
            }
            catalog.setChoices(category.key(), key.key(), choices);
        }
    }
    return true;
}

// Fills variable step by step, so after a false result it may be half read; read() then drops it.
// The name comes first because the later messages quote it.
bool readVariable(const QJsonValue &json, int index, Variable &variable, QString &error)
{
    const QJsonObject object = json.toObject();
    const QJsonValue name = object.value(QStringLiteral("name"));
    // Blanks alone are no name. The trimming serves this test; the name itself is stored with its
    // blanks.
    if (!json.isObject() || !name.isString() || name.toString().trimmed().isEmpty()) {
        // There is no name to quote yet, so the message counts from 1: index 0 is "variable 1".
        error = Text::tr("variable %1: key \"name\": expected a non-empty name").arg(index + 1);
        return false;
    }
    variable.name = name.toString();

    const QJsonValue type = object.value(QStringLiteral("dataType"));
    // A "dataType" that is missing or no string is looked up as an empty text; the message below
    // then shows what was found instead.
    const auto code = dataTypeCode(type.toString());
    if (!code) {
        error = where(variable.name, QStringLiteral("dataType")) +
                Text::tr("unknown data type %1 (known: %2)")
                    .arg(type.isString() ? QStringLiteral("\"%1\"").arg(type.toString())
                                         : jsonTypeText(type),
                         dataTypeNames().join(QStringLiteral(", ")));
        return false;
    }
    variable.dataType = *code;

    QStringList categories;
    const QJsonValue categoryList = object.value(QStringLiteral("categories"));
    // A missing list means no categories, while one that holds something other than strings is an
    // error.
    if (!categoryList.isUndefined() && !readTexts(categoryList, categories)) {
        error = where(variable.name, QStringLiteral("categories")) +
                Text::tr("expected a list of category names");
        return false;
    }
    for (const QString &category : categories)
        variable.properties.addCategoryName(category.toStdString());

    const QJsonValue propertyValues = object.value(QStringLiteral("properties"));
    // Leaving the key out means no properties; toObject() below then gives an empty object and the
    // loop does nothing.
    if (!propertyValues.isUndefined() && !propertyValues.isObject()) {
        error = where(variable.name, QStringLiteral("properties")) +
                Text::tr("expected an object, found %1").arg(jsonTypeText(propertyValues));
        return false;
    }
    const QJsonObject properties = propertyValues.toObject();
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        RefPropertySet::Value value;
        QString problem;
        if (!readValue(property.value(), value, problem)) {
            error = where(variable.name, property.key()) + problem;
            return false;
        }
        variable.properties.put(property.key().toStdString(), value);
    }
    return true;
}

bool readVersion(const QJsonObject &document, QString &error)
{
    // Checked before the version, because the number means nothing in a file of another kind.
    if (document.value(QStringLiteral("format")).toString() != formatName) {
        error = Text::tr("not a project file: key \"format\" must be \"%1\"").arg(formatName);
        return false;
    }
    const QJsonValue version = document.value(QStringLiteral("version"));
    // The upper bound is that of int, so toInt() below returns the number itself and not its
    // fallback of 0.
    if (!isIntegral(version, 1, std::numeric_limits<int>::max())) {
        error = Text::tr("key \"version\": expected a format version, found %1")
                    .arg(jsonTypeText(version));
        return false;
    }
    // Older versions pass. A newer one is refused, since its content might be misread and then
    // lost on the next save.
    if (version.toInt() > formatVersion) {
        error = Text::tr("key \"version\": format version %1 is newer than this program reads (%2)")
                    .arg(version.toInt())
                    .arg(formatVersion);
        return false;
    }
    return true;
}

} // namespace

bool write(const Project &project, QByteArray &out, QString &error)
{
    QJsonObject catalog;
    for (auto category = project.catalog.categories().cbegin();
         category != project.catalog.categories().cend(); ++category) {
        QJsonObject keys;
        for (auto key = category.value().cbegin(); key != category.value().cend(); ++key)
            keys.insert(key.key(), QJsonArray::fromStringList(key.value()));
        catalog.insert(category.key(), keys);
    }

    QJsonArray variables;
    for (const Variable &variable : project.variables) {
        QJsonObject properties;
        for (const std::string &key : variable.properties.keys()) {
            // The key comes from keys() of the same set, so there is a value to dereference.
            const RefPropertySet::Value value = *variable.properties.value(key);
            const QString keyText = QString::fromStdString(key);
            // Index 1 is the double. JSON has no infinity or NaN; Qt would write null in its
            // place, which readValue() would refuse on the next load.
            if (value.index() == 1 && !std::isfinite(std::get<double>(value))) {
                error = where(variable.name, keyText) + Text::tr("the value is not a finite number");
                return false;
            }
            // QJsonObject keeps its keys sorted, so the order in which properties are inserted
            // does not show in the file.
            properties.insert(keyText, QJsonObject{{QStringLiteral("type"), typeText(value)},
                                                   {QStringLiteral("value"), jsonValue(value)}});
        }
        // Categories are stored on their own, not worked out from the keys, so a category without
        // properties comes back too.
        QJsonArray categories;
        for (const std::string &category : variable.properties.categories())
            categories.append(QString::fromStdString(category));
        variables.append(QJsonObject{{QStringLiteral("name"), variable.name},
                                     {QStringLiteral("dataType"), dataTypeName(variable.dataType)},
                                     {QStringLiteral("categories"), categories},
                                     {QStringLiteral("properties"), properties}});
    }

    const QJsonObject document{{QStringLiteral("format"), formatName},
                               {QStringLiteral("version"), formatVersion},
                               {QStringLiteral("catalog"), catalog},
                               {QStringLiteral("variables"), variables}};
    // The first time out is touched; an error above leaves it as it was.
    out = QJsonDocument(document).toJson(QJsonDocument::Indented);
    return true;
}

bool read(const QJsonObject &document, Project &project, QString &error)
{
    if (!readVersion(document, error))
        return false;
    // Everything is read into a local project, so that project below changes completely or not at
    // all.
    Project result;
    if (!readCatalog(document.value(QStringLiteral("catalog")), result.catalog, error))
        return false;
    // Unlike the catalog, the list must be present; an empty list is a valid project without
    // variables.
    const QJsonValue variables = document.value(QStringLiteral("variables"));
    if (!variables.isArray()) {
        error = Text::tr("key \"variables\": expected a list, found %1").arg(jsonTypeText(variables));
        return false;
    }
    QSet<QString> names;
    const QJsonArray list = variables.toArray();
    for (int index = 0; index < list.size(); ++index) {
        Variable variable;
        if (!readVariable(list.at(index), index, variable, error))
            return false;
        // Names have to be unique within a project. The comparison is exact, so "Tank" and "tank"
        // are two names.
        if (names.contains(variable.name)) {
            error = where(variable.name, QStringLiteral("name")) + Text::tr("the name is used twice");
            return false;
        }
        names.insert(variable.name);
        result.variables.append(variable);
    }
    // Reached after the last check, so the caller receives a project that was read in full.
    project = result;
    return true;
}

} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
