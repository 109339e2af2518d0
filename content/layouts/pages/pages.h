#pragma once

#include "content/layouts/pieces/arrangement.h"
#include "platform/report/layout.h"

// The descriptions of all printed pages. For each product, one function says where the parts of a layout lie
// on paper and another fills them.

namespace tovalin {
struct DatePageLayout;
}

namespace tovalin::content {

Arrangement arrangeWallPage(const PageLayout &layout);
Layout wallPage(const PageLayout &layout);
Layout datePage(const DatePageLayout &layout);

// A wall calendar's last pages.
Layout yearBackPage();
Layout fullBleedBackPage();
Layout directoryBackPage();
Layout textBackPage();
Layout threeColumnBackPage();
Layout notesPage();
Layout blankBackPage();

Arrangement arrangeAnnualPage(const PageLayout &layout);
Layout annualPage(const PageLayout &layout);

Arrangement arrangeCdCasePage(const PageLayout &layout);
/// Prints a month, or the cover when the month's number is 0.
Layout cdCasePage(const PageLayout &layout);
Layout cdCaseDatesPage();
Layout cdCaseBlankPage();

Arrangement arrangeCard(const PageLayout &layout);
Layout cardPage(const PageLayout &layout);

Arrangement arrangePoster(const PageLayout &layout);
Layout posterPage(const PageLayout &layout);

Arrangement arrangeBookPage(const PageLayout &layout);
Layout bookPage(const PageLayout &layout);

/// Turns the picture that the user chose for a new theme into that theme's background.
Layout themePicturePage();

} // namespace tovalin::content
