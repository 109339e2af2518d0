/*
 * Joins the head, the tool tabs, the page on its stage and the picture column into one dialog
 * around a PageSession. Canvases report clicks, captions and edit requests, which turn the page,
 * store texts or start an edit; the session's changed() then leads to showEverything(). Typed
 * texts stay in the canvases until storeTexts() copies them to the session, so it runs before a
 * step that changes the page or uses the project. While a picture is being edited, turning,
 * printing and ordering are refused, whereas choosing a layout or closing cancels the edit.
 */
#include "common/designer/window/designerwindow.h"

#include "common/controls/basecontrols.h"
#include "common/controls/openwindows.h"
#include "common/data/projects.h"
#include "common/designer/canvas/pagecanvas.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/canvas/stage.h"
#include "common/designer/pages/imprintpage.h"
#include "common/designer/themepage/themepage.h"
#include "common/designer/window/designerhead.h"
#include "common/layouts/pagelayout.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace tovalin {

namespace {

constexpr QSize roomySize(1280, 820);
// A size with height only, so that it can be added to or taken from a window's size.
constexpr QSize titleBar(0, 30);
constexpr int gap = 6;
constexpr int roomyGap = 12;
constexpr int toolsWidth = 256;
constexpr int leastPicturesWidth = 226;

const Message pageHeld{"Picture Editing", "Save or cancel the picture first."};

/// Parts two columns, and gives way on a screen that has no room to spare.
QSpacerItem *gutter()
{
    // Adds to the layout's own spacing of 6 the 6 pixels that make 12. The Maximum policy lets
    // them shrink to nothing.
    return new QSpacerItem(roomyGap - gap, 0, QSizePolicy::Maximum);
}

} // namespace

// The head, pages and picture column are built from m_profile and m_session, so the class must
// declare those two first. The parameter `profile` is moved from at once; use m_profile after
// that.
DesignerWindow::DesignerWindow(Installation &installation, const QString &project, DesignerProfile profile,
                               QWidget *parent)
    : QDialog(parent)
    , m_profile(std::move(profile))
    , m_session(installation, Product::of(m_profile.product), project)
    , m_head(new DesignerHead(m_session, m_profile.projectLabel, this))
    , m_tools(new QTabWidget(this))
    , m_layoutPage(new LayoutPage(installation, m_profile.layouts, this))
    , m_themePage(new ThemePage(
          m_session, m_profile.themes, std::bind_front(&DesignerWindow::editTheme, this),
          m_profile.tools == DesignerProfile::Tools::Below ? Qt::Horizontal : Qt::Vertical, this))
    , m_pageTabs(setRole(new QTabBar(this), Role::Compact))
    , m_stage(new Stage(this))
    , m_pictures(new PicturePane(installation, m_session.project(), m_profile.pictures, this))
{
    setUpDialog(*this, m_profile.objectName, m_profile.title);
    recordProjectKind(installation, m_session.product(), m_session.project());

    m_tools->setObjectName("tools");
    m_tools->setUsesScrollButtons(false);
    m_tools->setAttribute(Qt::WA_StyledBackground);
    setRole(m_tools, Role::Card);
    setRole(m_tools->tabBar(), Role::Compact);
    m_tools->addTab(m_layoutPage, "Layouts");
    m_tools->addTab(m_themePage, "Themes");

    m_pageTabs->setObjectName("pageTabs");
    m_pageTabs->setUsesScrollButtons(false);
    // Filled before currentChanged() is connected: the first tab added becomes current and emits
    // it, which would turn the page during construction.
    for (const QString &caption : std::as_const(m_profile.pageTabs))
        m_pageTabs->addTab(caption);
    m_pageTabs->setVisible(m_pageTabs->count() > 0);
    arrange();

    onAction(&m_session, &PageSession::changed, this, &DesignerWindow::showEverything);
    onAction(m_layoutPage, &LayoutPage::chosen, this, &DesignerWindow::chooseLayout);
    // With firstTabPage at 1, the tab with index 3 turns to page 4; markPageTab() does the
    // reverse.
    onAction(m_pageTabs, &QTabBar::currentChanged, this,
             [this](int tab) { turnTo(tab + m_profile.firstTabPage); });
    // A click on the tab that is already current emits no currentChanged(). It still runs turnTo()
    // with the page's own number, which stores the texts, takes the focus off other pages and
    // checks the images again.
    onAction(m_pageTabs, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab == m_pageTabs->currentIndex())
            turnTo(m_session.number());
    });
    onAction(m_pictures, &PicturePane::editStarted, this, &DesignerWindow::showEverything);
    connect(m_pictures, &PicturePane::editEnded, &m_session, &PageSession::refresh);
}

DesignerWindow::~DesignerWindow()
{
    // The controls outlive the session, and would report the focus that they lose.
    for (PageCanvas *canvas : std::as_const(m_canvases))
        canvas->disconnect(this);
}

void DesignerWindow::arrange()
{
    auto *ground = setRole(new QFrame, Role::Stage);
    QVBoxLayout *tabsAndStage = flushColumn(ground);
    tabsAndStage->setSpacing(0);
    tabsAndStage->addWidget(m_pageTabs);
    tabsAndStage->addWidget(m_stage, 1);

    auto *columns = new QHBoxLayout;
    if (m_profile.tools == DesignerProfile::Tools::Below) {
        m_stage->layout()->setContentsMargins(0, gap, 0, gap); // a spread takes all of a small screen's width
        auto *rows = new QVBoxLayout;
        rows->addWidget(ground, 1);
        rows->addWidget(m_tools, 1);
        columns->addLayout(rows, 4);
    } else {
        // Without a least width, minimum and maximum are both 256 and the width is fixed. With a
        // least width of 200, the tools may shrink to that on a small screen.
        m_tools->setMinimumWidth(m_profile.leastToolsWidth.value_or(toolsWidth));
        m_tools->setMaximumWidth(toolsWidth);
        columns->addWidget(m_tools, 2);
        columns->addItem(gutter());
        columns->addWidget(ground, 3);
    }
    columns->addItem(gutter());
    columns->addWidget(m_pictures, 2);
    // Whatever the column holds, the page must not move when an edit begins.
    m_pictures->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // The Ignored policy also drops the column's own minimum hint, so the least width has to be
    // given here.
    m_pictures->setMinimumWidth(leastPicturesWidth);

    auto *whole = new QVBoxLayout(this);
    // No margin above the head, which the Edit pad's bar sets apart: a book's spread needs the room.
    whole->setContentsMargins(gap, 0, gap, gap);
    whole->setSpacing(gap);
    whole->addWidget(m_head);
    whole->addLayout(columns, 1);

    // Left to the dialog, a card window can get its title bar above the top of a small screen.
    const QRect room = screen()->availableGeometry();
    // On 1024 x 768 of free screen the window gets 1024 x 738; on 1600 x 900 it keeps its 1280 x
    // 820.
    resize(roomySize.boundedTo(room.size() - titleBar));
    // move() places the outer frame, so the title bar counts in the height that is centred: on
    // 1600 x 900, a height of 820 + 30 puts the top at 25.
    move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size() + titleBar, room).topLeft());
}

void DesignerWindow::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Lets only the first showing pass. `!visible` is tested first, so that hiding a window that
    // was never shown does not use up that one time.
    if (!visible || std::exchange(m_hasOpened, true))
        return;
    adoptOrderWindows(*this);
    // The Tab key follows the columns as they stand on the screen, which differ with the place of
    // the tools.
    if (m_profile.tools == DesignerProfile::Tools::Below)
        setTabOrderOf(*this, {m_head, m_pageTabs, m_stage, m_tools, m_pictures});
    else
        setTabOrderOf(*this, {m_head, m_tools, m_pageTabs, m_stage, m_pictures});
    m_stage->setFocus(); // not a caption box, whose placeholder would go
    guarded(this, [this] {
        m_pictures->listRememberedFolder();
        checkImages();
        opened();
    });
}

// QDialog brings accept, reject and the title bar's close button here, so one refusal from
// mayClose() keeps the window open in each case. The edit is canceled only after that answer, and
// a refused close leaves it as it was.
void DesignerWindow::done(int result)
{
    if (!mayClose(this, [this] { storeTexts(); }))
        return;
    guarded(this, [this] { cancelEdit(); });
    QDialog::done(result);
}

void DesignerWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape is too easily pressed to end an evening's work.
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
}

bool DesignerWindow::focusNextPrevChild(bool next)
{
    const QWidget *control = focusWidget();
    if (!control || control->isVisible())
        return QDialog::focusNextPrevChild(next);

    // Qt would hand a hidden control's focus on to the next, which may be a caption box on the facing page.
    m_stage->setFocus();
    // Tells Qt that the focus has found its place, so that it does not search further.
    return true;
}

// Registers a canvas with the window. Storing texts, checking image sizes and moving the focus off
// other pages all go through m_canvases, so a canvas that skips this call takes part in none of
// them.
void DesignerWindow::connectCanvas(PageCanvas *canvas)
{
    m_canvases << canvas;
    if (m_profile.printedPage) {
        canvas->setPrintedPages([this](const Page &page) {
            return m_profile.printedPage(installation(), m_profile.product, page);
        });
    }
    onAction(canvas, &PageCanvas::editRequested, this,
             [this, canvas](PictureSlot *slot, int number, const QString &source) {
                 editSlot(*canvas, slot, number, source);
             });
    onAction(canvas, &PageCanvas::clicked, this, [this, canvas] { bringUp(*canvas); });
    onAction(canvas, &PageCanvas::captionEntered, this, [this, canvas] { bringUp(*canvas); });
    // Texts are stored as soon as a caption loses the focus; the other calls of storeTexts() catch
    // a caption that still has it.
    onAction(canvas, &PageCanvas::captionLeft, this, &DesignerWindow::storeTexts);
}

// `describe` is called at each request, not here, so that an edit starts from what the session
// holds at that time. No page is turned, unlike in editSlot().
void DesignerWindow::connectSlot(PictureSlot *slot, const std::function<EditedSlot()> &describe)
{
    onAction(slot, &PictureSlot::editRequested, this,
             [this, slot, describe](const QString &source) { m_pictures->edit(slot, describe(), source); });
}

ImprintPage *DesignerWindow::addImprintPage(const ImprintPageProfile &profile)
{
    auto *page = new ImprintPage(m_session, profile, this);
    m_tools->addTab(page, "Imprint Info");
    connectSlot(page->slot(), [this] { return m_session.imprintSlot(); });
    // The edit has to end while the slot it covers still belongs to the old kind.
    connect(page, &ImprintPage::aboutToChangeKind, this, &DesignerWindow::cancelEdit);
    return page;
}

QPushButton *DesignerWindow::addCommand(const Command &command, const std::function<void()> &action)
{
    QPushButton *button = commandButton(installation(), command);
    onAction(button, &QPushButton::clicked, this, [this, action, command] {
        // An order window that is already open comes forward and ends the matter, even during an
        // edit. Only then is a running edit a reason to refuse, for commands that print.
        if ((command.ordersProject && bringUpOrder()) || (command.printsProject && holdsPage()))
            return;
        // The action must find in the session what was typed last.
        storeTexts();
        action();
    });
    m_head->addCommand(button);
    return button;
}

void DesignerWindow::turnTo(int number)
{
    // A click has moved the tab before this function runs. The guard sets it to the session's page
    // on each way out: after a turn, a refusal or an exception.
    const auto markTab = qScopeGuard([this] { markPageTab(); });

    if (holdsPage())
        return;
    // Must come before the session turns, while the canvases still stand for the pages on which
    // the texts were typed.
    storeTexts();
    unfocusAllPagesBut(number);
    m_session.turnTo(number);
    m_themePage->enterPage();
    pageEntered();
    // Turns made before the window is first shown skip the check, since setVisible() makes it once
    // at that time.
    if (m_hasOpened)
        checkImages();
}

bool DesignerWindow::isEditing() const
{
    return m_pictures->isEditing();
}

bool DesignerWindow::isEditing(const PictureSlot *slot) const
{
    return m_pictures->isEditing(slot);
}

void DesignerWindow::cancelEdit()
{
    m_pictures->cancelEdit();
}

void DesignerWindow::editFonts()
{
    m_tools->setCurrentWidget(m_themePage);
    m_themePage->editFonts();
}

void DesignerWindow::pickDayNumberColor()
{
    // Cancel gives no colour, and the theme is then left untouched.
    if (const auto color = desktop().chooseColor(this, m_session.theme().dayNumbers.color))
        m_session.changeTheme([&](Theme &theme) { theme.dayNumbers.color = *color; });
}

// Runs on each change of the session and at the start of an edit, so it sets everything from the
// current state and relies on nothing from the last run.
void DesignerWindow::showEverything()
{
    m_layoutPage->setEditing(isEditing());
    m_layoutPage->mark(m_session.page().layout);
    showPage();
    m_stage->update();
}

// Cancels a running edit without a question, where turnTo() would refuse. Texts are stored before
// the layout changes, and the images are checked after it, because whether an image is too small
// depends on the new slots.
void DesignerWindow::chooseLayout(const PageLayout *layout)
{
    cancelEdit();
    storeTexts();
    m_session.change([layout](Page &page) { page.layout = layout->code; });
    checkImages();
    layoutChosen(*layout);
}

void DesignerWindow::editSlot(PageCanvas &canvas, PictureSlot *slot, int number, const QString &source)
{
    // One edit at a time; a slot of another page is also a page to turn to.
    const bool wasEditing = isEditing();
    // During an edit, a slot of another page makes turnTo() show its message and stay; one of the
    // same page does nothing. Otherwise the page is turned first, so that photoSlot() is asked
    // about the right page.
    bringUp(canvas);
    if (!wasEditing)
        m_pictures->edit(slot, m_session.photoSlot(number), source);
}

void DesignerWindow::bringUp(const PageCanvas &canvas)
{
    // A canvas without a page number turns nothing.
    if (const auto number = canvas.pageNumber(); number && number != m_session.number())
        turnTo(*number);
}

/// However fast the presses on an order button come, each after the first finds the window that the first
/// opened, and brings it to the front.
bool DesignerWindow::bringUpOrder() const
{
    QWidget *ordering = openWindow(ProjectWindow::Order, m_session.project());
    if (ordering)
        bringToFront(*ordering);
    return ordering;
}

/// The edit would be lost with its page: the slot that it covers would go, or show another page's picture.
/// A print or an order would go without it.
bool DesignerWindow::holdsPage()
{
    if (!isEditing())
        return false;
    // The click that led here may already have moved the focus to another page's caption or the
    // mark to another tab. Both go back before the message appears.
    unfocusAllPagesBut(m_session.number());
    markPageTab();
    desktop().showMessage(this, pageHeld);
    return true;
}

/// A box that kept the focus would clear the placeholder of a page on which nobody has typed.
void DesignerWindow::unfocusAllPagesBut(int number)
{
    for (const PageCanvas *canvas : std::as_const(m_canvases)) {
        // An empty page number differs from every number, so a canvas without a page gives up the
        // focus too.
        if (canvas->pageNumber() != number && canvas->isAncestorOf(focusWidget()))
            m_stage->setFocus();
    }
}

void DesignerWindow::markPageTab()
{
    // Without the blocker, setting the tab would emit currentChanged() and call turnTo() again
    // from within itself.
    const QSignalBlocker blocker(m_pageTabs);
    // Where a product has no tabs the index is out of range, and QTabBar ignores it.
    m_pageTabs->setCurrentIndex(m_session.number() - m_profile.firstTabPage);
}

// Goes through all canvases, not just the current page's, since a facing page may hold typed text
// as well. Each text goes to the page its canvas shows, so a canvas with unstored text must have a
// page number.
void DesignerWindow::storeTexts()
{
    for (const PageCanvas *canvas : std::as_const(m_canvases)) {
        if (canvas->hasUnstoredText())
            m_session.changePage(*canvas->pageNumber(), [canvas](Page &page) { canvas->copyTextsTo(page); });
    }
}

// Warns of images too small for their slots, on the current page only. Slots 2 and 5 are listed as
// "Image 2, Image 5" in a single message, and with none to list no message appears.
void DesignerWindow::checkImages()
{
    QStringList names;
    for (const PageCanvas *canvas : std::as_const(m_canvases)) {
        if (canvas->pageNumber() != m_session.number())
            continue;
        for (int slot : canvas->undersizedSlots())
            names << QString("Image %1").arg(slot);
    }
    if (names.isEmpty())
        return;
    const SizeNotification &words = m_profile.sizeNotification;
    desktop().showMessage(this,
                          {"Image Size Notification", words.lead + names.join(", ") + "\n\r" + words.advice});
}

} // namespace tovalin
