#include "StagedPropertySet.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
// More keys and texts than a store of any table writes: a table has at most
// six alarms, and an alarm writes fewer than twenty.
constexpr std::size_t firstStoreRoom = 128;
} // namespace

void StagedPropertySet::begin(PropertySet &target)
{
    // A page's first store gets room for a store of every alarm of a table at
    // once: the list of strings, grown one string at a time, would copy every
    // string it holds (each with a task allocation) at each step.
    if (m_texts.capacity() == 0) {
        m_texts.reserve(firstStoreRoom);
        m_writes.reserve(firstStoreRoom);
    }
    m_target = &target;
    m_writes.clear();
    m_textsInUse = 0;
    m_textsBefore = m_texts.size();
}

void StagedPropertySet::abandon()
{
    m_writes.clear();
    m_textsInUse = 0;
    m_texts.erase(m_texts.begin() + static_cast<std::ptrdiff_t>(m_textsBefore), m_texts.end());
}

void StagedPropertySet::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    m_target->getString(key, value);
}

void StagedPropertySet::getDouble(const tesk::DLLString &key, double &value) const
{
    m_target->getDouble(key, value);
}

void StagedPropertySet::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    m_target->getUInt(key, value);
}

void StagedPropertySet::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    m_target->getInt(key, value);
}

void StagedPropertySet::getBool(const tesk::DLLString &key, bool &value) const
{
    m_target->getBool(key, value);
}

bool StagedPropertySet::hasCategory(const tesk::DLLString &name) const
{
    return m_target->hasCategory(name);
}

void StagedPropertySet::addCategory(const PropertyCategory &category)
{
    Write write{Kind::addCategory};
    write.category = &category;
    m_writes.push_back(write);
}

void StagedPropertySet::removeCategory(const PropertyCategory &category)
{
    Write write{Kind::removeCategory};
    write.category = &category;
    m_writes.push_back(write);
}

std::size_t StagedPropertySet::copied(const tesk::DLLString &text)
{
    // Either call leaves m_texts as it was when it runs out of memory: a
    // vector that grows copies its strings and keeps the old ones until all
    // are copied.
    if (m_textsInUse < m_texts.size())
        m_texts[m_textsInUse] = text;
    else
        m_texts.emplace_back(text);
    return m_textsInUse++;
}

StagedPropertySet::Write StagedPropertySet::staged(Kind kind, const tesk::DLLString &key)
{
    Write write{kind};
    write.key = copied(key);
    return write;
}

void StagedPropertySet::setString(const tesk::DLLString &key, const tesk::DLLString &value)
{
    Write write = staged(Kind::string, key);
    write.text = copied(value);
    m_writes.push_back(write);
}

void StagedPropertySet::setDouble(const tesk::DLLString &key, double value)
{
    Write write = staged(Kind::real, key);
    write.real = value;
    m_writes.push_back(write);
}

void StagedPropertySet::setUInt(const tesk::DLLString &key, std::uint32_t value)
{
    Write write = staged(Kind::unsignedInt, key);
    write.unsignedInt = value;
    m_writes.push_back(write);
}

void StagedPropertySet::setInt(const tesk::DLLString &key, std::int32_t value)
{
    Write write = staged(Kind::signedInt, key);
    write.signedInt = value;
    m_writes.push_back(write);
}

void StagedPropertySet::setBool(const tesk::DLLString &key, bool value)
{
    Write write = staged(Kind::boolean, key);
    write.boolean = value;
    m_writes.push_back(write);
}

void StagedPropertySet::commit()
{
    for (const Write &write : m_writes) {
        switch (write.kind) {
        case Kind::string:
            m_target->setString(m_texts[write.key], m_texts[write.text]);
            break;
        case Kind::real:
            m_target->setDouble(m_texts[write.key], write.real);
            break;
        case Kind::unsignedInt:
            m_target->setUInt(m_texts[write.key], write.unsignedInt);
            break;
        case Kind::signedInt:
            m_target->setInt(m_texts[write.key], write.signedInt);
            break;
        case Kind::boolean:
            m_target->setBool(m_texts[write.key], write.boolean);
            break;
        case Kind::addCategory:
            m_target->addCategory(*write.category);
            break;
        case Kind::removeCategory:
            m_target->removeCategory(*write.category);
            break;
        }
    }
    m_writes.clear();
    m_textsInUse = 0;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
