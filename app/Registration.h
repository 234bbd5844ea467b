#pragma once

namespace app {

// Every room's registration function, called once before the first frame.
void RegisterAll();

}  // namespace app
