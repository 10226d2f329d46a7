/*
 * Holds the six alarm rows of a numeric variable and adds two columns to the shared ones, whose
 * meaning depends on the row's kind. data(), setData() and flags() handle these two columns and
 * leave the rest to the base class. Each accepted edit in the level column, and each alarmEnabled
 * signal, leads to checkLevels(), which compares the enabled limits and keeps at most one warning
 * in the host's message area. The check only warns: it neither rejects nor corrects a limit.
 */
#include "AnalogTableModel.h"

#include "AlarmKeys.h"
#include "AnalogAlarm.h"
#include "ExtraColumnTitles.h"
#include "HostAccess.h"
#include "ROCAlarm.h"

#include "support/DLLWString.h"
#include "variable/dialog/MessageArea.h"
#include "variable/dialog/WideText.h"

#include <QObject>

#include <cmath>
#include <limits>

#include <memory>
#include <type_traits>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

// The log column is the last one: with two columns added to the shared ones, the highest index is
// commonColumnCount + 2 - 1.
static_assert(int(AnalogTableModel::levelColumn) == int(TableModelBase::firstExtraColumn) &&
                  int(AnalogTableModel::logColumn) == int(TableModelBase::commonColumnCount) + 1,
              "two extra columns after \"Name\"");

// Rows 0 to 3 hold the level alarms from HI_HI down to LO_LO.
constexpr int levelRowCount = 4;

// The level rows' own default deadband, and the rate-of-change row's change and time.
constexpr double defaultDeadband = 1.0;
constexpr double defaultChange = 1.0;
constexpr std::uint32_t defaultTime = 1;

bool isValueRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

} // namespace

AnalogTableModel::AnalogTableModel(QObject *parent)
    : TableModelBase(extraColumnTitles.analog, parent)
{
    // The key serves as the alarm's initial name too. The limits passed below, 90, 75, 25 and 10,
    // fall strictly from row to row, so the defaults satisfy levelsInOrder().
    const auto levelAlarm = [](const char *typeName, const char *key,
                               double limit) -> std::unique_ptr<Alarm> {
        return std::make_unique<AnalogAlarm>(defaultEnabled, QString::fromLatin1(typeName),
                                             QString::fromLatin1(key), QString::fromLatin1(key),
                                             defaultPriority, defaultAckType(), QString(),
                                             QString(), defaultAllowLog, limit, defaultDeadband);
    };
    // The order of the rows is binding: levelsInOrder() casts rows 0 to 3 to AnalogAlarm without
    // looking at their kind, so another alarm type among them would be undefined behaviour.
    std::unique_ptr<Alarm> rows[] = {
        levelAlarm("HI_HI", hiHiKey, 90.0),
        levelAlarm("HI", hiKey, 75.0),
        levelAlarm("LO", loKey, 25.0),
        levelAlarm("LO_LO", loLoKey, 10.0),
        newBadStatusRow(),
        std::make_unique<ROCAlarm>(defaultEnabled, QLatin1String(rocKey), defaultTime,
                                   defaultPriority, defaultAckType(), QString(), QString(),
                                   defaultAllowLog, defaultChange),
    };
    static_assert(std::extent<decltype(rows)>::value == alarmRows, "one row per alarm");
    setAlarms(rows);
    connect(this, &TableModelBase::alarmEnabled, this, &AnalogTableModel::onAlarmEnabled,
            Qt::AutoConnection);
}

QVariant AnalogTableModel::data(const QModelIndex &index, int role) const
{
    const Alarm *alarm = alarmAt(index);
    if (!alarm || !isExtraColumn(index.column()) || !isValueRole(role))
        return TableModelBase::data(index, role);
    // The level column holds a level alarm's limit or the rate-of-change alarm's change; the other
    // holds the deadband or the time. The bad-status row has neither and shows empty cells. The
    // kind is what makes the static casts below valid.
    const bool level = index.column() == levelColumn;
    switch (alarm->kind()) {
    case kindLevel: {
        const auto *analog = static_cast<const AnalogAlarm *>(alarm);
        return level ? analog->limit() : analog->deadband();
    }
    case kindRateOfChange: {
        const auto *roc = static_cast<const ROCAlarm *>(alarm);
        return level ? QVariant(roc->change()) : QVariant(roc->time());
    }
    default:
        return QVariant();
    }
}

bool AnalogTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Alarm *alarm = alarmAt(index);
    if (!alarm || !isExtraColumn(index.column()) || role != Qt::EditRole)
        return TableModelBase::setData(index, value, role);
    const bool level = index.column() == levelColumn;
    // A value that is no number is refused rather than taken as 0.
    bool ok = false;
    // A row of neither kind, such as bad status, passes both branches with ok still false, so the
    // write is refused even if a caller ignores flags().
    if (alarm->kind() == kindLevel) {
        auto *analog = static_cast<AnalogAlarm *>(alarm);
        const double number = value.toDouble(&ok);
        if (ok && level)
            analog->setLimit(number);
        else if (ok)
            analog->setDeadband(number);
    } else if (alarm->kind() == kindRateOfChange) {
        auto *roc = static_cast<ROCAlarm *>(alarm);
        if (level) {
            const double change = value.toDouble(&ok);
            if (ok)
                roc->setChange(change);
        } else {
            // Text such as "-5" or "2.5" does not convert to an unsigned integer, so it is refused
            // and the old time stays.
            const std::uint32_t time = value.toUInt(&ok);
            if (ok)
                roc->setTime(time);
        }
    }
    // Deadbands and times play no part in the order of the levels, so editing them needs no check.
    if (ok && level)
        checkLevels();
    return ok;
}

Qt::ItemFlags AnalogTableModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = TableModelBase::flags(index);
    const Alarm *alarm = alarmAt(index);
    if (alarm && isExtraColumn(index.column()) && alarm->kind() == kindBadStatus)
        return flags & ~Qt::ItemIsEditable;
    return flags;
}

// Switching an alarm on or off changes which limits are compared, so a warning can appear or
// vanish without any limit being edited.
void AnalogTableModel::onAlarmEnabled(const Alarm *, bool)
{
    checkLevels();
}

// Walks from HI_HI down and requires each enabled limit to lie within its alarm's range and
// strictly below the last enabled one. With 90, 75, 25 and 10 all pass; a HI of 90 under a HI_HI
// of 90 fails, as equal limits count as out of order. If HI is disabled, LO is compared with HI_HI
// directly. Starting from infinity lets any finite first limit pass the order test.
bool AnalogTableModel::levelsInOrder() const
{
    double previous = std::numeric_limits<double>::infinity();
    for (int row = 0; row < levelRowCount && row < alarmCount(); ++row) {
        const auto *level = static_cast<const AnalogAlarm *>(alarms()[row]);
        if (!level->enabled())
            continue;
        const double limit = level->limit();
        // Written so that a limit that is no number passes every test.
        if (limit < level->rangeMinimum() || limit > level->rangeMaximum() || limit >= previous)
            return false;
        // A limit that is no number orders nothing: the levels below it are
        // still held to the last limit that is one.
        if (!std::isnan(limit))
            previous = limit;
    }
    return true;
}

void AnalogTableModel::checkLevels()
{
    const bool inOrder = levelsInOrder();
    MessageArea *messages = hostMessageArea();
    if (!messages)
        return;
    // The old warning is withdrawn whatever the result, then posted anew if the order is still
    // wrong, so repeated edits do not pile up messages.
    if (m_warningId >= 0) {
        messages->removeMessage(currentPage, m_warningId);
        m_warningId = -1;
    }
    if (inOrder)
        return;
    // Handed over as UTF-16 itself: an 8-bit detour through the ANSI code page
    // would lose a translation's letters that the code page lacks.
    const std::int32_t handle = messages->addMessage(
        currentPage, toDLLWString(QObject::tr("Alarm levels should be HI_HI > HI > LO > LO_LO.")));
    // Any negative handle is stored as -1, so the next check does not try to remove a message that
    // was not posted.
    m_warningId = handle >= 0 ? handle : -1;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
