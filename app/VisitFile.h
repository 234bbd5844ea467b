#pragma once

#include "app/Visit.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

// Reads the two text formats of the visits folder: a visit ("NN-name.visit", one step a line)
// and the answer table ("answers.table", one row a line). Both take `#` comments and blank
// lines. A bad line fails the whole file with "<file>:<line>: <what is wrong>".
//
// Visit steps:
//   locked-if <widget path>        first lines only: the visit is skipped while it is shown
//   tap <widget path>              wait until the widget is live, tap it
//   point <x> <y>                  tap a screen point (pixels)
//   drag <widget path> <dx> <dy>   press on the widget, move by dx,dy over a few frames, lift
//   swipe <widget path> <dx> <dy>  the same, fast
//   open <WindowName>              wait until the window is open
//   closed <WindowName>            wait until the window is closed
//   wait <seconds>                 seconds of play
// Answer rows:
//   <WindowName> <delaySeconds> tap <widget path>
//   <WindowName> <delaySeconds> point <x> <y>
class VisitFile {
public:
    // `out` keeps its name, order and file; its lock lines and steps are replaced.
    static bool ReadVisit(std::string_view text, Visit& out, std::string& error);
    static bool ReadAnswers(std::string_view text, const std::string& file,
                            std::vector<WindowAnswer>& out, std::string& error);

    static const char* VerbName(VisitStep::Verb verb);

    // Longest wait a step may ask for, seconds: more is a typo that would stall the run.
    static constexpr float MaxWaitSeconds = 600;
};

}  // namespace app
