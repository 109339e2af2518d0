#pragma once

#include "common/designer/editing/editingprofile.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace tovalin {

class FramedPicture;
class Installation;
class TextTools;
class ZoomButtons;

/// The tools for the picture in a slot, and a second page for writing on it.
/// While the picture does not cover its slot it cannot be saved.
class EditingPanel : public QFrame
{
    Q_OBJECT

public:
    EditingPanel(const Installation &installation, FramedPicture &picture, const PanelProfile &profile);

    /// Shows the first page, set for the picture as it is now.
    void open();

Q_SIGNALS:
    void saveClicked();
    void cancelClicked();
    void removeClicked();

protected:
    bool eventFilter(QObject *button, QEvent *event) override;

private:
    void buildToolsPage(const Installation &installation);
    void buildTextPage(const Installation &installation);
    void showToolsPage();
    void showTextPage();

    bool covers() const;
    void followPicture();
    void followZoom();

    FramedPicture &m_picture;
    PanelProfile m_profile;
    QWidget *m_toolsPage = new QWidget;
    QWidget *m_textPage = new QWidget;
    QWidget *m_retouching = new QWidget; ///< every tool but the zoom
    ZoomButtons *m_zoom = nullptr;
    TextTools *m_text = nullptr;
    QLabel *m_notice = nullptr;
    QPushButton *m_save = nullptr;
    const QObject *m_lastPressed = nullptr;
};

} // namespace tovalin
