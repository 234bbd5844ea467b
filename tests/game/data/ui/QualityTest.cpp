#include "engine/core/Runtime.h"
#include "engine/core/SystemInfo.h"
#include "engine/scene/SceneObject.h"
#include "game/data/ui/QualityClose.h"
#include "game/data/utils/CommonUtils.h"

#include <gtest/gtest.h>

// Quality 0 and 1 hide every QualityClose object at creation and every effect's "high" child;
// quality 2 keeps both.
TEST(Quality, LowQualityHidesDetailTable) {
    struct Case {
        int quality;
        bool closeObjectActive;
        bool highChildActive;
    };
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        engine::Runtime::Get().Reset();
        engine::QualitySettings::SetQualityLevel(c.quality);

        engine::SceneObject* deco = engine::SceneObject::Create("Deco");
        deco->AddComponent<game::QualityClose>();
        EXPECT_EQ(deco->activeSelf(), c.closeObjectActive);

        engine::SceneObject* effect = engine::SceneObject::Create("Effect");
        engine::SceneObject* high = engine::SceneObject::Create("high", &effect->transform());
        high->SetActive(!c.highChildActive);
        game::CommonUtils::QualityAutoFit(effect);
        EXPECT_EQ(high->activeSelf(), c.highChildActive);
    }
    engine::QualitySettings::Reset();
    game::CommonUtils::QualityAutoFit(nullptr);  // nothing to fit, no crash
}
