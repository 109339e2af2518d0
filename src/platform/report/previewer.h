#pragma once

#include "platform/report/page.h"

#include <QDialog>

namespace tovalin {

/// The modal window that shows pages as they will print, and prints or exports them:
/// `Previewer(pages, "Our Year", this).exec()`.
class Previewer : public QDialog
{
public:
    /// `title` names the document: in the title bar, as a print job and as an exported file.
    /// Throws an Error if there is no page or one cannot be painted.
    Previewer(QList<Page> pages, const QString &title, QWidget *parent = nullptr);

    const QList<Page> &pages() const { return m_pages; }

private:
    QList<Page> m_pages;
};

} // namespace tovalin
