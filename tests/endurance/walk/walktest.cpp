/*
 * Lets a Walk loose once for each entry of starts, in a new household whose favourite project
 * belongs to that entry's product. The seed and the number of steps are printed first, as they are
 * what a run needs to be started again, and the visits to each window last.
 */
#include "walk.h"

#include "support/installation/household.h"
#include "support/installation/practiceservice.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

// STEPS (for each walk) and SEED in the environment make a longer or another run.

namespace tovalin::test {

namespace {

struct Start {
    // Also names the test, and so must be unique and made of letters, digits or underscores.
    const char *name;
    ProductId product;
    const char *designer;
    bool hasStockPictures = true;
};

const Start starts[] = {
    {"Wall", ProductId::Wall, "picalendarwall"},
    {"Annual", ProductId::Annual, "picalendarannual"},
    {"CdCase", ProductId::CdCase, "cdcase"},
    {"Card", ProductId::Card, "card"},
    {"Book", ProductId::Book, "book"},
    {"Poster", ProductId::Poster, "poster"},
    {"WallWithoutStockPictures", ProductId::Wall, "picalendarwall", false},
};

void printAllButOffscreenNotices(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (!text.startsWith("This plugin does not support"))
        std::cout << "    Qt: " << text << std::endl;
}

using RandomWalk = testing::TestWithParam<Start>;

} // namespace

TEST_P(RandomWalk, HarmsNothingAndNeverSticks)
{
    const Start &start = GetParam();
    const int seed = qEnvironmentVariableIntValue("SEED");
    // A text that is no number gives 0 steps, and then the check for the designer's visit fails.
    const int steps = qEnvironmentVariable("STEPS", "200").toInt();
    std::cout << "SEED=" << seed << " STEPS=" << steps << std::endl;
    SCOPED_TRACE(QString("SEED=%1").arg(seed));
    qInstallMessageHandler(printAllButOffscreenNotices);

    TestInstallation installation;
    const PracticeService service(*installation);
    addHousehold(installation);
    installation.close();
    if (!start.hasStockPictures)
        removeStockPictures(installation.root());

    // Mixes in the name, so that the walks do not all throw the same dice under one SEED.
    Walk walk(installation.root(), householdProject(start.product), seed + qChecksum(start.name));
    walk.take(steps);

    // Without this, a walk that did not reach the product's designer could pass without having
    // tried it.
    EXPECT_TRUE(walk.visits().contains(start.designer));
    std::cout << "Steps in each window:";
    for (const auto &[window, count] : walk.visits().asKeyValueRange())
        std::cout << ' ' << window << ' ' << count;
    std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(, RandomWalk, testing::ValuesIn(starts),
                         [](const auto &test) { return test.param.name; });

} // namespace tovalin::test
