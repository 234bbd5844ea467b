#pragma once

namespace engine {
class Template;
}

namespace game {

// One entry of a loop list: the item template and the owner's data (an object the owner keeps
// alive; entries are found by its identity).
struct ItemWrap {
    engine::Template* templateObject = nullptr;
    void* userdata = nullptr;
};

}  // namespace game
