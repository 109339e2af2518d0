/*
 * Loads pictures as pixmaps and draws them in widgets, centred and in proportion. The label and
 * the button each hold a pixmap, give its own size as their size hint, and work out the drawn area
 * from the widget's current size at every paint. The button's hit test repeats that calculation,
 * so what reacts to a click is what was drawn. Layout sizes are in device-independent units; the
 * scaling before a paint is in device pixels.
 */
#include "common/controls/picturecontrols.h"

#include "common/data/installation.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"
#include "platform/imaging/picturefile.h"

#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace tovalin {
namespace {

constexpr qreal stockPixelRatio = 2;

// At a pixel ratio of 2, a picture of 200 by 100 pixels has an own size of 100 by 50.
QSize ownSize(const QPixmap &picture)
{
    return picture.deviceIndependentSize().toSize();
}

QRect fittedArea(const QWidget &widget, const QPixmap &picture)
{
    // The raw pixel size will do, as only its proportion counts: 400 by 200 pixels in a widget of
    // 100 by 100 become 100 by 50, set 25 from the top. A null picture has no proportion and gets
    // the whole widget.
    const QSize size = picture.size().scaled(widget.size(), Qt::KeepAspectRatio);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, widget.rect());
}

/// Scales beforehand, since the painter's own filter is ragged when it reduces by more than half.
void drawSmoothly(QPainter &painter, const QRect &area, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    // An area of 100 by 50 on a device of ratio 1.5 needs 150 by 75 pixels. The area already has
    // the picture's proportion, so the scaling can fill it exactly.
    const QSize pixels = area.size() * painter.device()->devicePixelRatioF();
    painter.drawPixmap(area, picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QPixmap stockPicture(const Installation &installation, const QString &storedPath)
{
    QPixmap picture(installation.resolve(storedPath));
    picture.setDevicePixelRatio(stockPixelRatio);
    return picture;
}

std::optional<QString> chooseReadablePicture(QWidget *parent, const QString &folder)
{
    const auto path = desktop().choosePicture(parent, {}, folder);
    // Without a choice there is nothing to check, and the caller gets the empty optional.
    if (path)
        requirePicture(*path);
    return path;
}

void setPicture(QAbstractButton &button, const QPixmap &picture)
{
    button.setIcon(picture);
    button.setIconSize(ownSize(picture));
}

QToolButton *iconButton(const QPixmap &picture, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setToolTip(name);
    button->setAccessibleName(name);
    if (picture.isNull())
        button->setText(name);
    else
        setPicture(*button, picture);
    return button;
}

PictureLabel::PictureLabel(const QPixmap &picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
{
}

void PictureLabel::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // The size hint follows the picture, so the layout has to ask for it again; a repaint alone
    // would fit the new picture into the old one's room.
    updateGeometry();
    update();
}

QSize PictureLabel::sizeHint() const
{
    return ownSize(m_picture);
}

void PictureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawSmoothly(painter, fittedArea(*this, m_picture), m_picture);
}

PictureButton::PictureButton(const QPixmap &picture, const QString &name, QWidget *parent)
    : QAbstractButton(parent)
    , m_picture(picture)
{
    setToolTip(name);
    setAccessibleName(name);
    setCursor(Qt::PointingHandCursor);
    // Has Qt repaint the button when the mouse enters or leaves, which the outline in paintEvent()
    // relies on.
    setAttribute(Qt::WA_Hover);
    // The Tab key gives it the focus and a click does not, so no focus outline stays behind after
    // a click.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PictureButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

QSize PictureButton::sizeHint() const
{
    return ownSize(m_picture);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    constexpr qreal outlineWidth = 2;
    constexpr qreal outlineRadius = 6;

    QPainter painter(this);
    const QRect area = fittedArea(*this, m_picture);
    drawSmoothly(painter, area, m_picture);
    if (isEnabled() && (underMouse() || hasFocus() || isChecked())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(isChecked() ? look::accent : look::highlight, outlineWidth));
        // A pen 2 wide reaches 1 to either side of its path, so the path runs 1 inside the area to
        // keep the outline within it.
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), outlineRadius, outlineRadius);
    }
}

bool PictureButton::hitButton(const QPoint &position) const
{
    return fittedArea(*this, m_picture).contains(position);
}

} // namespace tovalin
