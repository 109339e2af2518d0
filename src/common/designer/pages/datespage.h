#pragma once

#include "common/designer/pages/toolpage.h"

#include <QWidget>

class QListWidget;

namespace tovalin {

class Installation;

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

Q_SIGNALS:
    void editDatesClicked();

protected:
    void showEvent(QShowEvent *) override;

private:
    QWidget *makeHolidaySymbol();

    Installation &m_installation;
    QListWidget *m_projects;
    QListWidget *m_dateSets;
};

} // namespace tovalin
