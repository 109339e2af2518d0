#pragma once

#include "common/designer/browser/browserprofile.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace tovalin {

class Installation;
class ThumbnailList;
struct ToolFace;

/// The thumbnails of one folder, with the buttons that choose what is listed and a slider for their size.
class PictureBrowser : public QWidget
{
    Q_OBJECT

public:
    /// `project` is the one whose used pictures can be hidden.
    PictureBrowser(Installation &installation, const BrowserProfile &profile, const QString &project = {});

    /// Lists the clip art if the browser offers it, and otherwise the folder last chosen in any browser.
    void listFirstFolder();

    /// Without its list and slider the browser is only its buttons, which go on working. The list returns
    /// with no thumbnail lit: the one last dragged would look as if the page held it, saved or not.
    void showList(bool shown);

private:
    QLayout *folderRow();
    QLayout *listingRow();
    QLayout *sizeRow();
    QToolButton *button(const ToolFace &face, const std::function<void()> &action);

    bool offersClipart() const;
    QString clipartFolder() const;
    QStringList picturesIn(const QString &folder) const;

    void browse();
    void listUnused();
    void list(const QStringList &files, bool withWaitNote = true);

    Installation &m_installation;
    BrowserProfile m_profile;
    QString m_project;
    QString m_folder;
    QWidget *m_listArea = new QWidget;
    ThumbnailList *m_list;
    QLabel *m_waitNote;
};

} // namespace tovalin
