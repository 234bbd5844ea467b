#pragma once

#include <any>
#include <functional>
#include <string>

namespace game {

// One action button of a pop-up.
struct PopWindowButton {
    bool show = false;
    bool showIcon = false;
    std::string iconAtlas;
    std::string iconSprite;
    std::string label;
    std::function<void(const std::any&)> callback;  // called with userdata
    std::any userdata;
};

// The userdata of a pop-up: its frame's title, text and buttons.
struct PopWindowParam {
    std::string title;
    std::string content;  // empty hides the content label
    bool showCloseBtn = false;
    bool disableBackgroundClose = false;    // the background does nothing
    bool backgroundCloseWithGreen = false;  // a background click acts as the green button
    bool backgroundCloseWithRed = false;    // ... as the red one, when green is not chosen
    PopWindowButton greenBtn;
    PopWindowButton redBtn;
    std::function<void()> customCallback;  // not used by the base; some pop-ups read it
    std::any userdata;                     // the pop-up's own data
};

}  // namespace game
