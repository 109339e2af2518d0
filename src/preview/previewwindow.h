#pragma once

#include "common/data/store/checklists.h"
#include "preview/previewpage.h"

#include <QDialog>

class QHBoxLayout;

namespace tovalin {

/// The modal window between a calendar designer and the previewer: a button for each thing there is to see of
/// one page. It previews with the ticks that were stored when it opened.
class PreviewWindow : public QDialog
{
public:
    struct Choice {
        QString objectName;
        QString caption;
        QString tip;
        QString icon;    ///< a stock picture on the button
        QString picture; ///< a stock picture above it
    };

    PreviewWindow(const PreviewedPage &page, const QString &objectName, const QString &title, QWidget *parent,
                  CheckList checkList = CheckList::PrintProjects);

    /// Adds a button that previews one side of the page.
    void addSide(const Choice &choice, Side side = Side::Picture);
    void addChoice(const Choice &choice, const std::function<void()> &action);

    void writeBackTicks() const;

private:
    QWidget *withPicture(QPushButton *button, const Choice &choice) const;

    PreviewedPage m_page;
    CheckList m_checkList;
    QList<Tick> m_ticks;
    QHBoxLayout *m_choices;
    QPushButton *m_close;
};

} // namespace tovalin
