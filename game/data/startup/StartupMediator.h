#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"
#include "framework/kit/TimerTask.h"

#include <any>
#include <vector>

namespace engine {
class Asset;
class Slider;
}  // namespace engine

namespace game {

class GameEntry;
class GlobalDataProxy;
class UIWindow;

// The "Startup" window's mediator: fills the bar, loads the tables and the shared assets,
// registers the game proxies, starts the platform services and sends the player on. The window
// closes once the bar is full and the first screen has said it is ready ("SET_CLOUD_OPEN").
class StartupMediator : public engine::Mediator, public engine::Trackable {
public:
    static constexpr const char* NAME = "Game.StartupMediator";
    static constexpr const char* SET_CLOUD_OPEN = "SET_CLOUD_OPEN";
    static constexpr float FillPerSecond = 0.8f;  // the bar fills in 1.25 s of game time

    UIWindow* window = nullptr;
    engine::Slider* slider = nullptr;  // "Panel/Slider"
    bool loadingComplete = false;
    float loadingProgress = 0;  // 0..1
    GlobalDataProxy* global = nullptr;

    explicit StartupMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void OnConfigsLoaded(const std::vector<engine::Asset*>* assets, const std::any& userdata);
    // The way into the game once everything is registered (the entry's own flags decide).
    void EnterGame(GameEntry& entry);
    // Closes the window when the bar is full and the first screen is ready.
    void CheckClose();

private:
    void StartLoading();
    GameEntry* Entry() const;

    TimerHandle barTask;
    engine::Handle<GameEntry> entry;
};

}  // namespace game
