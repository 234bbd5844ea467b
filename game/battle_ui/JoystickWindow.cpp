/*
 * Puts a JoystickAnchor on each stick object it finds and then decides which show and hide
 * requests reach it. A request names its sticks by bit mask; each selected stick goes through the
 * second overload, which drops repeats and presses on the interface and converts the screen point
 * for canvases that are not overlays.
 */
#include "game/battle_ui/JoystickWindow.h"

#include "engine/core/Trace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGeometry.h"
#include "game/battle_ui/JoystickAnchor.h"
#include "game/battle_ui/WidgetLookup.h"

namespace game {

void JoystickWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, std::move(data));
    m_Joysticks.clear();
    WidgetLookup find(transform(), "JoystickWindow", config.name);
    // The order matters: index 0 answers to LEFT (bit value 1) and index 1 to RIGHT (bit value 2).
    for (const char* path : {"ControllerArea/LeftStickAnchor", "ControllerArea/RightStickAnchor"}) {
        engine::SceneObject* anchorObject = find.Object(path);
        if (!anchorObject) continue;
        auto* anchor = AddComponent<JoystickAnchor>(anchorObject);
        anchor->HideImmediately();
        m_Joysticks.push_back(anchor);
    }
}

void JoystickWindow::OnDelete() {
    m_Joysticks.clear();
    UIWindow::OnDelete();
}

void JoystickWindow::ShowJoystick(bool tf, JoystickID joysitck, const glm::vec2& screenPosition) {
    // With ALL = 3, both 3 & 1 and 3 & 2 are nonzero, so both sticks get the request; NONE reaches
    // neither.
    for (size_t i = 0; i < m_Joysticks.size(); ++i)
        if (joysitck & (1 << i)) ShowJoystick(tf, m_Joysticks[i], screenPosition);
}

void JoystickWindow::ShowJoystick(bool tf, JoystickAnchor* stick, const glm::vec2& screenPosition) {
    // Without the state check a repeated hide would restart the delay and keep the stick on screen
    // longer.
    if (!stick || tf == stick->showJoystick) return;
    if (!tf) {
        stick->HideDelay(0.2f);
        return;
    }
    // The input layer hands a new touch to the actions before the event system has seen it,
    // so ask at the touch itself: a press that starts on a button does not summon the stick.
    engine::EventSystem* events = engine::EventSystem::current();
    if (events && events->IsPointerOverUI(screenPosition)) return;
    glm::vec2 position = screenPosition;
    engine::Canvas* canvas = Canvas();
    // In the other render modes the canvas is not measured in screen pixels, so the point is
    // projected onto this window's rectangle; if that fails, the stick stays hidden.
    if (canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
        engine::RectTransform* rect = rectTransform();
        glm::vec3 world(0.0f);
        if (!rect || !engine::UIGeometry::ScreenPointToWorldPointInRectangle(
                         *rect, screenPosition, canvas->worldCamera(), world))
            return;
        position = {world.x, world.y};
    }
    engine::Trace::Event("input", "joystick show {:.0f},{:.0f}", screenPosition.x,
                         screenPosition.y);
    stick->Show(position);
}

}  // namespace game
