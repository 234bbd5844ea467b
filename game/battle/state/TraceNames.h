#pragma once

#include <string>

namespace game {

struct DropItem;

// How the timeline names what fights and what is picked up: short and readable, the same way
// on every line.
class TraceNames {
public:
    // "hero" for the player; an enemy as "<npc name>#<first 4 of its uid>" (the name is its
    // template's); the uid's first 4 alone when nothing is known of it.
    static std::string Fighter(const std::string& uid);
    // "<item name> x<n>": a weapon or buff pickup counts one.
    static std::string Pickup(const DropItem& item);
};

}  // namespace game
