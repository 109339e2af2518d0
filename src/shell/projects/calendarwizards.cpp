#include "shell/projects/calendarwizards.h"

#include "common/controls/startdialog.h"
#include "common/controls/wizard/projectwizard.h"
#include "common/data/product.h"
#include "platform/desktop/desktop.h"

#include <QFormLayout>

namespace tovalin {
namespace {

/// When a new calendar begins: next month, or for an annual calendar this year, unless the user says
/// otherwise.
class StartChoices : public WizardChoices
{
public:
    StartChoices(const Product &product, const QString &label)
        : m_product(product)
        , m_label(label)
    {
    }

    void addTo(QFormLayout &form) override
    {
        const QDate today = desktop().today();
        const QDate first =
            StartControls::hasMonth(m_product) ? today.addMonths(1) : QDate(today.year(), 1, 1);
        m_controls = new StartControls(m_product, {first.month(), first.year()});
        form.addRow(m_label, m_controls);
    }

    bool confirm(QWidget *window) const override
    {
        const auto goOnAnyway = [window](const QString &title, const QString &warning) {
            return desktop().showMessage(window, {title, warning + R"( Click "OK" to continue anyway.)",
                                                  Message::Icon::Information, Message::Buttons::OkCancel});
        };
        const QDate today = desktop().today();
        const CalendarStart start = m_controls->start();
        if (start.year < today.year()) {
            return goOnAnyway("Check starting year",
                              "Your calendar's starting year is earlier than the current year. "
                              "You may want to choose a different starting year.");
        }
        if (StartControls::hasMonth(m_product) && start.year == today.year() && start.month < today.month()) {
            return goOnAnyway("Check starting month", "The first month(s) of your calendar have elapsed. "
                                                      "You may want to choose a different starting month.");
        }
        return true;
    }

    void applyTo(Page &model) const override { model.start = m_controls->start(); }

private:
    const Product &m_product;
    QString m_label;
    StartControls *m_controls = nullptr;
};

QString runCalendarWizard(QWidget *parent, Installation &installation, ProductId id,
                          const QString &objectName, const QString &startLabel)
{
    const Product &product = Product::of(id);
    StartChoices start(product, startLabel);
    return runProjectWizard(parent, installation, product,
                            {objectName, "Create New Project", "Project Name:"}, &start);
}

} // namespace

QString runWallWizard(QWidget *parent, Installation &installation)
{
    return runCalendarWizard(parent, installation, ProductId::Wall, "snewcalendar",
                             "Starting Month and Year:");
}

QString runAnnualWizard(QWidget *parent, Installation &installation)
{
    return runCalendarWizard(parent, installation, ProductId::Annual, "snewcalendarannual", "Year");
}

QString runCdCaseWizard(QWidget *parent, Installation &installation)
{
    return runCalendarWizard(parent, installation, ProductId::CdCase, "snewcdcasecal",
                             "Calendar Starting Month and Year:");
}

} // namespace tovalin
