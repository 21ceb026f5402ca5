#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace wyrm
{

// A widget's list of listeners (a button's click, a slider's new value). Listeners are called in
// the order they were added. A listener may add or remove listeners, itself included, while the
// event is being told: one removed meanwhile is not called any more, one added meanwhile hears
// the next event.
template <class... Args>
class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    // Answers the id that RemoveListener takes; an empty listener is refused with 0.
    int AddListener(Listener listener)
    {
        if (!listener)
        {
            return 0;
        }
        m_Entries.push_back({++m_LastId, std::move(listener)});
        return m_LastId;
    }

    void RemoveListener(int id)
    {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.m_Id == id; });
    }

    void RemoveAllListeners() { m_Entries.clear(); }
    std::size_t ListenerCount() const { return m_Entries.size(); }

    void Invoke(Args... args) const
    {
        std::vector<int> ids;
        ids.reserve(m_Entries.size());
        for (const Entry& entry : m_Entries)
        {
            ids.push_back(entry.m_Id);
        }
        for (int id : ids)
        {
            const auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                                            [id](const Entry& entry) { return entry.m_Id == id; });
            if (found != m_Entries.end())
            {
                // A copy: the listener may remove itself while it runs.
                const Listener call = found->m_Call;
                call(args...);
            }
        }
    }

private:
    struct Entry
    {
        int m_Id;
        Listener m_Call;
    };

    std::vector<Entry> m_Entries;
    int m_LastId = 0;
};

}  // namespace wyrm
