#pragma once

namespace engine {

// Makes audio clips (".ogg", ".wav", ".mp3") loadable as assets, and "AudioSource" available to
// template and scene files.
void RegisterAudioTypes();

}  // namespace engine
