#pragma once

#include "content/layouts/pieces/months.h"

// The pieces of a wall calendar's date pages.

namespace tovalin::content {

inline constexpr double weekdayBarHeight = 0.32;

/// The days that get a tint of the weekday bar's colour.
enum class Shading { None, Weekends, AlternateWeeks };

/// The look of a month's grid.
struct GridStyle {
    /// With a gap each day is a tile of its own; without, the days share one ruled panel.
    double gap = 0;
    double radius = 0;
    Names names = Names::Full;
    Shading shading = Shading::None;
    Qt::Alignment numberSide = Qt::AlignLeft;
    double numberScale = 2.1;
    Qt::Alignment textPlace = Qt::AlignLeft | Qt::AlignBottom;
    /// Tiles lean a little, left and right by turns, and each number has a bubble.
    bool playful = false;
};

/// Weekday names over six weeks of days, with their numbers, texts and pictures.
/// Returns the grid, whose last five cells never hold a day and are left to the caller.
Grid dayGrid(Draft &draft, QRectF box, const GridStyle &style);

/// A day's picture, as large as fits into `box` at the proportions it was cropped to.
void dayPicture(Draft &draft, int cell, const QRectF &box, double radius);

/// On the date area: the imprint or, failing that, room for notes by hand.
void imprintOrNotes(Draft &draft, const QRectF &box);

/// The imprint on a panel of the date area's colour, which prints only with it.
void imprintPanel(Draft &draft, const QRectF &box);

/// Puts the imprint and the neighbouring months into the last five cells of a dayGrid().
void fillLastWeek(Draft &draft, const Grid &grid, const GridStyle &style);

} // namespace tovalin::content
