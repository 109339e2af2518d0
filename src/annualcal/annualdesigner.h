#pragma once

#include "common/designer/window/designerwindow.h"

namespace tovalin {

class AnnualPage;

/// The window in which an annual calendar is designed: one page with pictures, a caption and an imprint.
class AnnualDesigner : public DesignerWindow
{
    Q_OBJECT

public:
    AnnualDesigner(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    void showPage() override;
    void editTheme(ThemeId theme, bool isNew) override;
    void layoutChosen(const PageLayout &layout) override;

    void addCommands();
    void preview();
    void order();

    AnnualPage *m_page;
    ImprintPage *m_imprint;
    bool m_hasWarnedOfTrimming = false;
};

} // namespace tovalin
