/*
 * Gathers the fixed values that game code shares: limits, item row ids, table and asset names,
 * sprite names and colours, nested by subject. Everything is a compile-time constant, so there is
 * no state and no order of use. Table names and item ids work together in lookups: DropPack, for
 * one, passes DataTable::Item with an ItemID to DataTableProxy::GetVO. The compiler cannot check
 * the strings against the assets, so a renamed asset needs its constant changed too.
 */
#pragma once

#include <glm/vec4.hpp>

#include <array>

namespace game {

// The game's named constants. The save key is not here: it is a setting of the "ConstantData"
// asset (ConstantConfig::saveKey), so no key sits in the code.
struct GameConsts {
    static constexpr int MAX_STAMINA = 10;
    static constexpr int MAX_STAMINA_VIP = 20;
    // At this rate ten points take 3000 seconds, or 50 minutes, and twenty take 100 minutes.
    static constexpr int STAMINA_RECOVER_TIME = 300;  // seconds per stamina point
    // A bare hour with no time zone, so the code that reads it has to choose the clock.
    static constexpr int DAILY_REST_TIME = 4;         // hour of the daily reset
    static constexpr int MAX_FURY = 100;
    static constexpr int MOD_ATTENUATION = 3;
    static constexpr int NORMAL_LIMIT_TIME = 24;
    static constexpr int LANG_LIMIT_TIME = 72;

    static constexpr const char* GuidanceAsset = "Assets/Main/UI/Guidance/Guidance.asset";

    // Saved language values (the engine's system-language numbers).
    static constexpr int LanguageChineseSimplified = 40;
    static constexpr int LanguageEnglish = 10;
    static constexpr int LanguageChinese = 6;
    // The size is part of the type, so a further language also means raising the 2; extra
    // initialisers do not compile, and missing ones would become 0. LanguageChinese is not in the
    // list, so a search for a saved 6 finds nothing.
    static constexpr std::array<int, 2> SupportLanguage = {LanguageChineseSimplified,
                                                           LanguageEnglish};

    // Scene is written without a file extension, while SceneData carries one.
    struct Test {
        static constexpr int Stage = 90001;
        static constexpr const char* Scene = "Assets/Main/Maps/Scene_LevelArt";
        static constexpr const char* SceneData = "Assets/Main/Prefabs/Levels/LevelArt.prefab";
    };

    struct Constant {
        static constexpr const char* FloatingBoxPath =
            "Assets/Main/Prefabs/ActiveObject/Prop_Baoxiang_jiangluosan_zhongkongzhi.prefab";
    };

    // Rows of "Item_C".
    struct ItemID {
        static constexpr int Gold = 20;
        // DropPack describes diamonds rolled from a pool (kind 5) with this row.
        static constexpr int Diamond = 21;
        static constexpr int Stamina = 22;
        // Because the values are equal, a lookup by either name returns the same row, and a switch
        // cannot have both as cases.
        static constexpr int Integral = 22;  // the same id as Stamina
        // Gold rolled from a pool is described by this row, not by Gold: a pool entry of 500 gives
        // item 500 with row 26.
        static constexpr int GoldPack = 26;
        static constexpr int Remould = 41;
        static constexpr int GoldKey = 6001;
        static constexpr int Silverkey = 6002;
    };

    // These strings are the keys under which DataTableProxy looks up both the raw text and the
    // parsed table, so they must equal the asset names exactly, suffix included. An unknown name
    // gives a null table and a log entry. A table must also be read with the right number of
    // levels, GetTable for one and GetGroupedTable for two.
    struct DataTable {
        // Names the bundle that holds the tables, not a table, so it is no use as a GetTable
        // argument.
        static constexpr const char* Bundle = "assets_main_tables";
        static constexpr const char* Level = "MissionConfig_C";
        static constexpr const char* NPC = "NpcConfig_C";
        static constexpr const char* Trap = "TrapConfig_C";
        static constexpr const char* PlayerLevel = "Player_Level_C";
        // The constant and the table are named differently, so a search through the table data has
        // to use the string.
        static constexpr const char* Weapon = "SkillConfig_C";
        static constexpr const char* Chapter = "Chapter_C";
        static constexpr const char* Task = "TaskConfig_C";
        // A Type 1 row leads to further rows of this same table, a Type 2 row to rows of DropPool.
        static constexpr const char* DropPack = "DropsPack_Hybrid_C";
        static constexpr const char* DropPool = "DropsPool_C";
        static constexpr const char* Item = "Item_C";
        static constexpr const char* Model = "Model_C";
        // Rows here are DropData, the movement and look of a pickup. The struct game::DropItem is
        // a roll's result and is not read from this table.
        static constexpr const char* DropItem = "DropItemConfig_C";
        static constexpr const char* WeaponAttribute = "WeaponAttribute_C";
        static constexpr const char* WeaponStarAttribute = "WeaponStarAttribute_C";
        static constexpr const char* WeaponConsume = "WeaponConsume_C";
        static constexpr const char* WeaponStarLevelCost = "WeaponStarLevelCost_C";
        static constexpr const char* TalentData = "Talent_C";
        static constexpr const char* TalentAttribute = "TalentAttribute_C";
        static constexpr const char* TalentConsume = "TalentConsume_C";
        static constexpr const char* Language = "Language_C";
        static constexpr const char* Icon = "Icon_C";
        static constexpr const char* Buff = "BuffConfig_C";
        static constexpr const char* Effect = "EffectConfig_C";
        static constexpr const char* WeaponBullet = "WeaponBullet_C";
        static constexpr const char* Occupy = "Occupy_C";
        static constexpr const char* HaloSkill = "HaloSkill_C";
        static constexpr const char* NpcSkill = "NpcSkill_C";
        static constexpr const char* Difficulty = "Difficulty_C";
        // As a lookup key, the string has to follow the asset's spelling letter for letter,
        // whatever the constant is called.
        static constexpr const char* ZombieCarzy = "ZombieCarzy_C";
        static constexpr const char* ZombieCrazeTask = "ZombieCrazyTask_C";
        static constexpr const char* Sound = "Sound_C";
        static constexpr const char* PlotDialog = "Dialogue_C";
        static constexpr const char* PlotStoryllustration = "Storyllustration_C";
        static constexpr const char* PlotStoryTitle = "StoryTitle_C";
        static constexpr const char* DailyTaskList = "DailyTaskList_C";
        static constexpr const char* Shop = "Shop_C";
        static constexpr const char* SignIn = "SignIn_C";
        static constexpr const char* Guidance = "Guidance_C";
        // Rows are GeneCrystalDataVO, whose modelId leads on to the Model table.
        static constexpr const char* GeneCrystal = "GeneCrystal_C";
        // Declared names without tables: nothing reads them.
        static constexpr const char* DailyTaskReward = "DailyTaskReward_C";
        static constexpr const char* Rescue = "Rescue_C";
    };

    // An atlas is only half of an icon's address; a sprite name inside it is needed too, as in the
    // second part of IconPath.
    struct SpriteAtlas {
        static constexpr const char* Common = "Common";
        static constexpr const char* Icons = "Icons";
        static constexpr const char* Shop = "Shop";
        static constexpr const char* DailyTask = "DailyTask";
        static constexpr const char* Battle = "Battle";
        static constexpr const char* Challenge = "Challenge";
        static constexpr const char* Talent = "Talent";
    };
    struct Shader {
        static constexpr const char* Global = "shader";
    };

    // Each value repeats its constant's name. Use the constant on both the sending and the
    // listening side: a mistyped constant fails to compile, while a mistyped literal just matches
    // nothing.
    struct Event {
        static constexpr const char* ON_CLOUD_OPEN = "ON_CLOUD_OPEN";
        static constexpr const char* ON_CLOUD_CLOSE = "ON_CLOUD_CLOSE";
        static constexpr const char* SET_CLOUD_OPEN = "SET_CLOUD_OPEN";
        static constexpr const char* SCENE_PRELOAD_OVER = "SCENE_PRELOAD_OVER";
        static constexpr const char* SHOW_WEAPON = "SHOW_WEAPON";
    };

    // These are asset paths, not "Sound_C" rows, so they cannot be given to DataTableProxy::Play,
    // which takes a row id.
    struct AudioSource {
        static constexpr const char* Archetype = "Assets/Main/Sounds/Archetype.prefab";
        static constexpr const char* ClickButton = "Assets/Main/Sounds/Sound/click_1.OGG";
        static constexpr const char* TogglePage = "Assets/Main/Sounds/Sound/clickdown_1.OGG";
    };

    // 3D preview roots; the window templates are the window registry's own.
    struct UIPrefab {
        static constexpr const char* TalentModelRoot = "Assets/Main/UI/Talent/ModelRoot.prefab";
        static constexpr const char* OpenPackModelRoot = "Assets/Main/UI/OpenPack/ModelRoot.prefab";
        static constexpr const char* FloatingBoxModelRoot =
            "Assets/Main/UI/OpenFloatingBox/QiQiuModelRoot.prefab";
        static constexpr const char* WeaponFirstModelRoot =
            "Assets/Main/UI/WeaponFirstAcquisition/WeaponFirstModelRoot.prefab";
    };

    struct EntityPrefab {
        static constexpr const char* MainPlayerGen =
            "Assets/Main/Prefabs/MainPlayer/MainPlayerGeneric.prefab";
        static constexpr const char* MainPlayerGenShow =
            "Assets/Main/Prefabs/MainPlayer/MainPlayerGenericShow.prefab";
    };
    // These paths start at Assets/Artworks, unlike the other asset paths in this header, which
    // start at Assets/Main.
    struct EffectPrefab {
        static constexpr const char* HostageInteractiveHolo =
            "Assets/Artworks/Prefab/Effect/Effect_Hostage_Guanghuan.prefab";
        static constexpr const char* HostageSignal_BoxEffect =
            "Assets/Artworks/Prefab/Effect/Effect_xinhao.prefab";
        static constexpr const char* FloatingBoxExplodeEffec =
            "Assets/Artworks/Prefab/Effect/effect_ui_qiqiubaodian.prefab";
    };

    // Bare sprite names without their atlas, so the caller has to know which atlas holds each one.
    struct Sprite {
        static constexpr const char* BigGreenBtn = "btn_green_big";
        static constexpr const char* BigGrayBtn = "btn_gray_big";
        static constexpr const char* BigyellowBtn = "btn_yellow_big";
        static constexpr const char* GreenBtn_DailyTask = "btn_m_green";
        static constexpr const char* BlueBtn_DailyTask = "btn_blue";
        static constexpr const char* GrayBtn_DailyTask = "btn_m_grey";
        static constexpr const char* Index1 = "img_no1_hud";
        static constexpr const char* Index2 = "img_no2_hud";
        static constexpr const char* Index3 = "img_no3_hud";
        static constexpr const char* Index1_HUD = "img_no1_bar_hud";
        static constexpr const char* Index2_HUD = "img_no2_bar_hud";
        static constexpr const char* Index3_HUD = "img_no3_bar_hud";
    };

    struct URL {
        // Our own page; the address is a setting of ours.
        static constexpr const char* Privacy = "https://example.com/privacy";
    };

    // Weapon quality colours, RGBA in 0..1 (the 0-255 values / 255).
    struct WeaponQuiltyColor {
        // Green, for example, is 109, 245, 36 with alpha 132, each divided by 255. Alpha differs
        // between the colours: Red and Gold are opaque, the other four partly transparent, so
        // copying only RGB changes the look.
        static constexpr glm::vec4 Green{0.427451f, 0.9607843f, 0.14117648f, 0.5176471f};
        static constexpr glm::vec4 Blue{0.0f, 0.5058824f, 1.0f, 0.8627451f};
        static constexpr glm::vec4 Orange{0.972549f, 0.5882353f, 0.11764706f, 0.627451f};
        static constexpr glm::vec4 Violet{0.6117647f, 0.11764706f, 1.0f, 0.8627451f};
        static constexpr glm::vec4 Red{0.94509804f, 0.0f, 0.06666667f, 1.0f};
        static constexpr glm::vec4 Gold{0.9647059f, 0.90588236f, 0.0627451f, 1.0f};
    };
};

}  // namespace game
