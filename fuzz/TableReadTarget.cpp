/*
 * Runs one input through three table parsers in turn, two for flat tables and one for a grouped
 * table, each filling its own fresh table.
 */
#include "fuzz/FuzzTargets.h"
#include "game/data/records/TableReader.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/WeaponDataVO.h"

#include <string_view>

namespace fuzz {

int TableRead(const uint8_t* data, size_t size) {
    ForgetLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Shared by the three calls; since their results are dropped, a rejected text still reaches
    // the next parser.
    std::string error;
    game::DataTable<game::ItemConfigData> items;
    (void)game::TableReader::ParseTable(text, items, error);
    game::DataTable<game::WeaponDataVO> weapons;
    (void)game::TableReader::ParseTable(text, weapons, error);
    game::GroupedTable<game::ChapterData> chapters;
    (void)game::TableReader::ParseGroupedTable(text, chapters, error);
    ForgetLog();
    return 0;
}

}  // namespace fuzz
