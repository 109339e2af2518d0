/*
 * Checks that text boxes with a limit cut only between whole characters, whether the text is
 * typed, pasted, composed or dropped. One parameterised test runs over a table that pairs a box
 * with a function opening its window, and compares what the box shows with the text worked out by
 * kept(). A second edits captions in three designers and also reads the stored page back once the
 * box has been left. The last creates a project in the wall wizard and follows the shortened name
 * into table rows, the designer and a picture path.
 */
#include "annualcal/annualdesigner.h"
#include "cardposter/wizards.h"
#include "cdcasecal/cdcasedesigner.h"
#include "common/data/lengths.h"
#include "common/data/projectfiles.h"
#include "photobook/bookwizard.h"
#include "shell/dialogs/settingsdialog.h"
#include "shell/projects/calendarwizards.h"
#include "shell/projects/clonedialog.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "wallcal/extrapages/backcovereditor.h"
#include "wallcal/extrapages/datepagechooser.h"
#include "wallcal/walldesigner.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

using namespace testing;

namespace tovalin::test {
namespace {

// Characters as the user sees them, each of several code points.
const QString family = "👨‍👩‍👧";
// Two code points of four bytes each, so one character costs eight bytes of UTF-8. The family
// above costs 18: three faces of four bytes and two joiners of three.
const QString flag = "🇩🇪";
const QString thumb = "👍🏽";
// A plain letter and a combining accent: one character, but two QChars and three bytes. A cut
// between the two would leave a bare e.
const QString accented = "e\u0301";

using Steps = std::function<void(QWidget &window)>;

/// A box whose text a field of the tables stores, in the window that has it.
struct LimitedBox {
    // Becomes the end of the test's name through PrintTo, so it must be unique in its table and
    // hold only letters, digits and underscores, as GoogleTest demands.
    const char *name;
    /// Opens the box's window and takes the steps in it.
    std::function<void(Installation &, const Steps &)> visit;
    QString box;
    // Counted in whole characters. The limit in bytes follows from it, see kept().
    int maxLength;
};

// GoogleTest finds this by argument type. PrintToStringParamName() builds the test names from it,
// and failure messages show it in place of raw bytes.
void PrintTo(const LimitedBox &box, std::ostream *stream)
{
    *stream << box.name;
}

// The wizard function is a template argument, so that bind_front has only the window name left to
// bind and the result fits LimitedBox::visit.
template <QString (*run)(QWidget *, Installation &)>
void inWizard(const QString &window, Installation &installation, const Steps &steps)
{
    inModal([&] { run(nullptr, installation); }, window, steps);
}

// exec() returns only when the dialog closes, so the steps are handed to inModal instead of
// following the call. The other dialog openers work the same way.
void inCloneWindow(Installation &installation, const Steps &steps)
{
    inModal([&] { CloneDialog(installation, "Family", nullptr).exec(); }, "sclonecalendar", steps);
}

void inSettings(const QString &tab, Installation &installation, const Steps &steps)
{
    inModal([&] { SettingsDialog(installation, nullptr).exec(); }, "settings",
            [&](QWidget &settings) {
                // The tab comes first, so that the steps find their box on the page that is
                // showing.
                openTab(settings, tab);
                steps(settings);
            });
}

void inDirectory(Installation &installation, const Steps &steps)
{
    inModal([&] { BackCoverEditor(installation, BackCover::Directory, nullptr).exec(); }, "phonenumbers",
            steps);
}

void inBackCoverText(Installation &installation, const Steps &steps)
{
    inModal([&] { BackCoverEditor(installation, BackCover::Text, nullptr).exec(); }, "backcovertext", steps);
}

void inDatePageChooser(Installation &installation, const Steps &steps)
{
    inModal([&] { DatePageChooser(installation, "Family", nullptr).exec(); }, "walldatetypes",
            [&](QWidget &chooser) {
                // The steps type into the planner's name box, so this choice has to be made before
                // they run.
                click(control<QRadioButton>(chooser, "Family Planner"));
                steps(chooser);
            });
}

/// Opens the project's designer on these tabs, one after the other.
template <typename Designer>
void onTabs(const QString &project, const QStringList &tabs, Installation &installation, const Steps &steps)
{
    // Lives on the stack and is shown without exec(), so the steps run directly and must be done
    // with the window before this function returns.
    Designer designer(installation, project);
    showWindow(designer);
    // The order of the tabs counts: the imprint row opens the month Jan first and then Imprint
    // Info.
    for (const QString &tab : tabs)
        openTab(designer, tab);
    steps(designer);
}

void inThemeEditor(Installation &installation, const Steps &steps)
{
    WallDesigner designer(installation, "Family");
    showWindow(designer);
    openTab(designer, "Themes");
    // The designer stays open beneath. The steps get the window that the click on New brings up,
    // not the designer.
    inModal([&] { click(designer, "New"); }, "templateselector", steps);
}

void inOrderWindow(Installation &installation, const Steps &steps)
{
    WallDesigner designer(installation, "Family");
    showWindow(designer);
    click(designer, "order");
    // The order window appears only after the approval, so the two lookups cannot be swapped or
    // done in advance.
    click(*shownWindow("approval"), "I Agree");
    steps(*shownWindow("upload2"));
}

// clang-format off
const LimitedBox lineBoxes[]{
    {"WallWizard", std::bind_front(inWizard<runWallWizard>, "snewcalendar"), "name", maxLength::projectName},
    {"AnnualWizard", std::bind_front(inWizard<runAnnualWizard>, "snewcalendarannual"), "name",
     maxLength::projectName},
    {"CdCaseWizard", std::bind_front(inWizard<runCdCaseWizard>, "snewcdcasecal"), "name", maxLength::projectName},
    {"CardWizard", std::bind_front(inWizard<runCardWizard>, "newcard"), "name", maxLength::projectName},
    {"PosterWizard", std::bind_front(inWizard<runPosterWizard>, "newposter"), "name", maxLength::projectName},
    {"BookWizard", std::bind_front(inWizard<runBookWizard>, "newbook"), "name", maxLength::projectName},
    {"CloneWindow", inCloneWindow, "name", maxLength::projectName},
    {"ThemeName", inThemeEditor, "themeName", maxLength::themeName},
    {"ImprintLine", std::bind_front(onTabs<WallDesigner>, "Family", QStringList{"Jan", "Imprint Info"}),
     "imprintLine1", maxLength::imprintLine},
    {"BackCoverHeading", inBackCoverText, "heading", maxLength::backCoverHeading},
    {"DirectoryEntry", inDirectory, "mom1", maxLength::directoryEntry},
    {"PlannerName", inDatePageChooser, "name1", maxLength::plannerName},
    {"MonthName", std::bind_front(inSettings, "Monthly Names"), "month1", maxLength::monthName},
    {"ShortWeekdayName", std::bind_front(inSettings, "Abbreviated"), "shortWeekday1", maxLength::shortWeekdayName},
    {"WeekdayLetter", std::bind_front(inSettings, "Previous/Next Months"), "weekdayLetter1",
     maxLength::weekdayLetter},
    {"OrderNumber", inOrderWindow, "vkemail", maxLength::orderNumber},
    {"HolidaySymbol", std::bind_front(onTabs<CdCaseDesigner>, "Disc", QStringList{"Dates"}), "holidaySymbol",
     maxLength::holidaySymbol},
};
// clang-format on

/// What a box of `length` characters keeps of these characters, as the tables store them: the first whole
/// ones, at most `length` of them in no more bytes of UTF-8 than three for each.
QString kept(const QStringList &characters, int length)
{
    QString kept;
    // Two limits apply, and the first one reached ends the text. With a length of 10 there are 30
    // bytes: ten plain letters fit, but only three flags (24 bytes), as a fourth would make 32.
    for (qsizetype count = 0; count < std::min<qsizetype>(length, characters.size()); ++count) {
        // Stops at the first character that does not fit, even if a shorter one further on would.
        // What is kept is thus an unbroken beginning of the input.
        if ((kept + characters[count]).toUtf8().size() > 3 * length)
            break;
        kept += characters[count];
    }
    return kept;
}

// A list rather than one string, so that kept() can take each entry as one character without
// having to find the borders itself. The count must not be negative.
QStringList repeated(const QString &character, int count)
{
    return QStringList(count, character);
}

// GoogleTest builds a new fixture for each row of the table, so text typed into one box cannot
// reach the test of another.
class ALimitedBox : public WindowTest, public WithParamInterface<LimitedBox>
{
protected:
    void SetUp() override
    {
        // The openers name these projects, "Family" for the wall calendar and "Disc" for the CD
        // case, so the names here and in the table must agree.
        installation.addProject(ProductId::Wall, "Family");
        installation.addProject(ProductId::CdCase, "Disc");
        // Makes the imprint one of text. Only the third of its four lines has words.
        installation->pages(Product::of(ProductId::Wall)).updateAll("Family", [](Page &page) {
            page.imprint = {Imprint::Kind::Text, {"", "", "Sponsor", ""}, {}};
        });
    }

    // Looks the box up anew on each call, in whichever window the steps were given.
    QWidget &box(const QWidget &window) { return control(window, GetParam().box); }

    // Select All comes before Paste, so that the new text replaces what the previous check left in
    // the box and the whole limit is available to it.
    void paste(const QWidget &window, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        press(box(window), Qt::Key_A, Qt::ControlModifier);
        press(box(window), Qt::Key_V, Qt::ControlModifier);
    }

    /// Drags the text in, as from another program, and drops it.
    void drop(const QWidget &window, const QString &text)
    {
        // Empties the box, since a drop inserts at a position and does not replace the old text.
        type(window, GetParam().box, {});
        QMimeData data;
        data.setText(text);
        // The enter event goes first, as in a real drag. Both events hold only a pointer to the
        // data, which therefore has to outlive the two synchronous sendEvent calls.
        QDragEnterEvent entered({2, 2}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box(window), &entered);
        QDropEvent dropped({2, 2}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box(window), &dropped);
        settle();
    }

    void compose(const QWidget &window, const QString &text)
    {
        // Empties the box, since a committed text is inserted beside what is there already.
        type(window, GetParam().box, {});
        QInputMethodEvent composed;
        // The whole text arrives in a single commit, without key presses, so a check made key by
        // key would not see it.
        composed.setCommitString(text);
        QCoreApplication::sendEvent(&box(window), &composed);
        settle();
    }
};

TEST_P(ALimitedBox, TakesWholeCharactersAsTheyAreTypedPastedComposedOrDropped)
{
    const int length = GetParam().maxLength;
    // With a length of 5 this is xxxx🎉x: the emoji is the fifth character and stays, the last x is
    // one too many.
    const QStringList typed = repeated("x", length - 1) + QStringList{"🎉", "x"};
    // With a length of 5 the letters, accent and flag take 3 + 3 + 8 = 14 of 15 bytes and all
    // stay. With 4 they would take 13 of 12, so the flag goes although the count allows it.
    const QStringList pasted = repeated("a", length - 2) + QStringList{accented, flag, "🎉"};
    // The family fits from a length of 9 on, where 8 + 18 = 26 bytes stay within 27. With 8 it
    // needs 25 of 24 and is left out whole.
    const QStringList composed = repeated("x", length - 1) + QStringList{family, thumb};
    // Eight bytes a flag against three allowed for each character: here the bytes run out before
    // the count does.
    const QStringList dropped = repeated(flag, length);
    GetParam().visit(*installation, [&](QWidget &window) {
        type(window, GetParam().box, typed.join(""));
        EXPECT_EQ(textOf(window, GetParam().box), kept(typed, length)) << "typed";
        // Key by key, up to where the field's bytes end within a character.
        for (const QString &character : {family, thumb}) {
            type(window, GetParam().box, repeated(character, length).join(""));
            EXPECT_EQ(textOf(window, GetParam().box), kept(repeated(character, length), length))
                << "typed " << character.toStdString();
        }
        paste(window, pasted.join(""));
        EXPECT_EQ(textOf(window, GetParam().box), kept(pasted, length)) << "pasted";
        compose(window, composed.join(""));
        EXPECT_EQ(textOf(window, GetParam().box), kept(composed, length)) << "composed";
        drop(window, dropped.join(""));
        EXPECT_EQ(textOf(window, GetParam().box), kept(dropped, length)) << "dropped";

        // A box that is full takes nothing more, and what it holds stays as it was.
        press(box(window), Qt::Key_End);
        // Sends the flag as the text of one key event. The dropped flags leave fewer than eight
        // bytes free, so the box is full by bytes, though not by count.
        QTest::sendKeyEvent(QTest::Click, &box(window), Qt::Key_unknown, flag, {});
        EXPECT_EQ(textOf(window, GetParam().box), kept(dropped, length)) << "typed into a full box";
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, ALimitedBox, ValuesIn(lineBoxes), PrintToStringParamName());

/// The caption of a calendar page, which a memo stores: whole characters, however many bytes they take.
struct Caption {
    const char *name;
    ProductId product;
    Opener open;
    QString tab; ///< of its page; none for a product of one page
    // The page that stored() reads. It has to be the one the designer shows after the tab is
    // opened.
    int page;
};

void PrintTo(const Caption &caption, std::ostream *stream)
{
    *stream << caption.name;
}

const Caption captions[]{
    {"Annual", ProductId::Annual, opened<AnnualDesigner>, {}, 0},
    {"CdCover", ProductId::CdCase, opened<CdCaseDesigner>, "Cov", Page::frontCoverNumber},
    {"WallMonth", ProductId::Wall, opened<WallDesigner>, "Mar", 3},
};

class ACalendarCaption : public WindowTest, public WithParamInterface<Caption>
{
protected:
    // Reads the page from the installation on each call, so it shows what the designer has saved
    // and not what its box holds at the moment.
    QString stored()
    {
        return installation->pages(Product::of(GetParam().product))
            .get("Family", GetParam().page)
            .texts[Page::caption];
    }
};

TEST_P(ACalendarCaption, EndsInTheLastWholeCharacterThatFitsWhetherPastedOrTyped)
{
    installation.addProject(GetParam().product, "Family");
    const std::unique_ptr<QDialog> designer = GetParam().open(*installation, "Family");
    showWindow(*designer);
    if (!GetParam().tab.isEmpty())
        openTab(*designer, GetParam().tab);
    QWidget &box = control(*designer, "caption");
    const auto paste = [&](const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        click(box);
        press(box, Qt::Key_A, Qt::ControlModifier);
        press(box, Qt::Key_V, Qt::ControlModifier);
    };
    // Clicks beside the box, on the stage, to end the editing. The stored caption is compared only
    // after this.
    const auto leave = [&] { clickAt(control(*designer, "stage"), {2, 2}); };

    const QString words =
        "Summer at Grandma's, with the whole family, the dog, the swing and the apple tree ";
    // Fills up to two characters short of the limit. The words count 82 characters, so with a
    // limit of 100, say, 16 x would follow to make 98.
    const QString start = words + QString(maxLength::caption - 2 - characterCount(words), u'x');
    paste(start + family + flag + "x");
    EXPECT_EQ(textOf(*designer, "caption"), start + family + flag) << "pasted to the limit";

    // The extra x takes one of the two free places and the family the other, so the flag has to go
    // as a whole.
    paste(start + "x" + family + flag);
    EXPECT_EQ(textOf(*designer, "caption"), start + "x" + family) << "pasted past the limit";
    press(box, Qt::Key_End);
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, thumb, {});
    EXPECT_EQ(textOf(*designer, "caption"), start + "x" + family) << "typed into a full box";
    leave();
    EXPECT_EQ(stored(), start + "x" + family);

    // The accented letter counts as one character, so it and the family fill the last two places
    // and the flag is cut.
    type(*box.parentWidget(), "caption", start + accented + family + flag);
    leave();
    EXPECT_EQ(stored(), start + accented + family) << "typed to the limit";
}

INSTANTIATE_TEST_SUITE_P(Products, ACalendarCaption, ValuesIn(captions), PrintToStringParamName());

using AWizard = WindowTest;

TEST_F(AWizard, CreatesTheProjectUnderTheNameThatItsBoxShows)
{
    // Thirty characters with the emoji. The text typed below has a second emoji as its 31st, which
    // the box must refuse.
    const QString name = "Grandma Garden Calendar 2027 🎉";
    QString created;
    // The name is assigned when the wizard returns, after OK, so it can be compared only once
    // inModal is over.
    inModal([&] { created = runWallWizard(nullptr, *installation); }, "snewcalendar",
            [&](QWidget &wizard) {
                type(wizard, "name", "Grandma Garden Calendar 2027 🎉🎉");
                EXPECT_EQ(textOf(wizard, "name"), name);
                click(wizard, "OK");
            });
    EXPECT_EQ(created, name);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    for (const QVariantMap &row : installation.rowsOnDisk("cwallimages"))
        EXPECT_EQ(row["wl_calname"].toString(), name);

    // The project opens, and its pictures can be named.
    const WallDesigner designer(*installation, name);
    // The emoji goes into the file name too, followed by the page and the slot in two digits each.
    EXPECT_EQ(ProjectFiles(Product::of(ProductId::Wall), name).slotPicture(1, 1),
              "ProjectImages\\" + name + "_01Image01.jpg");
}

} // namespace
} // namespace tovalin::test
