#pragma once

namespace engine {

// Registers "Camera", "VirtualCamera" and "CameraBrain" for templates and scenes.
class CameraComponentTypes {
public:
    static void RegisterAll();
};

}  // namespace engine
