#pragma once

#include "common/designer/canvas/screenpicture.h"
#include "platform/report/painting/pictureframe.h"

#include <QAbstractButton>

#include <optional>

namespace tovalin {

class Installation;

/// A place for one picture. It shows the saved picture, takes thumbnails from the browser and can be clicked.
class PictureSlot : public QAbstractButton
{
    Q_OBJECT

public:
    /// Shows where no picture is.
    static constexpr QColor emptyColor{225, 225, 225};

    PictureSlot(const Installation &installation, const QString &objectName, const QString &spokenName,
                QWidget *parent = nullptr);

    /// Puts the slot at `geometry` in its parent. It shows a picture framed at `frameSize` at `picture`, in
    /// its own coordinates, which may reach beyond it. `frameSize` is the size that a picture must cover, at
    /// which the user frames it, and whose shape the saved picture has.
    void setPlace(const QRect &geometry, const QRect &picture, QSize frameSize);
    /// As large as the slot, unless setPlace() gave it another.
    QSize frameSize() const { return m_frameSize.isEmpty() ? size() : m_frameSize; }
    /// Where the slot shows its picture, in its own coordinates.
    QRect pictureArea() const { return m_pictureArea.isEmpty() ? rect() : m_pictureArea; }

    /// Takes the value of the slot's field. The file is read when it is first needed.
    void setPicture(const QString &storedPath);

    /// Where the order prints the slot's picture. The slot dims the part of its picture that the print leaves
    /// off. Without a frame the whole picture prints.
    void setPrintFrame(const std::optional<PictureFrame> &frame);

    /// The part of a picture of `size` that prints in this slot, in the picture's own coordinates.
    QRectF printedPart(QSizeF size) const;

    /// Keeps the placeholder clear of what lies on the slot. `covered` is in the parent's coordinates.
    void setCoveredBy(const QRegion &covered);

    /// Reads the files of several slots at once, on all cores.
    static void preload(const QList<PictureSlot *> &slots);

    /// Whether the user's picture leaves part of the slot bare.
    bool isUndersized();
    /// Whether it shows a picture of the user's, which the print prints.
    bool showsUsersPicture();

Q_SIGNALS:
    /// The thumbnail of the file `source` was dropped or, with an empty one, the slot's picture was clicked.
    /// The placeholder takes no click: once saved, it would print.
    void editRequested(const QString &source);

protected:
    void paintEvent(QPaintEvent *) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *) override;
    void dropEvent(QDropEvent *event) override;

private:
    const QImage &picture();
    QRect placeholderArea() const;
    void setDropTarget(bool isTarget);

    const Installation &m_installation;
    QString m_path;
    ScreenPicture m_picture;
    QRegion m_covered;
    QSize m_frameSize;
    QRect m_pictureArea;
    std::optional<PictureFrame> m_printFrame;
    bool m_filled = false;
    bool m_isDropTarget = false;
};

} // namespace tovalin
