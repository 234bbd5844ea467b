#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/data/tables/PropertyType.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <optional>
#include <string>

namespace engine {
class Animator;
class Button;
class Camera;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
class Entity;
class TalentComponent;
struct TalentAttribute;
struct TalentData;
struct TalentDataVO;
struct UpgradeConsumeData;

// The talent overlay above the hero: six toggles in two columns, a pointer on the selected
// talent's body point with a line to its column, and the details box with the upgrade button.
// Its userdata is the hero (a handle to the entity), which it turns and finally destroys.
class TalentFloatUI : public UIWindow {
public:
    static constexpr const char* REFRESH_TALENT_REDPOT = "REFRESH_TALENT_REDPOT";
    static constexpr int TalentCount = 6;
    static constexpr float TurnDegreesPerSecond = 360;
    static constexpr float LineFadeFactor = 0.02f;
    static constexpr float MinLineWidth = 160;
    static constexpr float MinLineHeight = 80;

    // One talent's place on the screen and in the texts.
    struct Slot {
        const char* toggle;
        int nameText;
        const char* bodyPoint;
        float yaw;  // degrees
        float leftOffset, rightOffset;
        float lineY;
        PropertyType type;
        int lockedText;
        int valueText;      // "Property2/Before"
        int attributeText;  // "Property2/BeforeAttr"
        int nextText;       // "Property2/After"
        bool percent;       // values shown x100
        bool deltaF2;       // the delta with two decimals
    };
    static const std::array<Slot, TalentCount> Slots;

    engine::RectTransform* floatLayer = nullptr;  // "Panel/FloatUI"
    engine::RectTransform* pointer = nullptr;
    engine::RectTransform* containerLeft = nullptr;
    engine::RectTransform* containerRight = nullptr;
    engine::Image* lineLeft = nullptr;
    engine::Image* lineRight = nullptr;
    engine::Animator* detailsAnimator = nullptr;
    engine::Transform* details = nullptr;  // "Panel/Details/Mark/Background"
    engine::Text* remouldLabel = nullptr;
    engine::Button* upgradeBtn = nullptr;
    std::array<engine::Toggle*, TalentCount> toggles{};
    std::array<TalentComponent*, TalentCount> components{};
    std::array<engine::Handle<engine::SceneObject>, TalentCount> bodyPoints;
    engine::Handle<engine::SceneObject> chestPoint;
    engine::Handle<Entity> playerEntity;
    engine::Camera* uiCamera3D = nullptr;
    engine::Handle<engine::SceneObject> wantedPoint;
    float wantedYaw = 0;
    float leftOffset = 0;
    float rightOffset = 90;
    int selectedId = -1;
    TimerHandle lineFade;
    const TalentDataVO* talentVO = nullptr;
    const TalentAttribute* currentAttribute = nullptr;
    const TalentAttribute* nextAttribute = nullptr;
    const UpgradeConsumeData* consume = nullptr;
    TalentData* talentData = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;

    void EnableTalentDetail(int id);
    void DisableTalentDetail();
    void SetTalentData(int id);
    void SetDetailsBoxInfo(int id);
    void SetMaxLevelActive(bool atMax, bool learned);
    void SetUpgradeBtnInfo();
    void OnUpgradeBtnClick();
    void RefreshRedpot();
    void UpdateToggleStatus();

    // The connecting line's size for a pointer-to-line distance in canvas units.
    static glm::vec2 LineSize(glm::vec2 distance);
    // `from` turned towards `to` by at most `maxDegrees`.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // The tip after an upgrade and its increase text, by the talent's property type.
    static std::pair<int, std::string> UpgradeTip(PropertyType type, float delta);

private:
    bool Locked() const;
    void Show(const char* detailsPath, bool on);
    void SetDetailsText(const char* detailsPath, const std::string& text);
    void OpenTips(const std::string& content);
    void ClearLines();
    std::string Value(const Slot& slot, float value) const;
};

}  // namespace game
