#include "common/designer/canvas/captionbox.h"

#include "common/controls/printabletyping.h"
#include "common/data/lengths.h"
#include "common/data/placeholders.h"
#include "common/data/rows/theme.h"
#include "common/designer/canvas/plate.h"
#include "common/designer/canvas/textfit.h"
#include "platform/desktop/look.h"
#include "platform/imaging/faces.h"
#include "platform/report/painting/fittedtext.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <utility>

namespace tovalin {

namespace {

constexpr int textMargin = 2;
/// Letters of a text that is typed are never smaller than a 9 pt font on the screen.
constexpr int smallestTypedPixelSize = 12;
constexpr int typingPlateAlpha = 230;

} // namespace

CaptionProfile calendarCaption()
{
    return {.placeholder = placeholder::caption,
            .style = &Theme::caption,
            .pixelSize = 15,
            .bold = true,
            .maxLength = maxLength::caption,
            .typedFromTheLeft = true,
            .restoresPlaceholder = true};
}

CaptionBox::CaptionBox(CaptionProfile profile, QWidget *parent)
    : QTextEdit(parent)
    , m_profile(std::move(profile))
    , m_printable(new PrintableTyping(*this, m_style, PrintableTyping::Face::OfBox))
{
    setObjectName(m_profile.objectName);
    setAccessibleName(m_profile.placeholder);
    setFrameShape(NoFrame);
    setAcceptRichText(false);
    setAcceptDrops(false);
    setCursor(Qt::IBeamCursor);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(textMargin);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QTextEdit::textChanged, this, &CaptionBox::fitText);
}

void CaptionBox::setTextArea(const TextPlace &place, int reach, std::optional<int> clearance)
{
    m_reach = reach;
    m_clearance = clearance;
    m_laidOut = place.laidOut;
    m_scale = place.scale;
    m_printedVertical = place.vertical;
    m_printed = place.printed;
    m_pixelsPerPrintedUnit = place.pixelsPerUnit;
    const QRect &area = place.area;
    const QRect box = geometry();
    m_margins = {area.left() - box.left(), area.top() - box.top(), box.right() - area.right(),
                 box.bottom() - area.bottom()};
}

void CaptionBox::setTheme(const Theme &theme)
{
    m_style = theme.*m_profile.style;
    m_printable->setStyle(m_style);
    m_printable->setMaxLength(m_profile.maxLength);
    restyle();
}

void CaptionBox::setPlatedBelow(int y)
{
    m_platedBelow = y;
    viewport()->update();
}

void CaptionBox::setReachPlated(bool plated)
{
    m_isReachPlated = plated;
    viewport()->update();
}

void CaptionBox::keepClearOf(std::optional<double> foot)
{
    if (std::exchange(m_earlierFoot, foot) != foot)
        fitText();
}

void CaptionBox::load(const QString &stored)
{
    m_stored = stored;
    display(stored);
}

void CaptionBox::load(const QString &stored, int page)
{
    const std::optional<int> shown = std::exchange(m_page, page);
    if (shown == page) {
        load(stored);
        return;
    }
    if (shown)
        m_histories.insert(*shown, {document(), m_stored, m_isPlaceholderTyped});
    const History kept = m_histories.take(page);
    // The box's own documents outlive their turn, where setDocument() would delete the one it began with.
    QTextDocument *next = kept.document;
    if (!next) {
        next = new QTextDocument(this);
        next->setDocumentMargin(textMargin);
    }
    const QTextOption option = document()->defaultTextOption();
    setDocument(next);
    next->setDefaultTextOption(option);
    next->setDefaultFont(font());
    m_stored = kept.stored;
    m_isPlaceholderTyped = kept.isPlaceholderTyped;
    if (!kept.document || text() != stored)
        load(stored);
    else
        m_stored = stored;
}

void CaptionBox::reload(const QString &stored)
{
    if (stored != m_stored && stored != text())
        display(stored);
    m_stored = stored;
}

QRectF CaptionBox::shownAt(const QRectF &printed) const
{
    return {m_printedOrigin - viewport()->pos() + printed.topLeft() * m_printedScale,
            printed.size() * m_printedScale};
}

QString CaptionBox::text() const
{
    // A stored text keeps the characters that the box leaves out, unless it is edited.
    const QString shown = toPlainText();
    const QString typed = m_printable->kept(m_stored, shown);
    const bool wasVisited = m_typing || typed != m_stored;
    return m_profile.restoresPlaceholder && wasVisited && typed.trimmed().isEmpty() ? m_profile.placeholder
                                                                                    : typed;
}

void CaptionBox::display(const QString &text)
{
    m_isPlaceholderTyped = false;
    setPlainText(m_typing && text == m_profile.placeholder ? QString() : m_printable->shown(text));
    if (m_typing)
        moveCursor(QTextCursor::End);
}

void CaptionBox::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    if (m_typing)
        return;
    Q_EMIT entered();
    if (!hasFocus())
        return; // its page could not be turned to
    m_typing = true;
    if (toPlainText() == m_profile.placeholder)
        forgetPlaceholder();
    restyle();
    ensureCursorVisible();
}

void CaptionBox::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    const QString kept = text();
    m_typing = false;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    if (kept != toPlainText())
        replaceTyped(kept);
    restyle();
    Q_EMIT left();
    if (m_profile.restoresPlaceholderLate && kept.trimmed().isEmpty())
        replaceTyped(m_profile.placeholder);
}

void CaptionBox::replaceTyped(const QString &text)
{
    m_isPlaceholderTyped = text == m_profile.placeholder;
    if (m_printable->shown(text) == toPlainText())
        return;
    // As one step of the box's history, so that Undo brings back what was typed before.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.insertText(m_printable->shown(text));
}

void CaptionBox::forgetPlaceholder()
{
    if (!std::exchange(m_isPlaceholderTyped, false)) {
        clear();
        return;
    }
    // The step that put the placeholder in goes, and leaves nothing to redo; what was typed before it is
    // there to undo, and a blank that it stood for is cleared as a step of its own.
    document()->undo();
    document()->clearUndoRedoStacks(QTextDocument::RedoStack);
    if (!document()->isEmpty())
        replaceTyped({});
}

void CaptionBox::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && !m_profile.multiLine)
        clearFocus();
    else
        QTextEdit::keyPressEvent(event);
}

void CaptionBox::insertFromMimeData(const QMimeData *source)
{
    m_printable->insert(m_profile.multiLine ? source->text() : source->text().simplified());
}

QColor CaptionBox::inkColor() const
{
    return m_typing && m_style.color == Qt::white ? QColor(Qt::black) : m_style.color;
}

void CaptionBox::restyle()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, inkColor());
    colors.setColor(QPalette::Base, Qt::transparent);
    setPalette(colors);

    // As in print, each line takes its direction from its own first strong character.
    QTextOption option((m_typing && m_profile.typedFromTheLeft ? Qt::AlignLeft : m_profile.alignment)
                       | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setWrapMode(m_profile.multiLine ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
    // The box's own setting, which it gives the document again whenever fitText() changes how lines wrap.
    setWordWrapMode(option.wrapMode());
    fitText();
}

void CaptionBox::fitText()
{
    if (m_laidOut.isEmpty())
        return;   // it has no place on a page yet
    int kept = 0; // in pixels of the layout's area, as the print keeps them
    if (m_clearance && m_earlierFoot)
        kept =
            std::clamp(FittedText::pixelsKeptClear(*m_clearance, *m_earlierFoot), 0, m_laidOut.height() - 1);
    // The document keeps a margin of its own, inside the view.
    const QMargins view = (m_margins + QMargins(0, qRound(kept * m_scale), 0, 0) - textMargin) | QMargins();
    const QSize area = size().shrunkBy(view + textMargin);
    const TextFit fit = fitInto(area, m_laidOut.shrunkBy({0, kept, 0, 0}));
    if (fit.font != font())
        setFont(fit.font);
    // Until it is typed in, the box shows the printed lines, if any, in place of its own.
    m_printedLines = m_typing ? nullptr : fit.printed;
    m_printedScale = fit.pixelsPerUnit;
    m_printedOrigin = QPoint(view.left(), view.top()) + QPoint(textMargin, textMargin);

    // A QTextEdit fills its view from the top, so a text is wrapped and centred by narrowing the view to it.
    const int spareWidth = std::max(0, area.width() - fit.size.width());
    const QMargins beside(spareWidth / 2, 0, spareWidth - spareWidth / 2, 0);
    const Qt::Alignment vertical = lineAlignment() & Qt::AlignVertical_Mask;
    const int spareHeight = std::max(0, area.height() - fit.size.height());
    const int above = vertical & Qt::AlignBottom    ? spareHeight
                      : vertical & Qt::AlignVCenter ? spareHeight / 2
                                                    : 0;
    const int below = vertical & Qt::AlignVCenter ? above : 0;
    // A text that is too tall for its area starts at the area's top, as in print, and runs into the reach.
    const int overflow = std::clamp(fit.size.height() - area.height(), 0, qRound(m_reach * m_scale));
    // Letters that reach above the room over the lines move them down into the reach, as they do in print.
    const int down = m_reach > 0 ? std::clamp(fit.inkBeyond.top() - textMargin - above, 0,
                                              std::max(0, view.bottom() + below - overflow))
                                 : 0;
    m_runsIntoReach = overflow > 0 || down > below;
    const QMargins margins = view + beside + QMargins(0, above + down, 0, below - overflow - down);
    // The view clips, so it takes in the letters of the printed lines that reach past them, as far as the box
    // allows. Its own text keeps the document's margin: a change of that would be a step of the text's
    // history, which Undo would take back unseen.
    QMargins inkRoom;
    if (m_printedLines) {
        const QRectF lines = QRectF(rect() - (margins + textMargin));
        const QRectF ink = shownAt(m_printedLines->inkBounds()).translated(viewport()->pos());
        const QMargins printedBeyond(qCeil(lines.left() - ink.left()), qCeil(lines.top() - ink.top()),
                                     qCeil(ink.right() - lines.right()),
                                     qCeil(ink.bottom() - lines.bottom()));
        const QMargins beyond =
            ((fit.inkBeyond - textMargin) | QMargins()) | ((printedBeyond - textMargin) | QMargins());
        inkRoom = {std::min(beyond.left(), margins.left()), std::min(beyond.top(), margins.top()),
                   std::min(beyond.right(), margins.right()), std::min(beyond.bottom(), margins.bottom())};
    }
    setViewportMargins(margins - inkRoom);
    // Its own text, which they stand in place of, wraps where it would without that room.
    setLineWrapMode(inkRoom.left() + inkRoom.right() > 0 ? FixedPixelWidth : WidgetWidth);
    setLineWrapColumnOrWidth(width() - margins.left() - margins.right());
    m_printedFoot = fit.printedFoot;
    Q_EMIT fitted();
}

Qt::Alignment CaptionBox::lineAlignment() const
{
    // A box fills its view from the top, unless it is told otherwise.
    const Qt::Alignment vertical =
        m_printedVertical ? m_printedVertical : m_profile.alignment & Qt::AlignVertical_Mask;
    return (m_profile.alignment & Qt::AlignHorizontal_Mask) | (vertical ? vertical : Qt::AlignTop);
}

std::shared_ptr<const FittedText> CaptionBox::settingInPrint() const
{
    if (!m_printed || m_pixelsPerPrintedUnit <= 0)
        return nullptr;
    // The theme restyles the printed text as it does the box.
    LayoutObject style = m_printed->object;
    style.fontface = m_style.face.trimmed();
    style.fontsize = m_style.size;
    style.fontstyle = m_style.style;
    const QRectF box = FittedText::textBox(style, QRectF({}, m_printed->box.size()), m_printed->plated);
    return std::make_shared<const FittedText>(text(), style, box);
}

TextFit CaptionBox::fitInto(QSize area, QSize laidOut) const
{
    const double pixelSize =
        m_profile.pixelSize ? m_profile.pixelSize : m_style.pointSize() * m_profile.pixelsPerPoint;
    if (m_profile.multiLine) {
        TextFit fit = fitAsPrinted(toPlainText(), m_style, pixelSize, laidOut, m_scale, m_platedBelow == 0,
                                   lineAlignment(), m_reach);
        if (m_typing && fit.font.pixelSize() < smallestTypedPixelSize) {
            // Too small to read back while it is typed: it wraps in its area at a size that reads, and
            // scrolls.
            fit.font.setPixelSize(smallestTypedPixelSize);
            fit.size = area;
        }
        return fit;
    }

    QFont font = withFallbacks(QFont(m_style.family()));
    font.setBold(m_profile.bold);
    font.setPixelSize(std::max(1, qRound(pixelSize * m_scale)));
    const QSize room = area.grownBy({0, 0, 0, textMargin + qRound(m_reach * m_scale)});
    if (m_typing) {
        // What is typed stands at the size at which a short text shows, and the box scrolls along it.
        TextFit typed = fitLines({toPlainText()}, font, {QWIDGETSIZE_MAX, room.height()});
        typed.size.setWidth(area.width());
        return typed;
    }
    // A single line may reach into the margin below it.
    TextFit fit = fitLines({toPlainText()}, font, room);
    // Once it is left, it shows as the order prints it: in the print's face, size and style, on its lines.
    if (std::shared_ptr<const FittedText> printed = settingInPrint()) {
        fit.printed = std::move(printed);
        fit.pixelsPerUnit = m_pixelsPerPrintedUnit;
        fit.size = area;
    }
    return fit;
}

double CaptionBox::shownHeight() const
{
    return m_printedLines ? shownLines().bottom() : document()->size().height();
}

QRectF CaptionBox::shownLines() const
{
    if (m_printedLines)
        return shownAt(m_printedLines->bounds());
    const QRectF box = QRectF(viewport()->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QRectF text(box.topLeft(), QSizeF(document()->idealWidth(), document()->size().height()));
    if (m_profile.alignment & Qt::AlignHCenter)
        text.moveLeft(box.center().x() - text.width() / 2);
    return text;
}

void CaptionBox::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
    fitText(); // a hidden box has not laid its text out
}

void CaptionBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(viewport()->rect()).adjusted(0.5, 0.5, -0.5, -0.5);

    if (m_typing) {
        painter.setPen(look::highlight);
        painter.setBrush(plate::colorBehind(inkColor(), typingPlateAlpha));
        painter.drawRoundedRect(box, plate::radius, plate::radius);
    } else if (const bool isOnReach = m_isReachPlated && m_runsIntoReach;
               !document()->isEmpty() && (shownHeight() > m_platedBelow || isOnReach)) {
        plate::paint(painter, shownLines(), box, m_style.color, isOnReach);
    }

    // Without an outline, nobody would find an empty box again.
    if (!m_typing && (underMouse() || document()->isEmpty())) {
        painter.setPen(QPen(m_style.color, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, plate::radius, plate::radius);
    }
    if (m_printedLines) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(shownAt({}).topLeft());
        painter.scale(m_printedScale, m_printedScale);
        painter.setPen(inkColor());
        m_printedLines->paint(painter);
    }
    painter.end();
    if (!m_printedLines) // they stand in place of its own
        QTextEdit::paintEvent(event);
}

} // namespace tovalin
