/*
 * Reads a designer's canvas and lists, and works them with the shared clicks and drags. Slots are
 * looked up afresh on each call by visibleSlots(), so slotRects(), slotFrames() and fillSlots() go
 * through them in the same order, and their results can be matched by position. Caption lines are
 * read through printedLinesShownBy(), which decides whether a box shows the printed lines or those
 * of its own document; linesOf() and shownLinesOf() both follow its answer.
 */
#include "support/driving/designers.h"

#include "common/designer/canvas/captionbox.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/pages/choicelist.h"
#include "platform/report/painting/fittedtext.h"

#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

namespace tovalin::test {

namespace {

QList<PictureSlot *> visibleSlots(const QWidget &canvas)
{
    QList<PictureSlot *> slots = canvas.findChildren<PictureSlot *>();
    slots.removeIf(
        [](const PictureSlot *slot) { return !slot->isVisible() || !slot->objectName().startsWith("slot"); });
    std::sort(slots.begin(), slots.end(),
              [](const QObject *a, const QObject *b) { return a->objectName() < b->objectName(); });
    return slots;
}

} // namespace

QString currentPageTab(const QWidget &designer)
{
    const auto &tabs = control<QTabBar>(designer, "pageTabs");
    return tabs.tabText(tabs.currentIndex());
}

void chooseLayout(QWidget &designer, const QString &code)
{
    openTab(designer, "Layouts");
    // The layouts are spread over two lists. A code that is in neither goes to the second, where
    // pick() throws.
    const bool isInFirstList = itemsOf(designer, "layoutList").contains(code);
    pick(designer, isInFirstList ? "layoutList" : "layoutList2", code);
}

void chooseTheme(QWidget &designer, const QString &name)
{
    openTab(designer, "Themes");
    pick(designer, "themeList", name);
}

QString highlighted(const QWidget &designer, const QString &list)
{
    const auto &choices = control<ChoiceList>(designer, list);
    return choices.marked() < 0 ? QString() : choices.item(choices.marked())->text();
}

const FittedText *printedLinesShownBy(const QTextEdit &box)
{
    const auto *caption = qobject_cast<const CaptionBox *>(&box);
    const bool wraps = box.document()->defaultTextOption().wrapMode() != QTextOption::NoWrap;
    // Null for a plain QTextEdit, for a box that wraps, and when printedLines() has none to give.
    return caption && !wraps ? caption->printedLines() : nullptr;
}

QRectF shownLinesOf(const QTextEdit &box)
{
    // Only a CaptionBox gets a non-null answer, so the cast in the next line cannot fail.
    if (const FittedText *printed = printedLinesShownBy(box))
        return qobject_cast<const CaptionBox *>(&box)->shownAt(printed->bounds());
    return {0, 0, box.document()->idealWidth(), box.document()->size().height()};
}

QStringList linesOf(const QWidget &canvas, const QString &box)
{
    QStringList lines;
    const auto &edit = control<QTextEdit>(canvas, box);
    if (const FittedText *printed = printedLinesShownBy(edit))
        return printed->lines().replaceInStrings(" ", "");
    const QTextDocument *document = edit.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // One block may be laid out on several lines, and textStart() counts from the start of its
        // block, not of the document.
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength()).remove(' ');
        }
    }
    return lines;
}

QWidget &slotOf(const QWidget &canvas, int number)
{
    return control(canvas, QString("slot%1").arg(number));
}

QList<QRect> slotRects(const QWidget &canvas)
{
    QList<QRect> rects;
    for (const PictureSlot *slot : visibleSlots(canvas))
        rects << slot->geometry();
    return rects;
}

QList<QSize> slotFrames(const QWidget &canvas)
{
    QList<QSize> sizes;
    for (const PictureSlot *slot : visibleSlots(canvas))
        sizes << slot->frameSize();
    return sizes;
}

QList<QSize> sizesOf(const QList<QRect> &rects)
{
    QList<QSize> sizes;
    for (const QRect &rect : rects)
        sizes << rect.size();
    return sizes;
}

int fillSlots(QWidget &designer, const QWidget &canvas, int first)
{
    const QStringList pictures = listedPictures(designer);
    // `first` runs on past the end of the list and only its remainder picks: with 2 pictures, 3
    // slots and `first` 1, the slots get pictures 1, 0 and 1, and 4 is returned. At least one
    // picture must be listed.
    for (PictureSlot *slot : visibleSlots(canvas))
        placePicture(designer, pictures.at(first++ % pictures.size()), *slot);
    return first;
}

void toggleTick(const QWidget &designer, const QString &list, const QString &entry)
{
    constexpr int middleOfBox = 9;
    auto &ticks = control<QListWidget>(designer, list);
    const QListWidgetItem *item = ticks.findItems(entry, Qt::MatchExactly).value(0);
    if (!item)
        throw Error(QString(R"(No entry "%1" in %2)").arg(entry, list));
    // Scrolled first, because visualItemRect() depends on the scroll position. The click then
    // lands near the left edge, on the box and not on the text.
    ticks.scrollToItem(item);
    clickAt(*ticks.viewport(), {middleOfBox, ticks.visualItemRect(item).center().y()});
}

QStringList tickedItems(const QWidget &designer, const QString &list)
{
    const auto &ticks = control<QListWidget>(designer, list);
    QStringList names;
    for (int row = 0; row < ticks.count(); ++row) {
        if (ticks.item(row)->checkState() == Qt::Checked)
            names << ticks.item(row)->text();
    }
    return names;
}

} // namespace tovalin::test
