#pragma once

#include "common/designer/window/designerwindow.h"

namespace tovalin {

class Spread;

/// The window in which a photo book is designed, spread by spread, and ordered in either of its sizes.
class BookDesigner : public DesignerWindow
{
    Q_OBJECT

public:
    BookDesigner(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    void showPage() override;
    void editTheme(ThemeId theme, bool isNew) override;

    void addCommands();
    void preview();
    void order(OrderKind kind);

    Spread *m_spread;
};

} // namespace tovalin
