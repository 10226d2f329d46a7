#pragma once

#include "host/reference/RefPropertyCategory.h"
#include "variable/dialog/PropertyCatalog.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace orv {
namespace host {

// The reference host's metadata catalog: named categories of described
// properties. category() answers the named category or null and counts every
// lookup. See also addAlarmingCatalog (AlarmingCatalog.h).
class RefPropertyCatalog : public variable::dialog::PropertyCatalog {
public:
    RefPropertyCatalog() = default;
    RefPropertyCatalog(const RefPropertyCatalog &) = delete;
    RefPropertyCatalog &operator=(const RefPropertyCatalog &) = delete;
    virtual ~RefPropertyCatalog();

    // name: a UTF-16 C string; null counts as the empty name.
    const variable::dialog::PropertyCategory *category(const tesk::WChar *name) const override;

    // The category of that name, created empty when missing.
    RefPropertyCategory &addCategory(const QString &name);
    void removeCategory(const QString &name);
    // The category or null; not counted as a lookup.
    RefPropertyCategory *findCategory(const QString &name) const;
    QStringList categoryNames() const;

    // How often category() was called in all, and for one name.
    int categoryLookups() const { return m_allLookups; }
    int categoryLookups(const QString &name) const { return m_lookupCounts.value(name); }
    void resetLookups();

private:
    std::map<QString, std::unique_ptr<RefPropertyCategory>> m_categories;
    mutable QHash<QString, int> m_lookupCounts;
    mutable int m_allLookups = 0;
};

} // namespace host
} // namespace orv
