#pragma once

#include "common/designer/frame/frameprofile.h"
#include "common/designer/tools/framedpicture.h"

#include <QDialog>

class QBoxLayout;
class QLabel;

namespace tovalin {

class Installation;
class PictureBrowser;
class TextTools;

/// A modeless window in which one picture is fitted into a fixed frame, retouched and saved as a JPEG.
/// It deletes itself when closed. If its opener closes first, it stays open over the window below.
class FrameDialog : public QDialog
{
    Q_OBJECT

public:
    /// Opens a dialog whose Save writes the stored path `target` and calls `record`, which must not
    /// rely on the opener still being there. Gives null when the user chooses no picture to begin with, and
    /// throws when that picture cannot be read.
    static FrameDialog *openOver(QWidget *opener, Installation &installation, const FrameProfile &profile,
                                 const QString &target, std::function<void()> record);

Q_SIGNALS:
    /// The target has been written and recorded.
    void saved();

private:
    class Marker;

    FrameDialog(Installation &installation, const FrameProfile &profile, QString target,
                std::function<void()> record, QWidget *parent);

    void addFrameColumn(QBoxLayout *columns);
    void addToolColumn(QBoxLayout *columns);
    QLayout *closingRow();

    bool choosePicture();
    void load(const QString &source);
    void setAllowance(QSize allowance);
    void testFit();
    QByteArray croppedJpeg() const;
    void save();

    Installation &m_installation;
    FrameProfile m_profile;
    QString m_target;
    std::function<void()> m_record;

    FramedPicture *m_picture = new FramedPicture(this);
    QString m_source;
    QSize m_allowance;

    PictureBrowser *m_browser = nullptr;
    TextTools *m_text = nullptr;
    QWidget *m_tools = new QWidget;
    Marker *m_marker = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_sizeHint = nullptr;
    QPushButton *m_save = nullptr;
};

} // namespace tovalin
