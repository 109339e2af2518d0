/*
 * Builds a fixed pool of picture slots and caption boxes once, then places, shows or hides them
 * for whichever page is given. showPage() hands the texts and pictures to the widgets, asks
 * printed() where the parts print, and lets arrange() set geometry, stacking and canvas size.
 * Plates and theme come last, since they depend on that geometry. Texts flow back through
 * copyTextsTo(), so storing them is left to the caller.
 */
#include "common/designer/canvas/pagecanvas.h"

#include "common/data/rows/page.h"
#include "common/data/rows/theme.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/canvas/printedge.h"
#include "common/designer/canvas/printedplaces.h"
#include "common/layouts/pagelayout.h"
#include "platform/core/error.h"

#include <QPainter>

#include <algorithm>

namespace tovalin {

/// The rounded rectangle behind a card's message. It lies above the slots.
class PageCanvas::MessagePanel : public QWidget
{
public:
    explicit MessagePanel(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName("messagePanel");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Emptied because a new child widget has a default size: setTheme() then keeps the panel
        // hidden until arrange() gives it a rectangle.
        setGeometry({});
    }

    void setTheme(const Theme &theme)
    {
        m_color = theme.messageBoxColor;
        // Reads the current size, so the panel's geometry has to be set before the theme.
        setVisible(theme.showMessageBox && !size().isEmpty());
        update();
    }

private:
    void paintEvent(QPaintEvent *) override
    {
        constexpr int radius = 10;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(rect(), radius, radius);
    }

    QColor m_color;
};

PageCanvas::PageCanvas(const Installation &installation, CanvasProfile profile, QWidget *parent)
    : Paper(installation, parent)
    , m_profile(std::move(profile))
{
    setObjectName("canvas");

    qsizetype slotCount = 0;
    qsizetype captionCount = 0;
    // The pool is sized for the largest layout: with layouts of 1, 4 and 9 slots, nine are made,
    // and arrange() hides those a layout does not use.
    for (const PageLayout &layout : m_profile.layouts.all()) {
        slotCount = std::max(slotCount, layout.slots.size());
        captionCount = std::max(captionCount, layout.captions.size());
    }

    // What is made later lies higher.
    for (int number = 1; number <= slotCount; ++number)
        addSlot(installation, number);
    m_messagePanel = new MessagePanel(this);
    for (qsizetype index = 0; index < captionCount; ++index) {
        // last() is evaluated even where the index has a profile of its own, so a profile whose
        // layouts have captions needs at least one entry here.
        CaptionProfile caption = m_profile.captions.value(index, m_profile.captions.last());
        // Once one profile has to serve several boxes, every name gets a number: profiles "a" and
        // "b" for three captions give "a1", "b2" and "b3".
        if (captionCount > m_profile.captions.size())
            caption.objectName += QString::number(index + 1);
        addCaption(caption);
    }

    // A layout without slots or captions hides the whole pool, yet gives the canvas the first
    // layout's page size before any page is shown. The layout table must therefore not be empty.
    PageLayout blank;
    blank.page = m_profile.layouts.all().first().page;
    arrange(blank, PrintedPlaces(blank));
}

void PageCanvas::setPrintedPages(PrintedPages printedPages)
{
    m_printedPages = std::move(printedPages);
    // Forgetting the key makes printed() ask the new function even if the same page is shown
    // again.
    m_printedOf.reset();
}

void PageCanvas::addSlot(const Installation &installation, int number)
{
    auto *slot =
        new PictureSlot(installation, QString("slot%1").arg(number), QString("Image %1").arg(number), this);
    connect(slot, &PictureSlot::editRequested, this,
            [this, slot, number](const QString &source) { Q_EMIT editRequested(slot, number, source); });
    m_slots << slot;
}

void PageCanvas::addCaption(CaptionProfile profile)
{
    auto *box = new CaptionBox(std::move(profile), this);
    connect(box, &CaptionBox::entered, this, &PageCanvas::captionEntered);
    connect(box, &CaptionBox::left, this, &PageCanvas::captionLeft);
    connect(box, &CaptionBox::fitted, this, &PageCanvas::keepCaptionsClear);
    m_captions << box;
}

// Runs whenever a box has been refitted. Boxes are taken in caption order, and the first visible
// one that reports a foot sets it for those after it: if box 0 reports 130, boxes 1 and 2 get 130,
// while box 0 itself gets none.
void PageCanvas::keepCaptionsClear()
{
    // As on the printed page, where a card's message keeps clear of a title that runs onto the message panel.
    std::optional<double> foot;
    for (CaptionBox *box : std::as_const(m_captions)) {
        box->keepClearOf(foot);
        if (!foot && !box->isHidden())
            foot = box->printedFoot();
    }
}

void PageCanvas::paintEvent(QPaintEvent *event)
{
    Paper::paintEvent(event);
    QPainter painter(this);
    // The foot is left out of the shading, as the printed area concerns the layout's page: with a
    // page 600 high and a foot of 50, the shading ends at 600.
    shadeUnprinted(painter, QRect({}, m_paper.size() - QSize(0, m_profile.footHeight)), m_printedArea);
}

void PageCanvas::showPage(const Page &page, const Theme &theme)
{
    showPage(page, theme, m_profile.layouts.find(page.layout));
}

void PageCanvas::showPage(const Page &page, const Theme &theme, const PageLayout *layout)
{
    // exchange() stores the new number and returns the old one. Before the first page that is
    // empty and equals no number, so the texts are loaded, not reloaded.
    const bool isSamePage = std::exchange(m_pageNumber, page.number) == page.number;
    for (qsizetype index = 0; CaptionBox * box : std::as_const(m_captions)) {
        const QString &text = page.texts.at(index++);
        isSamePage ? box->reload(text) : box->load(text, page.number);
    }
    for (qsizetype index = 0; PictureSlot * slot : std::as_const(m_slots))
        slot->setPicture(page.pictures.at(index++));

    // Without a layout the places, the printed month and the shown slots stay as they were, while
    // texts, pictures and theme are still renewed.
    if (layout) {
        const PrintedPage &frames = printed(page, *layout);
        const PrintedPlaces places(*layout, frames, m_profile.isWholePaper);
        arrange(*layout, places);
        m_printedMonth = places.month();
        for (qsizetype index = 0; index < m_slots.size(); ++index)
            m_slots[index]->setPrintFrame(frames.pictures.value(index));
    }
    PictureSlot::preload(m_shownSlots);

    setBackground(theme);
    m_messagePanel->setTheme(theme);
    for (CaptionBox *box : std::as_const(m_captions)) {
        const QRect place = box->geometry();
        // isHidden() tells whether the panel itself was hidden; isVisible() would also be false
        // while the canvas is not yet on screen.
        const bool isOnPanel = !m_messagePanel->isHidden() && m_messagePanel->geometry().contains(place);
        // The printed page has a plate over a photo, but none over a box that holds no picture.
        const bool isOnPhoto = std::ranges::any_of(m_shownSlots, [&](PictureSlot *slot) {
            return slot->geometry().contains(box->textArea().center()) && slot->showsUsersPicture();
        });
        // The limit is counted from the box's own top: on paper 650 high, a box at 600 gets 50. A
        // limit of 0 puts the whole text on a plate.
        box->setPlatedBelow(isOnPhoto && !isOnPanel ? 0 : m_paper.height() - place.top());
        // What runs below a title's area lies on the panel, whose colour the theme does not match to it.
        box->setReachPlated(!m_messagePanel->isHidden());
        // Has to follow the calls above and arrange(), since a new text area shows only with the
        // next setTheme().
        box->setTheme(theme);
    }
}

// The layout may have no more slots or captions than the pool holds, because both are indexed by
// the layout's counts below.
void PageCanvas::arrange(const PageLayout &layout, const PrintedPlaces &places)
{
    for (qsizetype index = 0; index < m_slots.size(); ++index) {
        if (index < layout.slots.size()) {
            const PrintedPlaces::Slot place = places.slot(index);
            m_slots[index]->setPlace(place.geometry, place.picture, layout.slots[index].size());
        }
        m_slots[index]->setVisible(index < layout.slots.size());
    }
    for (qsizetype index = 0; index < m_captions.size(); ++index) {
        CaptionBox *box = m_captions[index];
        if (index < layout.captions.size()) {
            // The box keeps the margins around its text that the layout gives it.
            const TextPlace place = places.text(index);
            const QRect table = layout.textArea(index);
            const QRect &outer = layout.captions[index];
            // If the caption spans x 100 to 300 and its text area 110 to 290, a printed area from
            // 210 to 390 gives a box from 200 to 400.
            box->setGeometry(place.area.adjusted(outer.left() - table.left(), outer.top() - table.top(),
                                                 outer.right() - table.right(),
                                                 outer.bottom() - table.bottom()));
            box->setTextArea(place, layout.textReach(index), layout.textClearance(index));
        }
        box->setVisible(index < layout.captions.size());
    }
    m_shownSlots = m_slots.first(layout.slots.size());
    m_messagePanel->setGeometry(places.messagePanel());
    m_printedArea = places.paper();
    update();

    QRegion above; // the captions, and whatever the product has put on the page
    for (const QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && child != m_messagePanel && !m_slots.contains(child))
            above += child->geometry();
    }
    // Goes from the topmost slot down, each lower() putting its slot beneath those before it. For
    // the order 2, 0, 1, slot 1 is covered by the captions alone, slot 0 also by slot 1, and slot
    // 2 by both.
    for (QList<int> stacking = layout.stackingOrder(); !stacking.isEmpty();) {
        PictureSlot *slot = m_slots[stacking.takeLast()];
        slot->lower();
        slot->setCoveredBy(above);
        above += slot->geometry();
    }

    m_paper = QRect({}, layout.page + QSize(0, m_profile.footHeight));
    // Child widgets are clipped to the canvas, so it grows past the paper for a caption that hangs
    // below. QRect::bottom() is the last row inside, hence the 1: a box at 640 that is 30 high
    // needs 670. area() still returns the paper alone.
    int height = m_paper.height();
    for (qsizetype index = 0; index < layout.captions.size(); ++index)
        height = std::max(
            {height, layout.captions[index].bottom() + 1, m_captions[index]->geometry().bottom() + 1});
    setFixedSize(m_paper.width(), height);
}

const PrintedPage &PageCanvas::printed(const Page &page, const PageLayout &layout)
{
    const std::tuple shownPage(layout.code, page.number, page.pictures);
    if (!m_printedPages || m_printedOf == shownPage)
        return m_printed;
    // Set before the call, so a failure is remembered too: the empty result stands until the
    // layout, page number or pictures change, or a new function is set.
    m_printedOf = shownPage;

    Page shown = page;
    // The layout shown can be a variant that differs from the page's own, so the copy carries its
    // code.
    shown.layout = layout.code;
    m_printed = {};
    try {
        m_printed = m_printedPages(shown);
    } catch (const Error &) {
        // Without its layout file the page cannot print at all, which its preview and its order say.
    }
    return m_printed;
}

QList<int> PageCanvas::undersizedSlots() const
{
    QList<int> numbers;
    for (int number = 1; number <= m_shownSlots.size(); ++number) {
        if (m_shownSlots[number - 1]->isUndersized())
            numbers << number;
    }
    return numbers;
}

bool PageCanvas::hasUnstoredText() const
{
    return std::ranges::any_of(m_captions, &CaptionBox::hasUnstoredText);
}

// A text without unstored typing is left as `page` has it.
void PageCanvas::copyTextsTo(Page &page) const
{
    for (qsizetype index = 0; index < m_captions.size(); ++index) {
        if (m_captions[index]->hasUnstoredText())
            page.texts.at(index) = m_captions[index]->text();
    }
}

} // namespace tovalin
