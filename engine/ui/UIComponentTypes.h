#pragma once

namespace engine {

// Registers the UI toolkit's components by type name ("Canvas", "Image", "Button", ...) so
// templates can carry them. Enumerations may be written as numbers or by name.
class UIComponentTypes {
public:
    static void RegisterAll();
};

}  // namespace engine
