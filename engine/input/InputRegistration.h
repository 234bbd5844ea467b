#pragma once

namespace engine {

// Makes "OnScreenStick" available to template files.
void RegisterInputComponents();

}  // namespace engine
