#pragma once

#include "common/data/installation.h"
#include "shell/applicationwindow.h"

namespace tovalin {

/// One run of the program: its installation, and the window in which everything happens.
class Application
{
public:
    /// Opens the installation in `root` and shows the window. Throws if the installation cannot be used.
    explicit Application(const QString &root, const ProductTable &products = productTable());

    Installation &installation() { return m_installation; }
    ApplicationWindow &window() { return m_window; }

    /// Runs the event loop until the window closes.
    void exec();

private:
    Installation m_installation;
    ApplicationWindow m_window;
};

/// The whole program, started in `sources` or a folder beside it. Returns its exit code.
int runTovalin();

} // namespace tovalin
