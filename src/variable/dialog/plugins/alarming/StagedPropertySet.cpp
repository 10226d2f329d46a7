#include "StagedPropertySet.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

void StagedPropertySet::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    target.getString(key, value);
}

void StagedPropertySet::getDouble(const tesk::DLLString &key, double &value) const
{
    target.getDouble(key, value);
}

void StagedPropertySet::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    target.getUInt(key, value);
}

void StagedPropertySet::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    target.getInt(key, value);
}

void StagedPropertySet::getBool(const tesk::DLLString &key, bool &value) const
{
    target.getBool(key, value);
}

bool StagedPropertySet::hasCategory(const tesk::DLLString &name) const
{
    return target.hasCategory(name);
}

void StagedPropertySet::addCategory(const PropertyCategory &category)
{
    Write write{Kind::addCategory};
    write.category = &category;
    writes.push_back(write);
}

void StagedPropertySet::removeCategory(const PropertyCategory &category)
{
    Write write{Kind::removeCategory};
    write.category = &category;
    writes.push_back(write);
}

StagedPropertySet::Write StagedPropertySet::staged(Kind kind, const tesk::DLLString &key)
{
    texts.emplace_back(key);
    Write write{kind};
    write.key = texts.size() - 1;
    return write;
}

void StagedPropertySet::setString(const tesk::DLLString &key, const tesk::DLLString &value)
{
    Write write = staged(Kind::string, key);
    texts.emplace_back(value);
    write.text = texts.size() - 1;
    writes.push_back(write);
}

void StagedPropertySet::setDouble(const tesk::DLLString &key, double value)
{
    Write write = staged(Kind::real, key);
    write.real = value;
    writes.push_back(write);
}

void StagedPropertySet::setUInt(const tesk::DLLString &key, std::uint32_t value)
{
    Write write = staged(Kind::unsignedInt, key);
    write.unsignedInt = value;
    writes.push_back(write);
}

void StagedPropertySet::setInt(const tesk::DLLString &key, std::int32_t value)
{
    Write write = staged(Kind::signedInt, key);
    write.signedInt = value;
    writes.push_back(write);
}

void StagedPropertySet::setBool(const tesk::DLLString &key, bool value)
{
    Write write = staged(Kind::boolean, key);
    write.boolean = value;
    writes.push_back(write);
}

void StagedPropertySet::commit()
{
    for (const Write &write : writes) {
        switch (write.kind) {
        case Kind::string:
            target.setString(texts[write.key], texts[write.text]);
            break;
        case Kind::real:
            target.setDouble(texts[write.key], write.real);
            break;
        case Kind::unsignedInt:
            target.setUInt(texts[write.key], write.unsignedInt);
            break;
        case Kind::signedInt:
            target.setInt(texts[write.key], write.signedInt);
            break;
        case Kind::boolean:
            target.setBool(texts[write.key], write.boolean);
            break;
        case Kind::addCategory:
            target.addCategory(*write.category);
            break;
        case Kind::removeCategory:
            target.removeCategory(*write.category);
            break;
        }
    }
    writes.clear();
    texts.clear();
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
