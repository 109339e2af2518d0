#include "common/designer/pages/toolpage.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "platform/desktop/look.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovalin {

namespace {

QPixmap whitened(QPixmap picture)
{
    if (picture.hasAlphaChannel()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), Qt::white);
    }
    return picture;
}

} // namespace

Command editFontsCommand(const QString &caption, const QString &tip)
{
    return {"editFonts", caption, tip, "editbutton.bmp"};
}

Command previewCommand(const QString &caption, const QString &tip)
{
    return {.objectName = "preview",
            .caption = caption,
            .tip = tip,
            .picture = "picturesetes.gif",
            .printsProject = true};
}

Command orderCommand(const QString &caption, const QString &tip)
{
    return {.objectName = "order",
            .caption = caption,
            .tip = tip,
            .picture = "shoppingcart.bmp",
            .isPrimary = true,
            .printsProject = true,
            .ordersProject = true};
}

QPushButton *commandButton(const Installation &installation, const Command &command)
{
    constexpr QSize pictureSize(18, 18);
    QPushButton *button = pushButton(command.objectName, command.caption);
    button->setToolTip(command.tip);
    if (!command.picture.isEmpty()) {
        const QPixmap picture = stockPicture(installation, "images\\" + command.picture);
        button->setIcon(command.isPrimary ? whitened(picture) : picture);
        button->setIconSize(pictureSize);
    }
    return command.isPrimary ? setRole(button, Role::Primary) : button;
}

QVBoxLayout *pageColumn(QWidget *page)
{
    constexpr int margin = 7;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(margin, margin, margin, margin);
    return column;
}

QLabel *pageHeading(const QString &text)
{
    auto *heading = setRole(new QLabel(text), Role::Heading);
    if (text.isEmpty())
        heading->hide();
    return heading;
}

QLabel *pageHint(const QString &objectName, const QString &text)
{
    QLabel *hint = wrappedLabel(text, Role::Hint);
    hint->setObjectName(objectName);
    return hint;
}

} // namespace tovalin
