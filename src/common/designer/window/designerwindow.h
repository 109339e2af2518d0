#pragma once

#include "common/designer/pagesession.h"
#include "common/designer/window/designerprofile.h"

#include <QDialog>

class QTabBar;
class QTabWidget;

namespace tovalin {

class DesignerHead;
class ImprintPage;
class PageCanvas;
class PictureSlot;
class Stage;
class ThemePage;
struct ImprintPageProfile;

/// What the six designers share: the head, the page tabs, the stage, the tool pages "Layouts" and "Themes",
/// the column of pictures, and the rules for turning pages, editing slots and storing what was typed.
///
/// A product's constructor puts its canvases on the stage, adds its commands and further tool pages, and ends
/// with turnTo(). From then on showPage() is called whenever anything may have changed.
class DesignerWindow : public QDialog
{
    Q_OBJECT

public:
    ~DesignerWindow() override;

    void setVisible(bool visible) override;

    /// Cancels an open edit and stores what was typed.
    void done(int result) override;

protected:
    /// Throws if the project has no pages.
    DesignerWindow(Installation &installation, const QString &project, DesignerProfile profile,
                   QWidget *parent);

    /// Puts the session's page on the product's canvases.
    virtual void showPage() = 0;

    /// Runs the product's theme editor.
    virtual void editTheme(ThemeId theme, bool isNew) = 0;

    /// The window has appeared, with its pictures listed.
    virtual void opened() {}

    /// A page has been turned to, and is shown.
    virtual void pageEntered() {}

    /// The user's choice has been stored, shown and checked.
    virtual void layoutChosen(const PageLayout &) {}

    PageSession &session() { return m_session; }
    Installation &installation() { return m_session.installation(); }
    DesignerHead &head() { return *m_head; }
    Stage &stage() { return *m_stage; }
    LayoutPage &layoutPage() { return *m_layoutPage; }
    ThemePage &themePage() { return *m_themePage; }
    /// A product adds its own pages here.
    QTabWidget &tools() { return *m_tools; }

    /// Has the canvas's slots edited and its captions stored. Work on a canvas that shows another page than
    /// the session's turns to that page first.
    void connectCanvas(PageCanvas *canvas);

    /// The same for a slot outside the canvases.
    void connectSlot(PictureSlot *slot, const std::function<EditedSlot()> &describe);

    ImprintPage *addImprintPage(const ImprintPageProfile &profile);

    /// Adds a button to the head. Typed text is stored before `action` runs, which may throw. One that prints
    /// or sends the project is refused while a picture is being edited, as turning the page is.
    QPushButton *addCommand(const Command &command, const std::function<void()> &action);

    /// Stores what was typed and shows the page. While a picture is being edited no page is turned to, not
    /// even the one shown, and the user is told to save or cancel the picture first.
    void turnTo(int number);

    bool isEditing() const;
    bool isEditing(const PictureSlot *slot) const;
    void cancelEdit();

    /// Turns to the theme page and edits its theme.
    void editFonts();

    /// Asks for a colour, and gives it to the day numbers of the page's theme.
    void pickDayNumberColor();

    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void arrange();
    void showEverything();
    void chooseLayout(const PageLayout *layout);
    void editSlot(PageCanvas &canvas, PictureSlot *slot, int number, const QString &source);
    void bringUp(const PageCanvas &canvas);
    bool bringUpOrder() const;
    bool holdsPage();
    void unfocusAllPagesBut(int number);
    void markPageTab();
    void storeTexts();
    void checkImages();

    DesignerProfile m_profile;
    PageSession m_session;
    DesignerHead *m_head;
    QTabWidget *m_tools;
    LayoutPage *m_layoutPage;
    ThemePage *m_themePage;
    QTabBar *m_pageTabs;
    Stage *m_stage;
    PicturePane *m_pictures;
    QList<PageCanvas *> m_canvases;
    bool m_hasOpened = false;
};

} // namespace tovalin
