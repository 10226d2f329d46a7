#pragma once

#include <QString>

#include <cstdint>

namespace orv {
namespace host {
namespace app {

// Where a page's help request leads. A help file "name.chm" is the folder
// "language/name" of the help folder, its topics the HTML pages in it; the
// language is the one the application's translation speaks, English when
// the help has no pages in it. Names come from
// plug-ins: only plain names are taken, so that no request leaves the folder.
class HelpPages {
public:
    // showHelp's answers: 0 means shown.
    enum Status : std::int32_t { Found = 0, NoSuchFile = 1, NoSuchTopic = 2, BadName = 3 };

    explicit HelpPages(const QString &folder) : m_folder(folder) {}

    // The page's path, or empty with the reason in problem.
    Status resolve(const QString &file, const QString &topic, QString &path,
                   QString &problem) const;

    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
};

} // namespace app
} // namespace host
} // namespace orv
