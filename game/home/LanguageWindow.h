#pragma once

#include "game/data/ui/PopWindow.h"

#include <functional>
#include <vector>

namespace engine {
class Template;
}  // namespace engine

namespace game {

class DataTableProxy;
class LanguageItem;

// The language pop-up above the settings: one button per supported language, the saved one
// highlighted.
class LanguageWindow : public PopWindow {
public:
    DataTableProxy* dataProxy = nullptr;
    engine::Template* tempLanguageButton = nullptr;
    std::vector<LanguageItem*> items;
    std::function<void()> customCallback;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPanel();
    void SetLocalization();
};

}  // namespace game
