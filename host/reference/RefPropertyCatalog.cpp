/*
 * Holds the reference host's metadata in two levels: a catalog maps names to categories, and a
 * category maps keys to properties. The lookups with wide strings, category() and property(),
 * convert the text, count the call and then use findCategory() or find(), which the host side can
 * call without touching the counts. Each level owns its objects through unique_ptr, so the
 * pointers and references handed out end with the removal or replacement of the object.
 */
#include "host/reference/RefPropertyCatalog.h"

#include "variable/dialog/WideText.h"

namespace orv {
namespace host {

using variable::dialog::fromWide;

// RefVariablePropertyEnum ------------------------------------------------------

RefVariablePropertyEnum::RefVariablePropertyEnum(const QString &key, const QStringList &choices)
    : m_key(key), m_choiceTexts(choices)
{
    // Converted once here, so that choices() can return a reference to a vector that stays in
    // place.
    for (const QString &choice : choices)
        m_wideChoices.push_back(variable::dialog::toDLLWString(choice));
}

const tesk::DLLWStringVector &RefVariablePropertyEnum::choices() const
{
    ++m_choicesCalls;
    return m_wideChoices;
}

// RefPropertyCategory ----------------------------------------------------------

RefPropertyCategory::RefPropertyCategory(const QString &name)
    : m_name(name.toStdString()), m_displayName(name)
{
}

RefPropertyCategory::~RefPropertyCategory() = default;

variable::VariableProperty *RefPropertyCategory::property(const tesk::WChar *key) const
{
    const QString text = fromWide(key);
    // Counted whether or not the key exists, so lookups() also shows what was asked for in vain.
    ++m_lookupCounts[text];
    ++m_totalLookups;
    return find(text);
}

RefVariablePropertyEnum &RefPropertyCategory::addEnum(const QString &key,
                                                      const QStringList &choices)
{
    auto added = std::make_unique<RefVariablePropertyEnum>(key, choices);
    // The reference is taken before the move, which leaves added empty; the object itself stays
    // where it is.
    RefVariablePropertyEnum &result = *added;
    // A property already under this key is destroyed here, and pointers to it from property() or
    // find() end with it.
    m_properties[key] = std::move(added);
    return result;
}

RefVariableProperty &RefPropertyCategory::addPlain(const QString &key)
{
    auto added = std::make_unique<RefVariableProperty>(key);
    RefVariableProperty &result = *added;
    m_properties[key] = std::move(added);
    return result;
}

void RefPropertyCategory::removeProperty(const QString &key)
{
    m_properties.erase(key);
}

variable::VariableProperty *RefPropertyCategory::find(const QString &key) const
{
    const auto found = m_properties.find(key);
    return found == m_properties.end() ? nullptr : found->second.get();
}

QStringList RefPropertyCategory::keys() const
{
    // The map is ordered, so the keys come out ascending, not in the order they were added.
    QStringList result;
    for (const auto &entry : m_properties)
        result.append(entry.first);
    return result;
}

void RefPropertyCategory::resetLookups()
{
    m_lookupCounts.clear();
    m_totalLookups = 0;
}

// RefPropertyCatalog -----------------------------------------------------------

RefPropertyCatalog::~RefPropertyCatalog() = default;

const variable::dialog::PropertyCategory *RefPropertyCatalog::category(
    const tesk::WChar *name) const
{
    const QString text = fromWide(name);
    ++m_lookupCounts[text];
    ++m_allLookups;
    return findCategory(text);
}

RefPropertyCategory &RefPropertyCatalog::addCategory(const QString &name)
{
    // operator[] makes an empty slot for a new name. A name that is already there keeps its
    // category with all its properties.
    auto &slot = m_categories[name];
    if (!slot)
        slot = std::make_unique<RefPropertyCategory>(name);
    return *slot;
}

void RefPropertyCatalog::removeCategory(const QString &name)
{
    // Destroys the category together with its properties; an unknown name changes nothing.
    m_categories.erase(name);
}

RefPropertyCategory *RefPropertyCatalog::findCategory(const QString &name) const
{
    const auto found = m_categories.find(name);
    return found == m_categories.end() ? nullptr : found->second.get();
}

QStringList RefPropertyCatalog::categoryNames() const
{
    QStringList result;
    for (const auto &entry : m_categories)
        result.append(entry.first);
    return result;
}

void RefPropertyCatalog::resetLookups()
{
    m_lookupCounts.clear();
    m_allLookups = 0;
}

} // namespace host
} // namespace orv
