/*
 * Holds the analytics names as compile-time strings, so a misspelt constant fails to compile where
 * a misspelt literal would be sent as it is. Event names and keys share one list: HEART names an
 * event, while COUNT is a key inside an event's values. The constants are plain pointers, so
 * compare them as std::string; == on two const char* compares addresses. Renaming a constant
 * leaves the reports unchanged, but editing its text changes what is sent.
 */
#pragma once

namespace game {

// The game's analytics event names and keys: "af_" and the constant's name in lower case
// (SHOP_PURCHASE is "af_purchase").
struct InAppEventNames {
    static constexpr const char* LOGINGAME = "af_logingame";
    static constexpr const char* CHALLENGESUCCESS = "af_challengesuccess";
    static constexpr const char* DAILYCOMPLETE = "af_dailycomplete";
    static constexpr const char* SHOP = "af_shop";
    static constexpr const char* SIGNIN = "af_signin";
    static constexpr const char* MATERIALINFO = "af_materialinfo";
    static constexpr const char* ADS = "af_ads";
    static constexpr const char* BOX = "af_box";
    static constexpr const char* LEVEL = "af_level";
    // Sent by the repeating timer of PlatformManager::StartHeartBeat, so it also uses up numbers
    // of the running count.
    static constexpr const char* HEART = "af_heart";
    static constexpr const char* TUTORIAL = "af_tutorial";
    // Sent once a load request has been passed on; a request dropped as a repeat sends nothing.
    static constexpr const char* LOADKELVOADS = "af_loadkelvoads";
    static constexpr const char* ADSLOADSUCCESS = "af_adsloadsuccess";
    static constexpr const char* ADSLOADFAILED = "af_adsloadfailed";
    static constexpr const char* SHOWKELVOADS = "af_showkelvoads";
    static constexpr const char* ADSRECEIVEDREWARD = "af_adsreceivedreward";
    static constexpr const char* WEAPONINFO = "af_weaponinfo";
    static constexpr const char* TALENTINFO = "af_talentinfo";
    static constexpr const char* DIAMONDCURNUM = "af_diamondcurnum";
    static constexpr const char* CHALLENGETYPE = "af_challengetype";
    static constexpr const char* CHALLENGEDiff = "af_challengediff";
    static constexpr const char* DAILYINFO = "af_dailyinfo";
    static constexpr const char* SHOP_ID = "af_shop_id";
    static constexpr const char* SHOP_STAGEID = "af_shop_stageid";
    // Breaks the naming rule: lower-casing the constant would give "af_shop_purchase", so the text
    // cannot be derived from the name.
    static constexpr const char* SHOP_PURCHASE = "af_purchase";
    static constexpr const char* SIGNININFO = "af_signininfo";
    static constexpr const char* BOX_GET = "af_box_get";
    static constexpr const char* BOX_USEUP = "af_box_useup";
    static constexpr const char* LEVEL_START = "af_level_start";
    static constexpr const char* LEVEL_STAGEID = "af_level_stageid";
    static constexpr const char* LEVEL_TIME = "af_level_time";
    static constexpr const char* LEVEL_ISREVIVE = "af_level_isrevive";
    static constexpr const char* LEVEL_ISZOMBIE = "af_level_iszombie";
    static constexpr const char* LEVEL_CURHP = "af_level_curhp";
    static constexpr const char* LEVEL_USEWEAPON = "af_level_useweapon";
    static constexpr const char* LEVEL_FAILURE = "af_level_failure";
    static constexpr const char* ADS_REVIVE = "af_ads_revive";
    static constexpr const char* ADS_BAG = "af_ads_bag";
    static constexpr const char* ADS_RESULT = "af_ads_result";
    // The names in this group ending in LID and IID differ by a single letter, so a mix-up
    // compiles and reports under the wrong name.
    static constexpr const char* ADS_FLYBOXSTARTLID = "af_ads_flyboxstartlid";
    static constexpr const char* ADS_FLYBOXCLICKLID = "af_ads_flyboxclicklid";
    static constexpr const char* ADS_FLYBOXCLICKIID = "af_ads_flyboxclickiid";
    static constexpr const char* ADS_FLYBOXVIDEOLID = "af_ads_flyboxvideolid";
    static constexpr const char* ADS_FLYBOXVIDEOIID = "af_ads_flyboxvideoiid";
    static constexpr const char* TUTORIAL_START = "af_tutorial_start";
    static constexpr const char* TUTORIAL_END = "af_tutorial_end";
    static constexpr const char* TUTORIAL_NEWWEAPON = "af_tutorial_newweapon";
    static constexpr const char* TUTORIAL_SKIP = "af_tutorial_skip";
    static constexpr const char* TUTORIAL_CONTINUE = "af_tutorial_continue";
    static constexpr const char* TUTORIAL_SURE = "af_tutorial_sure";
    static constexpr const char* TUTORIAL_BAGCLOSE = "af_tutorial_bagclose";
    // A key, not an event. trackRichEvent removes a pair with this key and adds its own, so a
    // value that a caller puts under it is lost.
    static constexpr const char* COUNT = "af_count";
};

}  // namespace game
