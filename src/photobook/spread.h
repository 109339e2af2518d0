#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

namespace tovalin {

class Binding;
class Installation;
class PageCanvas;
class PageSession;

/// The open book: an even page on the canvas "leftPage" and the next one on "rightPage", bound in the middle,
/// with a mark above the one being worked on. The cover and the last page lie alone.
class Spread : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cover = 1;
    static constexpr int lastPage = 20;

    explicit Spread(const Installation &installation, QWidget *parent = nullptr);

    QList<PageCanvas *> canvases() const;

    /// Opens the book at the session's page. Each page is painted in its own theme.
    void showPages(const PageSession &session, bool withFacingPage);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    struct Side {
        PageCanvas *canvas;
        QPixmap edge; ///< of the pages beneath
    };

    /// Indexes `m_sides`, as does a page number's remainder by two.
    enum { Left, Right };

    std::array<Side, 2> m_sides;
    Binding *m_binding;
    int m_currentSide = Right;
};

} // namespace tovalin
