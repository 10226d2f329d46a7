#pragma once

#include <QRunnable>
#include <QThreadPool>

#include <type_traits>
#include <utility>

namespace orv {
namespace host {
namespace app {

namespace detail {
template <class T>
class Discard : public QRunnable {
public:
    explicit Discard(T &&value) : m_value(std::move(value)) {}
    void run() override { T gone = std::move(m_value); }

private:
    T m_value;
};
} // namespace detail

// Destroys value on a thread of the global pool: freeing a whole project of
// 100 000 variables takes longer than the window may stand still. Only for
// values whose shared parts count their references atomically (Qt's
// containers and texts, SharedText), so that copies the caller keeps stay
// sound.
template <class T>
void discardLater(T &&value)
{
    static_assert(!std::is_lvalue_reference<T>::value, "discardLater takes the value itself");
    QThreadPool::globalInstance()->start(new detail::Discard<T>(std::move(value)));
}

} // namespace app
} // namespace host
} // namespace orv
