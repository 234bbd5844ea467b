#pragma once

#include "framework/app/ui/UIComponent.h"

#include <functional>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DataTableProxy;
class GlobalDataProxy;

// One language button of the language pop-up; its userdata is the language (a boxed int).
class LanguageItem : public UIComponent {
public:
    static constexpr const char* REFRESH_UI_LANGUAGE = "REFRESH_UI_LANGUAGE";

    engine::Button* languageButton = nullptr;
    engine::Text* languageText = nullptr;
    GlobalDataProxy* globalProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    int language = 0;
    std::function<void()> customCallback;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPanel();
    void OnLanguageClick();
};

}  // namespace game
