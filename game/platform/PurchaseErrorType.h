#pragma once

#include <optional>

namespace game {

// The store's purchase error codes (the billing library's response codes).
enum class PurchaseErrorType {
    SERVICE_TIMEOUT = -3,
    FEATURE_NOT_SUPPORTED = -2,
    SERVICE_DISCONNECTED = -1,
    NORMAL = 0,
    USER_CANCELED = 1,
    SERVICE_UNAVAILABLE = 2,
    BILLING_UNAVAILABLE = 3,
    ITEM_UNAVAILABLE = 4,
    DEVELOPER_ERROR = 5,
    ERROR = 6,
    ITEM_ALREADY_OWNED = 7,
    ITEM_NOT_OWNED = 8,
};

// The "Language_C" text shown for an error code; none for 0 and unknown codes.
std::optional<int> PurchaseErrorTextId(int code);

}  // namespace game
