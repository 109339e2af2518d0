#pragma once

#include "common/designer/canvas/captionbox.h"
#include "common/designer/canvas/paper.h"

#include <functional>
#include <optional>

namespace tovalin {

class LayoutTable;
class PictureSlot;
struct Page;
struct PageLayout;
struct PictureFrame;

struct CanvasProfile {
    const LayoutTable &layouts;
    /// One for each of a layout's caption rectangles; the last serves all further ones.
    QList<CaptionProfile> captions;
    /// More paper below the layout's page, for what a product adds there as child widgets.
    int footHeight = 0;
};

/// One page as it will print: the theme's background, the layout's slots ("slot1" to "slot9") and its
/// caption boxes, each at its exact rectangle. It shows what it is given and stores nothing.
class PageCanvas : public Paper
{
    Q_OBJECT

public:
    PageCanvas(const Installation &installation, CanvasProfile profile, QWidget *parent = nullptr);

    /// Slot N's frame in the order is element N - 1. May throw an Error that names the page's layout file.
    using PrintedFrames = std::function<QList<std::optional<PictureFrame>>(const Page &)>;

    /// Has the slots dim what of their pictures the order leaves off, from the next page shown on.
    void setPrintedFrames(PrintedFrames printedFrames);

    /// Cheap to call again: unchanged pictures are not read anew, and text being typed on the same page
    /// stays. An unknown layout code leaves the slots where they were.
    void showPage(const Page &page, const Theme &theme);

    /// The same with a variant of the page's layout, or with the current one for null.
    void showPage(const Page &page, const Theme &theme, const PageLayout *layout);

    /// Of the page shown, if there is one yet.
    std::optional<int> pageNumber() const { return m_pageNumber; }

    /// The numbers of the layout's slots whose pictures leave part of them bare.
    QList<int> undersizedSlots() const;

    /// `index` is the text's position in Page::texts.
    CaptionBox &captionBox(int index) const { return *m_captions.at(index); }

    bool hasUnstoredText() const;
    void copyTextsTo(Page &page) const;

    QRect area() const override { return m_paper; }

Q_SIGNALS:
    /// A thumbnail was dropped on the slot or, with an empty `source`, its own picture was clicked.
    void editRequested(tovalin::PictureSlot *slot, int number, const QString &source);
    void captionEntered();
    void captionLeft();

private:
    void addSlot(const Installation &installation, int number);
    void addCaption(CaptionProfile profile);
    void arrange(const PageLayout &layout);
    void showPrintEdges(const Page &page, const PageLayout &layout);
    void keepCaptionsClear();

    CanvasProfile m_profile;
    QList<PictureSlot *> m_slots;
    QList<PictureSlot *> m_shownSlots;
    QList<CaptionBox *> m_captions;
    class MessagePanel;
    MessagePanel *m_messagePanel;
    QRect m_paper;
    std::optional<int> m_pageNumber;
    PrintedFrames m_printedFrames;
    /// The layout code and page number of the frames that the slots have.
    std::optional<std::pair<QString, int>> m_framesOf;
};

} // namespace tovalin
