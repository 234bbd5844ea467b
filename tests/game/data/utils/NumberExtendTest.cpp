/*
 * Pins the number formatters and text parsers to exact results. A table of amounts goes through
 * the symbol formatter, while single calls cover zero trimming, the unit search and the neutral
 * values given for text that does not parse. The tests share no objects, but the locale test
 * changes process-wide state and has to put it back.
 */
#include "game/data/utils/ConvertUtils.h"
#include "game/data/utils/NumberExtend.h"

#include <gtest/gtest.h>

#include <clocale>

using game::ConvertUtils;
using game::NumberExtend;

TEST(NumberExtend, SymbolStringsTable) {
    struct Case {
        int64_t number;
        const char* text;
    };
    // The last row shows that P is the largest unit: 10^18 divided by 10^15 stays at 1000P instead
    // of moving on to another letter.
    const Case cases[] = {
        {-5000, "-5000"},
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.50K"},
        {12340, "12.34K"},
        {999999, "1000K"},  // two-decimal rounding reaches 1000.00
        {1000000, "1M"},
        {2500000000LL, "2.50B"},
        {1000000000000LL, "1T"},
        {1000000000000000LL, "1P"},
        {1000000000000000000LL, "1000P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(NumberExtend::GetSymbolString(c.number), c.text);
    }
}

TEST(NumberExtend, SeparatorIsAPointWhateverTheLocale) {
    // A comma locale must not leak into the counters; skipped where the locale is absent.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale";
    EXPECT_EQ(NumberExtend::GetSymbolString(1500), "1.50K");
    // The locale belongs to the whole process, so later tests would inherit the German one. The
    // check above is an EXPECT, so this line is reached even when it fails.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberExtend, RemvoeLastZeroOnlyDropsAllZeroFractions) {
    EXPECT_EQ(NumberExtend::RemvoeLastZero("12.00"), "12");
    EXPECT_EQ(NumberExtend::RemvoeLastZero("10.00"), "10");
    EXPECT_EQ(NumberExtend::RemvoeLastZero("1.50"), "1.50");
    EXPECT_EQ(NumberExtend::RemvoeLastZero("7"), "7");
    // Only a point counts as the separator, so a zero fraction after a comma stays.
    EXPECT_EQ(NumberExtend::RemvoeLastZero("3,00"), "3,00");
}

TEST(NumberExtend, GetUnitIndexStopsBelowAThousandOrAfterIndexThree) {
    int index = 0;
    // Both arguments are changed in place. 2500000 takes two divisions by 1000 to reach 2.5, yet
    // the index ends at 1, one less than the number of divisions.
    float number = 2500000.0f;
    NumberExtend::GetUnitIndex(index, number);
    EXPECT_EQ(index, 1);
    EXPECT_FLOAT_EQ(number, 2.5f);
}

TEST(ConvertUtils, ParsesOrGivesNeutralValues) {
    EXPECT_EQ(ConvertUtils::ToInt("12"), 12);
    EXPECT_EQ(ConvertUtils::ToInt(" -7 "), -7);
    EXPECT_EQ(ConvertUtils::ToInt("12a"), 0);
    EXPECT_EQ(ConvertUtils::ToInt(""), 0);
    // The value does not fit a 32-bit int and gives 0 rather than the nearest limit.
    EXPECT_EQ(ConvertUtils::ToInt("99999999999"), 0);
    EXPECT_FLOAT_EQ(ConvertUtils::ToFloat("1.25"), 1.25f);
    EXPECT_FLOAT_EQ(ConvertUtils::ToFloat("x"), 0.0f);
    EXPECT_TRUE(ConvertUtils::ToBoolean(std::string("True")));
    EXPECT_TRUE(ConvertUtils::ToBoolean(std::string(" false ")) == false);
    // Text and numbers follow different rules: the text "1" is false, while the number 3 below is
    // true.
    EXPECT_FALSE(ConvertUtils::ToBoolean(std::string("1")));
    EXPECT_TRUE(ConvertUtils::ToBoolean(3));
    EXPECT_FALSE(ConvertUtils::ToBoolean(0));
}
