#include "platform/imaging/picturecharacters.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tovalin {

namespace {

/// How finely a print service prints photos.
constexpr double printedPixelsPerInch = 300;

/// No picture of a character is made larger, whatever the zoom.
constexpr int largestPicture = 2048;

/// The face whose outlines carry a picture's characters as invisible text.
constexpr QLatin1String textFace("Symbola");

/// The largest size, in pixels to the em, at which the face holds its pictures, or 0 where it does not
/// tell: a colour bitmap face lists its sizes in its table of bitmap locations.
int largestStrike(const QRawFont &face)
{
    thread_local QHash<QString, int> known;
    const QString family = face.familyName();
    if (const auto found = known.constFind(family); found != known.cend())
        return *found;
    constexpr int headerSize = 8;
    constexpr int recordSize = 48;
    constexpr int ppemOffset = 45; // of the vertical pixels to the em, within a record
    const QByteArray table = face.fontTable("CBLC");
    const auto byteAt = [&](qsizetype at) { return at < table.size() ? quint8(table[at]) : 0; };
    const quint32 sizes = table.size() < headerSize ? 0 : qFromBigEndian<quint32>(table.constData() + 4);
    int largest = 0;
    for (quint32 size = 0; size < sizes; ++size)
        largest = std::max(largest, int(byteAt(headerSize + size * recordSize + ppemOffset)));
    return *known.insert(family, largest);
}

bool isPrint(const QPainter &painter)
{
    return painter.paintEngine()->type() != QPaintEngine::Raster;
}

/// How many pixels across the em a picture of the face needs on the painter's device.
int picturePixels(const QPainter &painter, const QRawFont &face)
{
    const QTransform toDevice = painter.combinedTransform();
    double pixels = QLineF(toDevice.map(QPointF()), toDevice.map(QPointF(0, face.pixelSize()))).length();
    if (isPrint(painter)) {
        const double inches = pixels / painter.device()->logicalDpiY();
        pixels = std::max({pixels, inches * printedPixelsPerInch, double(largestStrike(face))});
    }
    // A picture of one row would pass for a stand-in of a photo in the PDF file.
    return std::clamp(int(std::ceil(pixels)), 2, largestPicture);
}

/// The glyph drawn with its ink's box at `pixels` to the em. The same picture for the same glyph and size,
/// which a PDF file then holds once.
QImage pictureOf(const QRawFont &face, quint32 glyph, int pixels)
{
    thread_local QHash<QString, QImage> pictures;
    constexpr qsizetype keptPictures = 500;
    const QString key = QString("%1;%2;%3").arg(face.familyName()).arg(glyph).arg(pixels);
    if (const auto found = pictures.constFind(key); found != pictures.cend())
        return *found;
    QRawFont sized = face;
    sized.setPixelSize(pixels);
    const QRectF ink = sized.boundingRect(glyph);
    QImage picture(ink.size().toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QGlyphRun alone;
    alone.setRawFont(sized);
    alone.setGlyphIndexes({glyph});
    alone.setPositions({-ink.topLeft()});
    QPainter painter(&picture);
    painter.drawGlyphRun({}, alone);
    painter.end();
    if (pictures.size() >= keptPictures)
        pictures.clear();
    return *pictures.insert(key, picture);
}

/// The characters in outlines that nobody sees, at the size of the text but no wider than `box`, on the
/// text's baseline `baseline` and in the run's direction, so that a reader of the file takes them as one word
/// of the line, in the order in which they were typed.
void writeInvisibly(QPainter &painter, QStringView characters, const QRectF &box, double baseline,
                    double size, bool isRightToLeft)
{
    QRawFont face = QRawFont::fromFont(QFont(textFace));
    QList<quint32> glyphs = face.glyphIndexesForString(characters.toString());
    glyphs.removeAll(0);
    if (glyphs.isEmpty())
        return;
    face.setPixelSize(size);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    const double width = std::accumulate(advances.cbegin(), advances.cend(), 0.0,
                                         [](double sum, QPointF advance) { return sum + advance.x(); });
    if (width > box.width())
        face.setPixelSize(size * box.width() / width);
    const double scale = face.pixelSize() / size;
    QList<QPointF> positions;
    double along = 0;
    for (const QPointF advance : advances) {
        along += advance.x() * scale;
        positions << QPointF(isRightToLeft ? box.right() - along : box.left() + along - advance.x() * scale,
                             baseline);
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.save();
    painter.setPen(Qt::transparent);
    painter.drawGlyphRun({}, run);
    painter.restore();
}

} // namespace

bool paintsPictures(const QRawFont &face)
{
    // The tables of pictures are large, so each face is asked once.
    thread_local QHash<QString, bool> known;
    const QString family = face.familyName();
    if (const auto found = known.constFind(family); found != known.cend())
        return *found;
    constexpr std::array tables{"CBDT", "sbix", "COLR", "SVG "};
    return *known.insert(family, std::ranges::any_of(tables, [&](const char *table) {
                             return !face.fontTable(table).isEmpty();
                         }));
}

void drawPictureCharacters(QPainter &painter, const QGlyphRun &run, QStringView characters)
{
    const QRawFont &face = run.rawFont();
    const int pixels = picturePixels(painter, face);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QRectF drawn;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF box = face.boundingRect(glyphs[i]).translated(positions[i]);
        painter.drawImage(box, pictureOf(face, glyphs[i], pixels));
        drawn |= box;
    }
    painter.restore();
    if (isPrint(painter) && !drawn.isEmpty())
        writeInvisibly(painter, characters, drawn, positions.front().y(), face.pixelSize(),
                       run.isRightToLeft());
}

} // namespace tovalin
