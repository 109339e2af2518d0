#pragma once

#include <QAbstractScrollArea>
#include <QImage>

namespace tovalin {

/// A sheet of paper lying on a grey ground. One that is larger than the view can be scrolled and dragged.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PageView(QWidget *parent = nullptr);

    /// The largest sheet that shows whole.
    QSize room() const;

    /// Shows `image` as a sheet of `size`. What was in the middle of the view stays there.
    void showSheet(const QImage &image, QSize size);

    QImage image() const { return m_image; }

Q_SIGNALS:
    void roomChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint scrollPosition() const;
    void scrollTo(QPoint position);
    QRect sheetRect() const;
    void updateScrollBars();

    QImage m_image;
    QSize m_sheetSize{1, 1};
    QPoint m_grip; ///< the point of the scrolled area that the mouse holds
};

} // namespace tovalin
