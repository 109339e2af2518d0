/*
 * Assembles the window for designing a wall calendar and answers its commands. The stage holds two
 * views, the hanging calendar and the back cover chooser, and showPage() shows one of them
 * according to the session's page number, while pageEntered() settles which tools that page may
 * use. Project, page and theme come from the session. The date page chooser and the frame dialog
 * store their results without it, so the session is refreshed after them.
 */
#include "wallcal/walldesigner.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/controls/startdialog.h"
#include "common/data/installation.h"
#include "common/data/placeholders.h"
#include "common/designer/canvas/samplemonth.h"
#include "common/designer/canvas/stage.h"
#include "common/designer/editing/slotedit.h"
#include "common/designer/frame/framedialog.h"
#include "common/designer/pages/datespage.h"
#include "common/designer/pages/imprintpage.h"
#include "common/designer/themepage/themepage.h"
#include "common/designer/window/designerhead.h"
#include "common/layouts/datepagelayout.h"
#include "dates/editdates.h"
#include "order/approvaldialog.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/desktop.h"
#include "preview/previews.h"
#include "themes/themeeditors.h"
#include "wallcal/backcoverchooser.h"
#include "wallcal/extrapages/backcovereditor.h"
#include "wallcal/extrapages/datepagechooser.h"
#include "wallcal/hangingcalendar.h"
#include "wallcal/imprintdialog.h"
#include "wallcal/wallprofile.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace tovalin {

namespace {

constexpr int january = 1;
constexpr int backCoverSlot = 1;
constexpr QSize datePagePictureSize(116, 92);

// The toolbar and the Dates page share this command. Only the object name differs, so that each
// button can be found by itself.
Command editDatesCommand(const QString &objectName)
{
    return {objectName, "  Edit Dates", "Edit Dates", "editbutton.bmp"};
}

} // namespace

WallDesigner::WallDesigner(Installation &installation, const QString &project, QWidget *parent)
    : DesignerWindow(installation, project, wallProfile(), parent)
{
    addPages();
    addDatePageLayout();
    addCommands();

    m_dates = new DatesPage(installation, session().project(),
                            {" Check Which Date Sets to Print ", editDatesCommand("editDatesOnPage")});
    onAction(m_dates, &DatesPage::editDatesClicked, this, &WallDesigner::editDates);
    tools().addTab(m_dates, "Dates");
    m_imprint = addImprintPage({.sampleLink = "Enlarge", .showsSample = true, .hasApplyToAll = true});

    // Turning to the first page comes last, since showPage() and pageEntered() use the widgets
    // made above, and pointers such as m_dates have no value before that. The window opens on the
    // month the calendar starts with, not on its cover.
    turnTo(session().page().start.month);
}

void WallDesigner::addPages()
{
    m_calendar = new HangingCalendar(installation());
    stage().add(m_calendar);
    connectCanvas(m_calendar->canvas());
    onAction(m_calendar->month(), &SampleMonth::dayNumberClicked, this, &WallDesigner::pickDayNumberColor);

    m_backCover = new BackCoverChooser(session());
    stage().add(m_backCover);
    // Each of the chooser's slots edits the same photo slot. The lambda looks it up when it is
    // called, so it follows the session's current page.
    for (PictureSlot *slot : m_backCover->slots())
        connectSlot(slot, [this] { return session().photoSlot(backCoverSlot); });
    onAction(m_backCover, &BackCoverChooser::aboutToChangeKind, this, [this](BackCover kind) {
        // The signal comes ahead of the change, so an open picture edit is dropped before the back
        // cover takes its new kind.
        cancelEdit();
        if (kind == BackCover::Annual || kind == BackCover::FullBleed)
            themePage().listAllThemes();
    });
    onAction(m_backCover, &BackCoverChooser::editTextsClicked, this, &WallDesigner::editBackCoverTexts);
    onAction(m_backCover, &BackCoverChooser::backgroundPictureClicked, this,
             &WallDesigner::chooseBackCoverPicture);
}

void WallDesigner::addDatePageLayout()
{
    m_datePageLayout = new PictureButton({}, "Date page layout");
    m_datePageLayout->setObjectName("datePageLayout");
    m_datePageLayout->setFixedSize(datePagePictureSize);
    QPushButton *edit = pushButton("editDatePageLayout", "Edit");

    auto *choice = new QWidget;
    QHBoxLayout *row = flushRow(choice);
    // The picture and the Edit button beside it do the same thing.
    for (QAbstractButton *button : QList<QAbstractButton *>{m_datePageLayout, edit}) {
        onAction(button, &QAbstractButton::clicked, this, &WallDesigner::chooseDatePageLayout);
        row->addWidget(button, 0, Qt::AlignCenter);
    }
    layoutPage().layout()->addWidget(pageHeading("Date Page Layout for Calendar"));
    layoutPage().layout()->addWidget(choice);
}

void WallDesigner::addCommands()
{
    head().addStart();
    m_editDates = addCommand(editDatesCommand("editDates"), [this] { editDates(); });
    addCommand(editFontsCommand(), [this] { editFonts(); });
    addCommand(previewCommand("Preview", "Preview Calendar"), [this] { preview(); });
    addCommand(orderCommand("  Order", "Order Calendar"), [this] { order(); });
}

void WallDesigner::showPage()
{
    // The view that isn't wanted is hidden before the other is shown, so the two don't share the
    // stage even for a moment. The cast gives both arms of the conditional a common type.
    const bool isBackCover = session().number() == Page::backCoverNumber;
    (isBackCover ? static_cast<QWidget *>(m_calendar) : m_backCover)->hide();
    if (isBackCover) {
        m_backCover->showPage();
        m_backCover->show();
    } else {
        m_calendar->showPage(session().page(), session().theme());
        m_calendar->show();
    }

    // The cover's row keeps the code that it was made with.
    const DatePageLayout *layout = findDatePageLayout(session().page(january).datePageLayout);
    // std::exchange() remembers the new layout and returns the one shown before, so the picture is
    // loaded only on a change. Going from A to B it returns A and the button is updated; at the
    // next call it returns B and nothing happens. A null layout ends the test early and leaves
    // both the button and the remembered layout alone. Layouts are compared by address.
    if (layout && std::exchange(m_shownDatePageLayout, layout) != layout) {
        m_datePageLayout->setPicture(stockPicture(installation(), layout->picture()));
        m_datePageLayout->setToolTip(layout->name);
    }
}

void WallDesigner::pageEntered()
{
    const int number = session().number();
    const bool isMonth = number != Page::frontCoverNumber && number != Page::backCoverNumber;
    for (QWidget *page : QList<QWidget *>{m_dates, m_imprint}) {
        // On a cover the layout page is chosen before the current tab is disabled, because
        // QTabWidget would otherwise move to a tab of its own choice.
        if (!isMonth && tools().currentWidget() == page)
            tools().setCurrentWidget(&layoutPage());
        tools().setTabEnabled(tools().indexOf(page), isMonth);
    }
    m_editDates->setEnabled(isMonth);
    layoutPage().setChoosable(number != Page::backCoverNumber);
    if (isMonth)
        m_imprint->lowerKind();
}

void WallDesigner::opened()
{
    if (const auto warning = pastStartWarning(session().product(), session().page().start))
        desktop().showMessage(this, *warning);
}

void WallDesigner::editTheme(ThemeId theme, bool isNew)
{
    // Passed as a callback, so that the imprint dialog opens over the theme editor and not over
    // the designer beneath it.
    const auto editImprint = [this](QWidget *editor) {
        ImprintDialog(installation(), session().project(), editor).exec();
    };
    runThemeEditor(this, session(), {.theme = theme, .isNew = isNew, .editImprint = editImprint});
}

void WallDesigner::editDates()
{
    // The toolbar command works from other tabs too, so the Dates page is brought forward before
    // the dialog opens.
    tools().setCurrentWidget(m_dates);
    editWallDates(this, installation(), {session().project(), session().number(), session().page().start});
}

void WallDesigner::chooseDatePageLayout()
{
    DatePageChooser(installation(), session().project(), this).exec();
    // The chooser is given the project's name and not the session, which therefore has to be told
    // to catch up once exec() returns.
    session().refresh();
}

void WallDesigner::editBackCoverTexts(BackCover kind)
{
    BackCoverEditor(installation(), kind, this).exec();
}

void WallDesigner::chooseBackCoverPicture()
{
    // A picture that is still being edited keeps the frame dialog from opening.
    if (isEditing())
        return;
    const EditedSlot slot = session().photoSlot(backCoverSlot);
    // The lambda owns a copy of the slot, so it can run after this method has returned. It stores
    // the same path that the dialog is opened with.
    const auto record = [slot] { slot.store(slot.projectPicture); };
    if (auto *dialog =
            FrameDialog::openOver(this, installation(), frames::single(), slot.projectPicture, record))
        connect(dialog, &FrameDialog::saved, &session(), &PageSession::refresh);
}

void WallDesigner::preview()
{
    // The preview is given only the project and page, so ticks that are still just on the screen
    // have to be stored first. order() does the same.
    m_dates->storeTicks();
    openPreview(this, installation(), ProductId::Wall, session().project(), session().number());
}

void WallDesigner::order()
{
    const auto cover =
        installation().pages(session().product()).find(session().project(), Page::frontCoverNumber);
    const Message bareCover{"Cover Image",
                            "There is currently no image on your cover page. Click OK to continue anyway.",
                            Message::Icon::Information, Message::Buttons::OkCancel};
    // Asks only if the cover's first picture is absent. A cover without a row counts as bare, and
    // the short circuit keeps pictures.front() from being read in that case. Declining the message
    // ends the order before anything is stored.
    if (!(cover && holdsPicture(cover->pictures.front())) && !desktop().showMessage(this, bareCover))
        return;

    m_dates->storeTicks();
    // The order window may outlive the designer.
    const auto viewLayouts = [&installation = installation(), project = session().project(),
                              designed = QPointer(&session())](QWidget *orderWindow) {
        // The project's name is a copy and the session a QPointer, which turns null when the
        // session is destroyed. The chooser then still opens and only the refresh is left out. The
        // installation is held by reference, so it has to outlive the order window.
        DatePageChooser(installation, project, orderWindow).exec();
        if (designed)
            designed->refresh();
    };
    askForApproval(this, installation(), {OrderKind::Wall, session().project(), viewLayouts});
}

} // namespace tovalin
