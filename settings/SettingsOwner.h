#pragma once
// The one owner of the program's settings: the values, and who follows them.
// A change made through the owner is told to every listener once (and not at
// all when the value stays), so the window follows the language, the fonts,
// the window size and the other values it shows without being called by
// whoever changed them. Plain callbacks: this layer uses no Qt.

#include "Settings.h"

#include <functional>
#include <utility>
#include <vector>

namespace halvane {

// What changed, as those that follow the settings care about it.
enum class SettingsChange {
    Language,        // LanguageIndex
    FontSlots,       // any of the four font slots
    MenuDisplayMode, // score or rating on the menu
    NetGame,         // the club of network games or the local one
    WindowSize,
    Music,           // MusicOn
    Cursors,         // OwnCursor
    Buttons,         // NewButtons
    Design,          // the menu, table and dialog designs
    RadioList,       // where the radio's station list is read from
};

class SettingsOwner
{
public:
    using Listener = std::function<void(SettingsChange)>;

    Settings &Values() { return m_values; }
    const Settings &Values() const { return m_values; }

    // Follows every change from now on; the number forgets it again.
    int Listen(Listener listener);
    void Forget(int listener);

    // Sets one value; its listeners are told when it differs from the old.
    template <class T, class V>
    bool Set(SettingsChange what, T Settings::*field, V &&value)
    {
        if (m_values.*field == value)
            return false;
        m_values.*field = std::forward<V>(value);
        Changed(what);
        return true;
    }
    // A value was changed in place (a font slot edited where it lies).
    void Changed(SettingsChange what);

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    Settings m_values;
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
};

// The settings owner of the current program context.
SettingsOwner &CurrentSettingsOwner();

} // namespace halvane
