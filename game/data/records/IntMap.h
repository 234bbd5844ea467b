#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

// A table's map field ({"1": 20, "2": 21}): integer keys kept in the order of the text, which
// the drop packs and item lists walk. The maps hold a handful of entries, so lookups are linear.
template <typename V>
class IntMap {
public:
    using Entry = std::pair<int, V>;

    IntMap() = default;
    IntMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool Contains(int key) const { return Find(key) != nullptr; }
    const V* Find(int key) const {
        for (const Entry& e : entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // The value at `key`, or `fallback` when the map lacks it.
    V Get(int key, V fallback = V{}) const {
        const V* v = Find(key);
        return v ? *v : fallback;
    }
    // Replaces the value of a present key in place, else appends.
    void Set(int key, V value) {
        for (Entry& e : entries)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        entries.emplace_back(key, std::move(value));
    }
    // False when the key was not there.
    bool Remove(int key) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->first == key) {
                entries.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { entries.clear(); }

    bool operator==(const IntMap& other) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace game
