/*
 * Builds a card with two pages, tools and text, that work on one framed picture and are shown in
 * turn. The tools change the picture, and its changed and zoomed signals come back to
 * followPicture() and followZoom(), which show, hide or enable controls by whether the picture
 * covers its slot. Save, Cancel and Remove on the tools page just emit signals, so the panel's
 * owner does the work and ends the edit. The owner calls open() once the picture is loaded.
 */
#include "common/designer/editing/editingpanel.h"

#include "common/controls/basecontrols.h"
#include "common/designer/editing/slotedit.h"
#include "common/designer/tools/arrowpad.h"
#include "common/designer/tools/effectbuttons.h"
#include "common/designer/tools/framedpicture.h"
#include "common/designer/tools/texttools.h"
#include "common/designer/tools/toolbuttons.h"
#include "common/designer/tools/zoombuttons.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tovalin {

EditingPanel::EditingPanel(const Installation &installation, FramedPicture &picture,
                           const PanelProfile &profile)
    : m_picture(picture)
    , m_profile(profile)
{
    constexpr int margin = 6;

    setObjectName("editingPanel");
    setRole(this, Role::Card);
    buildToolsPage(installation);
    buildTextPage(installation);

    auto *pages = new QVBoxLayout(this);
    pages->setContentsMargins(margin, margin, margin, margin);
    pages->addWidget(m_toolsPage);
    pages->addWidget(m_textPage);
    pages->addStretch();

    // Comes after the pages are added to the layout, since that makes them children of the panel,
    // and findChildren() would miss their buttons before.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->installEventFilter(this);

    connect(&picture, &FramedPicture::changed, this, &EditingPanel::followPicture);
    connect(&picture, &FramedPicture::zoomed, this, &EditingPanel::followZoom);
}

// The panel serves one edit after another, so both states are set afresh: the retouching tools may
// still be hidden from the last picture.
void EditingPanel::open()
{
    followPicture();
    followZoom();
    showToolsPage();
    show();
}

/// Buttons come and go under the mouse. Half a double click must not cancel the edit or remove the picture.
bool EditingPanel::eventFilter(QObject *button, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_lastPressed = button;
    // Qt sends the second press of a double click as MouseButtonDblClick, so m_lastPressed still
    // names the button that took the first. On another button the event is swallowed; on the same
    // one it passes and counts as a second click.
    return event->type() == QEvent::MouseButtonDblClick && button != m_lastPressed;
}

void EditingPanel::buildToolsPage(const Installation &installation)
{
    QToolButton *addText =
        toolButton(installation, {"addText", "Add text to image", {}, "Add Text to Image"});
    connect(addText, &QToolButton::clicked, this, &EditingPanel::showTextPage);

    QVBoxLayout *tools = flushColumn(m_retouching);
    tools->addWidget(panArrows(installation, m_picture));
    tools->addWidget(new EffectButtons(installation, m_picture, m_profile.effects));
    tools->addWidget(addText);

    m_zoom = new ZoomButtons(installation, m_picture, m_profile.zoom);
    m_notice = zoomNotice();
    m_save = setRole(pushButton("savePicture", "Save"), Role::Primary);
    QPushButton *cancel = pushButton("cancelPicture", "Cancel");
    QPushButton *remove = pushButton("removePicture", "Remove");
    connect(m_save, &QPushButton::clicked, this, &EditingPanel::saveClicked);
    connect(cancel, &QPushButton::clicked, this, &EditingPanel::cancelClicked);
    connect(remove, &QPushButton::clicked, this, &EditingPanel::removeClicked);

    QVBoxLayout *page = flushColumn(m_toolsPage);
    page->addWidget(m_zoom);
    page->addWidget(m_retouching);
    page->addWidget(m_notice);
    page->addLayout(buttonRow({m_save, cancel, remove}));
}

void EditingPanel::buildTextPage(const Installation &installation)
{
    m_text = new TextTools(installation, m_picture, m_profile.text);

    QPushButton *save = setRole(pushButton("saveText", "Save"), Role::Primary);
    // Saving the text just leads back to the tools page. Nothing is written to disk before that
    // page's own Save emits saveClicked().
    connect(save, &QPushButton::clicked, this, &EditingPanel::showToolsPage);
    QList<QWidget *> buttons{save};

    if (m_profile.text.hasCancel) {
        QPushButton *cancel = pushButton("cancelText", "Cancel");
        onAction(cancel, &QPushButton::clicked, this, [this] {
            m_picture.setPixels(m_picture.original());
            showToolsPage();
        });
        buttons << cancel;
    }

    QVBoxLayout *page = flushColumn(m_textPage);
    page->addWidget(m_text);
    page->addLayout(buttonRow(buttons));
}

void EditingPanel::showToolsPage()
{
    m_textPage->hide();
    m_toolsPage->show();
    m_save->setDefault(m_profile.enterSaves);
    m_zoom->setFocus();
}

void EditingPanel::showTextPage()
{
    m_text->begin();
    m_toolsPage->hide();
    m_textPage->show();
    m_text->setFocus();
}

bool EditingPanel::covers() const
{
    // In a slot of 300 by 200, a picture drawn 297 by 197 still covers, and one 296 wide does not.
    return m_picture.viewport().covers(slotAllowance);
}

/// A turn or a reload may uncover the slot; the tools stay, so that it can be undone.
void EditingPanel::followPicture()
{
    m_save->setEnabled(covers());
    m_notice->setVisible(!covers());
    // Without this setting, a turn leaves the zoom-out buttons as open() or the last zoom set
    // them.
    if (m_profile.turnsHideZoomOut)
        m_zoom->showZoomOut(covers());
}

void EditingPanel::followZoom()
{
    // Zooming out too far takes the retouching tools away until the picture covers again, while
    // the zoom buttons stay as the way back. Save and the notice are left to followPicture().
    m_zoom->showZoomOut(covers());
    m_retouching->setVisible(covers());
}

} // namespace tovalin
