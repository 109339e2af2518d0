#pragma once

#include "common/data/calendarstart.h"
#include "common/data/rows/textstyle.h"
#include "common/data/store/schema.h"

#include <array>

namespace tovalin {

/// A sponsor's, team's or family's lines and logo.
struct Imprint {
    enum class Kind : char { None = 'A', Text = 'B', Picture = 'C', Both = 'D' };

    bool usesText() const { return kind == Kind::Text || kind == Kind::Both; }
    bool usesPicture() const { return kind == Kind::Picture || kind == Kind::Both; }

    /// The kind, less the text or picture that it promises and lacks.
    Kind honestKind() const;

    bool operator==(const Imprint &) const = default;

    Kind kind = Kind::None;
    std::array<QString, 4> lines;
    QString picture; ///< a project picture, a stored path from anywhere, or blank
};

/// What the last page of a wall calendar shows.
enum class BackCover : char {
    None = 'A',
    Directory = 'B',
    Annual = 'C',
    FormerText = 'D', ///< can no longer be chosen; the designer shows it as Text
    Text = 'E',
    Columns = 'F',
    FullBleed = 'G',
};

/// One page of a project of any product. A product stores the members that it has a use for; the others
/// keep their defaults. Arrays count from 0: slot 1 is `pictures[0]`.
struct Page {
    /// Calendar page numbers; 1 to 12 are January to December, whatever the start month.
    static constexpr int frontCoverNumber = 0;
    static constexpr int backCoverNumber = 13;

    /// Positions in `texts`.
    static constexpr int caption = 0; ///< of a calendar page or poster; a card's title
    static constexpr int message = 1; ///< of a card

    BackCover backCover() const;
    void setBackCover(BackCover kind);

    bool operator==(const Page &) const = default;

    QString project;
    int number = 0; ///< 0 for a product of one page; 0 to 20 in a book, whose page 0 is never shown
    QString layout; ///< a code such as "A1"
    QString theme;
    std::array<QString, 9> pictures; ///< stored paths: a project picture, the placeholder, or blank
    std::array<QString, 9> texts;    ///< only a book has all nine

    CalendarStart start; ///< the same on all pages; an annual calendar has only the year
    Imprint imprint;     ///< wall and annual calendars

    // Wall calendars only.
    int datePageLayout = 1;       ///< 1 to 9, and 0 for the tenth
    QString backCoverCode = "A1"; ///< see backCover()
    int backCoverYear = 0;
    std::array<QString, 4> cornerTexts; ///< upper left, upper right, lower left, lower right
    TextStyle cornerStyle{"Arial", 11};
};

/// The card as it is shown and printed. The messages of the card styles set their phrases apart with long
/// runs of blanks, each of which stands for a new line.
Page withLineBreaks(Page card);

extern const Schema<Page> wallPageSchema;
extern const Schema<Page> annualPageSchema;
extern const Schema<Page> cdCasePageSchema;
extern const Schema<Page> cardPageSchema;
extern const Schema<Page> bookPageSchema;
extern const Schema<Page> posterPageSchema;

} // namespace tovalin
