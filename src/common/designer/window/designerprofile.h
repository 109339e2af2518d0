#pragma once

#include "common/data/product.h"
#include "common/designer/editing/picturepane.h"
#include "common/designer/pages/layoutpage.h"
#include "common/designer/themepage/themepageprofile.h"
#include "platform/report/painting/pictureframe.h"

namespace tovalin {

/// What the "Image Size Notification" says before and after its list of slots.
struct SizeNotification {
    QString lead = "Please resize these images to fit correctly: ";
    QString advice = "You can simply click on an image to edit it.";
};

/// What sets one product's designer apart, as far as data can say it.
struct DesignerProfile {
    /// Where the tool pages stand, seen from the page.
    enum class Tools { Beside, Below };

    ProductId product;
    QString objectName;
    QString title;
    QString projectLabel = "Project:";
    QStringList pageTabs; ///< none for a product of one page
    int firstTabPage = 0; ///< the number of the first tab's page
    Tools tools = Tools::Beside;
    std::optional<int> leastToolsWidth; ///< beside a page that leaves a small screen too little for them
    LayoutPageProfile layouts;
    ThemePageProfile themes;
    PictureProfile pictures;
    SizeNotification sizeNotification;
    /// Where the order prints the parts of a page, as the printing library tells it. Without it, the page
    /// shows them where its layout has them, and no slot dims what the print leaves off.
    PrintedPage (*printedPage)(Installation &, ProductId, const Page &) = nullptr;
};

/// "Cov", then "Jan" to "Dec".
QStringList calendarTabs();

} // namespace tovalin
