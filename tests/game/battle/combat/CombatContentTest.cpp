/*
 * Checks the shipped tables and prefabs as plain JSON, with no battle running: tests start from
 * fixed ids or walk a whole table, follow ids and asset paths from row to row, and assert that
 * targets exist and numbers lie in range. Small helpers read the files under GAME_CONTENT_DIR and
 * search prefab trees, handing back pointers into the loaded JSON, so the loaded object has to
 * outlive them. The enemy template check returns its findings as text, so the same function can
 * judge real prefabs and a handmade faulty one.
 */
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::Json;

namespace {

// A file that cannot be opened yields an empty string, not an error. Binary mode keeps the bytes
// as they are on disk.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& assetPath) {
    return fs::exists(fs::path(GAME_CONTENT_DIR) / assetPath);
}

// Text that does not parse becomes a null Json. List, and the searches built on it, take that as
// an object with no entries, so a broken prefab shows up as a list of missing parts.
Json Load(const std::string& assetPath) {
    auto json =
        engine::JsonUtil::Parse(ReadText(fs::path(GAME_CONTENT_DIR) / assetPath), assetPath);
    return json ? *json : Json();
}

// Table("Sound_C") reads Assets/Main/Tables/Sound_C.json.
Json Table(const char* name) {
    return Load(std::string("Assets/Main/Tables/") + name + ".json");
}

// Table cells may mark a blank text with two single quotes; those, and values that are not
// strings, come back as an empty string, so callers need one emptiness test.
std::string Text(const Json& j) {
    return j.is_string() && j.get<std::string>() != "''" ? j.get<std::string>() : std::string();
}

// The list under `key`, or an empty one; pointers into it stay valid.
const Json& List(const Json& object, const char* key) {
    // Static because the function returns a reference: a local array would be gone before the
    // caller could loop over it.
    static const Json empty = Json::array();
    return object.is_object() && object.contains(key) ? object.at(key) : empty;
}

// Looks only at the object's own components, not at its children, and gives the first match or
// null. The pointer leads into `object`, so do not pass a temporary and keep the result.
const Json* Component(const Json& object, const std::string& type) {
    for (const Json& c : List(object, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Depth first: a child is compared, then its whole subtree, then the next sibling. The object
// passed in is never matched itself, so a root called "Muzzle" would not count as its own muzzle.
const Json* Child(const Json& object, const std::string& name) {
    for (const Json& c : List(object, "children")) {
        if (c.value("name", "") == name) return &c;
        if (const Json* deeper = Child(c, name)) return deeper;
    }
    return nullptr;
}

// Unlike Child, this tests the object itself before going down, so an animator on the root is
// found as well as one on a nested model.
const Json* WithComponent(const Json& object, const std::string& type) {
    if (Component(object, type)) return &object;
    for (const Json& c : List(object, "children"))
        if (const Json* found = WithComponent(c, type)) return found;
    return nullptr;
}

}  // namespace

// What an enemy template must carry for the combat systems; each problem names the template
// and what is missing.
std::vector<std::string> EnemyTemplateProblems(const std::string& path, const Json& root,
                                               bool ranged) {
    // Problems are gathered instead of stopping at the first, so one run shows everything a
    // template lacks.
    std::vector<std::string> problems;
    auto missing = [&](const std::string& what) { problems.push_back(path + ": " + what); };
    if (!Component(root, "CapsuleCollider")) missing("no capsule collider on the root");
    const Json* body = Component(root, "Rigidbody");
    // A body without a "fields" object, or without the flag in it, counts as not frozen, because
    // both lookups fall back to a default.
    if (!body)
        missing("no rigid body on the root");
    else if (!body->value("fields", Json::object()).value("freezeRotation", false))
        missing("the rigid body's rotation is not frozen");
    if (!Child(root, "EffectPoint")) missing("no child \"EffectPoint\"");
    // MuzzleWrapper must sit on the root, while "Muzzle" may be at any depth below it. Lacking
    // either or both gives a single problem.
    if (ranged && (!Component(root, "MuzzleWrapper") || !Child(root, "Muzzle")))
        missing("a ranged enemy without MuzzleWrapper and \"Muzzle\"");
    const Json* model = WithComponent(root, "Animator");
    // The remaining checks read the animator's controller, so without an animator the list ends
    // here.
    if (!model) {
        missing("no animator");
        return problems;
    }
    // The controller is either an asset path or an object written inline. A path is loaded and an
    // object copied; the inline form lets a test describe a controller without a file.
    const Json& controller = Component(*model, "Animator")->at("fields").at("controller");
    const Json c = controller.is_string() ? Load(controller.get<std::string>()) : controller;
    const std::vector<std::pair<std::string, std::string>> wanted = {
        {"velocityX", "Float"}, {"velocityY", "Float"}, {"meleeAtk", "Trigger"}, {"death", "Bool"}};
    for (const auto& [name, type] : wanted) {
        bool found = false;
        // Name and type must match in the same entry. An entry without a type counts as Float, so
        // a bare "velocityX" passes but a bare "death", wanted as Bool, does not.
        for (const Json& p : List(c, "parameters"))
            found |= p.value("name", "") == name && p.value("type", "Float") == type;
        if (!found) missing("controller parameter \"" + name + "\" (" + type + ")");
    }
    return problems;
}

// The template is complete except for "meleeAtk", and the animator sits on a child. Comparing the
// whole list proves two things: the gap is reported, and nothing else is reported wrongly.
TEST(CombatContent, AControllerMissingItsAttackTriggerIsNamed) {
    const Json bad = Json::parse(R"({"name": "Bad", "components": [
        {"type": "CapsuleCollider"}, {"type": "Rigidbody", "fields": {"freezeRotation": true}}],
        "children": [{"name": "EffectPoint"}, {"name": "Model", "components": [{"type": "Animator",
        "fields": {"controller": {"parameters": [{"name": "velocityX", "type": "Float"},
        {"name": "velocityY", "type": "Float"}, {"name": "death", "type": "Bool"}]}}}]}]})");
    EXPECT_EQ(EnemyTemplateProblems("Bad.prefab", bad, false),
              std::vector<std::string>{"Bad.prefab: controller parameter \"meleeAtk\" (Trigger)"});
}

TEST(CombatContent, EnemiesHaveTheirTemplatesNoWeaponAndWorkingSkills) {
    const Json npcs = Table("NpcConfig_C");
    const Json skills = Table("NpcSkill_C");
    const Json buffs = Table("BuffConfig_C");
    const Json bullets = Table("WeaponBullet_C");
    for (const char* id : {"10001", "10002", "10003", "10004", "10005", "10101"}) {
        SCOPED_TRACE(id);
        const Json& row = npcs.at(id);
        // The default of -1 makes a row without the field fail too, instead of passing as 0.
        EXPECT_EQ(row.value("weaponID", -1), 0) << "a weapon id leaves the enemy without attack";
        const std::string path = row.value("templatePath", "");
        // ASSERT leaves the whole test, so the ids after a missing template are not looked at in
        // that run.
        ASSERT_TRUE(Exists(path)) << path;
        const int skill = row.value("npcSkill", 0);
        // Skill 0 means no skill. Any other id must have a row, since at() throws on an absent
        // key. The pointer leads into `skills`, which lives until the test ends.
        const Json* s = skill ? &skills.at(std::to_string(skill)) : nullptr;
        const int type = s ? s->value("Type", 0) : 0;
        // Only skill type 3 fires projectiles, so only its owners need a muzzle. Comparing with an
        // empty list prints the problems found when it fails.
        EXPECT_EQ(EnemyTemplateProblems(path, Load(path), type == 3), std::vector<std::string>{});
        if (!s) continue;
        EXPECT_TRUE(type == 1 || type == 2 || type == 3 || type == 4) << "skill " << skill;
        // Effects are optional here: a blank text is skipped, but a path that is given must lead
        // to a file.
        for (const char* key : {"StrEffect", "StrGroundEffect", "StrHitEffect", "StrUIEffect"})
            if (const std::string p = Text((*s)[key]); !p.empty()) {
                EXPECT_TRUE(Exists(p)) << p;
            }
        // Params are keyed by number as text, and the same key means something else for each type:
        // "1" is a speed for types 1 and 3 but a buff id for type 2.
        const Json& params = s->at("Params");
        if (type == 1) {
            EXPECT_GT(params.value("1", 0.0), 0) << "dash speed";
            EXPECT_GT(params.value("2", 0.0), 0.3) << "longest dash";
            EXPECT_LT(params.value("2", 0.0), 3) << "longest dash";
        }
        if (type == 2) {
            // Params hold plain numbers while tables are keyed by text, so the id is cut to an int
            // first: 50.0 becomes "50", not "50.000000".
            EXPECT_TRUE(buffs.contains(std::to_string(int(params.value("1", 0.0)))));
            EXPECT_GT(params.value("2", 0.0), 0.5) << "fuse";
            EXPECT_LT(params.value("2", 0.0), 5) << "fuse";
            EXPECT_GT(params.value("3", 0.0), 1) << "blast radius";
        }
        if (type == 3) {
            EXPECT_GT(params.value("1", 0.0), 0) << "projectile speed";
            EXPECT_GT(params.value("2", 0.0), 0) << "projectile life";
            EXPECT_TRUE(bullets.contains(std::to_string(int(params.value("3", 0.0)))));
        }
    }
}

TEST(CombatContent, PlayerWeaponsReachAndHaveBodiesBulletsEffectsAndSounds) {
    const Json weapons = Table("SkillConfig_C");
    const Json sounds = Table("Sound_C");
    for (const char* id : {"1001", "1002", "1003", "1004", "1005", "1006"}) {
        SCOPED_TRACE(id);
        const Json& w = weapons.at(id);
        EXPECT_GT(w.value("WeaponRadius", 0.0), 0) << "a weapon without reach never locks";
        EXPECT_GT(w.value("WeaponAngle", 0), 0);
        const std::string body = w.value("StrWeaponModelBody", "");
        ASSERT_TRUE(Exists(body)) << body;
        const Json b = Load(body);
        EXPECT_TRUE(Component(b, "MuzzleWrapper") && Child(b, "Muzzle")) << body;
        // Type 5 is checked for the size of its damage area, the other types for a bullet model.
        if (w.value("WeaponType", 0) == 5) {
            EXPECT_GT(w.value("DamageRedius", 0), 0);
        } else {
            EXPECT_TRUE(Exists(Text(w["StrBulletModel"])));
        }
        for (const char* key : {"StrEffetShoot", "StrEffetHit", "StrEffetfly"})
            if (const std::string p = Text(w[key]); !p.empty()) {
                EXPECT_TRUE(Exists(p)) << p;
            }
        // A SoundId of 0 means a silent weapon. A positive one must have a row in Sound_C whose
        // route leads to a file.
        if (const int sound = w.value("SoundId", 0); sound > 0) {
            EXPECT_TRUE(Exists(Text(sounds.at(std::to_string(sound)).at("StrSoundRoute"))));
        }
    }
}

TEST(CombatContent, TheFurySkillIsAWhirlwindWithItsEffectsAndSounds) {
    // Copied by value because the table is a temporary; a reference to its row would dangle after
    // this line.
    const Json skill = Table("NpcSkill_C").at("2001");
    const Json sounds = Table("Sound_C");
    EXPECT_EQ(skill.value("Type", 0), 11);
    const Json& params = skill.at("Params");
    EXPECT_GT(params.value("1", 0.0), 0) << "speed";
    EXPECT_GT(params.value("2", 0.0), 0) << "hit radius";
    EXPECT_GT(params.value("3", 0.0), 0) << "hit interval";
    for (const char* key : {"StrEffect", "StrGroundEffect", "StrHitEffect", "StrUIEffect"}) {
        const std::string p = Text(skill[key]);
        // Here all four effects are required. The emptiness test is needed because an empty path
        // joined to the content folder names the folder itself, which exists.
        EXPECT_TRUE(!p.empty() && Exists(p)) << key << " " << p;
    }
    // The whirlwind fades on "destroy"; it moves, so its animator hears the velocity too.
    const Json main = Load(Text(skill["StrEffect"]));
    const Json* model = WithComponent(main, "Animator");
    ASSERT_NE(model, nullptr);
    const Json& controller = Component(*model, "Animator")->at("fields").at("controller");
    const Json c = controller.is_string() ? Load(controller.get<std::string>()) : controller;
    for (const auto& [name, type] : std::vector<std::pair<std::string, std::string>>{
             {"destroy", "Trigger"}, {"velocityX", "Float"}, {"velocityY", "Float"}}) {
        bool found = false;
        // Stricter than the enemy check: an entry without a type matches nothing here, so the
        // types must be written out.
        for (const Json& p : List(c, "parameters"))
            found |= p.value("name", "") == name && p.value("type", "") == type;
        EXPECT_TRUE(found) << name;
    }
    // The skill's own sound and two fixed ones, 2010 and 2011, must each have a row and a file.
    for (int sound : {skill.value("SoundId", 0), 2010, 2011}) {
        ASSERT_TRUE(sounds.contains(std::to_string(sound))) << sound;
        EXPECT_TRUE(Exists(Text(sounds.at(std::to_string(sound)).at("StrSoundRoute")))) << sound;
    }
}

TEST(CombatContent, AurasHaveTheirEffectsAndBuffs) {
    const Json buffs = Table("BuffConfig_C");
    const Json auras = Table("HaloSkill_C");
    // Goes through every row, so a new aura is covered without a change here.
    for (const auto& [id, aura] : auras.items()) {
        SCOPED_TRACE(id);
        EXPECT_GT(aura.value("Range", 0.0), 0);
        EXPECT_TRUE(Exists(Text(aura["StrEffect"])));
        for (const auto& [key, buff] : aura.at("Buff").items())
            EXPECT_TRUE(buffs.contains(std::to_string(buff.get<int>()))) << buff;
    }
    // The brute's rage aura is for its own side: the brute and the enemies round it.
    const Json brute = Table("NpcConfig_C").at("10005");
    // TargetType 0 is the carrier's own side; the default of -1 keeps a row without the field from
    // passing as 0.
    EXPECT_EQ(auras.at(std::to_string(brute.value("haloSkill", 0))).value("TargetType", -1), 0);
}
