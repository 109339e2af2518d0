#pragma once

#include <QObject>

#include <functional>

namespace tovalin {

/// A long step. While one exists the cursor says so, and clicks, keys and close boxes are dropped,
/// not saved up for later. It must end before a message box is shown.
class Busy : private QObject
{
public:
    Busy();
    ~Busy() override;

    /// Lets the windows repaint. Call it now and then during the step.
    void keepPainting();

    /// Runs `work` on another thread while the windows repaint, and throws what it threw.
    /// The work must touch no widget and no table.
    void waitFor(const std::function<void()> &work);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tovalin
