#pragma once

#include "app/Visit.h"

#include <string>
#include <vector>

namespace app {

// Every visit and answer row the runner knows, read at start from its visits folders: each
// "NN-name.visit" is one visit (NN orders `all`), "answers.table" the answers. The runner's own
// folder is copied beside the `game` executable by the build; `--visits-dir` adds another.
class VisitCatalog {
public:
    // Adds the folder's visits and answer rows. `answersRequired`: the folder must have a table.
    bool Load(const std::string& folder, bool answersRequired, std::string& error);

    // `none`, `all` (every visit, in NN order) or a comma list of names (in the order given).
    bool Select(const std::string& choice, std::vector<Visit>& out, std::string& error) const;

    const std::vector<Visit>& Visits() const { return visits; }
    const std::vector<WindowAnswer>& Answers() const { return answers; }

    static constexpr const char* AnswersFile = "answers.table";

private:
    std::vector<Visit> visits;  // in NN order, then by name
    std::vector<WindowAnswer> answers;
};

}  // namespace app
