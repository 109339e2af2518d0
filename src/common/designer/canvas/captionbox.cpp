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

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextFrame>
#include <QtMath>

namespace tovalin {

namespace {

constexpr int textMargin = 2;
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
    , m_printedLines(new QTextDocument(this))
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
    m_printedLines->setUndoRedoEnabled(false);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QTextEdit::textChanged, this, &CaptionBox::fitText);
}

void CaptionBox::setTextArea(const TextPlace &place)
{
    m_laidOut = place.laidOut;
    m_scale = place.scale;
    m_printedVertical = place.vertical;
    m_printed = place.printed;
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

void CaptionBox::load(const QString &stored)
{
    m_stored = stored;
    display(stored);
}

void CaptionBox::reload(const QString &stored)
{
    if (stored != m_stored && stored != text())
        display(stored);
    m_stored = stored;
}

const QTextDocument &CaptionBox::shown() const
{
    return m_printedLines->isEmpty() ? *document() : *m_printedLines;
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
        clear();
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
    if (kept != toPlainText())
        display(kept);
    restyle();
    Q_EMIT left();
    if (m_profile.restoresPlaceholderLate && kept.trimmed().isEmpty())
        display(m_profile.placeholder);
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
    fitText();
}

void CaptionBox::fitText()
{
    if (m_laidOut.isEmpty())
        return; // it has no place on a page yet
    // Once it is left, a text of one line shows on the lines on which the order prints it.
    QStringList printed = m_typing || m_profile.multiLine ? QStringList() : printedLines();
    if (printed.size() == 1)
        printed.clear(); // a single line shows in the box's own document
    // The document keeps a margin of its own, inside the view.
    const QMargins view = (m_margins - textMargin) | QMargins();
    const QSize area = size().shrunkBy(view + textMargin);
    const TextFit fit = fitInto(area, m_laidOut, printed);
    if (fit.font != font())
        setFont(fit.font);

    // A QTextEdit fills its view from the top, so a text is wrapped and centred by narrowing the view to it.
    const int spareWidth = std::max(0, area.width() - fit.size.width());
    const QMargins beside(spareWidth / 2, 0, spareWidth - spareWidth / 2, 0);
    const Qt::Alignment vertical =
        m_printedVertical ? m_printedVertical : m_profile.alignment & Qt::AlignVertical_Mask;
    const int spareHeight = std::max(0, area.height() - fit.size.height());
    const int above = vertical & Qt::AlignBottom    ? spareHeight
                      : vertical & Qt::AlignVCenter ? spareHeight / 2
                                                    : 0;
    const int below = vertical & Qt::AlignVCenter ? above : 0;
    const QMargins margins = view + beside + QMargins(0, above, 0, below);
    // The view clips, so it takes in the letters that reach past the lines, as far as the box allows, and the
    // text stays where it is.
    const QMargins beyond = (fit.inkBeyond - textMargin) | QMargins();
    const QMargins inkRoom(std::min(beyond.left(), margins.left()), std::min(beyond.top(), margins.top()),
                           std::min(beyond.right(), margins.right()),
                           std::min(beyond.bottom(), margins.bottom()));
    setViewportMargins(margins - inkRoom);
    setFrameMargins(inkRoom + textMargin);
    showPrintedLines(printed, fit.font);
}

QStringList CaptionBox::printedLines() const
{
    if (!m_printed)
        return {};
    // The theme restyles the printed text as it does the box.
    LayoutObject style = m_printed->object;
    style.fontface = m_style.face.trimmed();
    style.fontsize = m_style.size;
    style.fontstyle = m_style.style;
    return FittedText(text(), style, FittedText::textBox(style, m_printed->box, m_printed->plated)).lines();
}

void CaptionBox::showPrintedLines(const QStringList &lines, const QFont &font)
{
    viewport()->update();
    if (lines.isEmpty()) {
        m_printedLines->clear();
        return;
    }
    m_printedLines->setDefaultFont(font);
    m_printedLines->setDefaultTextOption(document()->defaultTextOption());
    m_printedLines->setPlainText(lines.join(u'\n'));
    m_printedLines->rootFrame()->setFrameFormat(document()->rootFrame()->frameFormat());
    m_printedLines->setTextWidth(viewport()->width());
}

void CaptionBox::setFrameMargins(const QMargins &margins)
{
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const QMargins current(qRound(format.leftMargin()), qRound(format.topMargin()),
                           qRound(format.rightMargin()), qRound(format.bottomMargin()));
    if (current == margins)
        return; // a new format is a change of the text, which fits it again
    format.setLeftMargin(margins.left());
    format.setTopMargin(margins.top());
    format.setRightMargin(margins.right());
    format.setBottomMargin(margins.bottom());
    root->setFrameFormat(format);
}

TextFit CaptionBox::fitInto(QSize area, QSize laidOut, const QStringList &printed) const
{
    const double pixelSize =
        m_profile.pixelSize ? m_profile.pixelSize : m_style.pointSize() * m_profile.pixelsPerPoint;
    if (m_profile.multiLine)
        return fitAsPrinted(toPlainText(), m_style, pixelSize, laidOut, m_scale, m_platedBelow == 0);

    QFont font = withFallbacks(QFont(m_style.family()));
    font.setBold(m_profile.bold);
    font.setPixelSize(std::max(1, qRound(pixelSize * m_scale)));
    // Lines below one another stay whole inside the area; a single line may reach into the margin below it.
    if (!printed.isEmpty())
        return fitLines(printed, font, area);
    const QSize room = area.grownBy({0, 0, 0, textMargin});
    if (!m_typing)
        return fitLines({toPlainText()}, font, room);
    // What is typed stands at the size at which a short text shows, and the box scrolls along it.
    TextFit typed = fitLines({toPlainText()}, font, {QWIDGETSIZE_MAX, room.height()});
    typed.size.setWidth(area.width());
    return typed;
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
    const QTextDocument &shownText = shown();

    if (m_typing) {
        painter.setPen(look::highlight);
        painter.setBrush(plate::colorBehind(inkColor(), typingPlateAlpha));
        painter.drawRoundedRect(box, plate::radius, plate::radius);
    } else if (!shownText.isEmpty() && shownText.size().height() > m_platedBelow) {
        QRectF text(box.topLeft(), QSizeF(shownText.idealWidth(), shownText.size().height()));
        if (m_profile.alignment & Qt::AlignHCenter)
            text.moveLeft(box.center().x() - text.width() / 2);
        plate::paint(painter, text, box, m_style.color);
    }

    // Without an outline, nobody would find an empty box again.
    if (!m_typing && (underMouse() || document()->isEmpty())) {
        painter.setPen(QPen(m_style.color, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, plate::radius, plate::radius);
    }
    if (&shownText == document()) {
        painter.end();
        QTextEdit::paintEvent(event);
        return;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, inkColor());
    shownText.documentLayout()->draw(&painter, context);
}

} // namespace tovalin
