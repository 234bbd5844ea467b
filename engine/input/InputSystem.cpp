#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Change {
    Change(std::string p, glm::vec2 v, bool a = false, std::string d = {})
        : path(std::move(p)), value(v), add(a), deltaPath(std::move(d)) {}
    std::string path;
    glm::vec2 value;
    bool add = false;       // scroll adds up within a frame
    std::string deltaPath;  // for positions: where the move since the last one adds up
};

// One device event: its control changes and, for touches and the mouse, what the UI's event
// system hears of it.
struct Event {
    enum class Pointer { None, Down, Move, Up };
    std::vector<Change> changes;
    Pointer pointer = Pointer::None;
    int pointerId = 0;
    std::string positionPath;  // where the pointer is, read once the changes are in
};

struct InputState {
    // Node-based, so slots handed out by ResolveControl stay where they are; entries are
    // zeroed, never erased.
    std::unordered_map<std::string, glm::vec2> controls;
    std::deque<Event> queue;
    std::vector<InputAction*> actions;
    std::vector<InputAction*> walk;         // the actions being evaluated, reused
    unsigned long long actionsVersion = 0;  // counts changes of `actions`
    bool hooked = false;
};

// Controls that report motion since the last frame and rest at zero in between.
const char* const kDeltas[] = {"<mouse>/delta", "<mouse>/scroll",
                               "<touchscreen>/primarytouch/delta"};

InputState& S() {
    static InputState* s = new InputState();  // actions may unregister during static teardown
    if (!s->hooked) {
        s->hooked = true;
        Runtime& rt = Runtime::Get();
        rt.AddHook(FramePass::Input, "Input", [] { InputSystem::Update(); });
        rt.AddResetListener([] {
            for (auto& [path, value] : S().controls) value = glm::vec2(0.0f);
            S().queue.clear();
        });
    }
    return *s;
}

void Queue(std::vector<Change> changes, Event::Pointer pointer = Event::Pointer::None,
           int pointerId = 0, std::string positionPath = {}) {
    S().queue.push_back({std::move(changes), pointer, pointerId, std::move(positionPath)});
}

void EvaluateAll() {
    InputState& s = S();
    const float now = Time::realtimeSinceStartup();
    // A handler may enable or disable actions: walk a copy, and once the list has changed skip
    // the ones that left. Evaluations nest when a handler queues nothing but reads the state,
    // so the copy is swapped out while in use.
    std::vector<InputAction*> copy = std::move(s.walk);
    copy.assign(s.actions.begin(), s.actions.end());
    const unsigned long long version = s.actionsVersion;
    for (InputAction* a : copy) {
        if (s.actionsVersion != version &&
            std::find(s.actions.begin(), s.actions.end(), a) == s.actions.end())
            continue;
        a->Evaluate(now);
    }
    s.walk = std::move(copy);
}

}  // namespace

void InputSystem::Install() {
    S();
}

std::string InputSystem::NormalizePath(const std::string& path) {
    std::string out = path;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void InputSystem::QueueKey(const std::string& key, bool down) {
    Queue({{NormalizePath("<Keyboard>/" + key), {down ? 1.0f : 0.0f, 0}}});
}

void InputSystem::QueueMouseMove(const glm::vec2& position) {
    Queue({{"<mouse>/position", position, false, "<mouse>/delta"}}, Event::Pointer::Move,
          EventSystem::MousePointer, "<mouse>/position");
}

void InputSystem::QueueMouseButton(const std::string& button, bool down) {
    const std::string path = NormalizePath("<Mouse>/" + button);
    // The left button is the mouse's pointer for the UI.
    const auto pointer = path != "<mouse>/leftbutton" ? Event::Pointer::None
                         : down                       ? Event::Pointer::Down
                                                      : Event::Pointer::Up;
    Queue({{path, {down ? 1.0f : 0.0f, 0}}}, pointer, EventSystem::MousePointer,
          "<mouse>/position");
}

void InputSystem::QueueMouseScroll(const glm::vec2& delta) {
    Queue({{"<mouse>/scroll", delta, true}});
}

void InputSystem::QueueTouch(TouchPhase phase, const glm::vec2& position) {
    // A new touch starts without a move.
    const std::string delta =
        phase == TouchPhase::Began ? std::string() : "<touchscreen>/primarytouch/delta";
    std::vector<Change> c{{"<touchscreen>/primarytouch/position", position, false, delta},
                          {"<touchscreen>/position", position}};
    const float pressed = phase == TouchPhase::Ended ? 0.0f : 1.0f;
    c.push_back({"<touchscreen>/press", {pressed, 0}});
    c.push_back({"<touchscreen>/primarytouch/press", {pressed, 0}});
    const auto pointer = phase == TouchPhase::Began   ? Event::Pointer::Down
                         : phase == TouchPhase::Moved ? Event::Pointer::Move
                                                      : Event::Pointer::Up;
    Queue(std::move(c), pointer, 0, "<touchscreen>/primarytouch/position");
}

void InputSystem::QueueControl(const std::string& path, const glm::vec2& value) {
    Queue({{NormalizePath(path), value}});
}

glm::vec2 InputSystem::ReadControl(const std::string& path) {
    auto& controls = S().controls;
    auto it = controls.find(NormalizePath(path));
    return it == controls.end() ? glm::vec2(0.0f) : it->second;
}

const glm::vec2* InputSystem::ResolveControl(const std::string& path) {
    return &S().controls.try_emplace(NormalizePath(path), 0.0f, 0.0f).first->second;
}

void InputSystem::Update() {
    InputState& s = S();
    for (const char* d : kDeltas)
        if (auto it = s.controls.find(d); it != s.controls.end()) it->second = glm::vec2(0.0f);
    EvaluateAll();
    // Events queued by handlers wait for the next frame.
    auto events = std::move(s.queue);
    s.queue.clear();
    for (const Event& event : events) {
        for (const Change& c : event.changes) {
            const glm::vec2 before = s.controls[c.path];
            if (!c.deltaPath.empty()) s.controls[c.deltaPath] += c.value - before;
            s.controls[c.path] = c.add ? before + c.value : c.value;
        }
        // Actions first: what they show (the joystick on a press) can take the same touch.
        EvaluateAll();
        if (event.pointer == Event::Pointer::None) continue;
        EventSystem* ui = EventSystem::current();
        if (!ui) continue;
        const glm::vec2 at = s.controls[event.positionPath];
        if (event.pointer == Event::Pointer::Down)
            ui->PointerDown(event.pointerId, at);
        else if (event.pointer == Event::Pointer::Move)
            ui->PointerMove(event.pointerId, at);
        else
            ui->PointerUp(event.pointerId, at);
    }
}

void InputSystem::Register(InputAction* action) {
    auto& list = S().actions;
    if (std::find(list.begin(), list.end(), action) == list.end()) {
        list.push_back(action);
        ++S().actionsVersion;
    }
}

void InputSystem::Unregister(InputAction* action) {
    auto& list = S().actions;
    list.erase(std::remove(list.begin(), list.end(), action), list.end());
    ++S().actionsVersion;
}

}  // namespace engine
