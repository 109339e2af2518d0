#pragma once

#include "common/designer/canvas/captionbox.h"
#include "common/designer/canvas/paper.h"
#include "common/designer/canvas/printedplaces.h"
#include "platform/report/painting/pictureframe.h"

#include <array>
#include <functional>
#include <optional>
#include <tuple>

namespace tovalin {

class LayoutTable;
class PictureSlot;
struct Page;
struct PageLayout;
struct PrintedPage;

struct CanvasProfile {
    const LayoutTable &layouts;
    /// One for each of a layout's caption rectangles; the last serves all further ones.
    QList<CaptionProfile> captions;
    /// More paper below the layout's page, for what a product adds there as child widgets.
    int footHeight = 0;
    /// The layout's page stands for the whole paper. An annual calendar's stands for the picture area at the
    /// top of a taller paper, and its parts stand where they print there.
    bool isWholePaper = true;
};

/// One page as it will print: the theme's background, the layout's slots ("slot1" to "slot9") and its
/// caption boxes, each at its exact rectangle. It shows what it is given and stores nothing.
class PageCanvas : public Paper
{
    Q_OBJECT

public:
    PageCanvas(const Installation &installation, CanvasProfile profile, QWidget *parent = nullptr);

    /// Where the order prints the parts of a page. May throw an Error that names the page's layout file.
    using PrintedPages = std::function<PrintedPage(const Page &)>;

    /// From the next page shown on, has every part of a page stand where the order prints it, and the slots
    /// dim what of their pictures the order leaves off.
    void setPrintedPages(PrintedPages printedPages);

    /// Cheap to call again: unchanged pictures are not read anew, and text being typed on the same page
    /// stays. An unknown layout code leaves the slots where they were.
    void showPage(const Page &page, const Theme &theme);

    /// The same with a variant of the page's layout, or with the current one for null.
    void showPage(const Page &page, const Theme &theme, const PageLayout *layout);

    /// Of the page shown, if there is one yet.
    std::optional<int> pageNumber() const { return m_pageNumber; }

    /// The part of the layout's page that prints. The canvas dims the rest, beyond a line at the print's
    /// edge.
    QRect printedArea() const { return m_printedArea; }

    /// Where the order prints the page's month, its heading, weekday bar and day grid, if the page prints
    /// one.
    std::optional<MonthPlaces> printedMonth() const { return m_printedMonth; }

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addSlot(const Installation &installation, int number);
    void addCaption(CaptionProfile profile);
    void arrange(const PageLayout &layout, const PrintedPlaces &places);
    const PrintedPage &printed(const Page &page, const PageLayout &layout);
    void keepCaptionsClear();

    CanvasProfile m_profile;
    QList<PictureSlot *> m_slots;
    QList<PictureSlot *> m_shownSlots;
    QList<CaptionBox *> m_captions;
    class MessagePanel;
    MessagePanel *m_messagePanel;
    QRect m_paper;
    std::optional<int> m_pageNumber;
    PrintedPages m_printedPages;
    PrintedPage m_printed;
    std::optional<MonthPlaces> m_printedMonth;
    QRect m_printedArea;
    /// The layout code, page number and pictures of m_printed: a picture can put a text on a plate.
    std::optional<std::tuple<QString, int, std::array<QString, 9>>> m_printedOf;
};

} // namespace tovalin
