/*
 * Maps the one Page type to the page tables of six products and interprets the codes stored in it.
 * Each map function names only the members that its table has a field for, so the others keep
 * their defaults. Where a table holds a member in another form, as with the start month and the
 * imprint kind, a local text goes through the map and is converted back afterwards.
 */
#include "common/data/rows/page.h"

#include "common/data/lengths.h"

#include <QRegularExpression>

#include <algorithm>

namespace tovalin {

namespace {

constexpr int layoutCodeLength = 2;
constexpr int englishMonthLength = 9;

void mapPictures(FieldMap &map, const QString &pattern, Page &page, int count)
{
    // The count has to agree with the product's pictureCount: 3 for a CD case, 8 for a card or
    // poster, 9 for the rest. More than nine would run past the array.
    map.texts(pattern, std::span(page.pictures).first(count), maxLength::projectPicture);
}

void mapStart(FieldMap &map, const QString &monthField, const QString &yearField, CalendarStart &start)
{
    // Month 9 enters the map as "September", and whatever text is there after the call becomes a
    // number again, so the same lines serve both directions.
    QString month = englishMonthName(start.month);
    map.text(monthField, month, englishMonthLength);
    start.month = monthNumber(month);
    map.number(yearField, start.year, 4);
}

void mapImprint(FieldMap &map, const QString &linePattern, const QString &pictureField, Imprint &imprint)
{
    QString kind(QChar::fromLatin1(char(imprint.kind)));
    map.text("ximprint", kind, 1);
    // The size is tested first because contains() is also true for an empty text and for a run
    // such as "BC", and front() needs a character. Anything but one of the four letters becomes
    // None.
    const bool known = kind.size() == 1 && QStringView(u"ABCD").contains(kind);
    imprint.kind = known ? Imprint::Kind(kind.front().toLatin1()) : Imprint::Kind::None;
    map.texts(linePattern, imprint.lines, maxLength::imprintLine);
    map.text(pictureField, imprint.picture);
}

void mapWallPage(FieldMap &map, Page &page)
{
    map.key("wl_calname", page.project, maxLength::projectName);
    map.number("wl_month", page.number, 2);
    mapStart(map, "wl_stmonth", "wl_styear", page.start);
    map.text("wl_style", page.layout, layoutCodeLength);
    mapPictures(map, "wl_img%1", page, 9);
    map.text("wl_theme", page.theme, maxLength::themeName);
    map.text("wl_caption", page.texts[Page::caption], maxLength::caption);
    mapImprint(map, "wl_co%1txt", "wl_coimg", page.imprint);
    // The field is one digit wide, so the tenth layout has to be stored as 0.
    map.number("wl_dstyle1", page.datePageLayout, 1);
    map.text("backtemp", page.backCoverCode, 2);
    map.number("wl_bcyear", page.backCoverYear, 4);
    map.texts({"wl_ultxt", "wl_urtxt", "wl_lltxt", "wl_lrtxt"}, page.cornerTexts);
    map.textStyle({"wl_fname", "wl_fsize", "wl_ftype", "wl_r", "wl_g", "wl_b"}, page.cornerStyle);
}

/// What the tables of all other products have in common.
void mapItem(FieldMap &map, Page &page, const QString &layoutField, int pictureCount)
{
    map.key("it_calname", page.project, maxLength::projectName);
    map.text(layoutField, page.layout, layoutCodeLength);
    map.text("it_theme", page.theme, maxLength::themeName);
    mapPictures(map, "it_img%1", page, pictureCount);
}

void mapAnnualPage(FieldMap &map, Page &page)
{
    mapItem(map, page, "it_style", 9);
    map.text("it_caption", page.texts[Page::caption], maxLength::caption);
    map.number("it_styear", page.start.year, 4);
    mapImprint(map, "it_co%1txt", "it_coimg", page.imprint);
}

void mapCdCasePage(FieldMap &map, Page &page)
{
    mapItem(map, page, "it_style", 3);
    map.number("it_month", page.number, 2);
    map.text("it_caption", page.texts[Page::caption], maxLength::caption);
    mapStart(map, "it_stmonth", "it_styear", page.start);
}

void mapCardOrPoster(FieldMap &map, Page &page)
{
    mapItem(map, page, "layout", 8);
    map.text("headertext", page.texts[Page::caption]);
    map.text("messagetex", page.texts[Page::message]);
}

void mapBookPage(FieldMap &map, Page &page)
{
    mapItem(map, page, "layout", 9);
    map.number("xpage", page.number, 2);
    map.texts("caption%1", page.texts);
}

} // namespace

// The three tables that hold several pages of a project name Page::number, the member that tells
// those rows apart.
const Schema<Page> wallPageSchema{"cwallimages", mapWallPage, &Page::number};
const Schema<Page> annualPageSchema{"cannualimages", mapAnnualPage};
const Schema<Page> cdCasePageSchema{"ccdcaseimages", mapCdCasePage, &Page::number};
const Schema<Page> cardPageSchema{"ccard", mapCardOrPoster};
const Schema<Page> bookPageSchema{"cbook", mapBookPage, &Page::number};
const Schema<Page> posterPageSchema{"pposter", mapCardOrPoster};

Page withLineBreaks(Page card)
{
    // A run of 45 blanks becomes a single line break, while 19 blanks stay as they are. The card
    // is passed by value, so the caller's own keeps its blanks.
    static const QRegularExpression padding(" {20,}");
    card.texts[Page::message].replace(padding, "\n");
    return card;
}

Imprint::Kind Imprint::honestKind() const
{
    // A kind is only ever reduced. Both with blank lines and a logo gives Picture, whereas Text
    // with filled lines stays Text even if a picture is stored.
    const auto isFilled = [](const QString &text) { return !text.trimmed().isEmpty(); };
    const bool hasText = usesText() && std::ranges::any_of(lines, isFilled);
    if (usesPicture() && isFilled(picture))
        return hasText ? Kind::Both : Kind::Picture;
    return hasText ? Kind::Text : Kind::None;
}

BackCover Page::backCover() const
{
    // Only the first letter counts, so "A1" means None. An empty code gives a zero character,
    // which lies below 'A' and also ends as None. The range test needs the enumerators to stay
    // consecutive from A to G.
    const char letter = backCoverCode.isEmpty() ? '\0' : backCoverCode.front().toLatin1();
    const bool known = letter >= char(BackCover::None) && letter <= char(BackCover::FullBleed);
    return known ? BackCover(letter) : BackCover::None;
}

void Page::setBackCover(BackCover kind)
{
    // Replaces the whole code, so "A1" becomes just "E" for Text, which backCover() reads back.
    backCoverCode = QChar::fromLatin1(char(kind));
}

} // namespace tovalin
