#pragma once

#include "host/app/core/project/Variable.h"

#include <QList>
#include <QString>

#include <vector>

namespace orv {
namespace host {
namespace app {

// What the main window's list sorts one column by: each variable's text in
// that column, case folded, and its rank among them (equal texts, equal
// ranks), so that most comparisons of a sort compare two numbers. Made from
// the variables alone, on any thread.
struct SortKeys {
    std::vector<QString> keys;
    std::vector<int> ranks;
};

SortKeys makeSortKeys(const QList<Variable> &variables, int column);

// The key of one variable, as makeSortKeys makes it.
QString sortKeyOf(const Variable &variable, int column);

} // namespace app
} // namespace host
} // namespace orv
