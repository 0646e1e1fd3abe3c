#include "SettingsOwner.h"

#include "core/ProgramContext.h"

#include <algorithm>

namespace halvane {

int SettingsOwner::Listen(Listener listener)
{
    const int id = m_nextId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void SettingsOwner::Forget(int listener)
{
    std::erase_if(m_listeners, [listener](const Entry &e) { return e.id == listener; });
}

void SettingsOwner::Changed(SettingsChange what)
{
    // A listener may listen or forget while told: tell those of this moment,
    // unless they were forgotten meanwhile.
    std::vector<int> ids;
    for (const Entry &e : m_listeners)
        ids.push_back(e.id);
    for (int id : ids) {
        const auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const Entry &e) { return e.id == id; });
        if (it != m_listeners.end()) {
            const Listener listener = it->listener; // it may go while it runs
            listener(what);
        }
    }
}

SettingsOwner &CurrentSettingsOwner()
{
    return ProgramContext::Current().Part<SettingsOwner>();
}

} // namespace halvane
