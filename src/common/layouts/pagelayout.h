#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace tovalin {

/// One arrangement of pictures and captions on a page of any product. Rectangles are in the designer's
/// pixels, from the page's top left corner. The screen, the printed page and the chooser picture all derive
/// from them, so the crop that the user saves is the picture that prints.
struct PageLayout {
    /// A letter and a digit, as the page's row stores it.
    QString code;
    /// The report layout that prints the page.
    QString reportName;
    /// The stored path of the picture that stands for the layout in its chooser.
    QString picture;
    QSize page;
    /// Pictures run off the paper's edge, and the designer warns about trimming.
    bool fullBleed = false;
    /// Slot N is element N - 1. The page clips them.
    QList<QRect> slots;
    /// They lie above the slots. Those of posters and some book pages reach below the page.
    /// A card has its title, then its message.
    QList<QRect> captions;
    /// Cards only: the rounded rectangle behind the message.
    QRect messagePanel;
    /// Books only: of each caption's box, the part that the printed page has room for.
    QList<QRect> printableCaptions;
    bool firstSlotOnTop = false;

    /// The slots' indexes from the lowest to the topmost. As a rule a later slot lies above an earlier one.
    QList<int> stackingOrder() const;
    bool isLandscape() const { return page.width() > page.height(); }

    /// The part of a caption's box in which its text is set. A card's title stays above the message panel and
    /// its message on it, both about the panel's middle.
    QRect textArea(qsizetype caption) const;

    /// How far below its text area a text that is too tall for the area may run: a card's title onto the
    /// message panel, as far as the title's own box. 0 for every other text.
    int textReach(qsizetype caption) const;

    /// For a text that must keep clear of an earlier text that runs into its reach over it, as a card's
    /// message does of its title: how far the top of that text's area lies below the top of this one's, and a
    /// gap.
    std::optional<int> textClearance(qsizetype caption) const;

    /// The slot from whose foot the caption hangs. Null for one beside a photo, or on it.
    const QRect *slotAbove(const QRect &caption) const;
};

/// The layouts of one product, in code order.
class LayoutTable
{
public:
    /// Puts `pictureFolder`, a stored path, before each layout's picture name.
    LayoutTable(const QString &pictureFolder, QList<PageLayout> layouts);

    const QList<PageLayout> &all() const { return m_layouts; }

    /// The layout whose code equals the first two characters of `code`, else null.
    const PageLayout *find(QStringView code) const;

    /// The layouts in the order of their pictures' numbers, as a chooser lists them.
    QList<const PageLayout *> inChooserOrder() const;

private:
    QList<PageLayout> m_layouts;
};

const LayoutTable &wallLayouts();
const LayoutTable &annualLayouts();
const LayoutTable &cdCaseLayouts();
const LayoutTable &cardLayouts();
const LayoutTable &posterLayouts();
const LayoutTable &bookLayouts();

/// The stored path of the picture that stands for a wall layout in the preview window.
QString wallPreviewPicture(const PageLayout &layout);

/// The twins of a CD-case layout's `reportName` that print a month and the cover in the order file.
QString cdCaseOrderReportName(const PageLayout &layout);
QString cdCaseCoverReportName(const PageLayout &layout);
/// Where the cover has its caption, whatever its layout.
inline constexpr QRect cdCaseCoverCaption(20, 275, 359, 26);

/// What a point of a theme's font size amounts to on a designer's page, and on the much reduced poster.
inline constexpr double screenPixelsPerPoint = 96.0 / 72;
inline constexpr double posterPixelsPerPoint = 2.0 / 3;

/// The frames of the picture on a wall calendar's back cover: amid the small year, and over the whole page.
inline constexpr QSize backCoverYearSlot{397, 298};
inline constexpr QSize backCoverFullSlot{466, 374};

} // namespace tovalin
