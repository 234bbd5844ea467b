/*
 * Maps a window layer to its name, with "Default" for a value outside the enumerators, such as a
 * cast from 7.
 */
#include "framework/app/ui/UILayer.h"

namespace game {

const char* UILayerName(UILayer layer) {
    switch (layer) {
        case UILayer::SceneLayer:
            return "SceneLayer";
        case UILayer::Background:
            return "Background";
        case UILayer::Default:
            return "Default";
        case UILayer::Info:
            return "Info";
        case UILayer::Top:
            return "Top";
    }
    return "Default";
}

}  // namespace game
