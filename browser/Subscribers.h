#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Ends a subscription when it goes: a window that follows the browser keeps one as a member, so it
// stops being told anything the moment it is destroyed. Harmless when the list it names is gone first.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }

    void cancel() {
        if (m_cancel)
            std::exchange(m_cancel, {})();
    }

private:
    std::function<void()> m_cancel;
};

// A list of subscribers (observers, record set sources) in the order they came. A subscriber may come
// or go while the list is being walked: one that went is not visited again, one that came is visited
// from the next walk on.
template <class Entry> class Subscribers {
public:
    Subscribers() = default;
    Subscribers(const Subscribers&) = delete;
    Subscribers& operator=(const Subscribers&) = delete;

    [[nodiscard]] Subscription add(Entry entry) {
        const std::uint64_t id = ++m_list->lastId;
        m_list->entries.push_back({id, std::move(entry)});
        std::weak_ptr<List> list = m_list;
        return Subscription([list, id] {
            if (const std::shared_ptr<List> l = list.lock())
                std::erase_if(l->entries, [id](const Slot& s) { return s.id == id; });
        });
    }

    // Calls visit(entry) for every subscriber there is when the walk begins and still is when its turn comes.
    template <class Visit> void forEach(Visit&& visit) const {
        std::vector<std::uint64_t> ids;
        ids.reserve(m_list->entries.size());
        for (const Slot& s : m_list->entries)
            ids.push_back(s.id);
        for (const std::uint64_t id : ids) {
            const auto it = std::find_if(m_list->entries.begin(), m_list->entries.end(),
                                         [id](const Slot& s) { return s.id == id; });
            if (it != m_list->entries.end()) {
                const Entry entry = it->entry; // the subscriber may go while it is being told
                visit(entry);
            }
        }
    }

    std::size_t size() const { return m_list->entries.size(); }

private:
    struct Slot {
        std::uint64_t id;
        Entry entry;
    };
    struct List {
        std::uint64_t lastId = 0;
        std::vector<Slot> entries;
    };
    std::shared_ptr<List> m_list = std::make_shared<List>();
};
