#pragma once

namespace game {

// Where a property panel of the upgrade screen is in its life: tilting in, at rest, sliding out
// to either side, or done and to be deleted.
enum class PropertyPanelMoveStates {
    None = 0,
    Rotate = 1,
    Static = 2,
    TurnLeft = 3,
    TurnRight = 4,
    WaitForDelete = 5,
};

}  // namespace game
