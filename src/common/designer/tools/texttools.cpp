/*
 * Lays out the text box, arrows and buttons that write one text on the picture, and keeps the
 * text's look in m_lettering. Each action changes one part of m_lettering and calls redraw(),
 * which draws the text on a fresh original, so the text never lands on top of its earlier self.
 * Typing alone draws nothing. Call begin() once the picture is open, since the box takes its size
 * from the drawn picture.
 */
#include "common/designer/tools/texttools.h"

#include "common/controls/basecontrols.h"
#include "common/designer/tools/arrowpad.h"
#include "common/designer/tools/framedpicture.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace tovalin {

namespace {

constexpr int step = 5;
constexpr int fastStep = 25;
constexpr QPoint startingCorner(5, 5);
constexpr int textBoxHeight = 64;

} // namespace

TextTools::TextTools(const Installation &installation, FramedPicture &picture, const TextProfile &profile)
    : m_installation(installation)
    , m_picture(picture)
    , m_profile(profile)
    , m_text(new MultiLineEdit)
{
    m_text->setObjectName("pictureText");
    m_text->setAccessibleName("Text on the picture");
    m_text->setFixedHeight(textBoxHeight);
    setFocusProxy(m_text);

    // A fast step of 0 stands for a profile without fast moves.
    auto *arrows = new ArrowPad(installation, "text", step, profile.hasFastMoves ? fastStep : 0);
    onAction(arrows, &ArrowPad::moved, this, &TextTools::moveBox);

    QVBoxLayout *column = flushColumn(this);
    if (!profile.heading.isEmpty())
        column->addWidget(toolHeading(profile.heading));
    column->addWidget(m_text);
    column->addWidget(wrappedLabel(profile.hint, Role::Hint));
    column->addLayout(
        buttonRow({button({"textColor", "Color", "fontcolor.bmp"}, [this] { chooseColor(); }),
                   button({"textFont", "Font & Size", "fontsize.bmp"}, [this] { chooseFont(); })}));
    column->addWidget(arrows);
    column->addLayout(sizeButtons());
    if (profile.hasShadow)
        column->addWidget(button({"textShadow", "Add Shadow"}, [this] { addShadow(); }));
}

void TextTools::begin()
{
    // Assigns a whole new Lettering, so that a colour or shadow from the last picture does not
    // carry over. The box is as large as the picture is drawn at this moment, and a later zoom
    // leaves its size alone.
    m_lettering = {.box = {startingCorner, m_picture.viewport().drawnSize()},
                   .pointSize = m_profile.pointSize};
    m_text->setPrintStyle({.face = m_lettering.face});
    m_text->clear();
}

QLayout *TextTools::sizeButtons()
{
    struct Side {
        QString name;
        QSize growth;
    };

    auto *column = new QVBoxLayout;
    column->setSpacing(toolSpacing);
    for (const Side &side : {Side{"Width", {step, 0}}, Side{"Height", {0, step}}}) {
        // Gives, for Width and "+", the object name "moreTextWidth" and the spoken name "Textbox
        // Width +". The caption is the bare sign only where a label beside the buttons names the
        // side. The action copies `by`, because it runs long after the loop's variables are gone.
        const auto sizeButton = [&](const QString &name, const QString &sign, QSize by) {
            const QString inFull = QString("Textbox %1 %2").arg(side.name, sign);
            return button({.objectName = name + side.name,
                           .caption = m_profile.labeledSizeButtons ? sign : inFull,
                           .spokenName = inFull},
                          [this, by] { resizeBox(by); });
        };
        QWidget *more = sizeButton("moreText", "+", side.growth);
        QWidget *less = sizeButton("lessText", "-", side.growth * -1);

        if (m_profile.labeledSizeButtons) {
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel("TextBox " + side.name), 1);
            row->addLayout(buttonRow({more, less}), 1);
            column->addLayout(row);
        } else {
            column->addWidget(more);
            column->addWidget(less);
        }
    }
    return column;
}

QWidget *TextTools::button(const ToolFace &face, const std::function<void()> &action)
{
    QToolButton *button = toolButton(m_installation, face);
    onAction(button, &QToolButton::clicked, this, action);
    return button;
}

void TextTools::chooseColor()
{
    if (const auto color = desktop().chooseColor(this, {})) {
        m_lettering.color = *color;
        redraw();
    }
}

void TextTools::chooseFont()
{
    // The chooser opens on the text's own face and size, so that OK alone changes neither.
    const auto font = desktop().chooseFont(this, {m_lettering.face, m_lettering.pointSize});
    if (font) {
        m_lettering.face = font->face;
        m_lettering.pointSize = font->size;
        m_text->setPrintStyle({.face = m_lettering.face});
    }
    // Some profiles redraw even after Cancel, which also brings newly typed text onto the picture.
    if (font || m_profile.canceledFontRedraws)
        redraw();
}

void TextTools::addShadow()
{
    // Black text gets a white shadow, text of any other colour a black one. The choice is made at
    // this press; a later change of the text's colour does not revise it.
    m_lettering.shadow = m_lettering.color.rgb() == qRgb(0, 0, 0) ? Qt::white : Qt::black;
    redraw();
}

void TextTools::moveBox(QPoint by)
{
    const QPoint corner = m_lettering.box.topLeft() + by;
    // Without a limit the corner is compared with itself, so that only the checks against 0 count.
    const QPoint furthest = m_profile.furthestCorner.value_or(corner);
    // A step that would cross a limit is dropped whole, not shortened: with the limit at x = 100,
    // a step of 25 from x = 90 leaves the box at 90. The redraw still follows and picks up new
    // typing.
    if (corner.x() >= 0 && corner.y() >= 0 && corner.x() <= furthest.x() && corner.y() <= furthest.y())
        m_lettering.box.moveTo(corner);
    redraw();
}

void TextTools::resizeBox(QSize by)
{
    m_lettering.box.setSize(m_lettering.box.size() + by);
    redraw();
}

void TextTools::redraw()
{
    // Fetched before anything changes, so that the picture stays as it is if this throws.
    const QImage ground = m_picture.original();
    // The ground is of another size when the picture had been turned.
    Viewport viewport = m_picture.viewport();
    // Done on a copy of the viewport: a 600 x 400 original turned to 400 x 600 is lettered at 600
    // x 400 again, and setPixels() then brings the real viewport to that size.
    viewport.setPictureSize(ground.size());
    m_picture.setPixels(withText(ground, m_text->toPlainText(), m_lettering, viewport));
}

} // namespace tovalin
