// The main of every test binary: before each test the runtime is reset (the facade, the open
// bundles, the simulated Android side, the singletons and whatever else hooks the reset), the
// random source goes back to its first state and the trace sink is cleared, so no test depends
// on what the one before it left behind, nor on the order the tests run in.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

namespace {

class FreshRuntimePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Trace::SetSink(nullptr);
        engine::Runtime::Get().Reset();
        engine::Random::Reset();
        engine::Log::ClearCaptured();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // A sink may capture the test's locals.
        engine::Trace::SetSink(nullptr);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRuntimePerTest);
    return RUN_ALL_TESTS();
}
