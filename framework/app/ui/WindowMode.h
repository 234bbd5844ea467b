#pragma once

namespace game {

// Single: at most one window of a name (opening it again gives the same window).
// SingleInStack: the same, and it joins the focus stack when it opens.
// Multiple: every opening makes a new window, never kept by name.
enum class WindowMode : int { Single = 0, SingleInStack = 1, Multiple = 2 };

}  // namespace game
