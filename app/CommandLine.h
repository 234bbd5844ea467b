#pragma once

#include "app/RunOptions.h"

#include <string>
#include <vector>

namespace app {

// The runner's flags, read and checked before anything runs: a bad value ends the run with one
// readable line on stderr and exit code 2.
class CommandLine {
public:
    static constexpr int BadFlags = 2;
    // The exit code to end with at once (0 after --help, BadFlags), or -1 to run.
    static int Parse(int argc, char** argv, RunOptions& options);

    struct Category {
        const char* name;
        const char* shows;
    };
    // Every trace category the game writes, with what its lines show.
    static const std::vector<Category>& TraceCategories();
};

}  // namespace app
