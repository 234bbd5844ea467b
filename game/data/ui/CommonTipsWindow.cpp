/*
 * Shows one text that rises and fades, then asks to be closed. OnCreate finds the widgets and
 * passes the opening parameters to CommonTips, which starts up to three tweens: the rise, the
 * label fade and the band fade. The end of the rise sends "CLOSEWINDOW", and OnDelete kills
 * whatever still runs.
 */
#include "game/data/ui/CommonTipsWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/ui/OpenTipsParam.h"

#include <cstdint>

namespace game {

namespace {

template <typename T>
T* Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t && t->sceneObject() ? t->sceneObject()->GetComponent<T>() : nullptr;
}

constexpr float DarkGrey = 38.0f / 255.0f;  // 0.14901961

}  // namespace

std::string CommonTipsWindow::NextUID() {
    static uint64_t next = 0;
    return std::to_string(++next);
}

void CommonTipsWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    tips = Find<engine::Text>(transform(), "Tips");
    label = Find<engine::Text>(transform(), "Tips/Tips");
    bg = Find<engine::Image>(transform(), "Tips/Bg");
    UID = NextUID();
    if (const auto* param = std::any_cast<OpenTipsParam>(&data))
        CommonTips(param->content, param->distance, param->startPos, param->col);
}

void CommonTipsWindow::OnDelete() {
    // Comes first, because the tweens work on the widgets and the rise calls back into this
    // window.
    KillTweens();
    tips = nullptr;
    label = nullptr;
    bg = nullptr;
    UIWindow::OnDelete();
}

// Can be called at any time: a handle that is empty or whose tween has ended is just reset.
void CommonTipsWindow::KillTweens() {
    for (engine::TweenHandle* h : {&tween, &fadeTween, &bgTween}) {
        if (engine::Tween* t = h->Get()) t->Kill(false);
        h->Reset();
    }
}

void CommonTipsWindow::CommonTips(const std::string& content, float distance, glm::vec2 pos,
                                  engine::Color color) {
    // Zero stands for "not given", so a tip can't be placed at exactly (0, 0). With both defaults
    // y goes from -300 to -300 + 200 = -100.
    if (pos == glm::vec2(0, 0)) pos = DefaultStartPos;
    if (distance == 0) distance = DefaultDistance;
    KillTweens();
    if (!tips) return;
    tips->SetText("\t" + content + "\t");
    tips->color.a = 0;  // it only sizes the band
    if (label) label->SetText(content);

    if (engine::RectTransform* rect = tips->GetComponent<engine::RectTransform>()) {
        // Anchored to the middle of the top edge, so negative y values lie below it.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition(pos);
        engine::Tween* rise = engine::UITweens::AnchorPosY(*rect, pos.y + distance, RiseSeconds);
        rise->SetEase(engine::Ease::OutQuint)->SetUpdate(true);
        // The tween dies with the window (OnDelete kills it), so `this` outlives it.
        rise->OnComplete([this] { OnTipShowComplate(); });
        tween = rise;
    }
    if (label) {
        label->color = color;
        // Starts after 1 s and would need 5 more, so when the rise ends at 3 s it has run for 2 of
        // its 5 s.
        fadeTween = engine::UITweens::Fade(*label, 0, 5)->SetDelay(1)->SetUpdate(true);
    }
    if (bg) {
        // Made opaque again, since an earlier fade may have left the band transparent.
        bg->color = engine::Color{DarkGrey, DarkGrey, DarkGrey, 1};
        bgTween = engine::UITweens::Fade(*bg, 0, 5)->SetDelay(1)->SetUpdate(true);
    }
}

// Only sends the request; CommonTipsMediator looks up the UID and does the closing.
void CommonTipsWindow::OnTipShowComplate() {
    SendNotification("CLOSEWINDOW", static_cast<UIWindow*>(this));
}

}  // namespace game
