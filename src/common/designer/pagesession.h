#pragma once

#include "common/data/rows/page.h"
#include "common/data/rows/theme.h"
#include "common/data/store/rows.h"

#include <QObject>

namespace tovalin {

class Installation;
struct EditedSlot;
struct Product;

/// The project that a designer has open, and which of its pages is being worked on.
/// It keeps no copy of a row, so it can neither show stale data nor write it back over a dialog's.
class PageSession : public QObject
{
    Q_OBJECT

public:
    /// Throws if the project has no pages.
    PageSession(Installation &installation, const Product &product, const QString &project);

    Installation &installation() const { return m_installation; }
    const Product &product() const { return m_product; }
    const QString &project() const { return m_project; }

    int number() const { return m_number; }
    Page page() const { return page(m_number); }
    Page page(int number) const;

    /// The theme that the page is painted and printed with.
    Theme theme() const { return themeOf(page()); }
    Theme themeOf(const Page &page) const;

    /// Throws, and stays where it is, if the project has no such page.
    void turnTo(int number);

    /// Each is stored at once.
    void change(const Change<Page> &change) { changePage(m_number, change); }
    void changePage(int number, const Change<Page> &change);
    void changeAllPages(const Change<Page> &change);
    void changeTheme(const Change<Theme> &change);

    /// Call it after a dialog that writes pages or themes itself.
    void refresh() { Q_EMIT changed(); }

    /// The current page's slots, as the editing panel needs to know them. `slot` counts from 1.
    EditedSlot photoSlot(int slot) const;
    EditedSlot imprintSlot() const;

Q_SIGNALS:
    /// What is on screen may be out of date.
    void changed();

private:
    ProjectRows<Page> rows() const;

    Installation &m_installation;
    const Product &m_product;
    QString m_project;
    int m_number = 0;
};

} // namespace tovalin
