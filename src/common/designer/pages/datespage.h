#pragma once

#include "common/designer/pages/toolpage.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace tovalin {

class Installation;
class PrintableTyping;
struct TextStyle;

struct DatesPageProfile {
    QString heading;
    Command editDates;
    bool hasHolidaySymbol = false;
};

/// The tool page "Dates": which projects' day texts and which date sets print.
class DatesPage : public QWidget
{
    Q_OBJECT

public:
    /// Makes `project` the only one whose day texts print, until the user ticks more.
    DatesPage(Installation &installation, const QString &project, const DatesPageProfile &profile,
              QWidget *parent = nullptr);

    /// The ticks reach the tables only through this. Call it before a preview or an order.
    void storeTicks() const;

    /// The holiday symbol prints after the day numbers, in their style, which the page's theme gives.
    void setDayNumberStyle(const TextStyle &style);

Q_SIGNALS:
    void editDatesClicked();

protected:
    void showEvent(QShowEvent *) override;

private:
    QWidget *makeHolidaySymbol();

    Installation &m_installation;
    QLineEdit *m_holidaySymbol = nullptr;
    PrintableTyping *m_printableSymbol = nullptr;
    QListWidget *m_projects;
    QListWidget *m_dateSets;
};

} // namespace tovalin
