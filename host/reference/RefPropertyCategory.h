#pragma once

#include "host/reference/RefVariableProperty.h"
#include "variable/dialog/PropertyCategory.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

namespace orv {
namespace host {

// A category of the reference catalog with its described properties.
// property() answers the key's property or null, and counts every lookup.
class RefPropertyCategory : public variable::dialog::PropertyCategory {
public:
    explicit RefPropertyCategory(const QString &name);
    RefPropertyCategory(const RefPropertyCategory &) = delete;
    RefPropertyCategory &operator=(const RefPropertyCategory &) = delete;
    virtual ~RefPropertyCategory();

    // key: a UTF-16 C string; null counts as the empty key.
    variable::VariableProperty *property(const tesk::WChar *key) const override;

    // The name as UTF-8 (what RefPropertySet records as a category name).
    const std::string &name() const { return m_name; }
    const QString &displayName() const { return m_displayName; }

    // Add (or replace) the property under key; the category owns it.
    RefVariablePropertyEnum &addEnum(const QString &key, const QStringList &choices);
    RefVariableProperty &addPlain(const QString &key);
    void removeProperty(const QString &key);
    // The property under key or null; not counted as a lookup.
    variable::VariableProperty *find(const QString &key) const;
    QStringList keys() const;

    // How often property() was asked for key; and in all.
    int lookups(const QString &key) const { return m_lookupCounts.value(key); }
    int totalLookups() const { return m_totalLookups; }
    void resetLookups();

private:
    std::string m_name;
    QString m_displayName;
    std::map<QString, std::unique_ptr<variable::VariableProperty>> m_properties;
    mutable QHash<QString, int> m_lookupCounts;
    mutable int m_totalLookups = 0;
};

} // namespace host
} // namespace orv
