#pragma once

#include "common/designer/window/designerwindow.h"

namespace tovalin {

class CdCasePage;
class DatesPage;

/// The window in which a CD-case calendar is designed: its cover and its twelve months.
class CdCaseDesigner : public DesignerWindow
{
    Q_OBJECT

public:
    CdCaseDesigner(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    void showPage() override;
    void editTheme(ThemeId theme, bool isNew) override;

    void addPage();
    void addDatesPage();
    void addCommands();

    void editDates();
    void preview();
    void order();

    CdCasePage *m_page;
    DatesPage *m_dates;
};

} // namespace tovalin
