#pragma once

#include "host/app/report/ReportPicture.h"

#include <QLocale>
#include <QString>
#include <QVector>

namespace orv {
namespace host {
namespace app {
namespace report {

// A count per category, drawn as horizontal bars.
struct Chart {
    struct Bar {
        QString label;
        int count = 0;
    };
    QString title;
    QVector<Bar> bars;
};

Picture chartPicture(const Chart &chart, const QLocale &locale);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
