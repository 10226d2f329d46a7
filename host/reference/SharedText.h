#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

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
        void *memory = ::operator new(sizeof(Block) + text.size());
        block = new (memory) Block{{1}, static_cast<std::uint32_t>(text.size())};
        std::memcpy(block->text(), text.data(), text.size());
    }
    SharedText(const SharedText &other) : block(other.block) { retain(); }
    SharedText(SharedText &&other) noexcept : block(other.block) { other.block = nullptr; }
    SharedText &operator=(const SharedText &other)
    {
        SharedText copy(other);
        std::swap(block, copy.block);
        return *this;
    }
    SharedText &operator=(SharedText &&other) noexcept
    {
        std::swap(block, other.block);
        return *this;
    }
    ~SharedText() { release(); }

    std::string_view view() const
    {
        return block ? std::string_view(block->text(), block->size) : std::string_view();
    }
    bool operator==(const SharedText &other) const
    {
        return block == other.block || view() == other.view();
    }
    bool operator!=(const SharedText &other) const { return !(*this == other); }

private:
    struct Block {
        std::atomic<int> references;
        std::uint32_t size;
        char *text() { return reinterpret_cast<char *>(this + 1); }
    };
    void retain()
    {
        if (block)
            block->references.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (block && block->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            block->~Block();
            ::operator delete(block);
        }
        block = nullptr;
    }

    Block *block = nullptr;
};

// Hands out one SharedText per distinct text, for a reader that makes many
// property sets. Not thread-safe; the texts it handed out are.
class SharedTexts {
public:
    const SharedText &get(std::string_view text)
    {
        const auto found = texts.find(text);
        if (found != texts.end())
            return found->second;
        SharedText shared(text);
        const std::string_view key = shared.view(); // points into the shared block
        return texts.emplace(key, std::move(shared)).first->second;
    }

private:
    std::unordered_map<std::string_view, SharedText> texts;
};

} // namespace host
} // namespace orv
