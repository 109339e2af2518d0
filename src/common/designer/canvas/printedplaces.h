#pragma once

#include "common/designer/canvas/textfit.h"
#include "platform/report/painting/pictureframe.h"

#include <QRect>

#include <optional>

namespace tovalin {

struct PageLayout;

/// Where a calendar month's parts stand on screen.
struct MonthPlaces {
    QRect heading;
    QRect weekdayBar;
    QRect days;    ///< the grid of the day cells
    int weeks = 0; ///< the grid's rows

    /// The heading and the day grid, and what lies between them.
    QRect whole() const { return heading | days; }
};

/// Where the parts of a page stand on screen, worked out from where the order prints them, so that screen and
/// print cannot drift apart. The paper fills as much of the layout's page as its shape allows, about the
/// page's middle, and each part stands where it prints on that paper, at the size that it prints. The print
/// sets a text's lines in the layout's text area and scales them evenly into its box, so the screen sets them
/// there too, breaks them where the print does, and scales them as much. A part that the order does not print
/// stands where the layout has it.
class PrintedPlaces
{
public:
    /// Every part where the layout has it.
    explicit PrintedPlaces(const PageLayout &layout);
    /// A page that is not the whole paper stands for its top, as wide as the paper, as an annual calendar's
    /// picture area does.
    PrintedPlaces(const PageLayout &layout, const PrintedPage &printed, bool isWholePaper = true);

    /// Where slot `index`, counted from 0, stands: in `geometry` it shows of its picture what its box on
    /// paper shows, and beyond the paper's edge, dimmed, what the print cuts off there. The whole of a
    /// picture of the slot's own shape lies at `picture`, in the slot's coordinates.
    struct Slot {
        QRect geometry;
        QRect picture;
    };
    Slot slot(qsizetype index) const;
    /// The page's text at `index`, in the order in which its row holds them.
    TextPlace text(qsizetype index) const;
    QRect messagePanel() const;
    /// The part of the page that prints: all of it where the order prints nothing, or where the page is the
    /// top of its paper.
    QRect paper() const;
    /// Where a calendar month's parts stand, on a page that prints one.
    std::optional<MonthPlaces> month() const;

private:
    QRect onScreen(const QRectF &onPaper) const;

    const PageLayout &m_layout;
    PrintedPage m_printed;
    double m_scale = 1;
    QPointF m_offset;
    bool m_isWholePaper = true;
};

} // namespace tovalin
