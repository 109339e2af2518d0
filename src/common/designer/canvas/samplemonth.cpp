/*
 * Paints a weekday bar and numbered days beneath two child widgets, a label that draws the heading
 * and a see-through button that takes the clicks on the days. The button's geometry also tells
 * dayArea(), and through it week(), where to paint. Until setPlaces() is called, a layout stacks
 * the children by the profile's heights; from then on the given places rule. Children draw after
 * their parent, so the heading's plate comes to lie under its text.
 */
#include "common/designer/canvas/samplemonth.h"

#include "common/data/calendarstart.h"
#include "common/designer/canvas/plate.h"
#include "platform/desktop/arranging.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tovalin {

namespace {

/// Takes the clicks on what its parent paints beneath it.
class ClearButton : public QAbstractButton
{
    // The base class leaves this pure virtual. Painting nothing lets the parent's days show
    // through.
    void paintEvent(QPaintEvent *) override {}
};

QFont boldFont(const QString &face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QRectF cellOf(const QRectF &row, int column)
{
    // Fractions are kept, so that seven columns fill the row exactly: 100 pixels give cells of
    // about 14.29.
    const qreal width = row.width() / daysPerWeek;
    return {row.left() + column * width, row.top(), width, row.height()};
}

} // namespace

SampleMonth::SampleMonth(SampleMonthProfile profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(std::move(profile))
    , m_heading(new QLabel)
{
    m_heading->setObjectName("monthHeading");
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setFixedHeight(m_profile.heading.height);

    auto *days = new ClearButton;
    days->setObjectName("dayNumbers");
    days->setToolTip("Click to change the color of the day numbers");
    days->setAccessibleName("Day number color");
    days->setCursor(Qt::PointingHandCursor);
    days->setFocusPolicy(Qt::NoFocus);
    days->setMinimumHeight(weekCount() * m_profile.week.height);
    connect(days, &QAbstractButton::clicked, this, &SampleMonth::dayNumberClicked);
    m_days = days;

    QVBoxLayout *column = flushColumn(this);
    // The bar is no widget: this gap between heading and days is where paintWeekdays() draws it.
    column->setSpacing(m_profile.weekdayBar.height);
    column->addWidget(m_heading);
    column->addWidget(m_days);
    // As high as its parts, unless it is given more room, in which the weeks grow.
    setMinimumHeight(column->minimumSize().height());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SampleMonth::setHeading(const QString &text)
{
    m_heading->setText(text);
}

void SampleMonth::setTheme(const Theme &theme)
{
    m_theme = theme;
    QPalette colors = m_heading->palette();
    colors.setColor(QPalette::WindowText, theme.month.color);
    m_heading->setPalette(colors);
    m_heading->setFont(boldFont(theme.month.family(), m_profile.heading.textSize));
    update();
}

void SampleMonth::setOnPhoto(bool isOnPhoto)
{
    m_isOnPhoto = isOnPhoto;
    update();
}

void SampleMonth::setPlaces(const MonthPlaces &places)
{
    m_places = places;
    // An active layout would move the children back as soon as the widget is resized below.
    layout()->setEnabled(false);
    const QRect whole = places.whole();
    setFixedSize(whole.size());
    move(whole.topLeft());
    for (const auto &[part, place] :
         {std::pair<QWidget *, QRect>(m_heading, places.heading), {m_days, places.days}}) {
        part->setFixedSize(place.size());
        // Places are in the parent's coordinates: with the whole at (40, 30), days at (40, 80) go
        // to (0, 50) in here.
        part->move(place.topLeft() - whole.topLeft());
    }
    update();
}

int SampleMonth::weekCount() const
{
    // Rounded up, so that a week just begun gets its row: 10 days make 16 / 7, which is 2.
    return m_places ? m_places->weeks : (m_profile.dayCount + daysPerWeek - 1) / daysPerWeek;
}

QRectF SampleMonth::dayArea() const
{
    // A thin outline covers one pixel more than its rectangle each way. Without this the grid's
    // right and bottom lines would fall outside the button's area.
    return m_days->geometry().adjusted(0, 0, -1, -1);
}

QRectF SampleMonth::weekdayBar() const
{
    if (m_places) {
        const QRect bar = m_places->weekdayBar.translated(-m_places->whole().topLeft());
        // One pixel narrower for the outline, as in dayArea().
        return {qreal(bar.left()), qreal(bar.top()), qreal(bar.width() - 1), qreal(bar.height())};
    }
    const QRectF days = dayArea();
    const int height = m_profile.weekdayBar.height;
    return {days.left(), days.top() - height, days.width(), qreal(height)};
}

QRectF SampleMonth::week(int row) const
{
    const QRectF days = dayArea();
    // The rows share the area evenly, whatever the profile's week height, so they grow with the
    // button.
    const qreal height = days.height() / weekCount();
    return {days.left(), days.top() + row * height, days.width(), height};
}

void SampleMonth::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_isOnPhoto)
        paintPlate(painter);
    paintWeekdays(painter, weekdayBar());
    paintDays(painter, dayArea());
}

void SampleMonth::paintPlate(QPainter &painter) const
{
    constexpr QMargins air(3, 0, 3, 0);
    const QRect band = m_heading->geometry();
    const QRect text = m_heading->fontMetrics().boundingRect(band, Qt::AlignCenter, m_heading->text());
    // With the 3 pixels that plate::paint() adds, the plate reaches 6 beyond the text on either
    // side, or to the end of the heading's band.
    plate::paint(painter, text + air, band, m_theme.month.color);
}

void SampleMonth::paintWeekdays(QPainter &painter, const QRectF &bar) const
{
    // The switch concerns only the ground and its outline; the weekday names are drawn either way.
    if (m_theme.showWeekdayBar || !m_profile.barIsOptional) {
        painter.fillRect(bar, m_theme.weekdayBarColor);
        painter.setPen(m_theme.gridColor);
        painter.drawRect(bar);
    }
    painter.setPen(m_theme.weekdays.color);
    painter.setFont(boldFont(m_theme.weekdays.family(), m_profile.weekdayBar.textSize));
    for (int column = 0; column < daysPerWeek; ++column)
        painter.drawText(cellOf(bar, column), Qt::AlignCenter, m_profile.weekdays.at(column));
}

void SampleMonth::paintDays(QPainter &painter, const QRectF &area) const
{
    constexpr QMarginsF padding(4, 2, 4, 2);
    constexpr float opacityOnPhoto = 0.88f;
    QColor ground = m_theme.dateAreaColor;
    if (m_isOnPhoto)
        ground.setAlphaF(opacityOnPhoto);
    painter.fillRect(area, ground);

    const QString face = m_profile.daysTakeThemeFace ? m_theme.dayNumbers.family() : font().family();
    painter.setFont(boldFont(face, m_profile.week.textSize));
    for (int day = 1; day <= m_profile.dayCount; ++day) {
        // Counted from 0, day 9 falls in row 8 / 7 = 1 and column 8 % 7 = 1. Day 1 takes the first
        // column.
        const QRectF cell = cellOf(week((day - 1) / daysPerWeek), (day - 1) % daysPerWeek);
        if (m_profile.hasGrid) {
            painter.setPen(m_theme.gridColor);
            painter.drawRect(cell);
        }
        painter.setPen(m_theme.dayNumbers.color);
        // A number too large for the padded cell runs over its edge rather than being cut.
        painter.drawText(cell - padding, int(m_profile.dayAlignment) | Qt::TextDontClip,
                         QString::number(day));
    }
}

} // namespace tovalin
