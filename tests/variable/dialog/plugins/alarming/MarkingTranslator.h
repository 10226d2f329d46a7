#pragma once

// A translator for the tests of translated texts: it marks every text of the
// translation context QObject, "Name" becomes "<Name>", and leaves the others.

#include <QString>
#include <QTranslator>

namespace alarmtest {

class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace alarmtest
