/*
 * Checks how the JSON helpers treat input that is odd, broken or hostile in size. Readers of
 * single values fall back to a default, row readers skip what they cannot use, and the parser
 * returns an empty optional together with an error text or a logged error. The order of the text
 * is kept from parsing through to output, and several tests depend on it.
 */
#include "engine/core/Log.h"
#include "engine/json/JsonUtil.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(JsonUtil, IntKeyedRowsKeepTextOrderAndSkipBadKeys) {
    auto j = JsonUtil::Parse(R"({"30":{"a":1},"4":{"a":2},"12x":{},"-7":{"a":3}})");
    ASSERT_TRUE(j);
    // A key must be an integer from its first to its last character, so "12x" is skipped with a
    // warning and three of the four rows remain, unsorted.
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
    // A null and a value of the wrong type count as missing, and the caller's default comes back.
    EXPECT_EQ(JsonUtil::Read<int>(j, "z", 4), 4);
    EXPECT_EQ(JsonUtil::Read<int>(j, "s", 6), 6);
    EXPECT_FLOAT_EQ(JsonUtil::Read<float>(j, "f"), 2.0f);
    EXPECT_FALSE(JsonUtil::Parse("{", "broken.json"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "broken.json"));
    int v = 0;
    EXPECT_FALSE(JsonUtil::ParseInt("12x", v));
    // The number has only digits but does not fit into an int, so it is refused and not cut down.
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

TEST(JsonUtil, NestingPastTheLimitIsAParseErrorNotACrash) {
    // A depth of 3 gives "[[[]]]".
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<size_t>(depth), open) +
               std::string(static_cast<size_t>(depth), close);
    };
    // A depth of 2 gives {"a":{"a":1}}; the innermost value is a number and adds no level.
    auto objects = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"a":)";
        text += "1";
        text += std::string(static_cast<size_t>(depth), '}');
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    };
    // The limit has to stop the parser while it is still reading: at 100,000 levels a recursive
    // one could run out of stack. In the unclosed case the depth is therefore reported, not the
    // missing brackets.
    const Case cases[] = {
        {"arrays at the limit", nested(JsonUtil::MaxDepth, '[', ']'), true},
        {"arrays one past the limit", nested(JsonUtil::MaxDepth + 1, '[', ']'), false},
        {"objects at the limit", objects(JsonUtil::MaxDepth), true},
        {"objects 100,000 deep", objects(100'000), false},
        {"arrays 100,000 deep, never closed", std::string(100'000, '['), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<Json> j = JsonUtil::Parse(c.text, error);
        EXPECT_EQ(j.has_value(), c.parses) << error;
        if (!c.parses) {
            EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
        }
    }
}

TEST(JsonUtil, ParseErrorsNameTheByteButNeverTheText) {
    std::string error;
    // The error may end up in a log, so it gives a position and does not quote the input.
    EXPECT_FALSE(JsonUtil::Parse(R"({"secret": "hunter2", oops})", error));
    EXPECT_NE(error.find("syntax error at byte"), std::string::npos) << error;
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
    EXPECT_FALSE(JsonUtil::Parse(R"({"a":1} trailing)", error));
    EXPECT_FALSE(JsonUtil::Parse("", error));
}

TEST(JsonUtil, ObjectsKeepTextOrderAndTheLastOfTwoEqualKeysWins) {
    // Past the size where the builder indexes keys, too.
    std::string text = "{";
    for (int i = 0; i < 40; ++i)
        text += "\"k" + std::to_string(39 - i) + "\":" + std::to_string(i) + ",";
    // These two pairs repeat the first and the last key of the loop. A repeated key takes the new
    // value but keeps its old place, so 42 pairs leave 40 entries.
    text += R"("k39":"again","k0":"last"})";
    std::optional<Json> j = JsonUtil::Parse(text);
    ASSERT_TRUE(j);
    ASSERT_EQ(j->size(), 40u);
    EXPECT_EQ(j->begin().key(), "k39");
    EXPECT_EQ((*j)["k39"], "again");
    EXPECT_EQ((*j)["k0"], "last");
    EXPECT_EQ(std::prev(j->end()).key(), "k0");
    auto small = JsonUtil::Parse(R"({"b":1,"a":2,"b":3})");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->dump(), R"({"b":3,"a":2})");
}

TEST(JsonUtil, ExcerptsAreShort) {
    Json big = Json::array();
    for (int i = 0; i < 1000; ++i) big.push_back(i);
    const std::string e = JsonUtil::Excerpt(big);
    EXPECT_LE(e.size(), 51u);
    EXPECT_EQ(e.substr(0, 5), "[0,1,");
    // Each of the two bytes that are not valid UTF-8 becomes one replacement character, where a
    // strict dump would throw.
    EXPECT_EQ(JsonUtil::Excerpt(Json("\xff\xfe")), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
}
