/*
 * Fills a pop-up's frame from a PopWindowParam and routes its clicks. OnCreate looks up the
 * widgets by path, then shows, labels and subscribes only what the param asks for; the button
 * handlers later run the callbacks stored at that point. OnDelete undoes all of this, because the
 * same window object may be opened again with other data.
 */
#include "game/data/ui/PopWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/ui/UIUtils.h"

namespace game {

template <typename T>
T* PopWindow::Find(const char* path) const {
    // A missing root, node or component gives null, so a template may leave out a widget and
    // callers must test the result.
    engine::Transform* root = transform();
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t && t->sceneObject() ? t->sceneObject()->GetComponent<T>() : nullptr;
}

namespace {

void Show(engine::Component* c, bool on) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(on);
}

}  // namespace

void PopWindow::OnCreate(engine::SceneObject* object, std::any data) {
    // The base gets a copy of data, not a move, since the cast further down still reads it.
    UIWindow::OnCreate(object, data);
    engine::Transform* root = transform();
    container = root ? root->Find("PopLayer/Container") : nullptr;
    title = Find<engine::Text>("PopLayer/Title");
    closeBtn = Find<engine::Button>("PopLayer/CloseBtn");
    bgBtn = Find<engine::Button>("Panel");
    greenBtn = Find<engine::Button>("PopLayer/BtnArea/ButtonGreen");
    redBtn = Find<engine::Button>("PopLayer/BtnArea/ButtonRed");
    engine::Transform* contentNode = container ? container->Find("Content") : nullptr;
    content = contentNode && contentNode->sceneObject()
                  ? contentNode->sceneObject()->GetComponent<engine::Text>()
                  : nullptr;

    // The pointer form of any_cast gives null instead of throwing. It matches the exact type, so a
    // struct derived from PopWindowParam does not count as one.
    const auto* param = std::any_cast<PopWindowParam>(&data);
    if (!param) return;
    // The listeners below hold this handle and do nothing once the window is gone, so a late click
    // cannot call into a dead object.
    engine::Handle<engine::Trackable> self(this);
    auto on = [self, this](void (PopWindow::*handler)(), bool sound) {
        return [self, this, handler, sound] {
            if (!self.Get()) return;
            (this->*handler)();
            if (sound) UIUtils::OnButtonSound();
        };
    };

    if (title) title->SetText(param->title);
    Show(closeBtn, param->showCloseBtn);
    if (closeBtn && param->showCloseBtn)
        subscriptions.Listen(closeBtn->onClick, on(&PopWindow::OnCloseBtnDown, true));
    if (bgBtn && !param->disableBackgroundClose) {
        // A background click closes by default. Green is tested first, so it wins when both flags
        // are set. These clicks make no button sound, unlike those on the buttons themselves.
        void (PopWindow::*handler)() = &PopWindow::OnCloseBtnDown;
        if (param->backgroundCloseWithGreen)
            handler = &PopWindow::OnGreenBtnDown;
        else if (param->backgroundCloseWithRed)
            handler = &PopWindow::OnRedBtnDown;
        subscriptions.Listen(bgBtn->onClick, on(handler, false));
    }
    if (content) {
        Show(content, !param->content.empty());
        if (!param->content.empty()) content->SetText(param->content);
    }
    Show(greenBtn, param->greenBtn.show);
    // The callback and its userdata are stored only for a shown button. With the button hidden
    // they stay empty, and a background click routed to it does nothing.
    if (greenBtn && param->greenBtn.show) {
        subscriptions.Listen(greenBtn->onClick, on(&PopWindow::OnGreenBtnDown, true));
        greenBtnCallback = param->greenBtn.callback;
        greenBtnUserdata = param->greenBtn.userdata;
        SetButton(greenBtn, param->greenBtn.label, param->greenBtn.showIcon, param->greenBtn);
    }
    Show(redBtn, param->redBtn.show);
    if (redBtn && param->redBtn.show) {
        subscriptions.Listen(redBtn->onClick, on(&PopWindow::OnRedBtnDown, true));
        redBtnCallback = param->redBtn.callback;
        redBtnUserdata = param->redBtn.userdata;
        SetButton(redBtn, param->redBtn.label, param->redBtn.showIcon, param->redBtn);
    }
}

void PopWindow::SetButton(engine::Button* btn, const std::string& label, bool showIcon,
                          const PopWindowButton& param) {
    if (!btn || !btn->transform()) return;
    engine::Transform* text = btn->transform()->Find("Text");
    if (text && text->sceneObject())
        if (auto* t = text->sceneObject()->GetComponent<engine::Text>()) t->SetText(label);
    engine::Transform* image = btn->transform()->Find("Image");
    if (!image || !image->sceneObject()) return;
    image->sceneObject()->SetActive(showIcon);
    // With an empty atlas or sprite name the icon is shown with the picture the template already
    // has.
    if (showIcon && !param.iconAtlas.empty() && !param.iconSprite.empty())
        if (auto* img = image->sceneObject()->GetComponent<engine::Image>())
            SpriteExtensions::LoadSpriteFromAtlas(img, param.iconAtlas, param.iconSprite, {}, {});
}

void PopWindow::OnCloseBtnDown() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
}

// Runs the callback and nothing more: the window stays open unless the callback closes it. The red
// button works the same way.
void PopWindow::OnGreenBtnDown() {
    if (greenBtnCallback) greenBtnCallback(greenBtnUserdata);
}

void PopWindow::OnRedBtnDown() {
    if (redBtnCallback) redBtnCallback(redBtnUserdata);
}

void PopWindow::OnDelete() {
    // Pooled windows come back: no handler may survive into the next opening.
    for (engine::Button* b : {bgBtn, closeBtn, greenBtn, redBtn})
        if (b) b->onClick.RemoveAllListeners();
    // OnCreate sets these only for shown buttons, so a leftover callback could fire from a
    // background click in the next opening. Resetting them also frees whatever they captured.
    greenBtnCallback = nullptr;
    redBtnCallback = nullptr;
    greenBtnUserdata.reset();
    redBtnUserdata.reset();
    title = nullptr;
    content = nullptr;
    bgBtn = closeBtn = greenBtn = redBtn = nullptr;
    container = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
