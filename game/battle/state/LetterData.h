#pragma once

namespace game {

// One letter a letter task waits for: an "Item_C" row of type Letter.
struct LetterData {
    int id = 0;
    bool isCollect = false;
};

}  // namespace game
