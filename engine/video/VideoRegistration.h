#pragma once

namespace engine {

// Makes "VideoPlayer" available to template and scene files.
void RegisterVideoComponents();

}  // namespace engine
