#pragma once

#include "platform/report/sheet.h"

#include <QDialog>
#include <QTimer>

#include <optional>

class QAbstractButton;
class QLabel;

namespace tovalin {

class PageView;

/// The modal window that shows pages as they will print, and prints or exports them:
/// `Previewer(pages, "Our Year", this).exec()`.
class Previewer : public QDialog
{
public:
    /// `title` names the document: in the title bar, as a print job and as an exported file.
    /// Throws an Error if there is no page or one cannot be painted.
    Previewer(QList<Sheet> pages, const QString &title, QWidget *parent = nullptr);

    const QList<Sheet> &pages() const { return m_pages; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Percent of the true size; none while the page is fitted to the window.
    using Zoom = std::optional<int>;

    template <class Action>
    QAbstractButton *button(const QString &name, const QString &text, const QKeySequence &key, Action action);
    QWidget *makePageTurner();
    QWidget *makeZoomTools();
    QLayout *makeToolBar();

    QSizeF trueSize(const Sheet &page) const;
    int shownPercent() const;
    void showPage(qsizetype index, Zoom zoom);
    void zoomIn();
    void zoomOut();
    void print();
    void exportPdf();

    QList<Sheet> m_pages;
    QString m_title;
    qsizetype m_index = 0;
    Zoom m_zoom;
    QTimer m_refit; ///< paints the page anew once the window has stopped changing its size

    PageView *m_view;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QAbstractButton *m_previous = nullptr;
    QAbstractButton *m_next = nullptr;
    QAbstractButton *m_zoomOut = nullptr;
    QAbstractButton *m_zoomIn = nullptr;
};

} // namespace tovalin
