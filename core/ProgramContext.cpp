#include "ProgramContext.h"

namespace halvane {

namespace {
// The context made last and still living; it is handed to the window by its
// owner, and this pointer only lets the lower layers' accessors find it.
ProgramContext *g_current = nullptr;
} // namespace

ProgramContext::ProgramContext()
    : m_outer(g_current)
{
    g_current = this;
}

ProgramContext::~ProgramContext()
{
    if (g_current == this)
        g_current = m_outer;
    // Parts made later may refer to earlier ones: the later go first.
    std::lock_guard lock(m_mutex);
    while (!m_parts.empty())
        m_parts.pop_back();
}

ProgramContext &ProgramContext::Current()
{
    if (g_current)
        return *g_current;
    // Code run with no context made (a tool, a test of one class) shares one.
    static ProgramContext fallback;
    return g_current ? *g_current : fallback;
}

void *ProgramContext::Find(std::type_index type) const
{
    for (const Entry &e : m_parts)
        if (e.type == type)
            return e.object.get();
    return nullptr;
}

} // namespace halvane
