#pragma once

#include "common/controls/storingdialog.h"
#include "common/data/rows/settings.h"

#include <span>

namespace tovalin {

class Installation;

/// Renames the weekdays and months as they are printed. A name is stored when the user leaves its box.
class SettingsDialog : public StoringDialog
{
    Q_OBJECT

public:
    SettingsDialog(Installation &installation, QWidget *parent);

private:
    QWidget *weekdayPages();
    QWidget *namesPage(const QString &key, std::span<const QString> labels, std::span<QString> names,
                       int length, const QString &note = {});
    void store() override;

    Installation &m_installation;
    PageTexts m_days;
    MonthNames m_months;
};

} // namespace tovalin
