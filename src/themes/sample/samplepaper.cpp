/*
 * Shows one sample page as a widget and turns mouse positions on it into changes of the theme.
 * Each paint runs the sample's draw function through a SamplePainter and keeps the hot spots it
 * collected. Tool tip, cursor and click then look up the topmost of these, so they agree with what
 * was last painted.
 */
#include "themes/sample/samplepaper.h"

#include "platform/desktop/actions.h"
#include "themes/editedtheme.h"

#include <QMouseEvent>
#include <QToolTip>

namespace tovalin {

SamplePaper::SamplePaper(const ThemeEditorProfile::Sample &sample, SampleSource &source, QWidget *parent)
    : Paper(source.edited.installation(), parent)
    , m_draw(sample.draw)
    , m_source(source)
{
    setObjectName("sample");
    setAccessibleName("Sample page");
    setFixedSize(sample.size);
    setMouseTracking(true);
    connect(&source.edited, &EditedTheme::changed, this, &Paper::setBackground);
}

bool SamplePaper::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return Paper::event(event);

    const auto *help = static_cast<QHelpEvent *>(event);
    // Where no spot lies the tip is empty, and QToolTip hides a tip that is still showing.
    QToolTip::showText(help->globalPos(), hotSpotAt(help->pos()).tip, this);
    return true;
}

void SamplePaper::paintEvent(QPaintEvent *event)
{
    // The base class goes first because the sample's parts are painted over the background.
    Paper::paintEvent(event);
    SamplePainter painter(this, m_source);
    m_draw(painter);
    m_hotSpots = painter.hotSpots();
}

void SamplePaper::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(hotSpotAt(event->pos()).action ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SamplePaper::mouseReleaseEvent(QMouseEvent *event)
{
    // The spot is a copy on purpose: its action may cause a repaint, which replaces m_hotSpots
    // while the action is still running.
    if (const HotSpot spot = hotSpotAt(event->pos()); spot.action && event->button() == Qt::LeftButton)
        guarded(window(), spot.action);
}

HotSpot SamplePaper::hotSpotAt(QPoint position) const
{
    // Later spots lie on top, so the search runs from the end of the list.
    const auto topmost = std::find_if(m_hotSpots.rbegin(), m_hotSpots.rend(),
                                      [&](const HotSpot &spot) { return spot.area.contains(position); });
    return topmost == m_hotSpots.rend() ? HotSpot() : *topmost;
}

} // namespace tovalin
