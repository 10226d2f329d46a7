#pragma once

#include "host/reference/SharedText.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace orv {
namespace host {

enum class PropertyType : std::uint8_t { String, Double, UInt, Int, Bool };

// One property of a set in two words: the key's shared text with the type in
// its handle's spare bits, and the value or the string's shared text. A project
// holds millions of them, so that their size is most of a project's memory.
class PropertyEntry {
public:
    explicit PropertyEntry(SharedText key) noexcept : m_key(key.take()) { m_value.text = 0; }
    PropertyEntry(const PropertyEntry &other) noexcept
        : m_key(SharedText::share(other.m_key)), m_value(other.m_value)
    {
        if (type() == PropertyType::String)
            SharedText::share(m_value.text);
    }
    PropertyEntry(PropertyEntry &&other) noexcept : m_key(other.m_key), m_value(other.m_value)
    {
        other.m_key = 0;
        other.m_value.text = 0;
    }
    PropertyEntry &operator=(const PropertyEntry &other) noexcept
    {
        PropertyEntry copy(other);
        swap(copy);
        return *this;
    }
    PropertyEntry &operator=(PropertyEntry &&other) noexcept
    {
        swap(other);
        return *this;
    }
    ~PropertyEntry()
    {
        dropText();
        SharedText::adopt(m_key);
    }
    void swap(PropertyEntry &other) noexcept
    {
        std::swap(m_key, other.m_key);
        std::swap(m_value, other.m_value);
    }

    std::string_view key() const noexcept { return SharedText::view(m_key); }
    // The same key, found without comparing the texts when both share it.
    bool sameKey(const PropertyEntry &other) const noexcept
    {
        return (m_key & ~SharedText::spare) == (other.m_key & ~SharedText::spare) ||
               key() == other.key();
    }
    PropertyType type() const noexcept { return PropertyType(m_key & SharedText::spare); }

    std::string_view text() const noexcept { return SharedText::view(m_value.text); }
    // The text followed by a NUL.
    const char *c_str() const noexcept { return SharedText::c_str(m_value.text); }
    bool sameText(const PropertyEntry &other) const noexcept
    {
        return m_value.text == other.m_value.text || text() == other.text();
    }
    double doubleValue() const noexcept { return m_value.d; }
    std::uint32_t uintValue() const noexcept { return m_value.u; }
    std::int32_t intValue() const noexcept { return m_value.i; }
    bool boolValue() const noexcept { return m_value.b; }

    void setText(SharedText text) noexcept
    {
        dropText();
        setType(PropertyType::String);
        m_value.text = text.take();
    }
    // Takes other's type and value; the key stays as it is.
    void takeValue(PropertyEntry &&other) noexcept
    {
        dropText();
        setType(other.type());
        m_value = other.m_value;
        other.m_key &= ~SharedText::spare;
        other.m_value.text = 0;
    }
    void setDouble(double value) noexcept { setNumber(PropertyType::Double).d = value; }
    void setUInt(std::uint32_t value) noexcept { setNumber(PropertyType::UInt).u = value; }
    void setInt(std::int32_t value) noexcept { setNumber(PropertyType::Int).i = value; }
    void setBool(bool value) noexcept { setNumber(PropertyType::Bool).b = value; }

private:
    union Value {
        std::uintptr_t text; // a string's, as a SharedText handle
        double d;
        std::uint32_t u;
        std::int32_t i;
        bool b;
    };
    void dropText() noexcept
    {
        if (type() == PropertyType::String)
            SharedText::adopt(m_value.text);
    }
    void setType(PropertyType type) noexcept
    {
        m_key = (m_key & ~SharedText::spare) | std::uintptr_t(type);
    }
    Value &setNumber(PropertyType type) noexcept
    {
        dropText();
        setType(type);
        m_value.text = 0;
        return m_value;
    }

    std::uintptr_t m_key;
    Value m_value;
};

} // namespace host
} // namespace orv
