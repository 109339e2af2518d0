#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <optional>

class QToolButton;

namespace tovalin {

class Installation;

/// A picture that ships with the program, such as "images\\tools.gif", with its transparency. The files are
/// twice the size at which they are shown. A missing one is null: a decoration never stops a window.
QPixmap stockPicture(const Installation &installation, const QString &storedPath);

/// Asks for a picture file, starting in `folder`. Throws if the chosen one cannot be read, which would
/// otherwise come to light only when it is printed.
std::optional<QString> chooseReadablePicture(QWidget *parent, const QString &folder);

/// Puts a picture on a button at the picture's own size, beside its caption if it has one.
void setPicture(QAbstractButton &button, const QPixmap &picture);

/// A small framed button that shows only a picture. `name` is its tooltip and accessible name, and its
/// caption if the picture is missing.
QToolButton *iconButton(const QPixmap &picture, const QString &name, QWidget *parent = nullptr);

/// Shows a picture as large as its room allows, centred and in proportion. It asks for the picture's own
/// size.
class PictureLabel : public QWidget
{
    Q_OBJECT

public:
    explicit PictureLabel(const QPixmap &picture = {}, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

/// The same, to be clicked: it shows the hand pointer, and an outline under the mouse or with the focus.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    /// `name` is its tooltip and accessible name.
    PictureButton(const QPixmap &picture, const QString &name, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    QPixmap m_picture;
};

} // namespace tovalin
