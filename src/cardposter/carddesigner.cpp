/*
 * Describes the card window for the general SheetDesigner and adapts it to standing beside other
 * windows. The profile fixes layouts, captions and order kind; the constructor makes it an
 * independent window and turns to the session's current page. Because themes can change elsewhere
 * meanwhile, the theme list and the session are brought up to date whenever the window becomes
 * active again.
 */
#include "cardposter/carddesigner.h"

#include "common/data/placeholders.h"
#include "common/designer/themepage/themelist.h"
#include "common/designer/themepage/themepage.h"
#include "common/layouts/pagelayout.h"
#include "platform/desktop/actions.h"
#include "printing/pages.h"

#include <QEvent>

namespace tovalin {

namespace {

SheetProfile cardProfile()
{
    // Both captions take their look from the theme through a pointer to member, so they follow
    // whichever theme is shown. Only the title sets restoresPlaceholder.
    const CaptionProfile title{.objectName = "title",
                               .placeholder = placeholder::title,
                               .style = &Theme::cardTitle,
                               .multiLine = true,
                               .alignment = Qt::AlignCenter,
                               .restoresPlaceholder = true};
    const CaptionProfile message{.objectName = "message",
                                 .placeholder = placeholder::message,
                                 .style = &Theme::cardMessage,
                                 .multiLine = true,
                                 .alignment = Qt::AlignCenter};
    // The chooser and the canvas must both draw on the card layouts, or a chosen layout might be
    // unknown to the canvas.
    return {.designer = {.product = ProductId::Card,
                         .objectName = "card",
                         .title = "Create Card",
                         .leastToolsWidth = 186,
                         .layouts = {.groups = {{.layouts = cardLayouts().inChooserOrder()}},
                                     .pictureSize = {64, 58}},
                         .themes = {.colorColumns = 2},
                         .printedPage = printedPage},
            .canvas = {cardLayouts(), {title, message}},
            .orderKind = OrderKind::Card,
            .previewTip = "Preview Card",
            .orderTip = "Order Cards"};
}

} // namespace

CardDesigner::CardDesigner(Installation &installation, const QString &project, QWidget *parent)
    : SheetDesigner(installation, project, cardProfile(), parent)
{
    // A dialog would always cover the main window, which is to stay usable.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    // Called in this constructor's body, where virtual calls already reach the overrides of this
    // class.
    turnTo(session().number());
}

void CardDesigner::showPage()
{
    // The canvas gets the page as converted by withLineBreaks, not the session's page directly.
    canvas().showPage(withLineBreaks(session().page()), shownTheme());
}

/// While the user was in another window, themes may have been added, edited or deleted.
void CardDesigner::changeEvent(QEvent *event)
{
    // The base class sees every event first, including those that are ignored below.
    SheetDesigner::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // matters here.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    guarded(this, [this] {
        // The list is refilled before the session refreshes, so by then it already holds the
        // current themes.
        themePage().list().refill();
        session().refresh();
    });
}

} // namespace tovalin
