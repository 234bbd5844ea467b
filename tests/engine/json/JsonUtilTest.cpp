#include "engine/core/Log.h"
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(JsonUtil, IntKeyedRowsKeepTextOrderAndSkipBadKeys) {
    auto j = JsonUtil::Parse(R"({"30":{"a":1},"4":{"a":2},"12x":{},"-7":{"a":3}})");
    ASSERT_TRUE(j);
    auto rows = JsonUtil::IntKeyedRows(*j, "Test_C");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, 30);
    EXPECT_EQ(rows[1].first, 4);
    EXPECT_EQ(rows[2].first, -7);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "12x"));
}

TEST(JsonUtil, TolerantReadsFallBack) {
    auto j = *JsonUtil::Parse(R"({"n":5,"s":"x","z":null,"f":2})");
    EXPECT_EQ(JsonUtil::Read<int>(j, "n"), 5);
    EXPECT_EQ(JsonUtil::Read<int>(j, "missing", 3), 3);
    EXPECT_EQ(JsonUtil::Read<int>(j, "z", 4), 4);
    EXPECT_EQ(JsonUtil::Read<int>(j, "s", 6), 6);
    EXPECT_FLOAT_EQ(JsonUtil::Read<float>(j, "f"), 2.0f);
    EXPECT_FALSE(JsonUtil::Parse("{", "broken.json"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "broken.json"));
    int v = 0;
    EXPECT_FALSE(JsonUtil::ParseInt("12x", v));
    EXPECT_FALSE(JsonUtil::ParseInt("99999999999", v));
    EXPECT_TRUE(JsonUtil::ParseInt("-12", v));
    EXPECT_EQ(v, -12);
}

TEST(JsonUtil, OrderedObjectsWriteFieldsInInsertionOrder) {
    Json j;
    j["zeta"] = 1;
    j["alpha"] = 2;
    EXPECT_EQ(j.dump(), R"({"zeta":1,"alpha":2})");
}
