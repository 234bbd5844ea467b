#pragma once

#include "framework/app/ui/UIWindow.h"
#include "game/data/tables/DropItem.h"

#include <string>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class FloatingBoxModelComponent;

// The floating box's reward: gold taken as it is with the back button or tripled by a rewarded
// video; any other item only by video, then shown opening from chest 1018.
class FloatingBoxWindow : public UIWindow {
public:
    static constexpr int VideoSlot = 1;
    static constexpr int ChestId = 1018;
    static constexpr int GoldMul = 3;
    static constexpr float GoldFlightSeconds = 0.5f;

    engine::Image* itemIcon = nullptr;
    engine::Text* itemCount = nullptr;
    engine::Button* reciveBtn = nullptr;
    engine::Button* backBtn = nullptr;
    engine::SceneObject* btnLabelGup = nullptr;
    engine::Text* btnLabel = nullptr;
    engine::SceneObject* goldLabelGup = nullptr;
    engine::Text* goldNumTex = nullptr;
    DropItem reward;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    FloatingBoxModelComponent* modelComponent = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPanel();
    void OnBackBtnClick();
    void OnReciveBtnClick();
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OpenTips(const std::string& content);

private:
    bool IsGold() const;
    void Close();
    int generation = 0;  // counts the openings of this pooled window
};

}  // namespace game
