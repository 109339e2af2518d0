#include "cardposter/sheetdesigner.h"

#include "common/designer/canvas/stage.h"
#include "common/designer/themepage/themepage.h"
#include "order/approvaldialog.h"
#include "preview/previews.h"
#include "themes/themeeditors.h"

#include <QLayout>

namespace tovalin {

namespace {

/// The traits in which cards and posters differ alike from the other products.
DesignerProfile withSheetTraits(DesignerProfile profile)
{
    profile.themes.deletion.title = "Tovalin";
    profile.themes.highlightsNewTheme = false;
    profile.pictures.panel.text.canceledFontRedraws = false;
    return profile;
}

} // namespace

SheetDesigner::SheetDesigner(Installation &installation, const QString &project, const SheetProfile &profile,
                             QWidget *parent)
    : DesignerWindow(installation, project, withSheetTraits(profile.designer), parent)
    , m_canvas(new PageCanvas(installation, profile.canvas))
{
    stage().add(m_canvas);
    connectCanvas(m_canvas);
    addCommands(profile);

    // The canvas starts on its side. When it turns upright, the layout list must stay under the mouse.
    stage().setMinimumWidth(stage().layout()->minimumSize().width());
}

void SheetDesigner::addCommands(const SheetProfile &profile)
{
    addCommand(editFontsCommand(), [this] { editFonts(); });
    addCommand(previewCommand(' ' + profile.previewTip, profile.previewTip), [this] { preview(); });
    addCommand(orderCommand("  " + profile.orderTip, profile.orderTip),
               [this, kind = profile.orderKind] { order(kind); });
}

Theme SheetDesigner::shownTheme()
{
    const std::optional<Theme> highlighted = themePage().list().highlighted();
    return highlighted && highlighted->id == m_editedTheme ? *highlighted : session().theme();
}

void SheetDesigner::editTheme(ThemeId theme, bool isNew)
{
    ThemeList &list = themePage().list();
    const ThemeId last = runThemeEditor(this, session(), {theme, isNew, list.filter()});
    if (!isNew) {
        m_editedTheme = last;
        list.highlight(last);
    }
}

/// What is previewed or ordered must be what the screen shows.
void SheetDesigner::showOwnTheme()
{
    m_editedTheme.reset();
    session().refresh();
}

void SheetDesigner::preview()
{
    themePage().resetFilters();
    showOwnTheme();
    openPreview(this, installation(), session().product().id, session().project());
}

void SheetDesigner::order(OrderKind kind)
{
    showOwnTheme();
    askForApproval(this, installation(), {kind, session().project()});
}

} // namespace tovalin
