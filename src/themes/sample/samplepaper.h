#pragma once

#include "common/designer/canvas/paper.h"
#include "themes/editorprofile.h"
#include "themes/sample/samplepainter.h"

namespace tovalin {

/// One page of an editor's sample. A click on any part of it changes that part of the theme.
class SamplePaper : public Paper
{
    Q_OBJECT

public:
    SamplePaper(const ThemeEditorProfile::Sample &sample, SampleSource &source, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    HotSpot hotSpotAt(QPoint position) const;

    void (*m_draw)(SamplePainter &);
    SampleSource &m_source;
    QList<HotSpot> m_hotSpots; ///< as last painted
};

} // namespace tovalin
