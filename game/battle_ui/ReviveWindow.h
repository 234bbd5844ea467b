#pragma once

#include "framework/app/ui/UIWindow.h"
#include "game/battle/state/ReviveParams.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;

// Offers a second life after the player falls: diamonds, or a free revive on stages that grant
// one and a rewarded video elsewhere, on a countdown of real time while the level stands still.
// Its end loses the level.
//
// One outcome per opening: the first of a diamond revive, a free revive, a video reward and
// the countdown's end acts; whatever arrives after it, or after the close, does nothing.
class ReviveWindow : public UIWindow {
public:
    static constexpr float DefaultReviveTime = 12;  // seconds, without ReviveParams
    static constexpr float PlayerDestroyDelay = 2;  // seconds
    static constexpr int VideoSlot = 0;

    engine::Text* titleLabel = nullptr;
    engine::Text* hintLabel = nullptr;
    engine::Text* countDown = nullptr;
    engine::Image* fillImg = nullptr;
    engine::Button* blueBtn = nullptr;
    engine::Button* greenBtn = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    ReviveParams param;     // the price stays 0 without one
    float reviveTimer = 0;  // seconds left
    bool canCountDown = false;
    bool freeLevel = false;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;

    void InitBtn();
    void OnCountDownFinish();
    void OnReviveBtnClick();
    void OnAdBtnClick();
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OnADForcedLaunch() { canCountDown = true; }
    void OpenTips(const std::string& content);

    bool HasOutcome() const { return decided; }

private:
    void Revive();
    void Close();
    // False once this opening has ended or decided (the window object is pooled).
    std::function<bool()> Undecided();

    bool decided = false;
    int opening = 0;
};

}  // namespace game
