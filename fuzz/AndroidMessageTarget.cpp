/*
 * Feeds raw bytes to the Android message listener as if the platform had sent them. AndroidMessage
 * lets the first byte choose the method, PriceMessage fixes it, and both go through Deliver, which
 * sends the text and steps the runtime one frame. The listener, the facade and the runtime are
 * shared by all runs in the process, so state can carry over from one input to the next.
 */
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "engine/mvc/Proxy.h"
#include "fuzz/FuzzTargets.h"
#include "game/platform/AndroidSDKListener.h"
#include "game/platform/IShopPurchaseHandler.h"

#include <iterator>
#include <memory>

namespace fuzz {

namespace {

// Takes what the listener hands the shop and drops it.
class ShopStandIn : public engine::Proxy, public game::IShopPurchaseHandler {
public:
    ShopStandIn() : engine::Proxy(RegisteredName) {}
    std::string GetAllPurchaseId() override { return "p1|p2"; }
    // Accepts every purchase, whatever its arguments.
    bool OnPurchaseHandle(const std::string&, const std::string&, const std::string&) override {
        return true;
    }
    void OnPurchaseFailedHandle(const std::string&) override {}
};

game::AndroidSDKListener& Listener() {
    engine::Facade& facade = engine::Facade::Instance();
    if (!facade.HasProxy(game::IShopPurchaseHandler::RegisteredName))
        facade.RegisterProxy(std::make_unique<ShopStandIn>());
    return *game::SingletonBehaviour<game::AndroidSDKListener>::Instance();
}

int Deliver(const std::string& method, const uint8_t* data, size_t size) {
    // Called before the message to silence the log, and again at the end to drop what was captured
    // meanwhile.
    ForgetLog();
    // Built with an explicit size, because the bytes need no terminator and may contain zeros.
    Listener().OnAndroidMessage(method, std::string(reinterpret_cast<const char*>(data), size));
    // What the message scheduled runs in the frames after.
    engine::Runtime::Get().Step(0.02f);
    ForgetLog();
    return 0;
}

}  // namespace

int AndroidMessage(const uint8_t* data, size_t size) {
    // The order matters to stored inputs: moving, adding or removing a name changes which method
    // their first byte picks.
    static const char* const methods[] = {"GooglePlayInfoReturn",
                                          "GooglePlayError",
                                          "GoogleCommodityPriceInQuire",
                                          "GoogleLoginInfoReturn",
                                          "FacebookLoginInfoReturn",
                                          "LoginCallback",
                                          "LogoutCallback",
                                          "InstallApkCallback",
                                          "DownloadGameCallback",
                                          "DownloadGameProgressValueChangeCallback",
                                          "SDKLog",
                                          "NoSuchMethod"};
    if (size == 0) return 0;
    // With 12 names, a first byte of 14 picks index 2, "GoogleCommodityPriceInQuire". An input of
    // one byte sends an empty text.
    return Deliver(methods[data[0] % std::size(methods)], data + 1, size - 1);
}

// No selector byte here: the whole input is the message, so a price text can be used as a corpus
// file unchanged.
int PriceMessage(const uint8_t* data, size_t size) {
    return Deliver("GoogleCommodityPriceInQuire", data, size);
}

}  // namespace fuzz
