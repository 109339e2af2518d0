/*
 * Ties one text box per imprint line to the page held by the session. Typing changes the stored
 * line through the session, and the session's changed signal brings the stored lines back into the
 * boxes in the styles of the current theme. The constructor itself fills no box; the text arrives
 * with that signal.
 */
#include "common/designer/pages/imprintlines.h"

#include "common/controls/printabletyping.h"
#include "common/data/lengths.h"
#include "common/designer/pagesession.h"
#include "platform/desktop/actions.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tovalin {

namespace {

/// The style in which each line prints.
constexpr std::array<TextStyle Theme::*, std::tuple_size_v<decltype(Imprint::lines)>> lineStyles{
    &Theme::imprintName, &Theme::imprintAddress, &Theme::imprintAddress, &Theme::imprintTagline};

} // namespace

// Line styles, boxes and printables share the index of the imprint line, so they must keep the
// same order. A line added to Imprint without a style above would get a null member pointer, which
// must not be applied to a theme.
ImprintLines::ImprintLines(PageSession &session, const QString &key, int leastBoxWidth, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    auto *form = new QFormLayout(this);
    form->setContentsMargins({});
    for (size_t index = 0; index < Imprint().lines.size(); ++index) {
        auto *box = new QLineEdit;
        box->setObjectName(key + QString::number(index + 1));
        box->setMinimumWidth(leastBoxWidth);
        auto *printable = new PrintableTyping(*box, session.theme().*lineStyles.at(index));
        printable->setMaxLength(maxLength::imprintLine);
        onAction(box, &QLineEdit::textEdited, this, [this, index, printable](const QString &text) {
            m_session.change([&](Page &page) {
                QString &line = page.imprint.lines.at(index);
                line = printable->kept(line, text);
            });
        });
        form->addRow(QString("Line %1:").arg(index + 1), box);
        m_boxes << box;
        m_printables << printable;
    }
    onAction(&session, &PageSession::changed, this, &ImprintLines::showLines);
}

void ImprintLines::showLines()
{
    const Imprint imprint = m_session.page().imprint;
    const Theme theme = m_session.theme();
    for (qsizetype index = 0; index < m_boxes.size(); ++index) {
        PrintableTyping &printable = *m_printables.at(index);
        // The style comes first, because what is shown of a line depends on it.
        printable.setStyle(theme.*lineStyles.at(index));
        // The table drops trailing blanks, which must not vanish from under the user's fingers.
        const QString line = printable.shown(imprint.lines.at(index));
        // If the user has typed "Ann " and "Ann" is stored, the trimmed texts match and the box
        // keeps its blank and its cursor.
        if (m_boxes[index]->text().trimmed() != line.trimmed())
            m_boxes[index]->setText(line);
    }
}

} // namespace tovalin
