// A long list of variables read on several threads: cut where a variable
// probably starts, the blocks read by a reader on each thread (its own
// parser, texts and length guesses), and joined in order on the calling
// thread. A block counts only when the one before it ended exactly where it
// begins; the first begins at the list's true start, so that proves every
// cut in turn. On any doubt the caller reads the list again in one piece,
// and a fault is then found and placed as it always was.

#include "host/app/core/project/ProjectJsonReader.h"

#include "host/app/core/runtime/ReadingThreads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {
namespace reading {

namespace {

// The threads of a read, stopped and joined however the read ends.
class Workers {
public:
    explicit Workers(std::atomic<bool> &stop) : m_stop(stop) {}
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;
    ~Workers()
    {
        m_stop.store(true, std::memory_order_relaxed);
        for (std::thread &thread : m_threads)
            thread.join();
    }
    template <class Work>
    void start(unsigned count, const Work &work)
    {
        try {
            while (m_threads.size() < count)
                m_threads.emplace_back(work);
        } catch (const std::system_error &) {
            // The system gives no more threads: those started read every block.
        }
    }
    bool any() const { return !m_threads.empty(); }

private:
    std::atomic<bool> &m_stop;
    std::vector<std::thread> m_threads;
};

} // namespace

bool Reader::isUtf8() const
{
    const unsigned threads = m_blocks.threads != 0 ? m_blocks.threads : readingThreads();
    if (m_size < m_blocks.smallestList || threads < 2)
        return simdjson::validate_utf8(m_data, m_size);
    // Cut where a byte is ASCII: no character's bytes stand on both sides
    // of one, so the text is UTF-8 when every piece is.
    std::vector<std::size_t> cuts{0};
    for (unsigned i = 1; i < threads; ++i) {
        std::size_t at = std::max(cuts.back(), m_size / threads * i);
        while (at < m_size && static_cast<unsigned char>(m_data[at]) >= 0x80)
            ++at;
        cuts.push_back(at);
    }
    cuts.push_back(m_size);
    std::atomic<bool> valid{true};
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next.fetch_add(1); i + 1 < cuts.size(); i = next.fetch_add(1))
            if (!simdjson::validate_utf8(m_data + cuts[i], cuts[i + 1] - cuts[i]))
                valid.store(false, std::memory_order_relaxed);
    };
    {
        std::atomic<bool> unused{false};
        Workers workers(unused);
        workers.start(threads, work);
        if (!workers.any())
            work();
    }
    return valid.load(std::memory_order_relaxed);
}

std::vector<std::size_t> Reader::cutList(std::size_t begin, std::size_t step) const
{
    // The separator as the file lays it out: from the first variable's
    // closing brace to the first quote inside the second variable.
    const std::size_t first = skipSpace(begin + 1);
    if (first >= m_size || m_data[first] != '{')
        return {};
    const std::size_t firstEnd = valueEnd(first);
    const std::size_t comma = skipSpace(firstEnd);
    if (comma >= m_size || m_data[comma] != ',')
        return {};
    const std::size_t second = skipSpace(comma + 1);
    if (second >= m_size || m_data[second] != '{')
        return {};
    const std::size_t quote = skipSpace(second + 1);
    if (quote >= m_size || m_data[quote] != '"')
        return {};
    const std::string_view separator(m_data + firstEnd - 1, quote + 1 - (firstEnd - 1));
    const std::size_t brace = second - (firstEnd - 1);
    const std::string_view text(m_data, m_size);
    std::vector<std::size_t> cuts;
    for (std::size_t from = second + step; from < m_size;) {
        const std::size_t found = text.find(separator, from);
        if (found == std::string_view::npos)
            break;
        cuts.push_back(found + brace);
        from = std::max(from + step, found + separator.size());
    }
    return cuts;
}

void Reader::readBlock(VariableBlock &block, bool withSpans, const std::atomic<bool> &stop,
                       std::atomic<std::size_t> &done)
{
    m_stop = &stop;
    std::size_t at = block.begin;
    std::size_t counted = at;
    for (int index = 0;; ++index) {
        if (stop.load(std::memory_order_relaxed) || at >= m_size || m_data[at] == ',' ||
            m_data[at] == ']')
            break;
        Variable variable;
        QString fault;
        const std::size_t end = readNext(at, index, variable, fault);
        if (!fault.isEmpty())
            break;
        if (withSpans) {
            ProjectSource::Span span;
            span.begin = at;
            span.end = end;
            ProjectSource::digest(variable, span.digest);
            block.spans.push_back(span);
        }
        block.nameHashes.push_back(NameHash()(variable.name));
        block.variables.push_back(std::move(variable));
        at = skipSpace(end);
        if (index % 64 == 63) {
            done.fetch_add(at - counted, std::memory_order_relaxed);
            counted = at;
        }
        if (at < m_size && m_data[at] == ']') {
            block.end = at + 1;
            block.listEnded = true;
            block.read = true;
            break;
        }
        if (at >= m_size || m_data[at] != ',')
            break;
        at = skipSpace(at + 1);
        if (block.cut != 0 && at >= block.cut) {
            block.end = at;
            block.read = true;
            break;
        }
    }
    done.fetch_add(at - counted, std::memory_order_relaxed);
}

bool Reader::readInBlocks(std::size_t begin, QList<Variable> &variables,
                          std::vector<ProjectSource::Span> &spans, std::size_t &end)
{
    const std::size_t length = m_size - begin;
    const unsigned threads = m_blocks.threads != 0 ? m_blocks.threads : readingThreads();
    if (length < m_blocks.smallestList || threads < 2)
        return false;
    const std::size_t step = std::max<std::size_t>(
        {m_blocks.smallestBlock,
         length / (threads * std::max<std::size_t>(1, m_blocks.blocksPerThread)), 1});
    const std::vector<std::size_t> cuts = cutList(begin, step);
    if (m_report)
        m_report->cuts = cuts;
    if (cuts.empty())
        return false;

    std::vector<VariableBlock> blocks(cuts.size() + 1);
    blocks.front().begin = skipSpace(begin + 1);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        blocks[i].cut = cuts[i];
        blocks[i + 1].begin = cuts[i];
    }
    const bool withSpans = m_source != nullptr;
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<bool> ready(blocks.size(), false);
    const Progress none;
    // A reader for each thread: the texts and lengths it learnt in one block
    // serve the next (what it reads does not depend on them).
    const auto work = [&] {
        std::optional<Reader> reader;
        for (std::size_t i = next.fetch_add(1); i < blocks.size(); i = next.fetch_add(1)) {
            if (stop.load(std::memory_order_relaxed))
                return;
            try {
                if (!reader)
                    reader.emplace(m_data, m_size, none);
                reader->readBlock(blocks[i], withSpans, stop, done);
            } catch (...) {
                // Whatever went wrong, the list is read again in one piece,
                // which reports it.
                blocks[i].read = false;
            }
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ready[i] = true;
            }
            finished.notify_all();
        }
    };
    Workers workers(stop);
    workers.start(unsigned(std::min<std::size_t>(threads, blocks.size())), work);
    if (!workers.any())
        return false;

    // False when progress cancelled the read.
    const auto waitFor = [&](std::size_t i) {
        std::unique_lock<std::mutex> lock(mutex);
        while (!ready[i]) {
            if (!m_progress) {
                finished.wait(lock, [&] { return bool(ready[i]); });
                break;
            }
            lock.unlock();
            if (!tell(double(begin + done.load(std::memory_order_relaxed)) / double(m_size)))
                return false;
            lock.lock();
            finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return bool(ready[i]); });
        }
        return true;
    };
    std::vector<std::size_t> nameHashes;
    QList<Variable> joined;
    std::vector<ProjectSource::Span> joinedSpans;
    std::size_t expected = blocks.front().begin;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        VariableBlock &block = blocks[i];
        if (!waitFor(i))
            throw Cancelled();
        if (!block.read || block.begin != expected)
            return false;
        nameHashes.insert(nameHashes.end(), block.nameHashes.begin(), block.nameHashes.end());
        for (std::size_t v = 0; v < block.variables.size(); ++v) {
            Variable &variable = block.variables[v];
            if (withSpans) {
                variable.sourceIndex = std::int32_t(joinedSpans.size());
                joinedSpans.push_back(block.spans[v]);
            }
            // Moved in: Qt 5's QList only appends a copy.
            joined.append(Variable());
            joined.last() = std::move(variable);
        }
        std::deque<Variable>().swap(block.variables);
        if (block.listEnded) {
            // Two names of one hash are most likely one name given twice:
            // the read in one piece says which.
            std::sort(nameHashes.begin(), nameHashes.end());
            if (std::adjacent_find(nameHashes.begin(), nameHashes.end()) != nameHashes.end())
                return false;
            // Blocks cut past the list's end hold nothing of it.
            end = block.end;
            variables = std::move(joined);
            spans = std::move(joinedSpans);
            if (m_report)
                m_report->joined = true;
            return true;
        }
        expected = block.end;
        if (m_progress && !tell(double(expected) / double(m_size)))
            throw Cancelled();
    }
    return false;
}

} // namespace reading
} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
