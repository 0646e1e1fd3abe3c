#pragma once
// The program-wide objects of one run (the settings, the scale of the
// window, the pack search and cache, the card pictures, the club files, the
// service client...), kept together in one owner instead of a static of
// their own each. The entry point makes one for the whole run and hands it
// to the window; a test makes its own and gets fresh defaults, so no test
// resets globals. Each part is made with its default on first use and lives
// as long as the context.
//
// While a context lives it is the current one (the innermost, when contexts
// nest); the layers below the window reach their part through their own
// accessor (CurrentSettings(), CurrentScale()...), which asks Current().

#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace halvane {

class ProgramContext
{
public:
    ProgramContext();
    ~ProgramContext();
    ProgramContext(const ProgramContext &) = delete;
    ProgramContext &operator=(const ProgramContext &) = delete;

    // The part of type T, made with T() when first asked for.
    template <class T>
    T &Part()
    {
        std::lock_guard lock(m_mutex);
        if (void *found = Find(typeid(T)))
            return *static_cast<T *>(found);
        auto made = std::make_shared<T>();
        T &part = *made;
        m_parts.push_back({std::type_index(typeid(T)), std::move(made)});
        return part;
    }

    // The innermost living context; the run's fallback one when none was made.
    static ProgramContext &Current();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    void *Find(std::type_index type) const;

    std::recursive_mutex m_mutex; // a part's constructor may ask for another part
    std::vector<Entry> m_parts;   // destroyed last made first
    ProgramContext *m_outer = nullptr;
};

} // namespace halvane
