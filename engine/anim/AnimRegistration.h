#pragma once

namespace engine {

// Makes "Animator", "Animation" and "ParticleSystem" available to template and scene files.
void RegisterAnimComponents();

}  // namespace engine
