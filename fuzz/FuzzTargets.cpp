/*
 * Holds the table that pairs each target's name with its function, and the log reset that targets
 * share.
 */
#include "fuzz/FuzzTargets.h"

#include "engine/core/Log.h"

namespace fuzz {

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"save_read", SaveRead},
        {"bundle_index", BundleIndex},
        {"table_read", TableRead},
        {"bundle_load", BundleLoad},
        {"android_message", AndroidMessage},
        {"price_message", PriceMessage},
        {"sim_answers", SimAnswers},
        {"visit_read", VisitRead},
        {"tree_read", TreeRead},
    };
    return targets;
}

// The switch is process-wide and isn't turned back on here, so logging stays off after the first
// target has run.
void ForgetLog() {
    engine::Log::SetEnabled(false);
    engine::Log::ClearCaptured();
}

}  // namespace fuzz
