// The English catalog and the placeholders every translated sentence is
// built with.

#include "app/catalog.h"

#include <gtest/gtest.h>

namespace {

// Both arguments stay the same in every row, so %1 is always "Factor" and %2 is "it rains". A
// doubled percent sign gives one percent sign. A placeholder with no argument, such as %3 here,
// and a percent sign not followed by a digit are left as written.
TEST(Placeholders, AreReplacedWhereverTheTemplatePutsThem)
{
    struct Row {
        const char* name;
        const char* text;
        std::string expected;
    };
    const Row rows[] = {
        {"in order", "%1 is off because %2.", "Factor is off because it rains."},
        {"reordered", "%2: %1", "it rains: Factor"},
        {"repeated", "%1 %1", "Factor Factor"},
        {"a percent sign", "100%% %1", "100% Factor"},
        {"no argument for it", "%1 %3", "Factor %3"},
        {"not a placeholder", "%a %", "%a %"},
        {"an argument holding a placeholder", "%2 %1", "it rains Factor"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(withArguments(row.text, {"Factor", "it rains"}), row.expected) << row.name;
    }
    // An argument is put in as it is, never read for placeholders again.
    EXPECT_EQ(withArguments("%1 and %2", {"%2", "x"}), "%2 and x");
}

TEST(EnglishCatalog, GivesTheSourceAndItsPluralAndJoinsWithAnd)
{
    const EnglishCatalog english;
    // A count of 0 takes the plural just as 2 does: only a count of exactly 1 picks the singular
    // form.
    const Message counted{"Reasons", "%1 is off", "%1 are off"};
    EXPECT_EQ(english.text(counted, 1), "%1 is off");
    EXPECT_EQ(english.text(counted, 2), "%1 are off");
    EXPECT_EQ(english.text(counted, 0), "%1 are off");
    // A message with no plural form gives its source for any count.
    EXPECT_EQ(english.text({"Answers", "Yes"}, 3), "Yes");

    // An empty list gives an empty string and one item gives itself. Two items are joined by
    // "and", and longer lists put commas between items with no comma before the final "and".
    EXPECT_EQ(english.list({}), "");
    EXPECT_EQ(english.list({"Factor"}), "Factor");
    EXPECT_EQ(english.list({"Factor", "Prime"}), "Factor and Prime");
    EXPECT_EQ(english.list({"Factor", "Square Root", "Prime"}), "Factor, Square Root and Prime");
    EXPECT_EQ(english.isolated("-5"), "-5");
}

} // namespace
