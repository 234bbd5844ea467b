#pragma once

namespace game {

// When a story dialogue plays; the body of "PLOT_COMPLETE".
enum class PlotDialogType { Start = 0, InGame = 1, End = 2, Guide = 3 };

}  // namespace game
