#pragma once

#include "shell/producttable.h"

#include <QWidget>

class QPushButton;

namespace tovalin {

class ProjectList;

/// The hub: the products to create, the saved projects, and the ways to the settings and the print service.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(Installation &installation, const ProductTable &products, QWidget *parent = nullptr);

Q_SIGNALS:
    void maintenanceRequested();

protected:
    bool event(QEvent *event) override;

private:
    QWidget *banner();
    QWidget *projectsCard();
    QLayout *footer();
    QPushButton *button(const QString &objectName, const QString &caption,
                        const std::function<void()> &action);

    void createNew(ProductId product);
    void openSelected();
    void cloneSelected();
    void deleteSelected();
    void openNew(QWidget *parent, ProductId product, const QString &project);
    void refreshList();

    Installation &m_installation;
    ProductTable m_products;
    ProjectList *m_list;
};

} // namespace tovalin
