#pragma once

#include "common/designer/browser/browserprofile.h"
#include "common/designer/editing/editingprofile.h"
#include "common/designer/editing/slotedit.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace tovalin {

class EditingPanel;
class PictureBrowser;
class PictureSlot;
class PictureView;

/// Everything in which one designer's handling of pictures differs from another's.
struct PictureProfile {
    BrowserProfile browser;
    DropProfile drop;
    PanelProfile panel;
};

/// A designer's column of pictures: the browser, and in place of its list the editing panel while a slot is
/// being edited. Thumbnails are dragged from it with Qt's drag events; see draggedPicture().
class PicturePane : public QWidget
{
    Q_OBJECT

public:
    PicturePane(Installation &installation, const QString &project, const PictureProfile &profile,
                QWidget *parent = nullptr);
    ~PicturePane() override;

    /// Fills the browser from the folder last chosen in any designer.
    void listRememberedFolder();

    /// Opens the panel on the file `source`, or without one on the slot's own picture, and covers `place`,
    /// the slot's widget, with the picture until the edit ends, dimmed where the print leaves it off. Does
    /// nothing during another edit. Throws, with nothing changed, when the picture cannot be read or its
    /// working copy not written.
    void edit(PictureSlot *place, const EditedSlot &slot, const QString &source = {});

    bool isEditing() const { return m_edit != nullptr; }
    bool isEditing(const QWidget *place) const;

    /// As the panel's "Cancel"; does nothing when no slot is being edited.
    void cancelEdit();

Q_SIGNALS:
    void editStarted();

    /// After Save, Cancel and Remove alike. The slot shows itself again, and its file may have changed.
    void editEnded();

private:
    void endEdit();

    Installation &m_installation;
    QString m_project;
    DropProfile m_dropProfile;
    PictureBrowser *m_browser;
    FramedPicture *m_picture;
    EditingPanel *m_panel;
    std::unique_ptr<SlotEdit> m_edit;
    QPointer<PictureView> m_view;
};

} // namespace tovalin
