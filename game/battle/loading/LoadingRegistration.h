#pragma once

namespace game {

// Classes of the level's loading made by name: the scene commands, the loading window's
// mediator, the markers level templates carry and the animation-event receiver.
void RegisterLoadingClasses();

}  // namespace game
