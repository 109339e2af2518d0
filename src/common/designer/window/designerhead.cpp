/*
 * Lays out a band with the project's facts on the left and command buttons on the right, parted by
 * a stretch. Each fact is a small label over a value, added from left to right in the order of the
 * calls. The calendar's start follows the session: its text is set whenever the session emits
 * changed(), and the Edit button ends by refreshing the session.
 */
#include "common/designer/window/designerhead.h"

#include "common/controls/basecontrols.h"
#include "common/controls/startdialog.h"
#include "common/designer/pagesession.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tovalin {

namespace {

constexpr QMargins margins(14, 5, 10, 5);
constexpr int gapBetweenFacts = 24;
constexpr int widestName = 300;

} // namespace

DesignerHead::DesignerHead(PageSession &session, const QString &projectLabel, QWidget *parent)
    : QFrame(parent)
    , m_session(session)
    , m_facts(new QHBoxLayout)
    , m_commands(new QHBoxLayout)
{
    setRole(this, Role::Card);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(margins);
    row->addLayout(m_facts);
    row->addStretch();
    row->addLayout(m_commands);

    QLabel *name = addFact(projectLabel, "projectName");
    // The style's font must be in force before the name is measured, or it would be cut by the
    // metrics of another font.
    name->ensurePolished();
    name->setText(name->fontMetrics().elidedText(session.project(), Qt::ElideRight, widestName));
}

QLabel *DesignerHead::addFact(const QString &label, const QString &objectName)
{
    auto *value = setRole(new QLabel, Role::Heading);
    value->setObjectName(objectName);
    // A project name that holds something like "<b>" is shown as typed, not as rich text.
    value->setTextFormat(Qt::PlainText);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(setRole(new QLabel(label), Role::Hint));
    column->addWidget(value);
    m_facts->addLayout(column);
    return value;
}

void DesignerHead::addStart()
{
    const bool withMonth = StartControls::hasMonth(m_session.product());
    m_facts->addSpacing(gapBetweenFacts);
    QLabel *value = addFact(withMonth ? "Starting Month:" : "Year:", "start");
    onAction(&m_session, &PageSession::changed, this, [this, value, withMonth] {
        const CalendarStart start = m_session.page().start;
        // Reads "March 2031" for a product with a starting month, and "2031" for one without.
        value->setText((withMonth ? englishMonthName(start.month) + ' ' : QString())
                       + QString::number(start.year));
    });

    QPushButton *edit = pushButton("editStart", "Edit");
    onAction(edit, &QPushButton::clicked, this, [this] {
        editCalendarStart(this, m_session.installation(), m_session.product(), m_session.project(),
                          m_session.page().start);
        // Runs whatever came of the dialog, as its outcome is not looked at here.
        m_session.refresh();
    });
    m_facts->addWidget(edit);
}

void DesignerHead::addCommand(QWidget *button)
{
    m_commands->addWidget(button);
}

} // namespace tovalin
