#include "common/designer/pages/imprintlines.h"

#include "common/data/lengths.h"
#include "common/designer/pagesession.h"
#include "platform/desktop/actions.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tovalin {

ImprintLines::ImprintLines(PageSession &session, const QString &key, int leastBoxWidth, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    auto *form = new QFormLayout(this);
    form->setContentsMargins({});
    for (size_t index = 0; index < Imprint().lines.size(); ++index) {
        auto *box = new QLineEdit;
        box->setObjectName(key + QString::number(index + 1));
        box->setMaxLength(maxLength::imprintLine);
        box->setMinimumWidth(leastBoxWidth);
        onAction(box, &QLineEdit::textEdited, this, [this, index](const QString &text) {
            m_session.change([&](Page &page) { page.imprint.lines.at(index) = text; });
        });
        form->addRow(QString("Line %1:").arg(index + 1), box);
        m_boxes << box;
    }
    onAction(&session, &PageSession::changed, this, &ImprintLines::showLines);
}

void ImprintLines::showLines()
{
    const Imprint imprint = m_session.page().imprint;
    for (qsizetype index = 0; index < m_boxes.size(); ++index) {
        // The table drops trailing blanks, which must not vanish from under the user's fingers.
        const QString &line = imprint.lines.at(index);
        if (m_boxes[index]->text().trimmed() != line.trimmed())
            m_boxes[index]->setText(line);
    }
}

} // namespace tovalin
