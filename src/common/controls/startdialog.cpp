/*
 * Lets the user pick a calendar's starting month and year, warns about a start that has passed,
 * and runs the dialog that stores a new one. Whether a product has a month is decided in one
 * place, which the controls, the warning and the dialog's captions all consult. The dialog reads
 * the controls both to write the pages and to give its result.
 */
#include "common/controls/startdialog.h"

#include "common/controls/basecontrols.h"
#include "common/data/installation.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace tovalin {

StartControls::StartControls(const Product &product, CalendarStart start, QWidget *parent)
    : QWidget(parent)
    , m_month(new QComboBox(this))
    , m_year(new YearSpinner(start.year, this))
{
    m_month->setObjectName("month");
    m_month->setAccessibleName("Month");
    m_month->addItems(englishMonthNames());
    m_month->setMaxVisibleItems(m_month->count());
    // Months count from 1 and list entries from 0: March is month 3 and entry 2, and start() adds
    // the 1 back.
    m_month->setCurrentIndex(start.month - 1);
    // A hidden list keeps its entry, so start() still returns the month that an annual calendar
    // came with.
    m_month->setVisible(hasMonth(product));

    QHBoxLayout *layout = flushRow(this);
    layout->addWidget(m_month, 2);
    layout->addWidget(m_year, 1);
}

bool StartControls::hasMonth(const Product &product)
{
    return product.id != ProductId::Annual;
}

CalendarStart StartControls::start() const
{
    return {m_month->currentIndex() + 1, m_year->value()};
}

// The year is compared first, and the month only within the current year. If today is in May 2024,
// any start in 2023 brings the year's message, April 2024 the month's, and May 2024 none.
std::optional<Message> pastStartWarning(const Product &product, CalendarStart start)
{
    const QDate today = desktop().today();
    if (start.year < today.year()) {
        return Message{"Check starting year",
                       "Your calendar's starting year is earlier than the current year. "
                       "You may want to choose a different starting year."};
    }
    if (StartControls::hasMonth(product) && start.year == today.year() && start.month < today.month()) {
        return Message{"Check starting month", "The first month(s) of your calendar have elapsed. "
                                               "You may want to choose a different starting month."};
    }
    return std::nullopt;
}

CalendarStart editCalendarStart(QWidget *parent, Installation &installation, const Product &product,
                                const QString &project, CalendarStart current)
{
    constexpr int controlsWidth = 240;

    const bool hasMonth = StartControls::hasMonth(product);
    QDialog dialog(parent);
    setUpDialog(dialog, hasMonth ? "startmonth" : "startyear", hasMonth ? "Starting Month" : "Year");

    auto *controls = new StartControls(product, current);
    controls->setMinimumWidth(controlsWidth);
    auto *close = setRole(new QPushButton("Close"), Role::Primary);
    close->setObjectName("close");
    onAction(close, &QPushButton::clicked, &dialog, [&] {
        // The write comes before accept(): if it throws, the dialog is not accepted and no new
        // start is returned.
        installation.pages(product).updateAll(project, [&](Page &page) { page.start = controls->start(); });
        dialog.accept();
    });

    auto *layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(setRole(new QLabel(hasMonth ? " Starting Month" : "Year"), Role::Heading));
    layout->addWidget(controls);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Closing the dialog in another way, as with Escape, writes nothing, so the project still has
    // the start it came with.
    return dialog.exec() == QDialog::Accepted ? controls->start() : current;
}

} // namespace tovalin
