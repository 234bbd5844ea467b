#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/data/tables/ConstantConfigDataVO.h"
#include "game/data/ui/CollectEffectData.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Template;
}  // namespace engine

namespace game {

class DataTableProxy;
class GlobalDataProxy;

// One flight of reward icons: they pop up one after another at the start point, fly to the end
// point and the window closes itself after the last one has landed. Timings come from the
// constant configuration.
class CollectEffectWindow : public UIWindow {
public:
    static constexpr float SCALESPEED = 0.3f;  // not used
    static constexpr float PopSeconds = 0.3f;
    static constexpr float StartDelaySeconds = 0.2f;

    engine::SceneObject* bagObj = nullptr;  // "Panel/BagObj"
    engine::Animator* bagAnimator = nullptr;
    engine::Transform* collectEffectTrans = nullptr;  // "Panel/CollectEffectTrans"
    engine::SceneObject* collectEffectImg = nullptr;  // its icon template, kept hidden
    DataTableProxy* dataProxy = nullptr;
    GlobalDataProxy* globalProxy = nullptr;
    CollectEffectCfgData collectEffectCfgData;
    std::vector<engine::Handle<engine::SceneObject>> collectEffectObjList;  // icons in flight
    std::deque<TimerHandle> effectSeq;  // one icon timer each, oldest first
    engine::Color iconDefaultColor{1, 1, 1, 0};
    engine::Color iconStartAlphaColor{1, 1, 1, 1};
    engine::Color iconEndAlphaColor{1, 1, 1, 1};
    std::string UID;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void ShowCommonEffect(CollectEffectData effectData);
    void OnEffectRemove();

    // A new uid per opening: pooled windows reuse their scene objects.
    static std::string NextUID();

private:
    void Fly(engine::Handle<engine::SceneObject> icon, CollectEffectData effectData);
    void Arrive(engine::Handle<engine::SceneObject> icon, const CollectEffectData& effectData);

    TimerHandle startTask;
    std::vector<engine::TweenHandle> flights;
    engine::Template* iconTemplate = nullptr;
};

}  // namespace game
