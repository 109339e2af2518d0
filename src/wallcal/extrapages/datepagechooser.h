#pragma once

#include "wallcal/extrapages/pagetextsdialog.h"

class QButtonGroup;

namespace tovalin {

struct DatePageLayout;

/// The window in which the layout of all date pages of a wall calendar is chosen. A click is stored at once.
class DatePageChooser : public PageTextsDialog
{
    Q_OBJECT

public:
    DatePageChooser(Installation &installation, QString project, QWidget *parent);

private:
    QWidget *makeGroup(const QString &title, const QList<DatePageLayout> &layouts);
    QLayout *makeChoice(const DatePageLayout &layout);
    QWidget *makePlannerNames();

    void choose(int code);
    void showChoice();

    QString m_project;
    int m_code;
    QButtonGroup *m_options;
    QWidget *m_plannerNames;
};

} // namespace tovalin
