/*
 * Checks how the simulated store numbers its orders: ids go on counting across a reset as long as
 * the data folder stays the same. The fixture gives each test an empty folder and resets the
 * Android side around it, and Buy turns a list of products into the order ids that came back.
 */
#include "engine/android/AndroidMessageReceiver.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/JavaClass.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AppPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using namespace engine;

namespace {

struct OrderInbox : Component, AndroidMessageReceiver {
    std::vector<std::string> orderIds;
    bool OnAndroidMessage(const std::string& method, const std::string& text) override {
        if (method != "GooglePlayInfoReturn") return false;
        auto json = JsonUtil::Parse(text);
        // An answer that cannot be parsed still adds an entry, so the number of ids equals the
        // number of answers.
        orderIds.push_back(json ? (*json)["orderId"].get<std::string>() : "");
        return true;
    }
};

class StoreOrders : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Ids are reused by the system, hence the removal of leftovers first.
        folder =
            std::filesystem::temp_directory_path() / ("store-orders-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The paths are set before the reset, so the Android side starts anew with this folder
        // already in place.
        AppPaths::Configure(folder.string(), folder.string());
        AndroidSide::Get().Reset();
    }
    void TearDown() override {
        AndroidSide::Get().Reset();
        std::filesystem::remove_all(folder);
    }
    // Buys each product in one frame and gives the order ids of the answers.
    std::vector<std::string> Buy(std::initializer_list<const char*> products) {
        auto* inbox = SceneObject::Create(PublisherSdk::Receiver)->AddComponent<OrderInbox>();
        for (const char* p : products)
            JavaClass(PublisherSdk::ClassName).CallStatic("googleplay", {std::string(p)});
        Runtime::Get().Step(1 / 60.0f);
        // Copied before the object is destroyed, because the inbox goes with it. Destroying it
        // leaves the name free for the receiver of the next Buy.
        std::vector<std::string> ids = inbox->orderIds;
        SceneObject::Destroy(inbox->sceneObject());
        return ids;
    }
    std::filesystem::path folder;
};

TEST_F(StoreOrders, OrderIdsNeverRepeatOnOneDataFolder) {
    std::vector<std::string> first = Buy({"a", "b"});
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], first[1]);
    // A new run on the same folder goes on counting.
    AndroidSide::Get().Reset();
    std::vector<std::string> second = Buy({"a"});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], first[0]);
    EXPECT_NE(second[0], first[1]);
    // The first run used up 1 and 2, so the count read from the folder continues with 3.
    EXPECT_EQ(second[0], "GPA.3391-0000-0000-00003");
}

TEST_F(StoreOrders, AnOutcomeMayFixItsOrderId) {
    std::string error;
    AndroidSimConfig config;
    ASSERT_TRUE(
        AndroidSimConfig::FromJson(JsonUtil::Parse(R"({"publisher": {"purchase": {"products": {
            "fixed": {"result": "success", "orderId": "GPA.same"}}}}})")
                                       .value(),
                                   config, error))
        << error;
    AndroidSide::Get().Configure(config);
    // A fixed id may repeat and does not move the counter: after two fixed orders the third
    // purchase still gets number 1.
    EXPECT_EQ(Buy({"fixed", "fixed", "other"}),
              (std::vector<std::string>{"GPA.same", "GPA.same", "GPA.3391-0000-0000-00001"}));
}

}  // namespace
