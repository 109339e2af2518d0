/*
 * Parses short expressions and evaluates them against one set of sample values, as text and as a
 * condition. Errors of grammar must appear when the Expression is constructed, errors that depend
 * on the values when it is evaluated.
 */
#include "platform/report/expression.h"

#include "platform/report/pagevalues.h"
#include "support/folders.h"
#include "support/matchers.h"

namespace tovalin::test {
namespace {

PageValues sampleValues()
{
    PageValues values;
    values.set("pickedmonth", "May  ");
    values.set("StartYear", 2027);
    values.set("notes", "0");
    values.setArray("nov", {" ", "1"});
    values.setRow("theme", {{"on", 1}, {"off", 0}, {"ticked", true}, {"kind", "B"}, {"typed", "\" or 1"}});
    // Leads "photo" to a real file and leaves other names as they are, so exists can be tried both
    // ways.
    values.setPictureLocator(
        [](const QString &name) { return name == "photo" ? realPhotos().first() : name; });
    return values;
}

TEST(Expression, GivesTexts)
{
    // Names ignore case, arrays count from 1, and a doubled quote stands for one. A value that
    // contains a quote and "or" stays text and isn't parsed again.
    const std::pair<QString, QString> cases[] = {
        {monthAndYearExpression, "May 2027"}, {"THEME.Kind", "B"},        {"nov[2]", "1"},
        {R"("say ""hi""")", R"(say "hi")"},   {"theme.typed", "\" or 1"}, {R"("")", ""},
    };
    for (const auto &[source, text] : cases)
        EXPECT_EQ(Expression(source).text(sampleValues()), text) << source;
}

TEST(Expression, DecidesConditions)
{
    const PageValues values = sampleValues();
    // The text "0" counts as true, unlike the number 0, and a blank text as false. "and" binds
    // tighter than "or".
    for (const char *source :
         {"theme.on", "theme.ticked", "notes", "NOT nov[1]", "theme.on = 1", R"(theme.kind <> "b")",
          "1 or 0 and 0", R"(not theme.kind = "A")", R"(exists("photo"))"})
        EXPECT_TRUE(Expression(source).isTrue(values)) << source;
    for (const char *source : {"theme.off", "(1 or 0) and 0", "not 0 and 0", R"(theme.kind = "")",
                               R"(exists("gone.jpg"))", "exists(nov[1])"})
        EXPECT_FALSE(Expression(source).isTrue(values)) << source;
}

TEST(Expression, RefusesWhatIsNotInTheLanguage)
{
    for (const char *source :
         {"", "a b", "run(a)", "a.", "a[b]", "a[1", "\"open", "(a", "a and", "a = b = c", "1x"})
        EXPECT_THAT([&] { Expression{source}; }, FailsNaming(source)) << source;
    // Deep nesting must end in an Error, not in an exhausted stack.
    EXPECT_THROW(Expression(QString(1'000'000, '(')), Error);
    EXPECT_THAT([] { Expression("nov[3]").text(sampleValues()); }, FailsNaming("nov[3]"));
}

} // namespace
} // namespace tovalin::test
