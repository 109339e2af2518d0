#pragma once

#include "common/data/calendarstart.h"
#include "platform/desktop/desktop.h"

#include <QWidget>

class QComboBox;
class QSpinBox;

namespace tovalin {

class Installation;
struct Product;

/// The month list and year spinner of a calendar's start. An annual calendar has only the year.
class StartControls : public QWidget
{
    Q_OBJECT

public:
    StartControls(const Product &product, CalendarStart start, QWidget *parent = nullptr);

    static bool hasMonth(const Product &product);

    CalendarStart start() const;

private:
    QComboBox *m_month;
    QSpinBox *m_year;
};

/// What to tell a user whose calendar begins in the past. One without a start month goes by its year.
std::optional<Message> pastStartWarning(const Product &product, CalendarStart start);

/// Runs the modal dialog whose "Close" writes a new start into every page of a calendar.
/// Returns the start that the project has afterwards.
CalendarStart editCalendarStart(QWidget *parent, Installation &installation, const Product &product,
                                const QString &project, CalendarStart current);

} // namespace tovalin
