#pragma once

#include <string>
#include <vector>

namespace game {

class CharacterProxy;
class DataTableProxy;

// The home screen's choice of the gift pack to offer, shared by the tab bar and the stand-by
// page.
class GiftOffer {
public:
    // The lowest commodity id of the list still on offer, or 0. A commodity without a purchase
    // limit record gets one (which saves the profile); by limit type, a daily or three-day
    // limit offers while uses are left, a forever one only before the first purchase, and no
    // limit never. The caller's list is left in its order.
    static int GetShowGift(CharacterProxy& character, DataTableProxy& tables,
                           std::vector<int> shopConfigDataVOs);
    // A profile list for the login event: compact JSON, fields in declaration order, wrapped
    // in double quotes, every ":" written as "=".
    template <typename Record>
    static std::string EventList(const std::vector<Record>& records);

private:
    static std::string EventText(const std::string& json);
};

}  // namespace game

#include "game/data/records/TableReader.h"

template <typename Record>
std::string game::GiftOffer::EventList(const std::vector<Record>& records) {
    engine::Json list = engine::Json::array();
    for (const Record& r : records) list.push_back(TableReader::WriteRecord(r));
    return EventText(list.dump());
}
