/*
 * Builds the pages for the back of a wall calendar, each on a fresh draft and returned under a
 * fixed layout name. Most are composed by cutting strips off a rectangle: `takeTop` and `takeLeft`
 * return the strip and shrink the rectangle they are given. The order of calls therefore decides
 * where each part lands, and the helpers that take a column by reference leave it at the room
 * still free.
 */
#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/months.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

const QString picture = "cwallimages.wl_img1";

/// The directory's entries under one heading; an entry without a label takes the whole line.
struct Section {
    QString heading;
    QList<std::pair<QString, QString>> entries;
    double labelWidth = 0.45;
};

constexpr double lineHeight = 0.285;

/// Rules off a heading across the top of a plain page, and returns the room below it.
QRectF belowHeading(Draft &draft, const std::function<Piece(const QRectF &, const Type &)> &heading)
{
    QRectF rest = inset(draft.page(), 0.75, 0.65);
    heading(takeTop(rest, 0.6, 0.04), type::year).aligned(Qt::AlignLeft);
    draft.rectangle(takeTop(rest, 0.025, 0.2), color::accent);
    return rest;
}

void subheading(Draft &draft, QRectF &column, const QString &text)
{
    const QRectF bar = takeTop(column, 0.26, 0.02);
    draft.rectangle(bar, color::mist).rounded(0.04);
    draft.label(text, inset(bar, 0.08, 0), {10, true, color::accent}).aligned(Qt::AlignLeft);
}

void section(Draft &draft, QRectF &column, const Section &section)
{
    subheading(draft, column, section.heading);
    for (const auto &[label, field] : section.entries) {
        // The height of a section follows from its entries: the 17 services take 17 * 0.285 =
        // 4.845 for their lines alone.
        QRectF line = takeTop(column, lineHeight);
        // The rule is drawn before the line is inset, so it spans the whole column while the text
        // keeps clear of its ends.
        draft.line(line.bottomLeft(), line.bottomRight());
        line = inset(line, 0.04, 0.01);
        // Taking the label's width shortens `line`, and the field below gets what remains.
        if (!label.isEmpty())
            draft.label(label, takeLeft(line, section.labelWidth), {8, true, color::softInk})
                .aligned(Qt::AlignLeft);
        draft.field("days." + field, line, {9, false, color::ink}).aligned(Qt::AlignLeft);
    }
    // Called only to shrink the column, which leaves a gap before the next section.
    takeTop(column, 0.16);
}

// Entries count from 1 and have no label: the stem "rest" with a count of 5 gives "rest1" to
// "rest5".
Section numbered(const QString &heading, const QString &stem, int count)
{
    Section result{heading};
    for (int number = 1; number <= count; ++number)
        result.entries.append({{}, stem + QString::number(number)});
    return result;
}

// For text of several lines: it starts at the top of the box, and one rule closes the box at its
// full width.
void block(Draft &draft, const QString &field, const QRectF &box)
{
    draft.field("days." + field, inset(box, 0.04, 0.06), {9, false, color::ink})
        .aligned(Qt::AlignLeft | Qt::AlignTop);
    draft.line(box.bottomLeft(), box.bottomRight());
}

// clang-format off
const Section services{"Directory", {
    {"Emergency", "emergency"},    {"Doctor", "doctor"},          {"Dentist", "dentist"},
    {"Veterinarian", "vet"},       {"School", "school"},          {"Neighbor", "neighbor"},
    {"Neighbor", "neighbor2"},     {"Baby Sitter", "babysitter"}, {"Baby Sitter", "babysitte2"},
    {"Day Care", "daycare"},       {"Place of Worship", "church"}, {"Movie Theater", "movie"},
    {"Library", "library"},        {"Auto Mechanic", "mechanic"}, {"HVAC", "hvac"},
    {"Barber", "barber"},          {"Hair Stylist", "hair"},
}, 1.0};
// clang-format on

} // namespace

Layout yearBackPage()
{
    Draft draft(wallPaper);
    const Grid grid{inset(draft.page(), 0.55, 0.52), 4, 4, 0.14};
    QList<QRectF> aroundTheMiddle;
    // The twelve outer cells of the 4 by 4 grid, row by row, so that the months read from left to
    // right. Cells 5, 6, 9 and 10 stay free for the year and the photo.
    for (const int cell : {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15})
        aroundTheMiddle.append(grid.cell(cell));
    QRectF middle = inset(grid.span(5, 10), 0.08);

    background(draft);
    yearOfMonths(draft, aroundTheMiddle, 1.05);
    // The year must be cut off before the photo is sized, since the photo is fitted to and centred
    // in what is left of `middle`.
    draft.field("startyear", takeTop(middle, 0.56, 0.1), type::year.times(1.2));
    // Keeps the proportions of the photo's slot: one of 4 by 3 in a room of 3 by 3 becomes 3 by
    // 2.25.
    const QSizeF photo = QSizeF(backCoverYearSlot).scaled(middle.size(), Qt::KeepAspectRatio);
    framedPhoto(draft, picture, {centeredOn(middle.center(), photo)}, {0.06, true});
    return draft.layout("annualsmall");
}

Layout fullBleedBackPage()
{
    Draft draft(wallPaper);
    background(draft);
    draft.picture(picture, draft.page());
    return draft.layout("backcoverfullbleed");
}

Layout directoryBackPage()
{
    Draft draft(wallPaper);
    QRectF rest = belowHeading(draft, std::bind_front(&Draft::label, &draft, "Phone Directory"));

    // Three columns: family and friends, the directory, and whatever width remains for restaurants
    // and addresses.
    QRectF family = takeLeft(rest, 2.45, 0.22);
    section(draft, family, {"Mom", {{"Work", "momwork"}, {"Cell", "momcell"}}});
    section(draft, family, {"Dad", {{"Work", "dadwork"}, {"Cell", "dadcell"}}});
    section(draft, family, numbered("Friends / Relatives", "dfriend", 10));

    QRectF directory = takeLeft(rest, 3.1, 0.22);
    section(draft, directory, services);

    // Both rectangles have shrunk to the free room beneath their sections. Their union also covers
    // the gap between the columns, but begins at the higher top, so the next line lowers it to
    // clear the longer column.
    QRectF notes = family | directory;
    notes.setTop(std::max(family.top(), directory.top()));
    subheading(draft, notes, "Notes");
    block(draft, "notes", notes);

    section(draft, rest, numbered("Restaurants / Take Out", "rest", 5));
    subheading(draft, rest, "Addresses");
    const Grid columns{rest, 2, 1, 0.16};
    // Fills the two columns alternately, so numbers run across: index 5 is "address6", in the
    // second column and third row.
    for (int address = 0; address < 8; ++address)
        block(draft, QString("address%1").arg(address + 1),
              Grid{columns.cell(address % 2), 1, 4}.cell(address / 2));
    return draft.layout("phonedirectory");
}

Layout textBackPage()
{
    Draft draft(wallPaper);
    // The heading is a data field here, so its text can differ from one calendar to another.
    const QRectF text = belowHeading(draft, std::bind_front(&Draft::field, &draft, "days.header1"));
    draft.field("days.column0", text.adjusted(0, 0.1, 0, 0), type::body.times(1.6))
        .aligned(Qt::AlignLeft | Qt::AlignTop);
    return draft.layout("backcovertext");
}

Layout threeColumnBackPage()
{
    Draft draft(wallPaper);
    const Grid columns{inset(draft.page(), 0.75), 3, 1, 0.4};
    for (int column = 0; column < columns.count(); ++column) {
        QRectF box = columns.cell(column);
        draft.rectangle(takeTop(box, 0.025, 0.18), color::accent);
        // Fields count from "days.column1"; "days.column0" belongs to the page with a single text.
        draft.field(QString("days.column%1").arg(column + 1), box, type::body.times(1.35))
            .aligned(Qt::AlignLeft | Qt::AlignTop);
    }
    return draft.layout("backcover3column");
}

Layout notesPage()
{
    Draft draft(wallPaper);
    const Grid columns{belowHeading(draft, std::bind_front(&Draft::label, &draft, "Notes")), 2, 1, 0.4};
    for (int column = 0; column < columns.count(); ++column) {
        // Each column is split into 19 rows, and only the bottom edge of each is drawn, as a line
        // to write on.
        const Grid lines{columns.cell(column), 1, 19};
        for (int line = 0; line < lines.count(); ++line)
            draft.line(lines.cell(line).bottomLeft(), lines.cell(line).bottomRight());
    }
    return draft.layout("CreateNotesPage");
}

} // namespace tovalin::content
