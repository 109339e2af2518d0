#pragma once

#include <QWidget>

class QGridLayout;

namespace tovalin {

class FramedPicture;
class Installation;
struct ToolFace;

/// Four arrows in a cross, and with a fast step four more at its tips.
/// They are named after what they move: "panUp", "panFastUp".
class ArrowPad : public QWidget
{
    Q_OBJECT

public:
    ArrowPad(const Installation &installation, const QString &name, int step, int fastStep = 0);

    /// `place` counts in buttons from the middle of the cross.
    void addArrow(const ToolFace &face, QPoint place, QPoint step);

Q_SIGNALS:
    void moved(QPoint step);

private:
    const Installation &m_installation;
    QGridLayout *m_grid;
};

inline constexpr int fastPanStep = 20;

/// The eight arrows that move a picture behind its frame.
ArrowPad *panArrows(const Installation &installation, FramedPicture &picture);

} // namespace tovalin
