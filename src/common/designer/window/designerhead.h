#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;

namespace tovalin {

class PageSession;

/// The band across the top of a designer: facts about the project on the left, commands on the right.
class DesignerHead : public QFrame
{
    Q_OBJECT

public:
    DesignerHead(PageSession &session, const QString &projectLabel, QWidget *parent = nullptr);

    /// Adds a calendar's start, with an "Edit" button that opens its dialog.
    void addStart();

    void addCommand(QWidget *button);

private:
    QLabel *addFact(const QString &label, const QString &objectName);

    PageSession &m_session;
    QHBoxLayout *m_facts;
    QHBoxLayout *m_commands;
};

} // namespace tovalin
