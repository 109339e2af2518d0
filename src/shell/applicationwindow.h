#pragma once

#include "shell/producttable.h"

#include <QMainWindow>

namespace tovalin {

/// The window titled "Tovalin": the menu bar, and the main window that fills the rest.
class ApplicationWindow : public QMainWindow
{
    Q_OBJECT

public:
    ApplicationWindow(Installation &installation, const ProductTable &products);

    /// Whether it was closed by File > Exit, rather than by its close box.
    bool wasLeftByMenu() const { return m_leftByMenu; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addMenus();
    void openMainWindow();
    void maintain();

    Installation &m_installation;
    ProductTable m_products;
    bool m_leftByMenu = false;
};

} // namespace tovalin
