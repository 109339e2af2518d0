/*
 * Runs one slot edit at a time in a column where the browser's list and the editing panel take
 * turns. edit() loads the picture into a shared frame, lays a view of it over the slot's widget
 * and opens the panel. The panel's Save, Cancel and Remove all end in endEdit(), which undoes that
 * setting up. A set m_edit marks a running edit.
 */
#include "common/designer/editing/picturepane.h"

#include "common/designer/browser/picturebrowser.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/editing/editingpanel.h"
#include "common/designer/tools/framedpicture.h"
#include "common/designer/tools/pictureview.h"
#include "platform/core/memory.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"

#include <QVBoxLayout>

namespace tovalin {

PicturePane::PicturePane(Installation &installation, const QString &project, const PictureProfile &profile,
                         QWidget *parent)
    : QWidget(parent)
    , m_installation(installation)
    , m_project(project)
    , m_dropProfile(profile.drop)
    , m_browser(new PictureBrowser(installation, profile.browser, project))
    , m_picture(new FramedPicture(this))
    , m_panel(new EditingPanel(installation, *m_picture, profile.panel))
{
    setObjectName("picturePane");
    QVBoxLayout *column = flushColumn(this);
    column->addWidget(m_browser);
    column->addWidget(m_panel, 1);
    m_panel->hide();

    connect(m_panel, &EditingPanel::cancelClicked, this, &PicturePane::cancelEdit);
    onAction(m_panel, &EditingPanel::saveClicked, this, [this] {
        // If this throws, endEdit() is not reached, and the edit stays open with its picture.
        m_edit->save(m_picture->crop());
        endEdit();
    });
    onAction(m_panel, &EditingPanel::removeClicked, this, [this] {
        m_edit->remove();
        endEdit();
    });
}

PicturePane::~PicturePane()
{
    // The view is a child of the slot's widget, not of this pane, yet shows the pane's m_picture,
    // so it must go first. If the slot's widget went earlier, the QPointer is null and nothing
    // happens.
    delete m_view;
}

void PicturePane::listRememberedFolder()
{
    m_browser->listFirstFolder();
}

void PicturePane::edit(PictureSlot *place, const EditedSlot &slot, const QString &source)
{
    if (isEditing())
        return;

    // Kept in a local until openIn() has succeeded: if that throws, isEditing() stays false, and
    // the list and panel are untouched.
    auto edit = std::make_unique<SlotEdit>(m_installation, m_project, m_dropProfile, slot, source);
    m_picture->reset(place->frameSize());
    edit->openIn(*m_picture);
    m_edit = std::move(edit);

    m_view = new PictureView(*m_picture, PictureSlot::emptyColor, place);
    // The frame is shown where the slot shows its picture, at that size.
    m_view->setFixedSize(place->pictureArea().size());
    m_view->move(place->pictureArea().topLeft());
    // Save writes what the frame shows, so the frame is the picture that is to print.
    m_view->setPrintedPart(place->printedPart(place->frameSize()));
    m_view->show();
    m_browser->showList(false);
    m_panel->open();
    Q_EMIT editStarted();
}

bool PicturePane::isEditing(const QWidget *place) const
{
    return m_view && m_view->parentWidget() == place;
}

void PicturePane::cancelEdit()
{
    if (isEditing())
        endEdit();
}

void PicturePane::endEdit()
{
    // Destroying the edit deletes its working copy. The view goes before the picture it shows is
    // reset, and editEnded comes last, so that its receivers find isEditing() false.
    m_edit.reset();
    delete m_view;
    m_panel->hide();
    m_picture->reset();
    m_browser->showList(true);
    releaseFreedMemory();
    Q_EMIT editEnded();
}

} // namespace tovalin
