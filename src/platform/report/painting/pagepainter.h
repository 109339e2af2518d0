#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace tovalin {

struct Sheet;

/// Supplies the pictures of a page in the form that suits the device.
/// Both functions throw an Error that names an unreadable file.
class PictureSource
{
public:
    virtual ~PictureSource() = default;

    /// The size of the upright picture.
    virtual QSize size(const QString &path) = 0;

    /// What to draw for the picture, where it takes up `pixels` of the device.
    virtual QImage image(const QString &path, QSize pixels) = 0;
};

/// Decodes no more of each picture than the device can show.
class DecodedPictures : public PictureSource
{
public:
    QSize size(const QString &path) override;
    QImage image(const QString &path, QSize pixels) override;
};

/// Paints the page so that its paper fills `target`. Screens, printers and PDF files all go through here.
void paintPage(QPainter &painter, const QRectF &target, const Sheet &page, PictureSource &pictures);

} // namespace tovalin
