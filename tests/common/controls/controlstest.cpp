/*
 * Tests the small shared controls and dialogs: boxes that highlight while they have the focus, the
 * dialogs for a calendar's start, and the picture viewers. The dialogs run modally, with a
 * callback that types, clicks and leaves, after which the stored pages are read back. Colours and
 * proportions are judged from grabbed pixels, so what is drawn counts and not the properties of a
 * widget.
 */
#include "common/controls/basecontrols.h"
#include "common/controls/pictureviewers.h"
#include "common/controls/startdialog.h"
#include "support/driving/windowtest.h"

#include <QBitmap>
#include <QBoxLayout>
#include <QScrollBar>

using namespace testing;

namespace tovalin::test {
namespace {

using Controls = WindowTest;

QColor colorAtCenter(QWidget &widget)
{
    // The centre is used because a border or a short text at the left does not reach it; the boxes
    // tested here are empty.
    return widget.grab().toImage().pixelColor(widget.rect().center());
}

TEST(BaseControls, TheBoxWithTheFocusIsHighlightedAndThenTakesBackItsOwnColour)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *line = new HighlightedLineEdit;
    auto *text = new HighlightedTextEdit;
    layout->addWidget(line);
    layout->addWidget(text);

    showWindow(window);
    EXPECT_EQ(colorAtCenter(*line), QColor(0, 255, 255));
    // Tab moves the focus from the line to the text box, so one key press must clear the first
    // highlight and set the second.
    press(*line, Qt::Key_Tab);
    EXPECT_EQ(colorAtCenter(*line), QColor(Qt::white));
    EXPECT_EQ(colorAtCenter(*text), QColor(215, 225, 255));
    press(*text, Qt::Key_Tab);
    EXPECT_EQ(colorAtCenter(*text), QColor(Qt::white));
}

TEST_F(Controls, TheStartDialogWritesEveryPageOfItsOwnProjectOnlyOnClose)
{
    const CalendarStart before{3, 2027};
    const Product &wall = Product::of(ProductId::Wall);
    // The first project's name begins with that of the second, so a lookup that matched only the
    // start of a name would change both.
    installation.addProject(wall.id, "Family Album", before);
    installation.addProject(wall.id, "Family", before);
    // Opens the dialog, makes the same edits each time and leaves in the given way, so the way of
    // leaving alone decides what is stored.
    const auto edit = [&](const std::function<void(QWidget &)> &leave) {
        CalendarStart result;
        inModal([&] { result = editCalendarStart(nullptr, *installation, wall, "Family", before); },
                "startmonth",
                [&](QWidget &dialog) {
                    EXPECT_EQ(textOf(dialog, "month"), "March");
                    pick(dialog, "month", "November");
                    // Six digits are typed, but the box keeps the first four, so 199999 ends up as
                    // 1999.
                    type(dialog, "year", "199999");
                    screenshot(dialog, "start-month");
                    leave(dialog);
                });
        // The returned start must equal the one in all pages of the project, whether or not it was
        // changed.
        EXPECT_THAT(installation->pages(wall).all("Family"), Each(testing::Field(&Page::start, result)));
        return result;
    };

    // Closing the window must come first: it leaves the old start, which the second run expects to
    // find when it opens.
    EXPECT_EQ(edit(&QWidget::close), before);
    EXPECT_EQ(edit([](QWidget &dialog) { click(dialog, "Close"); }), CalendarStart(11, 1999));
    EXPECT_THAT(installation->pages(wall).all("Family Album"), Each(testing::Field(&Page::start, before)));
}

TEST_F(Controls, TheYearDialogTakesNoYearOfFewerThanFourDigits)
{
    const Product &annual = Product::of(ProductId::Annual);
    installation.addProject(annual.id, "Year");
    // Typing 28 leaves the year at 2027, as it has only two digits; 2028 is complete and is
    // stored.
    for (const auto &[typed, stored] : {std::pair{"28", 2027}, {"2028", 2028}}) {
        inModal(
            [&] {
                editCalendarStart(nullptr, *installation, annual, "Year", {1, 2027});
            },
            "startyear",
            [text = typed](QWidget &dialog) {
                type(dialog, "year", text);
                click(dialog, "Close");
            });
        EXPECT_EQ(installation->pages(annual).get("Year").start.year, stored);
    }
}

TEST_F(Controls, TheViewerShowsAPictureInProportionAndItsWholePath)
{
    // The name has 225 characters before its ending, long enough to need several lines in the
    // viewer.
    const QString path = installation.root() + '/' + QString("long_name").repeated(25) + ".png";
    // The file does not exist yet, so the viewer must fail with its path; only then is the picture
    // written.
    EXPECT_THAT([&] { showEnlargedPicture(nullptr, path); }, FailsNaming(path));

    QImage portrait(30, 60, QImage::Format_RGB32);
    portrait.fill(Qt::red);
    portrait.save(path);
    inModal([&] { showEnlargedPicture(nullptr, path); }, "enlargeimage",
            [&](QWidget &viewer) {
                const QImage shown = control(viewer, "picture").grab().toImage();
                // Finds the smallest rectangle around the red pixels, which is the picture without
                // the background beside it.
                const QRect red =
                    QRegion(QBitmap::fromImage(shown.createMaskFromColor(qRgb(255, 0, 0), Qt::MaskOutColor)))
                        .boundingRect();
                // The picture is 30 by 60, so when it fills the height its width must be half of
                // that.
                EXPECT_EQ(red.size(), QSize(shown.height() / 2, shown.height()));
                EXPECT_EQ(textOf(viewer, "location"), path);
                // A scroll bar with no range means that the whole path is visible at once.
                EXPECT_EQ(control<QPlainTextEdit>(viewer, "location").verticalScrollBar()->maximum(), 0);
                EXPECT_TRUE(fitsSmallScreen(viewer));
                screenshot(viewer, "enlarged-picture");
            });
    inModal([&] { showSampleImprint(nullptr, *installation); }, "largeimprint",
            [](QWidget &viewer) {
                EXPECT_FALSE(control(viewer, "picture").size().isEmpty());
                screenshot(viewer, "sample-imprint");
                click(viewer, "Close");
                EXPECT_FALSE(viewer.isVisible());
            });
}

} // namespace
} // namespace tovalin::test
