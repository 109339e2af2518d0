#pragma once

#include "common/designer/canvas/pagecanvas.h"
#include "common/designer/window/designerwindow.h"

namespace tovalin {

struct SheetProfile {
    DesignerProfile designer;
    CanvasProfile canvas;
    OrderKind orderKind;
    QString previewTip; ///< each button's caption is its tip, set off from its picture
    QString orderTip;
};

/// What the card and poster designers share: one sheet, upright or on its side, with "Edit Fonts", its
/// preview and its order.
class SheetDesigner : public DesignerWindow
{
    Q_OBJECT

protected:
    SheetDesigner(Installation &installation, const QString &project, const SheetProfile &profile,
                  QWidget *parent);

    PageCanvas &canvas() const { return *m_canvas; }

    /// The sheet's own theme, or the one on which the theme editor was closed, while that stays highlighted.
    Theme shownTheme();

private:
    void editTheme(ThemeId theme, bool isNew) override;

    void addCommands(const SheetProfile &profile);
    void showOwnTheme();
    void preview();
    void order(OrderKind kind);

    PageCanvas *m_canvas;
    std::optional<ThemeId> m_editedTheme;
};

} // namespace tovalin
