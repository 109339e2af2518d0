#include "common/designer/pages/toolpage.h"

#include "common/controls/picturecontrols.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/look.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovalin {

QPushButton *commandButton(const Installation &installation, const Command &command)
{
    constexpr QSize pictureSize(18, 18);
    QPushButton *button = pushButton(command.objectName, command.caption);
    button->setToolTip(command.tip);
    if (!command.picture.isEmpty()) {
        button->setIcon(stockPicture(installation, "images\\" + command.picture));
        button->setIconSize(pictureSize);
    }
    return button;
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
    auto *heading = setRole(new QLabel(text.trimmed()), Role::Heading);
    if (text.isEmpty())
        heading->hide();
    return heading;
}

QLabel *pageHint(const QString &objectName, const QString &text)
{
    auto *hint = setRole(new QLabel(text), Role::Hint);
    hint->setObjectName(objectName);
    hint->setWordWrap(true);
    return hint;
}

} // namespace tovalin
