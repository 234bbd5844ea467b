/*
 * Parses the built-in JSON definition, looks up its maps and actions once and connects listeners
 * to them. The constructor fills the pointers in Player and UI, and SetCallbacks wraps a
 * listener's methods in one handler per action. Callbacks::Set then adds each handler to the three
 * phases of its action and keeps the ids, which the next call needs to take them off again. Map
 * and action names link the JSON to the lookups, so both must change together.
 */
#include "game/battle/input/GameControls.h"

#include "engine/core/Log.h"

namespace game {

// "WSAD" is a composite: the four key bindings after it are its parts and together give one
// Vector2, as the stick does alone. Press and Hold listen to the same mouse button and touch
// paths; they differ in the "Hold" interaction, set on the action and not on its bindings.
const char* GameControls::DefinitionJson() {
    // No control schemes: every binding works on every device.
    return R"({
  "name": "GameControls",
  "maps": [
    {
      "name": "Player",
      "actions": [
        {"name": "Move", "type": "Value", "expectedControlType": "Vector2", "interactions": ""}
      ],
      "bindings": [
        {"name": "", "path": "<GamePad>/leftStick", "action": "Move"},
        {"name": "WSAD", "path": "2DVector", "action": "Move", "isComposite": true},
        {"name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true},
        {"name": "down", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true},
        {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true},
        {"name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true}
      ]
    },
    {
      "name": "UI",
      "actions": [
        {"name": "CloseUI", "type": "Button", "expectedControlType": "Button", "interactions": ""},
        {"name": "TouchScreen", "type": "Value", "expectedControlType": "Vector2", "interactions": ""},
        {"name": "Press", "type": "Value", "expectedControlType": "Any", "interactions": ""},
        {"name": "Hold", "type": "Value", "expectedControlType": "Any", "interactions": "Hold"},
        {"name": "Zoom", "type": "Value", "expectedControlType": "Vector2", "interactions": ""},
        {"name": "Move", "type": "Value", "expectedControlType": "Vector2", "interactions": ""}
      ],
      "bindings": [
        {"name": "", "path": "<Keyboard>/escape", "action": "CloseUI"},
        {"name": "", "path": "<Mouse>/position", "action": "TouchScreen"},
        {"name": "", "path": "<Touchscreen>/primaryTouch/position", "action": "TouchScreen"},
        {"name": "", "path": "<Mouse>/leftButton", "action": "Press"},
        {"name": "", "path": "<Touchscreen>/press", "action": "Press"},
        {"name": "", "path": "<Mouse>/leftButton", "action": "Hold"},
        {"name": "", "path": "<Touchscreen>/press", "action": "Hold"},
        {"name": "", "path": "<Mouse>/scroll", "action": "Zoom"},
        {"name": "", "path": "<Mouse>/delta", "action": "Move"},
        {"name": "", "path": "<Touchscreen>/primaryTouch/delta", "action": "Move"}
      ]
    }
  ]
})";
}

GameControls::GameControls() {
    std::string error;
    definition = engine::InputActionAsset::FromJson(DefinitionJson(), error);
    if (!definition) {
        // Only a broken build can get here; keep an empty definition so callers stay safe.
        engine::Log::Error("GameControls: {}", error);
        // This has the same map and action names but no bindings, so the lookups below find their
        // actions while no device drives them. An action added to the main definition and looked
        // up below has to be added here too.
        definition = engine::InputActionAsset::FromJson(R"({"maps": [{"name": "Player",
            "actions": [{"name": "Move"}]}, {"name": "UI", "actions": [{"name": "CloseUI",
            "type": "Button"}, {"name": "TouchScreen"}, {"name": "Press"}, {"name": "Hold"},
            {"name": "Zoom"}, {"name": "Move"}]}]})",
                                                        error);
    }
    // The maps are used without a null check, so both definitions must contain "Player" and "UI".
    // The pointers lead into definition, which keeps them alive.
    Player.map = definition->FindActionMap("Player");
    Player.Move = Player.map->FindAction("Move");
    UI.map = definition->FindActionMap("UI");
    UI.CloseUI = UI.map->FindAction("CloseUI");
    UI.TouchScreen = UI.map->FindAction("TouchScreen");
    UI.Press = UI.map->FindAction("Press");
    UI.Hold = UI.map->FindAction("Hold");
    UI.Zoom = UI.map->FindAction("Zoom");
    UI.Move = UI.map->FindAction("Move");
}

void GameControls::Callbacks::Set(const std::vector<Binding>& handlers) {
    // Old handlers go first, so a listener set twice is not called twice. Every event gave its own
    // id on adding, and each id must go back to the event it came from.
    for (const Subscription& s : subscriptions) {
        s.action->started.Remove(s.started);
        s.action->performed.Remove(s.performed);
        s.action->canceled.Remove(s.canceled);
    }
    subscriptions.clear();
    // One handler serves all three phases: the six UI bindings make six subscriptions and 18 added
    // handlers.
    for (const auto& [a, handler] : handlers)
        subscriptions.push_back(
            {a, a->started.Add(handler), a->performed.Add(handler), a->canceled.Add(handler)});
}

void GameControls::PlayerActions::SetCallbacks(IPlayerActions* l) {
    // An empty list only removes the previous listener's handlers.
    if (!l) return callbacks.Set({});
    // The handler holds the bare listener pointer, so call SetCallbacks with null or another
    // listener before this one is destroyed.
    callbacks.Set({{Move, [l](const Context& c) { l->OnMove(c); }}});
}

void GameControls::UIActions::SetCallbacks(IUIActions* l) {
    if (!l) return callbacks.Set({});
    // Each method runs on started, performed and canceled alike, so a listener that wants one
    // reaction per key press must check the context's phase.
    callbacks.Set({{CloseUI, [l](const Context& c) { l->OnCloseUI(c); }},
                   {TouchScreen, [l](const Context& c) { l->OnTouchScreen(c); }},
                   {Press, [l](const Context& c) { l->OnPress(c); }},
                   {Hold, [l](const Context& c) { l->OnHold(c); }},
                   {Zoom, [l](const Context& c) { l->OnZoom(c); }},
                   {Move, [l](const Context& c) { l->OnMove(c); }}});
}

}  // namespace game
