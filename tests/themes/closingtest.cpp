/*
 * Checks what happens to a theme's name and background picture when its editor is closed by the
 * button, closed by the close box or stepped to another theme. The tests add themes, open an
 * editor through runEditor() with steps to perform on it, and then look at the stored themes, the
 * designs folder and the messages on the scripted desktop. Messages pile up until they are taken,
 * so a test takes them right after the step that causes them.
 */
#include "editortest.h"
#include "platform/core/files.h"
#include "support/readonlyfolder.h"

#include <QDir>

using namespace testing;

namespace tovalin::test {
namespace {

class ThemeEditor : public EditorTest
{
protected:
    // Returns the theme on which the editor ended, which is another than the one in `edit` after a
    // step.
    ThemeId editCard(const ThemeEdit &edit, const std::function<void(QWidget &)> &steps)
    {
        return runEditor(ProductId::Card, "editcardtheme", edit, steps);
    }

    ThemeId addPictureTheme(const QString &name)
    {
        return themes().add(
            {.name = name, .background = Theme::Background::Picture, .backgroundPicture = chosen});
    }

    /// The background picture of a theme after "Close".
    QString pictureAfterClose(ThemeId id, bool isNew = true)
    {
        editCard({id, isNew}, [](QWidget &editor) {
            click(editor, "close");
            // Also holds when the picture could not be copied: the failure is reported, but the
            // editor still closes.
            EXPECT_FALSE(editor.isVisible());
        });
        return themes().get(id).backgroundPicture;
    }

    // The picture of the theme "../Up?" has a name that begins with a dot, so it is listed only
    // with QDir::Hidden.
    QStringList designs()
    {
        return QDir(installation->resolve("designs")).entryList(QDir::Files | QDir::Hidden);
    }

    // GoogleTest builds a new fixture for each test, so a test that overwrites this picture does
    // not disturb the next.
    const QString chosen = writePicture("chosen.png");
};

TEST_F(ThemeEditor, CloseInsistsOnANameButTheCloseBoxDoesNot)
{
    const ThemeId id = addPictureTheme({});
    editCard({id, true}, [&](QWidget &editor) {
        type(editor, "themeName", "  ");
        click(editor, "close");
        EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre("Please name your theme"));
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(control(editor, "themeName").hasFocus());
        // The field holds nothing but blanks, so this pixel shows its background and not a letter.
        EXPECT_EQ(control(editor, "themeName").grab().toImage().pixelColor(100, 10), QColor(255, 255, 128));
        type(editor, "themeName", "Unfinished");
        editor.close();
    });
    EXPECT_EQ(themes().get(id).name, "Unfinished");
    // The theme is new, has a picture and by now a name, yet the close box makes no copy.
    EXPECT_THAT(designs(), IsEmpty());
}

TEST_F(ThemeEditor, CloseRefusesANameThatAnotherThemeHoldsButLetsAThemeKeepItsOwn)
{
    const ThemeId cookBook = themes().add({.name = "Cook Book"});
    // Two themes that share a name from the start: closing either under its own name must still be
    // possible.
    const ThemeId twins[] = {themes().add({.name = "Twin"}), themes().add({.name = "Twin"})};
    // Without a refusal the editor has to close silently; with one it has to stay open, show that
    // message and put the focus on the name.
    const auto close = [&](QWidget &editor, const QString &name, const QString &refusal = {}) {
        type(editor, "themeName", name);
        click(editor, "close");
        EXPECT_EQ(desktop.takeMessageTexts(), refusal.isEmpty() ? QStringList() : QStringList(refusal));
        EXPECT_EQ(editor.isVisible(), !refusal.isEmpty()) << name.toStdString();
        if (!refusal.isEmpty()) {
            EXPECT_TRUE(control(editor, "themeName").hasFocus());
        }
    };
    const QString taken = R"(A theme named "%1" already exists - please rename your theme)";

    for (const auto &[product, window] : {std::pair(ProductId::Wall, "templateselector"),
                                          {ProductId::Card, "editcardtheme"},
                                          {ProductId::Book, "editbooktheme"},
                                          {ProductId::Poster, "editpostertheme"}}) {
        SCOPED_TRACE(window);
        const ThemeId added = themes().add();
        runEditor(product, window, {added, true}, [&](QWidget &editor) {
            // The comparison ignores case and outer blanks, and the message quotes the name
            // without those blanks.
            close(editor, " cook BOOK ", taken.arg("cook BOOK"));
            // The window's name makes this one free in each round. It then belongs to the added
            // theme, so the next editor is refused the same name.
            close(editor, QString("Cook Book ") + window);
        });
        runEditor(product, window, {cookBook}, [&](QWidget &editor) {
            close(editor, "twin", taken.arg("twin"));
            close(editor, QString("Cook Book ") + window, taken.arg(QString("Cook Book ") + window));
            // A theme may respell its own name, and the leading blank is stored with it. In later
            // rounds the name " cook BOOK " is thus checked against " COOK BOOK", so blanks have
            // to be ignored on the stored side too.
            close(editor, " COOK BOOK");
        });
        runEditor(product, window, {twins[0]}, [&](QWidget &editor) { close(editor, "Twin"); });
    }
    EXPECT_EQ(themes().get(cookBook).name, " COOK BOOK");
    EXPECT_EQ(themes().get(twins[0]).name + themes().get(twins[1]).name, "TwinTwin");
}

TEST_F(ThemeEditor, NeitherAStepNorTheCloseBoxLeavesATakenNameBehind)
{
    const ThemeId walnut = themes().add({.name = "Walnut"});
    themes().add({.name = "Tuxedo"});
    const QString taken = R"(A theme named "tuxedo" already exists - please rename your theme)";

    for (const auto &[product, window] :
         {std::pair(ProductId::Card, "editcardtheme"), {ProductId::Book, "editbooktheme"}}) {
        SCOPED_TRACE(window);
        runEditor(product, window, {walnut}, [&](QWidget &editor) {
            type(editor, "themeName", "tuxedo");
            for (const QString step : {"nextTheme", "previousTheme"}) {
                // A refused step stays on the same theme with the typed text in place, so the
                // second step meets the same refusal.
                click(editor, step);
                EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(taken));
                EXPECT_EQ(textOf(editor, "themeName"), "tuxedo");
                EXPECT_TRUE(control(editor, "themeName").hasFocus());
            }
            // The close box keeps a free name, as "Unfinished" above, but drops a taken one
            // without a message, so the theme is still "Walnut".
            editor.close();
        });
        EXPECT_THAT(desktop.takeMessageTexts(), IsEmpty());
        EXPECT_EQ(themes().get(walnut).name, "Walnut");
    }
}

TEST_F(ThemeEditor, TheHelpPicturesExplainTheirNeighbours)
{
    editCard({themes().add()}, [](QWidget &editor) {
        click(editor, "backgroundHelp");
        click(editor, "primaryColorHelp");
    });
    // ElementsAre also holds the messages to the order of the clicks.
    EXPECT_THAT(desktop.takeMessageTexts(),
                ElementsAre(HasText("1100x850 pixels"), HasText("redish themes")));
}

TEST_F(ThemeEditor, ANewThemeGetsAPictureOfItsOwnInsideDesigns)
{
    // The file is named after the theme, trimmed and in small letters, and the PNG becomes a JPEG.
    // The stored path is relative with a backslash; resolve() turns it into a real one.
    EXPECT_EQ(pictureAfterClose(addPictureTheme(" Beach Day ")), "designs\\beach day.jpg");
    const QString file = installation->resolve("designs\\beach day.jpg");
    EXPECT_LT(difference(QImage(chosen), QImage(file)), 5);
    EXPECT_EQ(jpegQualityOf(file), 100);

    writePicture("upright.png", quarters({300, 500}));
    const ThemeId upright = themes().add({.name = "Upright",
                                          .background = Theme::Background::Picture,
                                          .backgroundPicture = installation.root() + "/upright.png"});
    const QImage uprightCopy(installation->resolve(pictureAfterClose(upright)));
    // Both sides grow by 6.6, from 300 to 1980 and from 500 to 3300, so the proportions stay.
    EXPECT_EQ(uprightCopy.size(), QSize(1980, 3300)) << "nothing cut off";
    EXPECT_LT(difference(QImage(installation.root() + "/upright.png"), uprightCopy), 5);

    const QByteArray first = readFile(file);
    // The source now differs from the first copy, so writing the second theme's picture over that
    // copy would change its bytes.
    writePicture("chosen.png", quarters({440, 340}).mirrored());
    EXPECT_EQ(pictureAfterClose(addPictureTheme("BEACH DAY")), "designs\\beach day 2.jpg");
    EXPECT_TRUE(readFile(file) == first);

    // No such file is written here: a mere mention by another theme, in whatever case, makes the
    // name taken, so the next copy gets a 2.
    themes().add(
        {.name = "Lost", .background = Theme::Background::Picture, .backgroundPicture = "DESIGNS\\Lost.JPG"});
    EXPECT_EQ(pictureAfterClose(addPictureTheme("lost")), "designs\\lost 2.jpg");

    // The slash and the question mark become underscores in the file's name, which keeps the copy
    // inside designs; the theme's own name stays as typed.
    const ThemeId climber = addPictureTheme("../Up?");
    EXPECT_EQ(pictureAfterClose(climber), "designs\\.._up_.jpg");
    EXPECT_EQ(themes().get(climber).name, "../Up?");

    // No copy is made for a theme that is not new, nor below for a new one whose background is not
    // a picture.
    EXPECT_EQ(pictureAfterClose(addPictureTheme("Old"), false), chosen);
    EXPECT_EQ(pictureAfterClose(themes().add({.name = "Plain", .backgroundPicture = chosen})), chosen);
    // These are beach day, upright, beach day 2, lost 2 and .._up_.
    EXPECT_THAT(designs(), SizeIs(5));
}

TEST_F(ThemeEditor, APictureThatCannotBeReadOrWrittenIsReportedAndChangesNothing)
{
    const ThemeId id = addPictureTheme("Beach");
    const QString broken = installation.root() + "/broken.jpg";
    writeFile(broken, "no picture");
    desktop.paths = {broken};
    editCard({id}, [](QWidget &editor) { click(editor, "selectImage"); });
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("broken.jpg")));

    {
        // Locks the folder for this block alone. It is writable again below, so the next failure
        // comes from the missing source and not from the folder.
        const ReadOnlyFolder locked(installation->resolve("designs"));
        EXPECT_EQ(pictureAfterClose(id), chosen);
        EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("beach.jpg")));
    }

    // A blank page in place of the user's picture would be no picture of the theme.
    const QString moved = writePicture("moved.png");
    const ThemeId gone =
        themes().add({.name = "Gone", .background = Theme::Background::Picture, .backgroundPicture = moved});
    QFile::remove(moved);
    EXPECT_EQ(pictureAfterClose(gone), moved);
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("moved.png")));
    // With no picture chosen there is nothing to copy and nothing to report.
    EXPECT_EQ(pictureAfterClose(themes().add({.name = "Unchosen", .background = Theme::Background::Picture})),
              "");
    EXPECT_THAT(desktop.takeMessageTexts(), IsEmpty());
    EXPECT_THAT(designs(), IsEmpty());
}

TEST_F(ThemeEditor, StepsThroughTheListedThemesAndStopsAtBothEnds)
{
    const auto add = [&](const QString &name) { return themes().add({.name = name, .category = "Mine"}); };
    // Added out of order, while the steps follow the names: Amber, Moss, Zinc. The filter on the
    // category "Mine" keeps other themes out of the list.
    const ThemeId zinc = add("Zinc"), amber = add("Amber"), moss = add("Moss");

    for (const auto &[product, window] :
         {std::pair(ProductId::Card, "editcardtheme"), {ProductId::Book, "editbooktheme"}}) {
        QStringList visited;
        const ThemeId last =
            runEditor(product, window, {moss, false, {&Theme::category, "Mine"}}, [&](QWidget &editor) {
                // From Moss the steps lead to Amber, stay there, go back to Moss, on to Zinc and
                // stay there.
                for (const char *step : {"<", "<", ">", ">", ">"}) {
                    click(editor, step);
                    visited << textOf(editor, "themeName");
                }
                // The colour has to land on the theme that the steps reached, not on the one with
                // which the editor opened.
                pick(editor, "primaryColor", "Gray");
                click(editor, "close");
            });
        EXPECT_THAT(visited, ElementsAre("Amber", "Amber", "Moss", "Zinc", "Zinc"));
        EXPECT_EQ(last, zinc);
    }
    EXPECT_EQ(themes().get(zinc).primaryColor, "Gray");
    EXPECT_EQ(themes().get(amber).primaryColor + themes().get(moss).primaryColor, "");
}

TEST_F(ThemeEditor, AfterAStepOnlyTheAppendedThemeGetsAPictureAndOnlyIfNamed)
{
    const ThemeId old = addPictureTheme("Old");
    for (const QString name : {"", "New"}) {
        const ThemeId added = addPictureTheme(name);
        // The filter lists "Old" alone, and the added theme joins it although it does not match.
        // Closing on the unnamed theme would ask for a name, so the lack of messages below shows
        // that the step did reach another one.
        editCard({added, true, {&Theme::name, "Old"}}, [](QWidget &editor) {
            click(editor, ">");
            click(editor, "close");
        });
        EXPECT_EQ(themes().get(added).backgroundPicture, name.isEmpty() ? chosen : "designs\\new.jpg");
    }
    // "Close" was clicked on this theme, but it is not new and keeps its picture where it was.
    EXPECT_EQ(themes().get(old).backgroundPicture, chosen);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

} // namespace
} // namespace tovalin::test
