#include "host/reference/RefPropertyCatalog.h"

#include "variable/dialog/WideText.h"

namespace orv {
namespace host {

using variable::dialog::fromWide;

// RefVariablePropertyEnum ------------------------------------------------------

RefVariablePropertyEnum::RefVariablePropertyEnum(const QString &key, const QStringList &choices)
    : propertyKey(key), texts(choices)
{
    for (const QString &choice : choices)
        wideChoices.push_back(variable::dialog::toDLLWString(choice));
}

const tesk::DLLWStringVector &RefVariablePropertyEnum::choices() const
{
    ++choicesCount;
    return wideChoices;
}

// RefPropertyCategory ----------------------------------------------------------

RefPropertyCategory::RefPropertyCategory(const QString &name)
    : utf8Name(name.toStdString()), qtName(name)
{
}

RefPropertyCategory::~RefPropertyCategory() = default;

variable::VariableProperty *RefPropertyCategory::property(const tesk::WChar *key) const
{
    const QString text = fromWide(key);
    ++lookupCounts[text];
    ++allLookups;
    return find(text);
}

RefVariablePropertyEnum &RefPropertyCategory::addEnum(const QString &key,
                                                      const QStringList &choices)
{
    auto added = std::make_unique<RefVariablePropertyEnum>(key, choices);
    RefVariablePropertyEnum &result = *added;
    properties[key] = std::move(added);
    return result;
}

RefVariableProperty &RefPropertyCategory::addPlain(const QString &key)
{
    auto added = std::make_unique<RefVariableProperty>(key);
    RefVariableProperty &result = *added;
    properties[key] = std::move(added);
    return result;
}

void RefPropertyCategory::removeProperty(const QString &key)
{
    properties.erase(key);
}

variable::VariableProperty *RefPropertyCategory::find(const QString &key) const
{
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : found->second.get();
}

QStringList RefPropertyCategory::keys() const
{
    QStringList result;
    for (const auto &entry : properties)
        result.append(entry.first);
    return result;
}

void RefPropertyCategory::resetLookups()
{
    lookupCounts.clear();
    allLookups = 0;
}

// RefPropertyCatalog -----------------------------------------------------------

RefPropertyCatalog::~RefPropertyCatalog() = default;

const variable::dialog::PropertyCategory *RefPropertyCatalog::category(
    const tesk::WChar *name) const
{
    const QString text = fromWide(name);
    ++lookupCounts[text];
    ++allLookups;
    return findCategory(text);
}

RefPropertyCategory &RefPropertyCatalog::addCategory(const QString &name)
{
    auto &slot = categories[name];
    if (!slot)
        slot = std::make_unique<RefPropertyCategory>(name);
    return *slot;
}

void RefPropertyCatalog::removeCategory(const QString &name)
{
    categories.erase(name);
}

RefPropertyCategory *RefPropertyCatalog::findCategory(const QString &name) const
{
    const auto found = categories.find(name);
    return found == categories.end() ? nullptr : found->second.get();
}

QStringList RefPropertyCatalog::categoryNames() const
{
    QStringList result;
    for (const auto &entry : categories)
        result.append(entry.first);
    return result;
}

void RefPropertyCatalog::resetLookups()
{
    lookupCounts.clear();
    allLookups = 0;
}

} // namespace host
} // namespace orv
