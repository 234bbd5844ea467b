#include "game/data/ui/UIConfig.h"

#include <gtest/gtest.h>

#include <set>

using game::UIConfig;
using game::UILayer;
using game::WindowMode;

TEST(UIConfig, EntriesSpotChecks) {
    struct Case {
        const game::UIWindowParams* entry;
        const char* name;
        UILayer layer;
        int order;
        WindowMode mode;
        const char* windowClass;
        const char* mediator;  // "" for none
        const char* templatePath;
    };
    const Case cases[] = {
        {&UIConfig::DebugWindow, "DebugWindow", UILayer::Top, 1000, WindowMode::Single, "", "",
         "Assets/Main/UI/DebugUI/DebugWindow.prefab"},
        {&UIConfig::MainBanner, "MainBanner", UILayer::Default, 200, WindowMode::Single,
         "Game.MainBannerWindow", "Game.MainBannerMediator",
         "Assets/Main/UI/MainNew/MainBanner.prefab"},
        {&UIConfig::StandBy, "StandByView", UILayer::Default, 0, WindowMode::Single,
         "Game.StandByWindow", "Game.StandByMediator", "Assets/Main/UI/MainNew/StandBy.prefab"},
        {&UIConfig::PlayerLevelUp, "LevelUp", UILayer::Top, 0, WindowMode::SingleInStack,
         "Game.LevelUpWindow", "", "Assets/Main/UI/PopWindow/PopWindowLevelUp.prefab"},
        {&UIConfig::OpenPack, "OpenPack", UILayer::Info, 1, WindowMode::SingleInStack,
         "Game.OpenPackWindow", "", "Assets/Main/UI/OpenPack/OpenPack.prefab"},
        {&UIConfig::Startup, "Startup", UILayer::Top, 200, WindowMode::Single, "",
         "Game.StartupMediator", "Assets/Main/UI/Startup/Startup.prefab"},
        {&UIConfig::Loading, "LoadingView", UILayer::Top, 200, WindowMode::Single, "",
         "Game.LoadingMediator", "Assets/Main/UI/Loading/Loading.prefab"},
        {&UIConfig::CommonTips, "CommonTips", UILayer::Top, 105, WindowMode::Multiple,
         "Game.CommonTipsWindow", "Game.CommonTipsMediator",
         "Assets/Main/UI/HUD/CommonTips.prefab"},
        {&UIConfig::CollectEffect, "CollectEffect", UILayer::Top, 105, WindowMode::Multiple,
         "Game.CollectEffectWindow", "Game.CollectEffectMediator",
         "Assets/Main/UI/MainNew/CollectEffect.prefab"},
        {&UIConfig::Guide, "Guide", UILayer::Top, 198, WindowMode::Single, "Game.GuidanceWindow",
         "", "Assets/Main/UI/Guidance/Guidance.prefab"},
        {&UIConfig::UIWorld::NameLabel, "NameLabel", UILayer::SceneLayer, 0, WindowMode::Multiple,
         "", "", ""},
        {&UIConfig::UIWorld::HostageHpBar, "HostageHpBar", UILayer::SceneLayer, 0,
         WindowMode::Multiple, "Game.HostageHpProgressWindow", "Game.HostageHpProgressMediator",
         "Assets/Main/UI/ResuceHpBar/HostageHpProgressWindow.prefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.entry->name, c.name);
        EXPECT_EQ(c.entry->layer, c.layer);
        EXPECT_EQ(c.entry->orderInLayer, c.order);
        EXPECT_EQ(c.entry->windowMode, c.mode);
        EXPECT_EQ(c.entry->windowClass, c.windowClass);
        if (*c.mediator) {
            EXPECT_EQ(c.entry->mediatorName, std::vector<std::string>{c.mediator});
        } else
            EXPECT_TRUE(c.entry->mediatorName.empty());
        EXPECT_EQ(c.entry->templatePath, c.templatePath);
    }
}

TEST(UIConfig, RegistryWideRules) {
    const auto all = UIConfig::All();
    EXPECT_EQ(all.size(), 43u);
    std::set<std::string> names;
    for (const game::UIWindowParams* p : all) {
        SCOPED_TRACE(p->name);
        EXPECT_TRUE(names.insert(p->name).second);
        EXPECT_FALSE(p->isSeparatedTemplate);
        EXPECT_TRUE(p->openSound.empty());
        EXPECT_LE(p->mediatorName.size(), 1u);
        if (!p->windowClass.empty()) {
            EXPECT_EQ(p->windowClass.rfind("Game.", 0), 0u);
        }
    }
    // Drawing order on the top layer.
    EXPECT_GT(UIConfig::DebugWindow.orderInLayer, UIConfig::Startup.orderInLayer);
    EXPECT_GT(UIConfig::Loading.orderInLayer, UIConfig::Plot.orderInLayer);
    EXPECT_GT(UIConfig::Guide.orderInLayer, UIConfig::CommonTips.orderInLayer);
}
