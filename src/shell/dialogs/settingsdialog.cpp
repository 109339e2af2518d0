/*
 * Lets the user edit the names of weekdays and months in working copies that the dialog holds.
 * `namesPage` builds a box for each name and binds it to its place in a copy, and `store` writes
 * the copies back to the installation. Both rows are read once, when the dialog is built.
 */
#include "shell/dialogs/settingsdialog.h"

#include "common/controls/basecontrols.h"
#include "common/data/installation.h"
#include "common/data/lengths.h"
#include "platform/desktop/look.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tovalin {
namespace {

constexpr QSize windowSize(480, 500);

} // namespace

SettingsDialog::SettingsDialog(Installation &installation, QWidget *parent)
    : StoringDialog(parent)
    , m_installation(installation)
    , m_days(installation.pageTexts().get())
    , m_months(installation.monthNames().get())
{
    setUpDialog(*this, "settings", " Calendar Settings");

    auto *pages = new QTabWidget;
    pages->addTab(weekdayPages(), "Weekday Names");
    pages->addTab(namesPage("month", englishMonthNames(), m_months.names, maxLength::monthName),
                  "Monthly Names");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(closeButton(*this, "CLOSE"), 0, Qt::AlignRight);
    resize(windowSize);
}

QWidget *SettingsDialog::weekdayPages()
{
    // The default texts serve as labels, so that a box can still be recognised after its name has
    // been changed.
    const PageTexts english;
    auto *forms = new QTabWidget;
    forms->addTab(namesPage("weekday", english.weekdays, m_days.weekdays, maxLength::weekdayName), "Regular");
    forms->addTab(
        namesPage("shortWeekday", english.shortWeekdays, m_days.shortWeekdays, maxLength::shortWeekdayName,
                  "Some of the Calendar Templates use a 3 character abbreviation for the days of the "
                  "week.   You can modify these here."),
        "Abbreviated");
    forms->addTab(namesPage("weekdayLetter", english.weekdayLetters, m_days.weekdayLetters,
                            maxLength::weekdayLetter, "Letter of Days of Week for Previous and Next Months"),
                  "Previous/Next Months");

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        wrappedLabel("International Customers can modify the names of the week to accomodate their "
                     "language:  i.e. Monday = Lunes for Spanish",
                     Role::Hint));
    layout->addWidget(forms, 1);
    return page;
}

/// One box for each of the names, which follow what is typed. The boxes are called `key` and a number from 1.
QWidget *SettingsDialog::namesPage(const QString &key, std::span<const QString> labels,
                                   std::span<QString> names, int length, const QString &note)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    // Counts by `names` but indexes both spans, so `labels` must be at least as long.
    for (size_t index = 0; index < names.size(); ++index) {
        auto *box = new QLineEdit;
        box->setObjectName(key + QString::number(index + 1));
        // Binds to the element itself, so `names` must refer to storage that lasts as long as the
        // box is in use: here the members `m_days` and `m_months`.
        bind(box, names[index], length);
        form->addRow(labels[index], box);
    }
    if (!note.isEmpty())
        form->addRow(wrappedLabel(note, Role::Hint));
    return page;
}

void SettingsDialog::store()
{
    // Both updates share one transaction, so that weekdays and months are stored together. If
    // either throws, the commit is never reached.
    auto transaction = m_installation.begin();
    // Copies only the lists that are edited here. Anything else in the row keeps its stored value,
    // not the one read when the dialog opened.
    m_installation.pageTexts().update([this](PageTexts &days) {
        days.weekdays = m_days.weekdays;
        days.shortWeekdays = m_days.shortWeekdays;
        days.weekdayLetters = m_days.weekdayLetters;
    });
    m_installation.monthNames().update([this](MonthNames &months) { months.names = m_months.names; });
    transaction.commit();
}

} // namespace tovalin
