/*
 * Gives typed access to the input definition, so that callers use a member such as UI.Press
 * instead of searching by name. The definition owns the maps and actions; Player and UI only point
 * into it, and each keeps the subscriptions of a single listener. The pointers are set once, when
 * GameControls is constructed.
 */
#pragma once

#include "engine/input/InputActionAsset.h"

#include <memory>
#include <vector>

namespace game {

// The typed holder of the input definition "GameControls": the maps "Player" and "UI" and
// their actions, found by name when it is made.
class GameControls {
public:
    using Context = engine::InputAction::CallbackContext;

    struct IPlayerActions {
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const Context& context) = 0;
    };
    struct IUIActions {
        virtual ~IUIActions() = default;
        virtual void OnCloseUI(const Context& context) = 0;
        virtual void OnTouchScreen(const Context& context) = 0;
        virtual void OnPress(const Context& context) = 0;
        virtual void OnHold(const Context& context) = 0;
        virtual void OnZoom(const Context& context) = 0;
        virtual void OnMove(const Context& context) = 0;
    };

    // Attaches one listener to the started, performed and cancelled phases of a map's
    // actions; a new listener (or null) replaces the previous one.
    class Callbacks {
    public:
        using Binding = std::pair<engine::InputAction*, engine::InputAction::Handler>;
        // Passing an empty list detaches the current listener.
        void Set(const std::vector<Binding>& handlers);

    private:
        // The ids returned when the handlers were added, one per phase, kept for their removal.
        struct Subscription {
            engine::InputAction* action;
            int started, performed, canceled;
        };
        std::vector<Subscription> subscriptions;
    };

    class PlayerActions {
    public:
        engine::InputActionMap* Get() const { return map; }
        void Enable() { map->Enable(); }
        void Disable() { map->Disable(); }
        bool enabled() const { return map->enabled(); }
        void SetCallbacks(IPlayerActions* listener);
        engine::InputAction* Move = nullptr;

    private:
        // Lets the GameControls constructor fill the private map pointer.
        friend class GameControls;
        engine::InputActionMap* map = nullptr;
        Callbacks callbacks;
    };

    class UIActions {
    public:
        engine::InputActionMap* Get() const { return map; }
        void Enable() { map->Enable(); }
        void Disable() { map->Disable(); }
        bool enabled() const { return map->enabled(); }
        void SetCallbacks(IUIActions* listener);
        engine::InputAction* CloseUI = nullptr;
        engine::InputAction* TouchScreen = nullptr;
        engine::InputAction* Press = nullptr;
        engine::InputAction* Hold = nullptr;
        engine::InputAction* Zoom = nullptr;
        engine::InputAction* Move = nullptr;

    private:
        friend class GameControls;
        engine::InputActionMap* map = nullptr;
        Callbacks callbacks;
    };

    GameControls();
    // A copied Player or UI would still point into the first object's definition.
    GameControls(const GameControls&) = delete;
    GameControls& operator=(const GameControls&) = delete;

    engine::InputActionAsset& asset() { return *definition; }
    // Enable and Disable here act on the whole definition; those in PlayerActions and UIActions
    // switch just their own map.
    void Enable() { definition->Enable(); }
    void Disable() { definition->Disable(); }

    PlayerActions Player;
    UIActions UI;

    // The definition as JSON text.
    static const char* DefinitionJson();

private:
    // Declared after Player and UI, so it is destroyed before them: a destructor added to either
    // must not touch its actions.
    std::unique_ptr<engine::InputActionAsset> definition;
};

}  // namespace game
