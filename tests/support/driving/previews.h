#pragma once

#include "platform/report/previewer.h"
#include "support/driving/windows.h"

namespace tovalin::test {

/// The pages that the action shows in the previewer, which is closed again.
inline QList<Sheet> previewedBy(const std::function<void()> &action)
{
    QList<Sheet> pages;
    inModal(action, "previewer", [&](QWidget &window) { pages = dynamic_cast<Previewer &>(window).pages(); });
    return pages;
}

/// The same for a button of a designer's preview window, whose object name is `previewWindow`.
inline QList<Sheet> previewedFrom(QWidget &designer, const QString &previewWindow, const QString &button)
{
    QList<Sheet> pages;
    inModal([&] { click(designer, "preview"); }, previewWindow,
            [&](QWidget &window) { pages = previewedBy([&] { click(window, button); }); });
    return pages;
}

} // namespace tovalin::test
