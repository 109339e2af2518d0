/*
 * Runs the whole program through runTovalin and checks how it starts, what it leaves on disk and
 * how it ends. The steps of a test must be queued before that call, because it returns only when
 * the program has ended. The tests close their own hold on the installation before a start that is
 * meant to get past the check for a running copy. The working folder is shared by the whole
 * process, so the fixture remembers it at construction and restores it at the end.
 */
#include "shell/application.h"

#include "platform/core/files.h"
#include "support/driving/windowtest.h"

#include <QDir>
#include <QTimer>

using namespace testing;

namespace tovalin::test {
namespace {

class ApplicationTest : public WindowTest
{
protected:
    ~ApplicationTest() override { QDir::setCurrent(m_formerFolder); }

    /// Runs the program from a folder of the installation, and the steps once its window is there.
    int runIn(const QString &folder, const std::function<void(QWidget &)> &steps = &QWidget::close)
    {
        // The program is started from pdf in one test and still has to end up in sources, so it
        // sets the working folder itself.
        QDir::setCurrent(installation.root() + '/' + folder);
        // With no interval set, the timer fires as soon as an event loop runs. If the program
        // gives up before that, the timer dies unfired and the steps are never called.
        QTimer timer;
        timer.setSingleShot(true);
        timer.callOnTimeout([&] { steps(*shownWindow("tovalin")); });
        timer.start();
        return runTovalin();
    }

private:
    QString m_formerFolder = QDir::currentPath();
};

TEST_F(ApplicationTest, StartsOnTheSavedProjectsAndSaysFarewellOnlyAfterFileExit)
{
    installation.addProject(ProductId::Wall, "Family");
    installation->settings().update([](Settings &settings) { settings.version = "1"; });
    installation.close();

    const auto closeBesideACard = [&](QWidget &window) {
        EXPECT_TRUE(window.isMaximized());
        EXPECT_TRUE(QDir::currentPath().endsWith("/sources"));
        EXPECT_THAT(itemsOf(window, "projects"), ElementsAre("Family"));
        QWidget card(&window, Qt::Window);
        card.show();
        window.close();
        EXPECT_FALSE(card.isVisible()) << "it must get the chance to store what was typed";
    };
    EXPECT_EQ(runIn("pdf", closeBesideACard), EXIT_SUCCESS);
    EXPECT_THAT(desktop.notes, IsEmpty());
    EXPECT_EQ(installation.rowsOnDisk("packrat").first()["misc"].toString(), "208");

    EXPECT_EQ(runIn("sources", [](QWidget &window) { chooseMenu(window, {"File", "Exit"}); }), EXIT_SUCCESS);
    EXPECT_THAT(desktop.notes, ElementsAre("See you next time"));
}

TEST_F(ApplicationTest, SaysWhyItCannotStartAndEnds)
{
    // The fixture still holds the installation open here, which is what the message with "already"
    // responds to.
    EXPECT_EQ(runIn("sources"), EXIT_FAILURE);
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("already")));
    installation.close();

    EXPECT_EQ(runIn("sources/images"), EXIT_FAILURE);
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("sources/sources")));

    const QString table = installation.root() + "/data/ccard.dbf";
    removeFile(table);
    EXPECT_EQ(runIn("sources"), EXIT_FAILURE);
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("ccard.dbf")));
    EXPECT_FALSE(QFile::exists(table));
}

} // namespace
} // namespace tovalin::test
