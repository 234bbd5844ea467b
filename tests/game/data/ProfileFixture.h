#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DataTableProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace profiletest {

// A small whole game for the profile: two chapters of five stages, two weapons, two talents,
// currencies, keys, chests, daily tasks, a 21-day sign-in calendar and one challenge type.
std::vector<game::TableText> Tables();
std::string ConstantDataText();
std::string PlayerDataText();

// The store, settings, tables, effect queue, chapters and profile, in start-up order.
void RegisterProfileProxies(const std::vector<game::TableText>& tableTexts);

int64_t Ticks(int year, int month, int day, int hour, int minute = 0, int second = 0);

// Starts the profile the way start-up does (store, settings, tables, effect queue, chapters,
// profile) over a fresh persistent folder, and counts notifications and profile writes.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the proxies in start-up order; the saved files stay.
    void Start();
    // A new process: everything in memory goes, without any saving; the files stay.
    void Kill();
    void Restart() {
        Kill();
        Start();
    }

    void SetClock(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        engine::Clock::SetLocalTicks(Ticks(year, month, day, hour, minute, second));
    }
    // Real and game seconds pass in frames of 0.1 s (the wall clock moves with them).
    void Run(float seconds) {
        engine::Runtime::Get().StepSeconds(seconds, seconds < 0.1f ? seconds : 0.1f);
    }

    int Writes() const { return engine::Log::Count(engine::LogLevel::Info, "Write: player"); }
    int Sent(const std::string& name) const {
        auto it = sent.find(name);
        return it == sent.end() ? 0 : it->second;
    }
    const std::vector<std::any>& Bodies(const std::string& name) { return bodies[name]; }
    void ClearSent() {
        sent.clear();
        bodies.clear();
    }

    game::CharacterProxy& character() const;
    game::PlayerDataVO& vo() const { return *character().player(); }
    game::UIEffectRequestProxy& effects() const;
    game::GlobalDataProxy& global() const;
    game::DataTableProxy& tables() const;

    std::filesystem::path folder;
    std::string playerDataText;    // the "PlayerData" asset; tests may change it before Start
    std::string constantDataText;  // the "ConstantData" asset, likewise
    std::vector<game::TableText> tableTexts;
    std::map<std::string, int> sent;
    std::map<std::string, std::vector<std::any>> bodies;
    int listener = 0;
};

}  // namespace profiletest
