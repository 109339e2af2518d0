/*
 * Checks that characters are counted as a reader sees them, and that a text limit built from a
 * field's length accepts or trims texts by whole characters. The limit tests weigh two bounds
 * against each other: the number of characters and the bytes the field can hold.
 */
#include "common/data/lengths.h"

#include "support/matchers.h"

namespace tovalin::test {
namespace {

const QString family = "👨‍👩‍👧";
const QString flag = "🇩🇪";

TEST(Characters, AreCountedAsTheUserSeesThem)
{
    const std::pair<QString, qsizetype> cases[]{
        {"", 0},
        {"e\u0301\u0302", 1},
        {"👍🏽", 1},
        {family, 1},
        {flag + flag, 2},
        {"🎉" + flag + flag + "🇩", 4}, // after an emoji, as at the start
        {family + flag + "x", 3},
        {"각\r\n", 2},
    };
    for (const auto &[text, count] : cases)
        EXPECT_EQ(characterCount(text), count) << text;
}

TEST(ATextLimit, HoldsWholeCharactersInTheBytesOfItsField)
{
    const TextLimit name = TextLimit::ofField(maxLength::projectName);
    EXPECT_TRUE(name.holds(QString(30, u'語')));
    EXPECT_FALSE(name.holds(QString(31, u'x')));
    // A flag is two code points of four bytes each, so 11 flags take 88 bytes and 12 take 96. Both
    // are far below 30 characters, so here the bytes decide.
    EXPECT_TRUE(name.holds(flag.repeated(11)));
    EXPECT_FALSE(name.holds(flag.repeated(12))) << "more bytes than the field has";
    EXPECT_FALSE(name.holds(QString("x") + QChar(0xD83C))) << "half a character";

    // A caption is a memo, which counts no bytes.
    const TextLimit caption = TextLimit::ofField(maxLength::caption);
    EXPECT_TRUE(caption.holds(family.repeated(120)));
    EXPECT_FALSE(caption.holds(family.repeated(121)));

    // The arguments are what stays before, what is inserted and what stays after. 28 letters leave
    // room for two characters, so the flag, the third, is dropped whole.
    EXPECT_EQ(name.fitting(QString(28, u'x'), "🎉" + family + flag, {}), "🎉" + family);
    EXPECT_EQ(name.fitting(QString(29, u'x'), u"e\u0301", u"!"), "") << "no room beside what stays";
    EXPECT_EQ(name.fitting(QString(29, u'x'), u"\u0301", {}), "\u0301") << "joins the letter before it";
    EXPECT_EQ(TextLimit().fitting({}, QString(1000, u'x'), {}), QString(1000, u'x'));
}

} // namespace
} // namespace tovalin::test
