/*
 * Lets the first input byte choose between the visit reader and the answer reader, and hands the
 * rest over as text.
 */
#include "app/VisitFile.h"
#include "fuzz/FuzzTargets.h"

#include <string_view>

namespace fuzz {

int VisitRead(const uint8_t* data, size_t size) {
    // Without a selector byte, size - 1 would wrap round to a huge length.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        app::Visit visit;
        visit.name = "fuzz";
        visit.file = "10-fuzz.visit";
        (void)app::VisitFile::ReadVisit(text, visit, error);
    } else {
        std::vector<app::WindowAnswer> rows;
        (void)app::VisitFile::ReadAnswers(text, "answers.table", rows, error);
    }
    return 0;
}

}  // namespace fuzz
