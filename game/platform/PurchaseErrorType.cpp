/*
 * Maps a store error code to the id of the text shown for it.
 */
#include "game/platform/PurchaseErrorType.h"

namespace game {

std::optional<int> PurchaseErrorTextId(int code) {
    // The enum's underlying type is int, so casting an unlisted code is well defined and ends in
    // default. The ids follow the codes but skip 0: -1 gives 49903 and 1 gives 49904.
    switch (static_cast<PurchaseErrorType>(code)) {
        case PurchaseErrorType::SERVICE_TIMEOUT:
            return 49901;
        case PurchaseErrorType::FEATURE_NOT_SUPPORTED:
            return 49902;
        case PurchaseErrorType::SERVICE_DISCONNECTED:
            return 49903;
        case PurchaseErrorType::USER_CANCELED:
            return 49904;
        case PurchaseErrorType::SERVICE_UNAVAILABLE:
            return 49905;
        case PurchaseErrorType::BILLING_UNAVAILABLE:
            return 49906;
        case PurchaseErrorType::ITEM_UNAVAILABLE:
            return 49907;
        case PurchaseErrorType::DEVELOPER_ERROR:
            return 49908;
        case PurchaseErrorType::ERROR:
            return 49909;
        case PurchaseErrorType::ITEM_ALREADY_OWNED:
            return 49910;
        case PurchaseErrorType::ITEM_NOT_OWNED:
            return 49911;
        // NORMAL also ends here, so success yields no text.
        default:
            return std::nullopt;
    }
}

}  // namespace game
