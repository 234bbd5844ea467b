#pragma once

namespace game {

// Components of the runtime kit that templates and scenes may name: "AutoRecycle".
void RegisterKitComponents();

}  // namespace game
