#pragma once

#include "platform/core/files.h"
#include "shell/applicationwindow.h"
#include "support/driving/windowtest.h"

#include <QDir>

namespace tovalin::test {

using Opened = std::pair<ProductId, QString>;

/// The application window with its real wizards. Designers only note that they were opened.
class ShellTest : public WindowTest
{
protected:
    /// Opened at first use, so that a test can add its projects beforehand.
    ApplicationWindow &window()
    {
        if (!m_window) {
            ProductTable products = productTable();
            for (const ProductId id : products.keys()) {
                products[id].openDesigner = [this, id](QWidget *, Installation &, const QString &project) {
                    opened << Opened(id, project);
                };
            }
            m_window.emplace(*installation, products);
            showWindow(*m_window);
        }
        return *m_window;
    }

    void clickOpening(const QString &button, const QString &dialog,
                      const std::function<void(QWidget &)> &steps = {})
    {
        inModal([&] { click(window(), button); }, dialog, steps);
    }

    QStringList listed() { return itemsOf(window(), "projects"); }

    /// Makes files, each of which holds its own name.
    void addFiles(const QString &folder, const QStringList &names)
    {
        for (const QString &name : names)
            writeFile(installation->resolve(folder) + '/' + name, name.toUtf8());
    }

    QStringList filesIn(const QString &folder)
    {
        return QDir(installation->resolve(folder)).entryList(QDir::Files | QDir::Hidden);
    }

    /// One field of each row of a table, as an independent reader finds it on disk.
    QStringList onDisk(const QString &table, const QString &field)
    {
        QStringList values;
        for (const QVariantMap &row : installation.rowsOnDisk(table))
            values << row.value(field).toString();
        return values;
    }

    QList<Opened> opened;

private:
    std::optional<ApplicationWindow> m_window;
};

} // namespace tovalin::test
