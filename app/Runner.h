#pragma once

#include "app/Autopilot.h"
#include "app/RunOptions.h"

#include <string>
#include <vector>

namespace app {

// Plays the game headless: sets up clocks, random source and trace, steps the runtime and
// reports what happened.
class Runner {
public:
    explicit Runner(RunOptions options);
    int Run();

    // Categories of the default readable timeline.
    static std::vector<std::string> DefaultCategories();

private:
    void SetUpTrace();
    void WriteSummary(int exitCode) const;

    RunOptions options;
    int64_t framesRun = 0;
    int traceLines = 0;
    int errors = 0;
    double wallSeconds = 0;
    std::vector<std::string> windowsOpened;
    std::string lastLevelEnd;  // details of the last "level end" line: "<stage> win|lose ..."
    static constexpr int MaxListedErrors = 5;
    std::vector<std::string> firstErrors;  // the first MaxListedErrors, cut to 300 characters
};

}  // namespace app
