#pragma once

#include <QWidget>

class QLineEdit;

namespace tovalin {

class PageSession;
class PrintableTyping;

/// The four lines of the imprint of the session's page, stored as they are typed. Each shows what prints of
/// it in the style of its line in the page's theme.
class ImprintLines : public QWidget
{
public:
    /// The boxes are called `key` and a number from 1.
    ImprintLines(PageSession &session, const QString &key, int leastBoxWidth = 0, QWidget *parent = nullptr);

private:
    void showLines();

    PageSession &m_session;
    QList<QLineEdit *> m_boxes;
    QList<PrintableTyping *> m_printables; ///< of the boxes
};

} // namespace tovalin
