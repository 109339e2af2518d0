/*
 * Shows two facing book pages with a binding between them. showPages picks the side of the current
 * page, fills the canvases and hides a side that has no page to show. resizeEvent places
 * everything around the spine, and paintEvent adds the page edges and a bar over the current page.
 * m_currentSide links the two: showPages sets it and paintEvent reads it.
 */
#include "photobook/spread.h"

#include "common/controls/picturecontrols.h"
#include "common/data/placeholders.h"
#include "common/designer/canvas/binding.h"
#include "common/designer/canvas/pagecanvas.h"
#include "common/designer/pagesession.h"
#include "common/layouts/pagelayout.h"
#include "platform/desktop/look.h"

#include <QPainter>

namespace tovalin {

namespace {

constexpr int markHeight = 4;
// Leaves room for the bar and a gap of 4 pixels below it, so pages start at y = 8.
constexpr int pageTop = markHeight + 4;
constexpr int edgeWidth = 6;
constexpr int roomySideMargin = 24; ///< a small screen has none to spare

CaptionProfile bookCaption(Qt::Alignment alignment)
{
    return {.placeholder = placeholder::caption,
            .style = &Theme::bookText,
            .multiLine = true,
            .alignment = alignment};
}

// The caption starts out with top-level defaults; alignCaptions sets the alignment anew for each
// layout shown.
PageCanvas *makeCanvas(const Installation &installation, const QString &objectName, QWidget *parent)
{
    auto *canvas = new PageCanvas(installation, {bookLayouts(), {bookCaption(Qt::AlignHCenter)}}, parent);
    canvas->setObjectName(objectName);
    return canvas;
}

/// As in print, a caption hangs from the photo above it, and elsewhere stands in the middle of its box.
void alignCaptions(PageCanvas &canvas, const PageLayout &layout)
{
    for (int index = 0; const QRect &caption : layout.captions)
        canvas.captionBox(index++).setProfile(
            bookCaption(layout.slotAbove(caption) ? Qt::AlignHCenter : Qt::AlignCenter));
}

/// A page with the captions that some layouts hang over its foot.
QSize largestCanvas()
{
    // Grows the page by each caption that reaches past it: a page 300 high with a caption from 290
    // to 320 gives 320.
    QRect whole({}, bookLayouts().all().first().page);
    for (const PageLayout &layout : bookLayouts().all()) {
        for (const QRect &caption : layout.captions)
            whole |= caption;
    }
    return whole.size();
}

} // namespace

// The binding takes its height from the left canvas, so m_sides must be initialized before
// m_binding.
Spread::Spread(const Installation &installation, QWidget *parent)
    : QWidget(parent)
    , m_sides{{{makeCanvas(installation, "leftPage", this),
                stockPicture(installation, "images\\bookshadow.jpg")},
               {makeCanvas(installation, "rightPage", this),
                stockPicture(installation, "images\\bookshadowright.jpg")}}}
    , m_binding(new Binding(stockPicture(installation, "images\\bookbinder.gif"), Qt::Vertical,
                            m_sides[Left].canvas->area().height(), this))
{
    setObjectName("spread");
    const QSize canvas = largestCanvas();
    // Wide enough for both pages at their largest, so neither is cut off at the sides.
    setMinimumSize(2 * canvas.width(), pageTop + canvas.height());
}

QList<PageCanvas *> Spread::canvases() const
{
    return {m_sides[Left].canvas, m_sides[Right].canvas};
}

void Spread::showPages(const PageSession &session, bool withFacingPage)
{
    // Page 5 gives side 1 and faces page 4; page 4 gives side 0 and faces page 5. A partner before
    // the cover or after the last page does not exist, and its side stays hidden.
    m_currentSide = session.number() % 2;
    for (const int side : {Left, Right}) {
        const int number = session.number() - m_currentSide + side;
        const bool isShown =
            side == m_currentSide || (withFacingPage && number >= cover && number <= lastPage);
        PageCanvas *canvas = m_sides[side].canvas;
        if (isShown) {
            const Page page = session.page(number);
            // With an unknown layout the captions keep their former alignment, and the page is
            // still handed to the canvas.
            if (const PageLayout *layout = bookLayouts().find(page.layout))
                alignCaptions(*canvas, *layout);
            canvas->showPage(page, session.themeOf(page));
        }
        canvas->setVisible(isShown);
    }
    // The bar and the edges are painted by this widget and not by the canvases, so a change of
    // side needs a repaint here.
    update();
}

QSize Spread::sizeHint() const
{
    // Asks for 48 pixels more than the minimum, which a layout may take back when space is short.
    return minimumSize() + QSize(2 * roomySideMargin, 0);
}

// Pages meet at the middle of the widget, and the binding straddles that line, half over each
// page.
void Spread::resizeEvent(QResizeEvent *)
{
    const int spine = width() / 2;
    m_sides[Left].canvas->move(spine - m_sides[Left].canvas->width(), pageTop);
    m_sides[Right].canvas->move(spine, pageTop);
    m_binding->move(spine - m_binding->width() / 2, pageTop);
}

void Spread::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::highlight);

    for (const int side : {Left, Right}) {
        const auto &[canvas, edge] = m_sides[side];
        // Asks isHidden because isVisible would also be false while a parent window is not shown.
        if (canvas->isHidden())
            continue;
        // The area is in canvas coordinates and has to be moved into those of the spread.
        const QRect page = canvas->area().translated(canvas->pos());
        // Adds the width because QRect::right() is one pixel short: left 10 and width 100 give 109
        // there, but the edge must start at 110.
        const int edgeLeft = side == Left ? page.left() - edgeWidth : page.left() + page.width();
        painter.drawPixmap(QRect(edgeLeft, page.top(), edgeWidth, page.height()), edge);
        if (side == m_currentSide)
            painter.drawRoundedRect(page.left(), 0, page.width(), markHeight, markHeight / 2.0,
                                    markHeight / 2.0);
    }
}

} // namespace tovalin
