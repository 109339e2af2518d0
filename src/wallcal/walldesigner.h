#pragma once

#include "common/designer/window/designerwindow.h"

namespace tovalin {

class BackCoverChooser;
class DatesPage;
class HangingCalendar;
class PictureButton;
struct DatePageLayout;

/// The window in which a wall calendar is designed: its cover, its twelve months and its back cover.
class WallDesigner : public DesignerWindow
{
    Q_OBJECT

public:
    WallDesigner(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    void showPage() override;
    void editTheme(ThemeId theme, bool isNew) override;
    void opened() override;
    void pageEntered() override;

    void addPages();
    void addDatePageLayout();
    void addCommands();

    void editDates();
    void chooseDatePageLayout();
    void editBackCoverTexts(BackCover kind);
    void chooseBackCoverPicture();
    void preview();
    void order();

    HangingCalendar *m_calendar;
    BackCoverChooser *m_backCover;
    DatesPage *m_dates;
    ImprintPage *m_imprint;
    PictureButton *m_datePageLayout;
    QWidget *m_editDates;
    const DatePageLayout *m_shownDatePageLayout = nullptr;
};

} // namespace tovalin
