#pragma once

#include "framework/app/ui/UIWindow.h"
#include "game/data/ui/PopWindowParam.h"

#include <any>
#include <functional>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Base of the game's pop-ups: a title, an optional text, a close button, a background that may
// act as a button, and a green and a red action button, all set from a PopWindowParam given as
// the window's userdata. Other userdata leaves the template's frame as it is.
class PopWindow : public UIWindow {
public:
    engine::Text* title = nullptr;
    engine::Text* content = nullptr;
    engine::Button* bgBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* greenBtn = nullptr;
    engine::Button* redBtn = nullptr;
    std::function<void(const std::any&)> greenBtnCallback;
    std::function<void(const std::any&)> redBtnCallback;
    std::any greenBtnUserdata;
    std::any redBtnUserdata;
    engine::Transform* container = nullptr;  // "PopLayer/Container"

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void SetButton(engine::Button* btn, const std::string& label, bool showIcon,
                   const PopWindowButton& param);
    // Our fix: the close button and the background close this pop-up itself, not whichever
    // window has the focus.
    void OnCloseBtnDown();
    void OnGreenBtnDown();
    void OnRedBtnDown();

protected:
    template <typename T>
    T* Find(const char* path) const;
};

}  // namespace game
