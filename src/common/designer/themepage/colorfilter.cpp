#include "common/designer/themepage/colorfilter.h"

#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QToolButton>

namespace tovalin {

namespace {

constexpr int swatchSide = 12;

constexpr std::pair<const char *, QRgb> swatches[]{
    {"Purple", 0x7b4fa6}, {"Blue", 0x2f6fc4},  {"Red", 0xd0352f},      {"Tan", 0xd2b48c},
    {"Orange", 0xf08a24}, {"Pink", 0xf29bbd},  {"Yellow", 0xf5d53f},   {"Black", 0x1a1a1a},
    {"Teal", 0x1f8f8f},   {"Gray", 0x909090},  {"Green", 0x3f9b4b},    {"Brown", 0x74492a},
    {"Copper", 0xb87333}, {"White", 0xffffff}, {"Burgundy", 0x7d1d35},
};

QBrush rainbow()
{
    constexpr int stops = 6;
    QConicalGradient wheel(0.5, 0.5, 0);
    wheel.setCoordinateMode(QGradient::ObjectMode);
    for (int stop = 0; stop <= stops; ++stop)
        wheel.setColorAt(qreal(stop) / stops, QColor::fromHsvF(float(stop) / stops, 0.7F, 0.95F));
    return wheel;
}

QIcon dot(const QBrush &fill)
{
    constexpr int side = 4 * swatchSide;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 80), 3));
    painter.setBrush(fill);
    painter.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    painter.end();
    return picture;
}

} // namespace

ColorFilter::ColorFilter(const QMap<QString, QString> &captions, int columns, QWidget *parent)
    : QWidget(parent)
    , m_buttons(new QButtonGroup(this))
{
    for (const auto &[color, rgb] : swatches) {
        if (const QString caption = captions.value(color, color); !caption.isEmpty())
            addButton(color, caption, QColor(rgb));
    }
    addButton({}, "All", rainbow());
    reset();

    QGridLayout *grid = flushGrid(this);
    grid->setSpacing(0);
    for (QAbstractButton *button : m_buttons->buttons())
        grid->addWidget(button, grid->count() / columns, grid->count() % columns);
}

void ColorFilter::addButton(const QString &color, const QString &caption, const QBrush &swatch)
{
    auto *button = setRole(new QToolButton, Role::Compact);
    button->setObjectName("color" + (color.isEmpty() ? caption : color));
    button->setText(caption);
    button->setIcon(dot(swatch));
    button->setIconSize({swatchSide, swatchSide});
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setAutoRaise(true);
    button->setCheckable(true);
    connect(button, &QToolButton::clicked, this, [this, color] { Q_EMIT chosen(color); });

    m_buttons->addButton(button);
}

void ColorFilter::reset()
{
    m_buttons->buttons().constLast()->setChecked(true);
}

} // namespace tovalin
