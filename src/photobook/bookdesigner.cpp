/*
 * Fits the general designer window out for photo books. The constructor puts a Spread on the
 * stage, connects both of its canvases, adds the commands and finally turns to the cover. After
 * that, the overrides showPage and editTheme pass the session's current state on to the spread and
 * to the theme editor.
 */
#include "photobook/bookdesigner.h"

#include "common/designer/canvas/stage.h"
#include "common/designer/themepage/themepage.h"
#include "order/approvaldialog.h"
#include "photobook/bookprofile.h"
#include "photobook/spread.h"
#include "platform/desktop/actions.h"
#include "preview/previews.h"
#include "themes/themeeditors.h"

#include <QTabWidget>

namespace tovalin {

BookDesigner::BookDesigner(Installation &installation, const QString &project, QWidget *parent)
    : DesignerWindow(installation, project, bookProfile(), parent)
    , m_spread(new Spread(installation))
{
    stage().add(m_spread);
    for (PageCanvas *canvas : m_spread->canvases())
        connectCanvas(canvas);
    addCommands();
    // Reacts to clicks by the user only: when the font command below switches to the theme page by
    // code, the filters stay as they are. A click beside the tabs gives no widget and is ignored.
    onAction(&tools(), &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (tools().widget(tab) == &themePage())
            themePage().resetFilters();
    });

    // Comes last, as the spread and the commands must exist before a page is shown.
    turnTo(Spread::cover);
}

void BookDesigner::addCommands()
{
    addCommand(editFontsCommand("  Edit Fonts / Colors", "Edit Theme"), [this] {
        themePage().editFonts();
        tools().setCurrentWidget(&themePage());
    });
    addCommand(previewCommand(" Preview Page", "Preview Page"), [this] { preview(); });
    addCommand({.objectName = "orderPosterBook",
                .caption = "Order Poster Book",
                .tip = "Order Poster Book",
                .picture = "shoppingcart.bmp",
                .printsProject = true,
                .ordersProject = true},
               [this] { order(OrderKind::PosterBook); });
    addCommand(orderCommand("Order Book", "Order Standard Book"), [this] { order(OrderKind::Book); });
}

void BookDesigner::showPage()
{
    // While the user edits, the facing page is left out and the current one stands alone.
    m_spread->showPages(session(), !isEditing());
}

void BookDesigner::editTheme(ThemeId theme, bool isNew)
{
    ThemeList &list = themePage().list();
    // The editor starts with the list's own filter and returns the theme that it showed last. The
    // list is refilled before highlighting, because a theme just created is not in it yet.
    const ThemeId shownLast = runThemeEditor(this, session(), {theme, isNew, list.filter()});
    list.refill();
    list.highlight(shownLast);
}

void BookDesigner::preview()
{
    openPreview(this, installation(), ProductId::Book, session().project(), session().number());
}

void BookDesigner::order(OrderKind kind)
{
    askForApproval(this, installation(), {kind, session().project()});
}

} // namespace tovalin
