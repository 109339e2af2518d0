#include "drawing.h"

#include "generators.h"
#include "noise.h"
#include "platform/core/error.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tovalin::content {
namespace {

/// Textures are soft by nature: half the picture's resolution shows as well and costs a quarter.
constexpr double textureResolution = 0.5;

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Paints a drawing from back to front: runs of shapes through Qt, <noise> and <blur> as pictures between
/// them.
class Renderer
{
public:
    Renderer(const Element &drawing, QSize size)
        : m_viewBox(drawing.rect("viewBox"))
        , m_frame{"svg", drawing.attributes}
        , m_image(blankImage(size))
    {
        if (m_viewBox.isEmpty())
            throw Error("the drawing has no viewBox");
        std::vector<Element> shapes;
        for (const Element &layer : drawing.children) {
            if (layer.name == "defs") {
                m_frame.children.push_back(layer);
            } else if (layer.name == "noise" || layer.name == "blur") {
                paintShapes(m_image, m_viewBox, std::exchange(shapes, {}));
                paintEffect(layer);
            } else {
                shapes.push_back(layer);
            }
        }
        paintShapes(m_image, m_viewBox, shapes);
    }

    QImage takeImage() { return std::move(m_image); }

private:
    double pixelsPerUnit() const { return m_image.width() / m_viewBox.width(); }

    /// Paints the part `area` of the shapes over the whole of `image`.
    void paintShapes(QImage &image, const QRectF &area, const std::vector<Element> &shapes) const
    {
        if (shapes.empty())
            return;
        Element document = m_frame;
        document.children.insert(document.children.end(), shapes.begin(), shapes.end());
        QSvgRenderer svg(expandGenerators(std::move(document)).toXml());
        if (!svg.isValid())
            throw Error("the drawing is not valid SVG");
        svg.setViewBox(area);
        QPainter painter(&image);
        svg.render(&painter);
    }

    QImage shapesOf(const Element &effect, const QRectF &area, QSize size) const
    {
        QImage image = blankImage(size);
        paintShapes(image, area, effect.children);
        return image;
    }

    /// The texture, seen through the element's shapes where it has any.
    QImage noise(const Element &effect, const QRectF &area) const
    {
        QImage texture = noiseTexture(effect, area, pixelsPerUnit() * textureResolution);
        if (effect.children.empty())
            return texture;
        const QSize size = (area.size() * pixelsPerUnit() * textureResolution).toSize();
        QImage mask = shapesOf(effect, area, size);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.drawImage(mask.rect(), texture);
        return mask;
    }

    /// The shapes, reduced to one pixel for each `radius` and enlarged again in steps, each of which smooths
    /// them.
    QImage blur(const Element &effect, const QRectF &area) const
    {
        constexpr int oversampling = 4;
        const QSize coarse = (area.size() / effect.number("radius", 1)).toSize();
        QImage image = shapesOf(effect, area, coarse * oversampling);
        for (const int factor : {2, 1, 2, oversampling})
            image = image.scaled(coarse * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image;
    }

    void paintEffect(const Element &effect)
    {
        const QRectF area = effect.rect("area", m_viewBox);
        const QImage picture = effect.name == "noise" ? noise(effect, area) : blur(effect, area);
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(effect.number("opacity", 1));
        painter.scale(pixelsPerUnit(), m_image.height() / m_viewBox.height());
        painter.drawImage(area.translated(-m_viewBox.topLeft()), picture);
    }

    QRectF m_viewBox;
    Element m_frame; ///< The root with its definitions, which every run of shapes needs.
    QImage m_image;
};

} // namespace

QImage renderDrawing(const Element &drawing, QSize size)
{
    return Renderer(drawing, size).takeImage();
}

} // namespace tovalin::content
