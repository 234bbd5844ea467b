#pragma once

#include "framework/app/ui/UIComponent.h"
#include "game/data/tables/LevelType.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
struct ChallengeData;

// One entry of the challenge page: its name, its tries left today and the button that enters
// the challenge at the player's difficulty. Its userdata is the boxed level type.
class ChallengeItem : public UIComponent {
public:
    static constexpr const char* REFRESH_CHALLENGE_REDPOT = "REFRESH_CHALLENGE_REDPOT";

    engine::Text* challengeName = nullptr;
    engine::Button* challengeBtn = nullptr;
    engine::SceneObject* redpot = nullptr;
    ChallengeData* challengeData = nullptr;  // the profile's record of this type
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    LevelType levelType = LevelType::Test;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void RefreshLevelStatus();
    void OnBtnClick();

    // The text id of a challenge type's name; 0 for a type the page does not show.
    static int NameText(LevelType type);
};

}  // namespace game
