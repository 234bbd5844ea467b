/*
 * Registers the scene proxy with the facade, fetches it back under the ad-closed handler's
 * registered name and checks that its failure callback sends exactly one ON_AD_FORCEDLAUNCH.
 */
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "game/battle/state/SceneProxy.h"

#include <gtest/gtest.h>

TEST(SceneProxy, ThePlatformFindsItByNameAndAClosedVideoSendsForcedLaunch) {
    engine::Runtime::Get().Reset();
    engine::Facade& facade = engine::Facade::Instance();
    facade.RegisterProxy(std::make_unique<game::SceneProxy>());
    int seen = 0;
    int id = facade.AddListener([&](const engine::Notification& n) {
        if (n.Name() == "ON_AD_FORCEDLAUNCH") ++seen;
    });
    auto* handler = dynamic_cast<game::IAdClosedHandler*>(
        facade.RetrieveProxy(game::IAdClosedHandler::RegisteredName));
    ASSERT_NE(handler, nullptr);
    handler->OnReciveFailedHandle();
    EXPECT_EQ(seen, 1);
    // The listener holds seen by reference, so it must go before the test returns.
    facade.RemoveListener(id);
    engine::Runtime::Get().Reset();
}
