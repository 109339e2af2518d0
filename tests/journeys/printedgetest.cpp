#include "annualcal/annualdesigner.h"
#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "cdcasecal/cdcasedesigner.h"
#include "common/data/calendarstart.h"
#include "common/designer/canvas/captionbox.h"
#include "common/designer/canvas/pagecanvas.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/canvas/samplemonth.h"
#include "common/layouts/pagelayout.h"
#include "engine/restyling.h"
#include "photobook/bookdesigner.h"
#include "platform/report/expression.h"
#include "platform/report/pageimage.h"
#include "platform/report/painting/fittedtext.h"
#include "platform/report/painting/pictureframe.h"
#include "printing/pages.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/images.h"
#include "wallcal/walldesigner.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QRegularExpression>
#include <QTextBlock>

// What a slot shows undimmed is what the order prints of its picture, within a pixel or two of the screen.

namespace tovalin::test {
namespace {

/// A designer, the page on which it is looked at, and where the order prints that page.
struct Designer {
    const char *name;
    ProductId product;
    OrderKind order;
    Opener open;
    const LayoutTable &layouts;
    int page = 0;
    QString tab;    ///< none for a product of one page
    QString canvas; ///< the page's canvas, where a designer shows more than one
    /// A layout whose slot of this number the print cuts, and one in which that slot has another shape.
    QString cut, other;
    int slot = 1;
    int orderPage = 0; ///< the page's place in the order file
    /// The fields that print the page's texts, in the order of the caption boxes.
    QStringList texts;
    /// The designer's page stands for the whole paper, not for its top only.
    bool isWholePaper = true;
    /// The page shows a month, where the order prints its heading and day grid.
    bool hasMonth = false;
};

QStringList bookCaptions()
{
    QStringList fields;
    for (int number = 1; number <= 9; ++number)
        fields << QString("cbook.caption%1").arg(number);
    return fields;
}

constexpr int september = 9;

// clang-format off
const Designer designers[]{
    {"Wall", ProductId::Wall, OrderKind::Wall, opened<WallDesigner>, wallLayouts(),
     Page::frontCoverNumber, "Cov", {}, "A2", "A3", 1, 0, {"cwallimages.wl_caption"}},
    {"Annual", ProductId::Annual, OrderKind::Annual, opened<AnnualDesigner>, annualLayouts(),
     0, {}, {}, "A2", "A3", 1, 0, {"cannualimages.it_caption"}, false},
    {"CdCase", ProductId::CdCase, OrderKind::CdCase, opened<CdCaseDesigner>, cdCaseLayouts(),
     Page::frontCoverNumber, "Cov", {}, "A5", "A1", 1, 0, {"ccdcaseimages.it_caption"}},
    {"CdCaseMonth", ProductId::CdCase, OrderKind::CdCase, opened<CdCaseDesigner>, cdCaseLayouts(),
     september, "Sep", {}, "A5", "A1", 1, 2, {"ccdcaseimages.it_caption"}, true, true},
    {"Card", ProductId::Card, OrderKind::Card, opened<CardDesigner>, cardLayouts(),
     0, {}, {}, "E3", "A6", 1, 0, {"ccard.headertext", "ccard.messagetex"}},
    {"Poster", ProductId::Poster, OrderKind::Poster, opened<PosterDesigner>, posterLayouts(),
     0, {}, {}, "A1", "A2", 1, 0, {"pposter.headertext"}},
    {"Book", ProductId::Book, OrderKind::Book, opened<BookDesigner>, bookLayouts(),
     1, "Cov", "rightPage", "D5", "D1", 3, 0, bookCaptions()},
};
// clang-format on

/// Tells every pixel where in the picture it lies: red grows to the right and green downwards. All of it is
/// as blue as can be, which the dimming of a slot takes away.
QImage ramps(QSize size)
{
    // The shade of a pixel is the share of the width or height at its middle.
    const auto shade = [](int at, int length) { return qRound(255 * (at + 0.5) / length); };
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(shade(x, size.width()), shade(y, size.height()), 255));
    }
    return image;
}

bool isBright(QRgb pixel)
{
    return qBlue(pixel) > 160; // a dimmed one is at most 135, the slot's outline leaves 185
}

/// The part of a slot's or a frame's picture that is not dimmed, told by the middle half of its rows and of
/// its columns.
QRect undimmed(const QImage &image)
{
    const auto extent = [&](int length, int across, auto isBrightAt) {
        std::optional<int> first;
        int last = -1;
        for (int along = 0; along < length; ++along) {
            int bright = 0;
            for (int at = across / 4; at < across * 3 / 4; ++at)
                bright += isBrightAt(along, at) ? 1 : 0;
            if (bright * 2 > across / 2) {
                first = first.value_or(along);
                last = along;
            }
        }
        return std::pair(first.value_or(0), last + 1);
    };
    const auto [left, right] =
        extent(image.width(), image.height(), [&](int x, int y) { return isBright(image.pixel(x, y)); });
    const auto [top, bottom] =
        extent(image.height(), image.width(), [&](int y, int x) { return isBright(image.pixel(x, y)); });
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

/// Where a slot shows the whole of its picture, in its own coordinates.
QRectF pictureArea(const QWidget &slot)
{
    return QRectF(dynamic_cast<const PictureSlot &>(slot).pictureArea());
}

QImage grabbed(QWidget &widget)
{
    settle();
    QImage image = widget.grab().toImage();
    return image.scaled(widget.size()).convertToFormat(QImage::Format_RGB32);
}

/// A straight line through the samples, by least squares, evaluated at `at`.
double lineAt(const QList<QPointF> &samples, double at)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const QPointF &sample : samples) {
        sx += sample.x();
        sy += sample.y();
        sxx += sample.x() * sample.x();
        sxy += sample.x() * sample.y();
    }
    const double n = double(samples.size());
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return (sy - slope * sx) / n + slope * at;
}

/// The shades of the ramps at the edges of `area`, read off straight lines through its middle row and column.
QRectF rampsAt(const QImage &image, const QRect &area)
{
    QList<QPointF> across, down;
    for (int x = area.left() + 2; x < area.right() - 1; ++x)
        across << QPointF(x + 0.5, qRed(image.pixel(x, area.center().y())));
    for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
        down << QPointF(y + 0.5, qGreen(image.pixel(area.center().x(), y)));
    return {QPointF(lineAt(across, area.left()), lineAt(down, area.top())),
            QPointF(lineAt(across, area.right() + 1), lineAt(down, area.bottom() + 1))};
}

/// Where the sheet prints the picture of `file`, as shares of its paper, and the page painted with that
/// picture alone on black. Empty if too little of it prints to tell.
std::pair<QRectF, QImage> printedAlone(const Sheet &sheet, const QString &file)
{
    const auto picture = std::ranges::find_if(sheet.layout.objects, [&](const LayoutObject &object) {
        return object.objtype == ObjectType::Picture
               && sheet.values.pictureFile(Expression(object.expr).text(sheet.values)) == file;
    });
    if (picture == sheet.layout.objects.end())
        return {};
    LayoutObject black{.objtype = ObjectType::Rectangle, .box = {-1e6, -1e6, 2e6, 2e6}, .fill = Qt::black};
    Sheet alone = sheet;
    alone.layout.objects = {black, *picture};
    const QImage page = renderPage(alone, {1800, 1800}).convertToFormat(QImage::Format_RGB32);

    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        const auto isPicture = [](QRgb pixel) { return qBlue(pixel) > 128; };
        const auto first = std::find_if(line, line + page.width(), isPicture);
        if (first == line + page.width())
            continue;
        const auto last = std::find_if(std::make_reverse_iterator(line + page.width()),
                                       std::make_reverse_iterator(line), isPicture);
        box |= QRect(QPoint(int(first - line), y), QPoint(int(last.base() - line) - 1, y));
    }
    if (box.width() < 8 || box.height() < 8)
        return {};
    const QRectF share(double(box.left()) / page.width(), double(box.top()) / page.height(),
                       double(box.width()) / page.width(), double(box.height()) / page.height());
    return {share, page};
}

/// The part of the picture of `file` that the sheet prints, as shares of the picture's width and height: the
/// page is painted with that picture alone on black, and its ramps are read at the edges of what printed.
QRectF printedShare(const Sheet &sheet, const QString &file)
{
    const auto [onPaper, page] = printedAlone(sheet, file);
    if (onPaper.isEmpty())
        return {};
    const QRect box(qRound(onPaper.left() * page.width()), qRound(onPaper.top() * page.height()),
                    qRound(onPaper.width() * page.width()), qRound(onPaper.height() * page.height()));
    const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QRectF whole = rampsAt(saved, saved.rect());
    const QRectF printed = rampsAt(page, box);
    return {QPointF((printed.left() - whole.left()) / whole.width(),
                    (printed.top() - whole.top()) / whole.height()),
            QPointF((printed.right() - whole.left()) / whole.width(),
                    (printed.bottom() - whole.top()) / whole.height())};
}

/// The part of `area` that `share` gives in shares of its width and height.
QRectF partOf(const QRectF &area, const QRectF &share)
{
    return {area.left() + share.left() * area.width(), area.top() + share.top() * area.height(),
            share.width() * area.width(), share.height() * area.height()};
}

/// Whether what was `seen` on screen is what prints there, within two pixels of the screen.
testing::AssertionResult agrees(const char *seenAs, const QRectF &seen, const QRectF &printed)
{
    constexpr double tolerance = 2;
    const double off =
        std::max({std::abs(seen.left() - printed.left()), std::abs(seen.top() - printed.top()),
                  std::abs(seen.right() - printed.right()), std::abs(seen.bottom() - printed.bottom())});
    if (off <= tolerance)
        return testing::AssertionSuccess();
    const auto corners = [](const QRectF &rect) {
        return QString("%1,%2 to %3,%4")
            .arg(rect.left())
            .arg(rect.top())
            .arg(rect.right())
            .arg(rect.bottom());
    };
    return testing::AssertionFailure()
           << seenAs << ' ' << qPrintable(corners(seen)) << ", printed " << qPrintable(corners(printed));
}

/// Where the printed page stands on the designer's page: its paper as large as the page's shape allows,
/// about the page's middle. A full-bleed photo's print edge runs along it. A page that is not the whole paper
/// is its top, as wide as the paper.
QRectF printedPageOnScreen(QSize page, QSizeF paper, bool isWholePaper)
{
    if (!isWholePaper)
        return {{}, paper * (page.width() / paper.width())};
    QRectF shown({}, paper.scaled(QSizeF(page), Qt::KeepAspectRatio));
    shown.moveCenter(QRectF(QPointF(), QSizeF(page)).center());
    return shown;
}

/// Whether `seen` on screen is `onPaper`, given as shares of the paper, on the printed page `printedPage`.
testing::AssertionResult standsWherePrinted(const QRectF &seen, const QRectF &onPaper,
                                            const QRectF &printedPage)
{
    return agrees("shown", seen, partOf(printedPage, onPaper));
}

/// Where the sheet prints the object, as shares of its paper.
QRectF printedShareOfPaper(const Sheet &sheet, const LayoutObject &object)
{
    const QRectF paper = paperOf(sheet);
    const QRectF box = reachingEdges(sheet, paper, object.box);
    return {(box.left() - paper.left()) / paper.width(), (box.top() - paper.top()) / paper.height(),
            box.width() / paper.width(), box.height() / paper.height()};
}

/// The box in which the sheet prints the fields whose expressions `matches`, all of them together, as shares
/// of its paper. Empty if none prints.
QRectF printedFields(const Sheet &sheet, const std::function<bool(const QString &)> &matches)
{
    QRectF printed;
    for (const LayoutObject &object : sheet.layout.objects) {
        if (object.objtype == ObjectType::Field
            && (object.printwhen.isEmpty() || Expression(object.printwhen).isTrue(sheet.values))
            && matches(object.expr))
            printed |= printedShareOfPaper(sheet, object);
    }
    return printed;
}

/// The box of the row `week`, counted from 0, of a month's day cells, as shares of the paper.
QRectF printedWeek(const Sheet &sheet, int week)
{
    static const QRegularExpression cell(R"(^sday(\d+)\b)");
    return printedFields(sheet, [week](const QString &shown) {
        const QRegularExpressionMatch match = cell.match(shown);
        return match.hasMatch() && (match.captured(1).toInt() - 1) / daysPerWeek == week;
    });
}

/// Where the sheet sets the lines of the first field that shows `expression`, in its box.
Qt::Alignment printedAlignment(const Sheet &sheet, const QString &expression)
{
    const auto field = std::ranges::find_if(sheet.layout.objects, [&](const LayoutObject &object) {
        return object.objtype == ObjectType::Field
               && object.expr.compare(expression, Qt::CaseInsensitive) == 0;
    });
    return field == sheet.layout.objects.end() ? Qt::Alignment() : field->alignment & Qt::AlignVertical_Mask;
}

/// Where a text box shows its lines, in its parent's coordinates.
QRectF linesOf(const CaptionBox &box)
{
    const QRectF view = box.viewport()->geometry().translated(box.pos());
    if (printedLinesShownBy(box)) {
        const QRectF shown = shownLinesOf(box);
        return {view.left(), view.top() + shown.top(), view.width(), shown.height()};
    }
    const QTextDocument &shown = *box.document();
    const QAbstractTextDocumentLayout &layout = *shown.documentLayout();
    const QRectF first = layout.blockBoundingRect(shown.firstBlock());
    const QRectF last = layout.blockBoundingRect(shown.lastBlock());
    return {view.left(), view.top() + first.top(), view.width(), last.bottom() - first.top()};
}

/// Whether `lines` stand in `area` where the print sets them: at its top, its middle or its bottom.
testing::AssertionResult standsAsPrinted(const QRectF &lines, const QRectF &area, Qt::Alignment alignment)
{
    constexpr double tolerance = 2;
    const double off = alignment & Qt::AlignBottom    ? lines.bottom() - area.bottom()
                       : alignment & Qt::AlignVCenter ? lines.center().y() - area.center().y()
                                                      : lines.top() - area.top();
    if (std::abs(off) <= tolerance || lines.height() > area.height())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "lines from " << lines.top() << " to " << lines.bottom() << " in " << area.top() << " to "
           << area.bottom() << ", " << off << " px off where the print sets them";
}

/// The part of a text's `area` on screen in which the print sets its lines: all of it, unless a plate takes
/// some.
QRectF printedTextArea(const Sheet &sheet, const QString &expression, const QRectF &area)
{
    const auto field = std::ranges::find_if(sheet.layout.objects, [&](const LayoutObject &object) {
        return object.objtype == ObjectType::Field
               && object.expr.compare(expression, Qt::CaseInsensitive) == 0;
    });
    if (field == sheet.layout.objects.end() || field->platewhen.isEmpty()
        || !Expression(field->platewhen).isTrue(sheet.values))
        return area;
    const QRectF &box = field->box;
    const QRectF inner = FittedText::textBox(*field, box, true);
    const double across = area.width() / box.width();
    const double down = area.height() / box.height();
    return area.adjusted((inner.left() - box.left()) * across, (inner.top() - box.top()) * down,
                         (inner.right() - box.right()) * across, (inner.bottom() - box.bottom()) * down);
}

/// The box of the first field that shows `expression`.
QRectF printedField(const Sheet &sheet, const QString &expression)
{
    bool isFirst = true;
    return printedFields(sheet, [&](const QString &shown) {
        return shown.compare(expression, Qt::CaseInsensitive) == 0 && std::exchange(isFirst, false);
    });
}

/// Whether the undimmed part of a slot or frame, which shows the whole picture in `drawn`, is the printed
/// share.
testing::AssertionResult showsPrintedPart(const QRect &undimmedPart, const QRectF &drawn, const QRectF &share)
{
    if (share.isEmpty())
        return testing::AssertionFailure() << "nothing of the picture prints";
    return agrees("undimmed", QRectF(undimmedPart), partOf(drawn, share) & drawn);
}

/// Where the sheet prints the ink of the text `object`, on `printedPage`: the page is painted with that text
/// alone, black on white, at the size at which the screen shows the printed page.
QRectF printedInk(const Sheet &sheet, const LayoutObject &object, const QRectF &printedPage)
{
    Sheet alone = sheet;
    LayoutObject text = object;
    text.pen = Qt::black; // on a light plate, if any
    alone.layout.objects = {text};
    const QImage page = renderPage(alone, printedPage.size().toSize()).convertToFormat(QImage::Format_RGB32);
    const QRect ink = inkOf(page);
    const double scale = printedPage.width() / page.width();
    return {printedPage.topLeft() + QPointF(ink.topLeft()) * scale, QSizeF(ink.size()) * scale};
}

/// Where a text box shows the ink of its text, in its parent's coordinates: what it paints nearer to the
/// text's own colour than to what the letters stand on, so not its plate. Where the box's corners show a
/// ground nearer to the text's colour than the plate is, that ground is no ink: it is what reaches the box's
/// edge without crossing the plate.
QRectF shownInk(QWidget &box, const QColor &color)
{
    const QImage painted = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto off = [&](QPoint at) {
        const QRgb pixel = painted.pixel(at);
        return std::abs(qRed(pixel) - color.red()) + std::abs(qGreen(pixel) - color.green())
               + std::abs(qBlue(pixel) - color.blue());
    };
    const QRect all = painted.rect();
    int ground = off({0, 0});
    for (int y = 0; y < all.height(); ++y) {
        for (int x = 0; x < all.width(); ++x)
            ground = std::max(ground, off({x, y}));
    }
    const auto isNear = [&](QPoint at) { return 2 * off(at) < ground; };
    std::vector<bool> outside(std::size_t(all.width() * all.height()));
    const auto flag = [&](QPoint at) { return outside[std::size_t(at.y() * all.width() + at.x())]; };
    std::vector<QPoint> reached;
    for (int x = 0; x < all.width(); ++x)
        reached.insert(reached.end(), {{x, 0}, {x, all.bottom()}});
    for (int y = 0; y < all.height(); ++y)
        reached.insert(reached.end(), {{0, y}, {all.right(), y}});
    // Only a ground that would pass for ink is followed.
    if (!isNear({0, 0}))
        reached.clear();
    while (!reached.empty()) {
        const QPoint at = reached.back();
        reached.pop_back();
        if (!all.contains(at) || flag(at) || !isNear(at))
            continue;
        flag(at) = true;
        reached.insert(reached.end(),
                       {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
    }
    QRect ink;
    for (int y = 0; y < all.height(); ++y) {
        for (int x = 0; x < all.width(); ++x) {
            if (isNear({x, y}) && !flag({x, y}))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(ink.translated(box.pos()));
}

/// Whether a text shows at the size at which it prints, within 3 % or the pixel that each edge of its ink may
/// gain or lose on its way to whole pixels, and where it prints.
testing::AssertionResult showsAsPrinted(const QRectF &shown, const QRectF &printed)
{
    if (printed.isEmpty())
        return testing::AssertionFailure() << "nothing of the text prints";
    const auto near = [](double seen, double inPrint) {
        return std::abs(seen - inPrint) <= std::max(2.0, 0.03 * inPrint);
    };
    if (!near(shown.width(), printed.width()) || !near(shown.height(), printed.height()))
        return testing::AssertionFailure() << "ink " << shown.width() << " x " << shown.height()
                                           << ", printed " << printed.width() << " x " << printed.height();
    return agrees("ink", shown, printed);
}

/// A text for each box that fills a good part of it: a card's title is short, a message has three lines, and
/// a book's text page is long. A `short` caption beside a photo is a word.
QString sampleText(const QString &field, const PageLayout &layout, bool isShort)
{
    if (field.endsWith("headertext"))
        return "Hello";
    if (field == "ccard.messagetex")
        return "Happy birthday to you, dear Anna!\nAll the best for the year ahead,\nfrom all of us at home";
    if (layout.slots.isEmpty()) {
        const QString paragraph =
            "Liebe Freunde, wir wünschen euch allen ein glückliches neues Jahr voller Freude, Gesundheit und "
            "schöner Stunden mit der Familie, den Freunden und allen, die euch lieb sind. Möge jeder Tag "
            "etwas "
            "Gutes bringen, und mögen all eure Wünsche in Erfüllung gehen.";
        return QStringList(6, paragraph).join(u'\n');
    }
    return isShort ? "Summer" : "Our summer at the lake with Grandma and Grandpa, the boat and the dogs";
}

/// Whether a box of several lines that is being typed in reads: its letters are as large as they are once it
/// is left, `leftSize`, but no smaller than a 9 pt screen font, whose ink from the top of tall letters to the
/// foot of descenders is at least 10 px, and the cursor stays in view at the text's end and start.
testing::AssertionResult readsWhileTyped(CaptionBox &box, int leftSize)
{
    constexpr int readableSize = 12;
    constexpr double readableInk = 10;
    const double ink = QFontMetricsF(box.font()).tightBoundingRect("Hdlgjpy").height();
    if (box.font().pixelSize() != std::max(readableSize, leftSize) || ink < readableInk)
        return testing::AssertionFailure() << "typed at " << box.font().pixelSize() << " px, ink " << ink
                                           << " px high, left at " << leftSize << " px";
    for (const auto &[key, modifiers] :
         {std::pair(Qt::Key_End, Qt::ControlModifier), std::pair(Qt::Key_Home, Qt::ControlModifier)}) {
        press(box, key, modifiers);
        settle();
        if (!box.viewport()->rect().contains(box.cursorRect()))
            return testing::AssertionFailure()
                   << "the cursor at " << box.cursorRect().y() << " of " << box.viewport()->height();
    }
    return testing::AssertionSuccess();
}

class PrintEdges : public WindowTest, public testing::WithParamInterface<Designer>
{
protected:
    void SetUp() override
    {
        installation.addProject(GetParam().product, "Family", {september, 2027});
        const QDir photos(installation.root() + "/photos");
        photos.mkpath(".");
        ramps({1200, 1600}).save(photos.filePath("ramps.jpg"), nullptr, 95);
        installation->setLastPictureFolder(photos.path());
        m_designer = GetParam().open(*installation, "Family");
        showWindow(*m_designer);
        if (!GetParam().tab.isEmpty())
            openTab(*m_designer, GetParam().tab);
        desktop.takeMessages();
    }

    void TearDown() override { m_designer.reset(); }

    QWidget &designer() { return *m_designer; }
    QWidget &canvas()
    {
        return GetParam().canvas.isEmpty() ? designer() : control(designer(), GetParam().canvas);
    }

    /// Gives the page's slots pictures of these sizes, and returns their stored paths.
    QStringList prepare(const QString &name, const QList<QSize> &sizes)
    {
        QStringList stored;
        pages().update("Family", GetParam().page, [&](Page &page) {
            for (qsizetype slot = 0; slot < sizes.size(); ++slot) {
                stored << QString("ProjectImages\\%1_%2.jpg").arg(name).arg(slot + 1);
                EXPECT_TRUE(ramps(sizes[slot]).save(installation->resolve(stored.last()), nullptr, 95));
                page.pictures.at(slot) = stored.last();
            }
        });
        return stored;
    }

    PageCanvas &pageCanvas()
    {
        auto *page = qobject_cast<PageCanvas *>(&canvas());
        return page ? *page : *canvas().findChild<PageCanvas *>();
    }

    ProjectRows<Page> pages() { return installation->pages(Product::of(GetParam().product)); }

    /// The page as the order file prints it.
    Sheet ordered()
    {
        return runLayout(*installation,
                         orderPages(*installation, GetParam().order, "Family").at(GetParam().orderPage));
    }

private:
    std::unique_ptr<QDialog> m_designer;
};

TEST_P(PrintEdges, EveryPartOfEveryLayoutStandsWherePrintedAndEverySlotDimsWhatThePrintCutsOff)
{
    for (const PageLayout &layout : GetParam().layouts.all()) {
        SCOPED_TRACE(layout.code.toStdString());
        QList<QSize> sizes;
        for (const QRect &slot : layout.slots)
            sizes << slot.size() * 2;
        const QStringList pictures = prepare(layout.code, sizes);
        chooseLayout(designer(), layout.code);
        const Sheet sheet = ordered();
        const QRectF printedPage = printedPageOnScreen(layout.page, sheet.size(), GetParam().isWholePaper);
        for (qsizetype slot = 0; slot < layout.slots.size(); ++slot) {
            SCOPED_TRACE(slot + 1);
            QWidget &shown = slotOf(canvas(), int(slot) + 1);
            const QString picture = installation->resolve(pictures[slot]);
            const QRect undimmedPart = undimmed(grabbed(shown));
            EXPECT_TRUE(showsPrintedPart(undimmedPart, pictureArea(shown), printedShare(sheet, picture)));
            EXPECT_TRUE(standsWherePrinted(QRectF(undimmedPart.translated(shown.pos())),
                                           printedAlone(sheet, picture).first, printedPage));
        }
        for (qsizetype text = 0; text < layout.captions.size(); ++text) {
            SCOPED_TRACE(GetParam().texts.at(text).toStdString());
            const QRectF printed = printedField(sheet, GetParam().texts.at(text));
            ASSERT_FALSE(printed.isEmpty());
            const CaptionBox &box = pageCanvas().captionBox(int(text));
            EXPECT_TRUE(standsWherePrinted(QRectF(box.textArea()), printed, printedPage));
            // Lines that the box paints as the print sets them stand in what a plate leaves of the area.
            const QRectF area(box.textArea());
            EXPECT_TRUE(standsAsPrinted(
                linesOf(box),
                printedLinesShownBy(box) ? printedTextArea(sheet, GetParam().texts.at(text), area) : area,
                printedAlignment(sheet, GetParam().texts.at(text))));
        }
        const auto panel =
            std::ranges::find(sheet.layout.objects, QString("MESSAGEBOX"), &LayoutObject::comment);
        if (panel != sheet.layout.objects.end()) {
            SCOPED_TRACE("message panel");
            EXPECT_TRUE(standsWherePrinted(QRectF(control(canvas(), "messagePanel").geometry()),
                                           printedShareOfPaper(sheet, *panel), printedPage));
        }
        if (GetParam().hasMonth) {
            SCOPED_TRACE("month");
            const QRectF heading = printedField(sheet, monthAndYearExpression);
            const auto dateArea = std::ranges::find_if(sheet.layout.objects, [](const LayoutObject &object) {
                return object.objtype == ObjectType::Rectangle && object.objcode == int(Fill::DateArea);
            });
            ASSERT_FALSE(heading.isEmpty());
            ASSERT_NE(dateArea, sheet.layout.objects.end());
            const QRectF grid = printedShareOfPaper(sheet, *dateArea);
            const auto &month = dynamic_cast<const SampleMonth &>(control(canvas(), "sampleMonth"));
            EXPECT_TRUE(standsWherePrinted(QRectF(month.geometry()), heading | grid, printedPage));
            const QPointF at = month.pos();
            EXPECT_TRUE(standsWherePrinted(QRectF(control(month, "monthHeading").geometry()).translated(at),
                                           heading, printedPage))
                << "heading";
            EXPECT_TRUE(standsWherePrinted(
                month.weekdayBar().translated(at),
                printedFields(sheet, [](const QString &shown) { return shown.startsWith("days."); }),
                printedPage))
                << "weekday bar";
            // The grid's rows are as high as each other, each with its days' numbers at its top.
            int weeks = 0;
            while (!printedWeek(sheet, weeks).isEmpty())
                ++weeks;
            ASSERT_EQ(weeks, 6);
            for (int week = 0; week < weeks; ++week) {
                const double height = grid.height() / weeks;
                EXPECT_NEAR(printedWeek(sheet, week).top(), grid.top() + week * height, 1e-4);
                EXPECT_TRUE(standsWherePrinted(
                    month.week(week).translated(at),
                    {grid.left(), grid.top() + week * height, grid.width(), height}, printedPage))
                    << "week " << week + 1;
            }
        }
    }
}

TEST_P(PrintEdges, EveryTextShowsAtItsPrintedSizeOnItsPrintedLinesOnceLeftAndReadsWhileTyped)
{
    for (const PageLayout &layout : GetParam().layouts.all()) {
        QStringList shownBefore;
        for (const bool isShort : {false, true}) {
            SCOPED_TRACE(layout.code.toStdString() + (isShort ? " short" : ""));
            QStringList samples;
            for (qsizetype text = 0; text < layout.captions.size(); ++text)
                samples << sampleText(GetParam().texts.at(text), layout, isShort);
            if (std::exchange(shownBefore, samples) == samples)
                continue;
            pages().update("Family", GetParam().page, [&](Page &page) {
                for (qsizetype text = 0; text < samples.size(); ++text)
                    page.texts.at(text) = samples.at(text);
            });
            chooseLayout(designer(), layout.code);
            const Sheet sheet = ordered();
            const QRectF printedPage =
                printedPageOnScreen(layout.page, sheet.size(), GetParam().isWholePaper);
            for (qsizetype text = 0; text < layout.captions.size(); ++text) {
                SCOPED_TRACE(GetParam().texts.at(text).toStdString());
                const auto field =
                    std::ranges::find_if(sheet.layout.objects, [&](const LayoutObject &object) {
                        return object.objtype == ObjectType::Field
                               && object.expr.compare(GetParam().texts.at(text), Qt::CaseInsensitive) == 0
                               && (object.printwhen.isEmpty()
                                   || Expression(object.printwhen).isTrue(sheet.values));
                    });
                ASSERT_NE(field, sheet.layout.objects.end());
                CaptionBox &shown = pageCanvas().captionBox(int(text));
                EXPECT_TRUE(
                    showsAsPrinted(shownInk(shown, field->pen), printedInk(sheet, *field, printedPage)));
                if (shown.document()->defaultTextOption().wrapMode() == QTextOption::NoWrap)
                    continue; // a text of one line is typed at its box's own size
                const int leftSize = shown.font().pixelSize();
                click(shown);
                EXPECT_TRUE(readsWhileTyped(shown, leftSize));
                shown.clearFocus();
                EXPECT_EQ(shown.font().pixelSize(), leftSize) << "left again";
            }
        }
    }
}

TEST_P(PrintEdges, HoldWhileAPictureIsFramedAndForAPictureSavedForAnotherLayout)
{
    const int slot = GetParam().slot;
    chooseLayout(designer(), GetParam().cut);
    dragPicture(designer(), "ramps.jpg", slotOf(canvas(), slot));
    zoomToCover(designer());
    // The frame stands where the slot shows its picture.
    EXPECT_EQ(control(designer(), "pictureView").geometry().toRectF(), pictureArea(slotOf(canvas(), slot)));
    const QImage framed = grabbed(control(designer(), "pictureView"));
    click(designer(), "savePicture");
    const QString saved = installation->resolve(pages().get("Family", GetParam().page).pictures.at(slot - 1));
    EXPECT_TRUE(showsPrintedPart(undimmed(framed), QRectF(framed.rect()), printedShare(ordered(), saved)))
        << "while framed";
    EXPECT_TRUE(showsPrintedPart(undimmed(grabbed(slotOf(canvas(), slot))),
                                 pictureArea(slotOf(canvas(), slot)), printedShare(ordered(), saved)))
        << "saved";

    // The picture is shown whole in a slot of another shape, with bands where it does not reach.
    chooseLayout(designer(), GetParam().other);
    QWidget &other = slotOf(canvas(), slot);
    QRectF drawn({}, QSizeF(QImage(saved).size()).scaled(pictureArea(other).size(), Qt::KeepAspectRatio));
    drawn.moveCenter(pictureArea(other).center());
    ASSERT_LT(drawn.width() * drawn.height(), pictureArea(other).width() * pictureArea(other).height() * 0.95)
        << "no other shape";
    EXPECT_TRUE(showsPrintedPart(undimmed(grabbed(other)), drawn, printedShare(ordered(), saved)))
        << "in another layout";
    desktop.takeMessages();
}

TEST_F(WindowTest, TheFullBleedBackCoverDimsWhatThePrintCutsOff)
{
    installation.addProject(ProductId::Wall, "Family");
    const QString stored = "ProjectImages\\Family_Back.jpg";
    ASSERT_TRUE(ramps(backCoverFullSlot * 2).save(installation->resolve(stored), nullptr, 95));
    installation->pages(Product::of(ProductId::Wall))
        .update("Family", Page::backCoverNumber, [&](Page &page) {
            page.setBackCover(BackCover::FullBleed);
            page.pictures[0] = stored;
        });
    WallDesigner designer(*installation, "Family");
    showWindow(designer);
    openTab(designer, "Back");

    QWidget &slot = control(designer, "backCoverFullSlot");
    const QList<PagePlan> pages = orderPages(*installation, OrderKind::Wall, "Family");
    const Sheet back = runLayout(*installation, pages.at(pages.size() - 2));
    EXPECT_TRUE(showsPrintedPart(undimmed(grabbed(slot)), QRectF(slot.rect()),
                                 printedShare(back, installation->resolve(stored))));
    desktop.takeMessages();
}

INSTANTIATE_TEST_SUITE_P(, PrintEdges, testing::ValuesIn(designers),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tovalin::test
