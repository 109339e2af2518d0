#pragma once

#include "common/controls/storingdialog.h"
#include "common/data/rows/page.h"
#include "common/data/store/rows.h"

namespace tovalin {

class Installation;

/// A modeless editor of a card's title alone. To it the placeholder is a text like any other.
class CardTitleDialog : public StoringDialog
{
    Q_OBJECT

public:
    CardTitleDialog(Installation &installation, const QString &project, QWidget *parent = nullptr);

private:
    void store() override;

    ProjectRows<Page> m_cards;
    QString m_project;
    QString m_title;
};

} // namespace tovalin
