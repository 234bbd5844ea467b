#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class InputActionMap;

enum class InputActionType { Value, Button };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// One binding of an action: a control path ("<Keyboard>/w"), or a 2D-vector composite
// ("2DVector") followed by its parts named up, down, left and right.
struct InputBinding {
    std::string name;
    std::string path;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

// A named action fed by its bindings. Value actions start when a control leaves its rest
// value, perform on every change and cancel on return to rest; buttons start and perform on
// press and cancel on release; the "Hold" interaction performs after being held a while.
class InputAction {
public:
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        glm::vec2 value{0.0f};
        std::string control;  // the path that drives the action
        template <typename T>
        T ReadValue() const;
    };
    using Handler = std::function<void(const CallbackContext&)>;

    // Subscribers of one phase; Add returns the id that Remove takes.
    class Event {
    public:
        int Add(Handler handler);
        void Remove(int id);
        size_t Count() const { return handlers.size(); }

    private:
        friend class InputAction;
        void Fire(const CallbackContext& context);
        std::vector<std::pair<int, Handler>> handlers;
        int nextId = 1;
    };

    static constexpr float DefaultHoldTime = 0.4f;  // seconds of real time

    InputAction(std::string name, InputActionType type, std::string expectedControlType,
                std::string interactions);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    Event started, performed, canceled;
    std::vector<InputBinding> bindings;

    const std::string& name() const { return actionName; }
    InputActionType type() const { return actionType; }
    const std::string& expectedControlType() const { return expected; }
    const std::string& interactions() const { return interactionText; }
    InputActionPhase phase() const { return current; }
    bool enabled() const { return current != InputActionPhase::Disabled; }
    InputActionMap* actionMap() const { return map; }

    template <typename T>
    T ReadValue() const;

    void Enable();
    // Cancels an action in progress first.
    void Disable();

    // Reads the bindings and moves the phase; the input update calls it.
    void Evaluate(float now);

private:
    friend class InputActionMap;
    void Fire(Event& event, InputActionPhase phase);
    // Looks every binding's control up once; again only when the bindings were changed.
    void ResolveBindings();

    // Per binding, found when bound: its control's value slot (null for a composite) and, for
    // a composite's part, the direction it pushes.
    struct Resolved {
        const glm::vec2* control = nullptr;
        glm::vec2 direction{0.0f};
    };
    std::vector<Resolved> resolved;
    std::vector<glm::vec2> values;  // per binding, this evaluation; reused
    std::vector<int> sources;       // per binding, the binding whose path reports the value
    std::string actionName;
    InputActionType actionType;
    std::string expected;
    std::string interactionText;
    bool hold = false;
    float holdTime = DefaultHoldTime;
    InputActionMap* map = nullptr;
    InputActionPhase current = InputActionPhase::Disabled;
    glm::vec2 value{0.0f};
    std::string control;
    float holdStart = 0;
    std::vector<glm::vec2> lastValues;  // per binding, as of the last evaluation
    int driving = -1;                   // the binding that drives the value
};

}  // namespace engine
