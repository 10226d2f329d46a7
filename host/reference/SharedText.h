#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {
namespace host {

// An immutable text shared by reference count, one pointer in size: the
// property keys (the same fifty or so in every variable of a project) and
// the texts that repeat from variable to variable are held once. Copies may
// live on different threads.
class SharedText {
public:
    SharedText() = default;
    explicit SharedText(std::string_view text)
    {
        if (text.empty())
            return;
        // One byte more for a closing NUL, for callers that want a C string.
        void *memory = ::operator new(sizeof(Block) + text.size() + 1);
        m_block = new (memory) Block{{1}, static_cast<std::uint32_t>(text.size())};
        std::memcpy(m_block->text(), text.data(), text.size());
        m_block->text()[text.size()] = '\0';
    }
    SharedText(const SharedText &other) : m_block(other.m_block) { retain(); }
    SharedText(SharedText &&other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    SharedText &operator=(const SharedText &other)
    {
        SharedText copy(other);
        std::swap(m_block, copy.m_block);
        return *this;
    }
    SharedText &operator=(SharedText &&other) noexcept
    {
        std::swap(m_block, other.m_block);
        return *this;
    }
    ~SharedText() { release(); }

    std::string_view view() const
    {
        return m_block ? std::string_view(m_block->text(), m_block->size) : std::string_view();
    }
    // The text followed by a NUL.
    const char *c_str() const { return m_block ? m_block->text() : ""; }
    bool operator==(const SharedText &other) const
    {
        return m_block == other.m_block || view() == other.view();
    }
    bool operator!=(const SharedText &other) const { return !(*this == other); }

    // The text as one word for a holder that packs it with a small number
    // (PropertyEntry): a block's address is a multiple of spare + 1, so its
    // low bits are free. The handle owns the reference it was given.
    static constexpr std::uintptr_t spare = 7;
    std::uintptr_t take() noexcept
    {
        return reinterpret_cast<std::uintptr_t>(std::exchange(m_block, nullptr));
    }
    static SharedText adopt(std::uintptr_t handle) noexcept
    {
        SharedText text;
        text.m_block = reinterpret_cast<Block *>(handle & ~spare);
        return text;
    }
    // A copy of the text a handle stands for, as a handle with the same low bits.
    static std::uintptr_t share(std::uintptr_t handle) noexcept
    {
        if (Block *block = reinterpret_cast<Block *>(handle & ~spare))
            block->references.fetch_add(1, std::memory_order_relaxed);
        return handle;
    }
    static std::string_view view(std::uintptr_t handle) noexcept
    {
        const Block *block = reinterpret_cast<const Block *>(handle & ~spare);
        return block ? std::string_view(block->text(), block->size) : std::string_view();
    }
    static const char *c_str(std::uintptr_t handle) noexcept
    {
        const Block *block = reinterpret_cast<const Block *>(handle & ~spare);
        return block ? block->text() : "";
    }

private:
    struct Block {
        std::atomic<int> references;
        std::uint32_t size;
        char *text() { return reinterpret_cast<char *>(this + 1); }
        const char *text() const { return reinterpret_cast<const char *>(this + 1); }
    };
    static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ > spare, "a block's low bits must be free");
    void retain()
    {
        if (m_block)
            m_block->references.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (m_block && m_block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            m_block->~Block();
            ::operator delete(m_block);
        }
        m_block = nullptr;
    }

    Block *m_block = nullptr;
};

// Hands out one SharedText per distinct text, for a reader that makes many
// property sets. Not thread-safe; the texts it handed out are. It holds at
// most limit texts, two for each hash of a text, the one used last first: where
// the texts differ from variable to variable (descriptions, names), a table of
// all of them makes every lookup a cache miss, texts that do repeat repeat near
// each other, and a text that is not found costs its one allocation only.
class SharedTexts {
public:
    static constexpr std::size_t limit = std::size_t(1) << 12;

    const SharedText &get(std::string_view text)
    {
        SharedText *pair = &m_texts[(std::hash<std::string_view>()(text) & (limit / 2 - 1)) * 2];
        if (pair[0].view() == text)
            return pair[0];
        if (pair[1].view() == text)
            std::swap(pair[0], pair[1]);
        else
            pair[1] = std::exchange(pair[0], SharedText(text));
        return pair[0];
    }

private:
    std::vector<SharedText> m_texts = std::vector<SharedText>(limit);
};

} // namespace host
} // namespace orv
