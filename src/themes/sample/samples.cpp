/*
 * Defines the sample pages as pairs of a size and a function that draws on paper of that size. The
 * functions place everything in fixed pixel coordinates and leave colours, faces and click targets
 * to the SamplePainter. Whatever is drawn later covers earlier parts, both to the eye and for
 * clicks, so backgrounds come before the texts on them. Samples that differ just in proportions,
 * such as the landscape and upright card, share one function and pass it different places.
 */
#include "themes/sample/samples.h"

#include "common/data/calendarstart.h"
#include "platform/desktop/desktop.h"
#include "themes/sample/samplepainter.h"

namespace tovalin::samples {

namespace {

// The month is a fixed example that must fit the grid: two blank cells and 30 days need 32 of the
// 35 cells in five weeks.
constexpr int weeks = 5;
constexpr int daysInMonth = 30;
constexpr int columnOfFirstDay = 2;

constexpr QSize letterPage(420, 325);
constexpr QSize dayCell(56, 38);
// Seven cells of 56 make 392, which leaves a margin of 14 on both sides of the 420 wide page.
constexpr QRect monthHeading(14, 8, daysPerWeek *dayCell.width(), 38);
constexpr QRect weekdayBar(14, 48, monthHeading.width(), 19);
// The blocks adjoin without gaps: the weekday bar ends at 48 + 19 = 67, where the grid begins, and
// the grid ends at 67 + 190 = 257, where the footer begins. A change of cell height means moving
// the footer as well.
constexpr QRect dayGrid(14, 67, monthHeading.width(), weeks *dayCell.height());
constexpr QRect footer(14, 257, monthHeading.width(), 54);

QString captionOf(const SamplePainter &sample)
{
    return sample.page().texts[Page::caption].trimmed();
}

void drawCaptionedPicture(SamplePainter &sample, TextStyle Theme::*caption)
{
    sample.picture(0, {40, 22, 340, 252});
    sample.text(captionOf(sample), {caption, 14}, {20, 283, 380, 34});
}

void drawWeekdays(SamplePainter &sample)
{
    // The bar is optional but the names are not, so they are drawn either way, and after the bar
    // so that they stay on top.
    if (sample.theme().showWeekdayBar) {
        sample.box(weekdayBar, &Theme::weekdayBarColor);
        sample.outline(weekdayBar, sample.theme().gridColor);
    }
    QRect place(weekdayBar.topLeft(), QSize(dayCell.width(), weekdayBar.height()));
    for (const char *name : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
        sample.text(name, {&Theme::weekdays, 9}, place);
        place.translate(dayCell.width(), 0);
    }
}

void drawGrid(SamplePainter &sample)
{
    // Both loops include the end value, because seven columns need eight lines and five weeks need
    // six.
    for (int column = 0; column <= daysPerWeek; ++column)
        sample.gridLine({dayGrid.left() + column * dayCell.width(), dayGrid.top(), 1, dayGrid.height() + 1});
    for (int week = 0; week <= weeks; ++week)
        sample.gridLine({dayGrid.left(), dayGrid.top() + week * dayCell.height(), dayGrid.width(), 1});
}

void drawDays(SamplePainter &sample)
{
    constexpr QMargins padding(5, 4, 5, 4);
    for (int day = 1; day <= daysInMonth; ++day) {
        // Turns a day into its row and column. Day 1 gives 2, which is week 0, column 2; day 30
        // gives 31, which is week 4, column 3.
        const auto [week, column] = std::div(columnOfFirstDay + day - 1, daysPerWeek);
        const QRect cell(dayGrid.topLeft() + QPoint(column * dayCell.width(), week * dayCell.height()),
                         dayCell);
        sample.text(QString::number(day), {&Theme::dayNumbers, 12, Qt::AlignLeft | Qt::AlignTop},
                    cell - padding);
    }
}

void drawFooter(SamplePainter &sample)
{
    // Places in the footer are given relative to its corner: (6, 5) becomes (20, 262) on the page.
    const auto place = [](int x, int y, int width, int height) {
        return QRect(x, y, width, height).translated(footer.topLeft());
    };
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    sample.logo(place(6, 5, 45, 45));
    // The imprint's lines are counted from 0, and 0, 1 and 3 are shown, each in the style of its
    // own part of the theme. The line with index 2 has no place on this sample.
    sample.imprintLine(0, {&Theme::imprintName, 13, left}, place(58, 4, 216, 17));
    sample.imprintLine(1, {&Theme::imprintAddress, 10, left, QFont::Normal}, place(58, 22, 216, 13));
    sample.imprintLine(3, {&Theme::imprintTagline, 11, left}, place(58, 36, 216, 15));
    if (sample.theme().showAdjacentMonths) {
        sample.placeholder("Display Previous Month", place(282, 5, 52, 45));
        sample.placeholder("Display Next Month", place(337, 5, 52, 45));
    }
}

void drawDatePage(SamplePainter &sample)
{
    sample.text(englishMonthName(desktop().today().month()), {&Theme::month, 26}, monthHeading);
    // The area reaches over grid and footer together, 392 x 244 pixels. It has to precede the grid
    // lines and the texts, which it would otherwise cover.
    if (sample.theme().showDateArea)
        sample.box(dayGrid.united(footer), &Theme::dateAreaColor);
    if (sample.theme().showGrid)
        drawGrid(sample);
    drawWeekdays(sample);
    drawDays(sample);
    drawFooter(sample);
}

/// Where a card has its picture, its title and the box behind its message.
struct CardPlaces {
    QRect picture;
    QRect title;
    QRect messageBox;
};

void drawCard(SamplePainter &sample, const CardPlaces &places)
{
    constexpr QMargins padding(10, 10, 10, 10);
    constexpr int cornerRadius = 8;

    sample.picture(0, places.picture);
    sample.text(captionOf(sample), {&Theme::cardTitle, 19}, places.title);
    // The message is placed the same way with or without its box. When the box is shown it must
    // come first, so that a click on the words reaches the text's colour and a click beside them
    // the box's.
    if (sample.theme().showMessageBox)
        sample.box(places.messageBox, &Theme::messageBoxColor, cornerRadius);
    // The padding keeps the message off the box's edge: a box of 216 x 196 leaves 196 x 176 for
    // the text.
    sample.text(withLineBreaks(sample.page()).texts[Page::message],
                {&Theme::cardMessage, 13, Qt::AlignCenter, QFont::Normal}, places.messageBox - padding);
}

/// Where a poster has its two pictures and its caption.
struct PosterPlaces {
    QRect first;
    QRect second;
    QRect caption;
};

void drawPoster(SamplePainter &sample, const PosterPlaces &places)
{
    // The borders still show the theme's colour, but clicks on them do nothing here; their colour
    // is chosen with the form's swatch.
    sample.picture(0, places.first, SamplePainter::Border::Inert);
    sample.picture(1, places.second, SamplePainter::Border::Inert);
    sample.text(captionOf(sample), {&Theme::posterText, 20}, places.caption);
}

} // namespace

using Sample = ThemeEditorProfile::Sample;

// The draw member is a plain function pointer, so these lambdas must not capture anything. The
// extern declarations in the header are what make these constants visible to other files.
const Sample photoPage{letterPage,
                       [](SamplePainter &sample) { drawCaptionedPicture(sample, &Theme::caption); }};
const Sample datePage{letterPage, drawDatePage};
// The places are given in the order of CardPlaces: picture, title, message box. They must fit the
// size stated beside them.
const Sample card{{420, 300}, [](SamplePainter &sample) {
                      drawCard(sample, {{22, 38, 148, 224}, {186, 24, 216, 42}, {186, 70, 216, 196}});
                  }};
const Sample uprightCard{{320, 346}, [](SamplePainter &sample) {
                             drawCard(sample, {{72, 28, 176, 128}, {40, 166, 240, 40}, {42, 208, 236, 116}});
                         }};
const Sample bookPage{letterPage,
                      [](SamplePainter &sample) { drawCaptionedPicture(sample, &Theme::bookText); }};
const Sample poster{{420, 280}, [](SamplePainter &sample) {
                        drawPoster(sample, {{22, 22, 178, 204}, {220, 22, 178, 204}, {18, 234, 384, 40}});
                    }};
// The pictures stand one above the other here, and side by side on the landscape poster.
const Sample uprightPoster{
    {280, 400}, [](SamplePainter &sample) {
        drawPoster(sample, {{30, 24, 220, 158}, {30, 198, 220, 158}, {14, 360, 252, 34}});
    }};

} // namespace tovalin::samples
