#pragma once

#include "common/controls/wizard/namingdialog.h"

namespace tovalin {

class Installation;

/// Asks for the name under which a wall calendar is cloned, and clones it.
class CloneDialog : public NamingDialog
{
    Q_OBJECT

public:
    CloneDialog(Installation &installation, const QString &source, QWidget *parent);

Q_SIGNALS:
    /// The dialog stays open, under the clone's designer, until the receivers return.
    void cloned(const QString &name);

private:
    void create() override;

    Installation &m_installation;
    QString m_source;
};

} // namespace tovalin
