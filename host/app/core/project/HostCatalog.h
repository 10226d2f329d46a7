#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace orv {
namespace host {

class RefPropertyCatalog;

namespace app {

// The enumerated choices a project offers its pages, by category and key. It
// starts with the reference host's Alarming choices, because the page relies
// on every one of them being enumerated; a project file can change the texts.
class HostCatalog {
public:
    using Choices = QMap<QString, QStringList>;

    HostCatalog();

    const QMap<QString, Choices> &categories() const { return m_categories; }
    void setChoices(const QString &category, const QString &key, const QStringList &choices);

    // Adds every category and enumerated property to a dialog's catalog,
    // replacing the choices of keys it already has.
    void applyTo(RefPropertyCatalog &catalog) const;

    bool operator==(const HostCatalog &other) const { return m_categories == other.m_categories; }
    bool operator!=(const HostCatalog &other) const { return !(*this == other); }

private:
    QMap<QString, Choices> m_categories;
};

} // namespace app
} // namespace host
} // namespace orv
