#include "app/RunReport.h"

#include <gtest/gtest.h>

using app::RunReport;

// Lines of one kind differ only in their numbers, quoted names or what follows the heading.
TEST(RunReport, ErrorsAndWarningsGroupByKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot find class type: Game.HaloSystem", "Cannot find class type"},
        {"LoadSceneCommand: stage 2001 scene missing", "LoadSceneCommand"},
        {"stage 2001 has no scene", "stage # has no scene"},
        {"no sound \"hit_01\" in the bundle", "no sound \"...\" in the"},
        {"one two three four five six seven", "one two three four five"},
        {"", ""},
    };
    for (const auto& [message, kind] : cases)
        EXPECT_EQ(RunReport::KindOf(message), kind) << message;
}
