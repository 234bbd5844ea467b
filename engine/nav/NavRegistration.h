#pragma once

namespace engine {

// Makes "NavMark" available to template and scene files.
void RegisterNavComponents();

}  // namespace engine
