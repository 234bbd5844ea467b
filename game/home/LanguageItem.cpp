/*
 * Drives one entry of the language choice: creation reads its language number, sets the label and
 * picks the on or off picture. A tap on another language stores it, runs the owner's callback and
 * announces the change; a tap on the current one just closes. Deletion clears the fields before
 * the base class finishes.
 */
#include "game/home/LanguageItem.h"

#include "engine/mvc/Facade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/UIUtils.h"
#include "game/home/SettingWindow.h"

namespace game {

void LanguageItem::OnCreate(engine::SceneObject* object, std::any data) {
    // `data` goes only to the base call, so that has to come before InitPanel, which reads
    // `userdata`.
    UIComponent::OnCreate(object, data);
    InitPanel();
}

void LanguageItem::InitPanel() {
    engine::Facade& facade = engine::Facade::Instance();
    globalProxy = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // The pointer form of any_cast gives null instead of throwing when the value is absent or not
    // exactly an int; the language is then 0.
    const int* boxed = std::any_cast<int>(&userdata);
    language = boxed ? *boxed : 0;
    engine::SceneObject* object = sceneObject();
    languageButton = object ? object->GetComponent<engine::Button>() : nullptr;
    languageText = FindWidget<engine::Text>("Text");
    if (languageText && dataProxy)
        languageText->SetText(
            dataProxy->GetLocalization(SettingWindow::LanguageNameText(language)));
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) {
        // Compared once, at creation; without the profile proxy the entry shows as off.
        const bool current = globalProxy && globalProxy->Localization() == language;
        SpriteExtensions::LoadSpriteFromAtlas(image, "Common",
                                              current ? "language_on" : "language_off", {},
                                              [](engine::Image* img, const std::any&) {
                                                  if (img) img->SetSprite(nullptr);
                                              });
    }
    // The click handler tests this handle before touching the item, so a click that arrives after
    // the item is gone does nothing.
    engine::Handle<engine::Trackable> self(this);
    if (languageButton)
        subscriptions.Listen(languageButton->onClick, [self, this] {
            if (self.Get()) OnLanguageClick();
        });
}

void LanguageItem::OnLanguageClick() {
    UIUtils::OnButtonSound();
    if (globalProxy && language != globalProxy->Localization()) {
        // Stored before the callback and the notification, so both already see the new language.
        globalProxy->SetLocalization(language);
        // The callback may close windows; keep what is needed on the stack first.
        std::function<void()> callback = customCallback;
        if (callback) callback();
        SendNotification(REFRESH_UI_LANGUAGE);
    }
    // Runs whether or not the language changed.
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

void LanguageItem::OnDelete() {
    // Also releases whatever the callback captured.
    customCallback = nullptr;
    languageButton = nullptr;
    languageText = nullptr;
    globalProxy = nullptr;
    dataProxy = nullptr;
    language = 0;
    UIComponent::OnDelete();
}

}  // namespace game
