#pragma once

#include "common/data/rows/page.h"
#include "common/designer/canvas/screenpicture.h"
#include "themes/themecolor.h"

#include <QHash>
#include <QPainter>

#include <functional>

namespace tovalin {

class EditedTheme;

/// A place on a sample, and what a click there does. One without an action only hides those beneath it.
struct HotSpot {
    QRect area;
    QString tip;
    std::function<void()> action;
};

/// What a sample is drawn from.
struct SampleSource {
    EditedTheme &edited;
    Theme theme;
    Page page;
    std::function<void()> editImprint; ///< may be empty
    QHash<QString, ScreenPicture> pictures;
};

/// Draws the parts of a sample in the theme's colours and faces, and notes where each of them takes clicks.
class SamplePainter
{
public:
    /// A sample takes a text's face and colour from the theme, but never its size or style.
    struct Type {
        TextStyle Theme::*style;
        int pixelSize;
        Qt::Alignment alignment = Qt::AlignCenter;
        QFont::Weight weight = QFont::Bold;
    };

    enum class Border { PicksColor, Inert };

    /// The background is on `paper` already.
    SamplePainter(QWidget *paper, SampleSource &source);

    const Theme &theme() const { return m_source.theme; }
    const Page &page() const { return m_source.page; }

    void box(const QRect &area, ThemeColor color, int cornerRadius = 0);
    void outline(const QRect &area, const QColor &color);
    void gridLine(const QRect &line);
    void text(const QString &text, const Type &type, const QRect &area);
    /// `index` counts from 0.
    void picture(int index, const QRect &area, Border border = Border::PicksColor);
    void imprintLine(int index, const Type &type, const QRect &area);
    void logo(const QRect &area);
    /// Stands for something that is printed there.
    void placeholder(const QString &text, const QRect &area);

    /// From bottom to top.
    const QList<HotSpot> &hotSpots() const { return m_hotSpots; }

private:
    void pickColorAt(const QRect &area, ThemeColor color);
    QRect drawText(const QString &text, const Type &type, const QRect &area);
    const QImage &load(const QString &storedPath, QSize size);

    QPainter m_painter;
    SampleSource &m_source;
    QList<HotSpot> m_hotSpots;
};

} // namespace tovalin
