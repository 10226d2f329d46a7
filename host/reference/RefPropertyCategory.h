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
    const std::string &name() const { return utf8Name; }
    const QString &displayName() const { return qtName; }

    // Add (or replace) the property under key; the category owns it.
    RefVariablePropertyEnum &addEnum(const QString &key, const QStringList &choices);
    RefVariableProperty &addPlain(const QString &key);
    void removeProperty(const QString &key);
    // The property under key or null; not counted as a lookup.
    variable::VariableProperty *find(const QString &key) const;
    QStringList keys() const;

    // How often property() was asked for key; and in all.
    int lookups(const QString &key) const { return lookupCounts.value(key); }
    int totalLookups() const { return allLookups; }
    void resetLookups();

private:
    std::string utf8Name;
    QString qtName;
    std::map<QString, std::unique_ptr<variable::VariableProperty>> properties;
    mutable QHash<QString, int> lookupCounts;
    mutable int allLookups = 0;
};

} // namespace host
} // namespace orv
