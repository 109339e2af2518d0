/*
 * Paints the sheets one after another through paintPage() into a PDF held in a buffer.
 * StandInPictures answers the painter's requests and notes each new file, so the picture list
 * grows in the order in which files are first asked for. Both the list and the buffer are handed
 * over once painting has ended.
 */
#include "platform/report/pdf/pdfdraft.h"

#include "platform/report/painting/pagepainter.h"
#include "platform/report/sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

namespace tovalin {

namespace {

constexpr int pointsPerInch = 72;

class StandInPictures : public PictureSource
{
public:
    QSize size(const QString &path) override { return m_pictures[standIn(path).width() - 1].size(); }
    QImage image(const QString &path, QSize) override { return standIn(path); }

    QList<EmbeddedJpeg> pictures() const { return m_pictures; }

private:
    /// Always the same image for the same file, which the writer then stores once.
    QImage standIn(const QString &path)
    {
        if (!m_standIns.contains(path)) {
            m_pictures.emplaceBack(path);
            QImage image(int(m_pictures.size()), 1, QImage::Format_RGB32);
            image.fill(Qt::red);
            m_standIns.insert(path, image);
        }
        return m_standIns.value(path);
    }

    QList<EmbeddedJpeg> m_pictures;
    QHash<QString, QImage> m_standIns;
};

} // namespace

PdfDraft draftPdf(const QList<Sheet> &pages, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setResolution(pointsPerInch);

    StandInPictures standIns;
    QPainter painter;
    for (const Sheet &page : pages) {
        const QSizeF paper = page.size() / layoutUnitsPerPoint;
        const QSize rounded(qCeil(paper.width()), qCeil(paper.height()));
        // The layout must be set before the page begins, be it by begin() or by newPage(), to
        // apply to that page.
        writer.setPageLayout({QPageSize(rounded, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});
        if (painter.isActive())
            writer.newPage();
        else
            painter.begin(&writer);
        // Paper of 595.28 by 841.89 points gets a page of 596 by 842 and is painted from y = 0.11
        // down, so its lower left corner is the page's.
        paintPage(painter, {QPointF(0, rounded.height() - paper.height()), paper}, page, standIns);
    }
    // The writer completes the document here, so the buffer may be read only afterwards.
    painter.end();
    return {buffer.data(), standIns.pictures()};
}

} // namespace tovalin
