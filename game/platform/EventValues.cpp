/*
 * Keeps an event's keys and values as texts in a plain vector, which preserves the order of
 * adding. The typed Add overloads convert their value and end in the text one, so the rule for
 * repeated keys lives in one place.
 */
#include "game/platform/EventValues.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

// Goes through Add, so a repeated key collapses: a=1, b=2, a=3 gives a=3, b=2.
EventValues::EventValues(std::initializer_list<Entry> list) {
    for (const Entry& e : list) Add(e.first, e.second);
}

EventValues& EventValues::Add(const std::string& key, const std::string& value) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.first == key; });
    if (it != entries.end())
        it->second = value;
    else
        entries.emplace_back(key, value);
    return *this;
}

EventValues& EventValues::Add(const std::string& key, int value) {
    return Add(key, std::to_string(value));
}

EventValues& EventValues::Add(const std::string& key, long long value) {
    return Add(key, std::to_string(value));
}

EventValues& EventValues::Add(const std::string& key, double value) {
    // fmt ignores the process locale unless asked, so the point stays a point.
    return Add(key, fmt::format("{}", value));
}

EventValues& EventValues::Add(const std::string& key, bool value) {
    return Add(key, std::string(value ? "True" : "False"));
}

bool EventValues::Remove(const std::string& key) {
    return std::erase_if(entries, [&](const Entry& e) { return e.first == key; }) > 0;
}

bool EventValues::Contains(const std::string& key) const {
    return Find(key) != nullptr;
}

// The pointer refers into the vector, so use it before the next Add or Remove.
const std::string* EventValues::Find(const std::string& key) const {
    for (const Entry& e : entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

// Each entry ends with '|', the last one too: a=1, b=2 gives "a:1|b:2|", and no entries give an
// empty text. Nothing is escaped, so keys and values should not contain ':' or '|'.
std::string EventValues::WireText() const {
    std::string text;
    for (const Entry& e : entries) {
        text += e.first;
        text += ':';
        text += e.second;
        text += '|';
    }
    return text;
}

}  // namespace game
