#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// The key and value texts of one analytics event, in the order they were added.
class EventValues {
public:
    using Entry = std::pair<std::string, std::string>;

    EventValues() = default;
    EventValues(std::initializer_list<Entry> entries);

    // A key already there keeps its place and takes the new value.
    EventValues& Add(const std::string& key, const std::string& value);
    EventValues& Add(const std::string& key, const char* value) {
        return Add(key, std::string(value));
    }
    EventValues& Add(const std::string& key, int value);
    EventValues& Add(const std::string& key, long long value);
    // Shortest text that reads back the same, with "." whatever the locale.
    EventValues& Add(const std::string& key, double value);
    // "True" or "False".
    EventValues& Add(const std::string& key, bool value);

    bool Remove(const std::string& key);
    bool Contains(const std::string& key) const;
    const std::string* Find(const std::string& key) const;

    const std::vector<Entry>& Entries() const { return entries; }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    // key ":" value "|" for each entry, in order.
    std::string WireText() const;

private:
    std::vector<Entry> entries;
};

}  // namespace game
