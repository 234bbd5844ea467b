#pragma once

#include <any>
#include <string>

namespace engine {

// A name, a body (type-tested by receivers) and an optional type string.
class Notification {
public:
    Notification(std::string name, std::any body = {}, std::string type = {})
        : name(std::move(name)), body(std::move(body)), type(std::move(type)) {}

    const std::string& Name() const { return name; }
    const std::any& Body() const { return body; }
    const std::string& Type() const { return type; }

    // The body as T, or null when it holds something else.
    template <typename T>
    const T* BodyAs() const {
        return std::any_cast<T>(&body);
    }

private:
    std::string name;
    std::any body;
    std::string type;
};

}  // namespace engine
