#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Color.h"
#include "framework/app/ui/UIComponent.h"
#include "game/battle/state/BuffDataVO.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Image;
class Template;
}  // namespace engine

namespace game {

class BattleProxy;
class DataTableProxy;
class BattlePropertyVO;

// One cell per buff active on the player: its icon and a time bar that drains on game time.
class BuffListComponent : public UIComponent {
public:
    engine::SceneObject* buffBox = nullptr;  // the cell template, "BuffBox" two levels up
    // One cell and its time bar, found once, and the buff by handle: a record released without
    // "REMOVE_BUFF" frees its buffs.
    struct BuffCell {
        engine::Handle<BuffDataVO> buff;
        engine::Handle<engine::SceneObject> cell;
        engine::Handle<engine::Image> bar;  // "FileBar"
    };
    // Cells by the buff record itself, so a refreshed buff keeps its cell; in insertion order.
    std::vector<std::pair<const BuffDataVO*, BuffCell>> buffIcons;
    BattleProxy* battleProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;

    void InitBuffList(const BattlePropertyVO& vo);
    void AddBuffIcon(const BuffDataVO* buff);
    void RemoveBuffIcon(const BuffDataVO* buff);

    // The time bar's colour of a buff type; none keeps the template's.
    static std::optional<engine::Color> BarColor(int buffType);
    // The share of the buff's time left at `now` (scaled seconds); a permanent buff or one of
    // no duration is full. The image clamps it.
    static float TimeLeftShare(const BuffDataVO& buff, float now);

private:
    bool IsPlayerBuff(const BuffDataVO* buff) const;
    static void RefreshBar(const BuffDataVO& buff, engine::Image& bar);

    engine::Template* cellTemplate = nullptr;
};

}  // namespace game
