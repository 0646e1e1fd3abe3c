#pragma once
// One writer at a time among the SQLite connections of one process. SQLite
// itself lets a second writer wait by sleeping and polling (a millisecond and
// more each time); waiting on a mutex instead hands the write lock over the
// moment it is free. Other processes on the same file still meet SQLite's own
// busy wait.

#include <mutex>

namespace halvane::service {

class WriterGate {
public:
    void enter() { m_mutex.lock(); }
    void leave() { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

} // namespace halvane::service
