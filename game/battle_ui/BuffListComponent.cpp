/*
 * Keeps a row of pooled cells in step with the buffs on the player, with a time bar that shrinks
 * as game time passes. OnCreate finds the cell template, opens its pool and feeds the record's
 * existing buffs through AddBuffIcon, the same entry later additions use. Cells are keyed by the
 * buff's address, while handles tell whether buff, cell and bar still exist. OnUpdate redraws the
 * bars and drops cells whose buff is gone; OnDelete hands the remaining cells back to the pool.
 */
#include "game/battle_ui/BuffListComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/data/tables/BuffConfigData.h"
#include "game/data/tables/DataTableProxy.h"

#include <algorithm>

namespace game {

namespace {

// Null when the path finds no child or the child carries no Image, so callers test the result.
engine::Image* ImageAt(engine::SceneObject& cell, const char* path) {
    engine::Transform* t = cell.transform().Find(path);
    return t ? t->sceneObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void BuffListComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    // The proxies come before InitBuffList, because IsPlayerBuff rejects a buff while battleProxy
    // is null.
    battleProxy = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    buffIcons.clear();
    engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    engine::Transform* above = parent ? parent->parent() : nullptr;
    engine::Transform* box = above ? above->Find("BuffBox") : nullptr;
    buffBox = box ? box->sceneObject() : nullptr;
    cellTemplate = buffBox ? ChildTemplate::Of(buffBox) : nullptr;
    if (!cellTemplate) {
        engine::Log::Error("BuffListComponent: window HUD has no buff cell \"BuffBox\"");
        // Without a template, updates stay off and AddBuffIcon turns buffs away, so the row stays
        // empty.
        return;
    }
    SceneObjectPool::CreatePool(cellTemplate);
    // The cast yields a pointer to the stored pointer: the first test covers a body of another
    // type, the second a null record.
    if (const auto* vo = std::any_cast<BattlePropertyVO*>(&data); vo && *vo) {
        InitBuffList(**vo);
        EnableUpdate(true);
    }
}

void BuffListComponent::InitBuffList(const BattlePropertyVO& vo) {
    for (const auto& [group, buff] : vo.buffList) AddBuffIcon(buff.get());
}

bool BuffListComponent::IsPlayerBuff(const BuffDataVO* buff) const {
    return buff && buff->vo && battleProxy && buff->vo->uid == battleProxy->PlayerUid();
}

std::optional<engine::Color> BuffListComponent::BarColor(int buffType) {
    switch (buffType) {
        case 3:  // move speed
            return engine::Colors::From255(55, 189, 238);
        case 4:  // attack rate
            return engine::Colors::From255(251, 160, 70);
        case 6:  // bullet tracking
            return engine::Colors::From255(59, 176, 153);
        case 12:  // invincible
            return engine::Colors::From255(203, 95, 80);
        default:
            return std::nullopt;
    }
}

// Example: time 10, startTime 100 and now 104 give (10 - 4) / 10 = 0.6. A negative time gives 1 or
// more: time -1 after 3 seconds is (-1 - 3) / -1 = 4.
float BuffListComponent::TimeLeftShare(const BuffDataVO& buff, float now) {
    // Our fix: a buff of no duration divides by zero; it shows full, as a permanent one does.
    if (buff.time == 0) return 1;
    return (buff.time - (now - buff.startTime)) / buff.time;
}

void BuffListComponent::AddBuffIcon(const BuffDataVO* buff) {
    if (!IsPlayerBuff(buff) || !cellTemplate) return;
    for (const auto& [known, cell] : buffIcons)
        if (known == buff) return;
    engine::SceneObject* cell = SceneObjectPool::Spawn(cellTemplate, transform());
    if (!cell) return;
    engine::Image* bar = ImageAt(*cell, "FileBar");
    // Stored before the icon and bar are set up, so a cell lacking either is still found by
    // RemoveBuffIcon and recycled.
    buffIcons.emplace_back(buff, BuffCell{engine::Handle<BuffDataVO>(const_cast<BuffDataVO*>(buff)),
                                          engine::Handle<engine::SceneObject>(cell),
                                          engine::Handle<engine::Image>(bar)});
    const BuffConfigData& config = buff->buffConfig;
    if (dataProxy) {
        std::optional<IconPath> icon = dataProxy->GetIconPath(config.Icon);
        engine::Image* image = ImageAt(*cell, "Icon");
        if (icon && icon->second && image)
            SpriteExtensions::LoadSpriteFromAtlas(
                image, icon->first, *icon->second, {},
                [](engine::Image*, const std::any&) { engine::Log::Warning("图片不存在"); });
    }
    if (!bar) return;
    if (std::optional<engine::Color> color = BarColor(config.Type)) bar->color = *color;
    // Drawn at once, so a reused cell doesn't show its previous share until the next update.
    RefreshBar(*buff, *bar);
}

// The address must still point to a live buff here, since IsPlayerBuff reads through it before the
// search.
void BuffListComponent::RemoveBuffIcon(const BuffDataVO* buff) {
    if (!IsPlayerBuff(buff)) return;
    auto it = std::find_if(buffIcons.begin(), buffIcons.end(),
                           [buff](const auto& entry) { return entry.first == buff; });
    if (it == buffIcons.end()) return;
    if (engine::SceneObject* cell = it->second.cell.Get()) SceneObjectPool::Recycle(cell);
    buffIcons.erase(it);
}

void BuffListComponent::RefreshBar(const BuffDataVO& buff, engine::Image& bar) {
    bar.SetFillAmount(TimeLeftShare(buff, engine::Time::time()));
}

void BuffListComponent::OnUpdate(float) {
    bool released = false;
    for (const auto& [key, entry] : buffIcons) {
        const BuffDataVO* buff = entry.buff.Get();
        if (!buff) {
            // Only noted here: erasing inside this loop would invalidate its iterators.
            released = true;
            continue;
        }
        if (engine::Image* bar = entry.bar.Get()) RefreshBar(*buff, *bar);
    }
    if (!released) return;
    // Our fix: a buff freed unannounced leaves its cell, instead of a bar read from freed memory.
    std::erase_if(buffIcons, [](auto& entry) {
        if (entry.second.buff.Get()) return false;
        if (engine::SceneObject* cell = entry.second.cell.Get()) SceneObjectPool::Recycle(cell);
        return true;
    });
}

void BuffListComponent::OnDelete() {
    // The handles are copied out so that the list is already empty while the cells are recycled.
    // IsSpawned then skips a cell that went back to the pool by another way.
    std::vector<engine::Handle<engine::SceneObject>> cells;
    for (auto& entry : buffIcons) cells.push_back(entry.second.cell);
    buffIcons.clear();
    for (auto& handle : cells)
        if (engine::SceneObject* cell = handle.Get(); cell && SceneObjectPool::IsSpawned(cell))
            SceneObjectPool::Recycle(cell);
    EnableUpdate(false);
    cellTemplate = nullptr;
    buffBox = nullptr;
    UIComponent::OnDelete();
}

}  // namespace game
