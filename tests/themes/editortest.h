/*
 * Gives editor tests a filled-in page and drives the modal theme editor on it. runEditor adds a
 * project if the product has no pages yet, opens a session on it and runs the caller's steps in
 * the dialog. Set photos before that first call, because they are copied only when the project is
 * made.
 */
#pragma once

#include "common/designer/pagesession.h"
#include "support/driving/windowtest.h"
#include "support/images.h"
#include "themes/themeeditors.h"

namespace tovalin::test {

/// Opens theme editors for a page with two pictures and all of its texts.
class EditorTest : public WindowTest
{
protected:
    Themes themes() { return installation->themes(); }

    ThemeId runEditor(ProductId id, const QString &window, const ThemeEdit &edit,
                      const std::function<void(QWidget &)> &steps)
    {
        const Product &product = Product::of(id);
        if (installation->pages(product).all(product.kind).isEmpty())
            addProject(product);
        const PageSession session(*installation, product, product.kind);
        // Keeps -1 if the callback never gets as far as returning a theme.
        ThemeId shown = -1;
        inModal([&] { shown = runThemeEditor(nullptr, session, edit); }, window, steps);
        return shown;
    }

    QString writePicture(const QString &name, const QImage &picture = quarters({440, 340}))
    {
        const QString path = installation.root() + '/' + name;
        picture.save(path);
        return path;
    }

    std::array<QString, 2> photos;

private:
    void addProject(const Product &product)
    {
        installation.addProject(product.id, product.kind);
        installation->pages(product).updateAll(product.kind, [&](Page &page) {
            // Fills only the first two picture places; later ones stay as they were.
            std::ranges::copy(photos, page.pictures.begin());
            page.texts = {"Our summer by the lake",
                          "Please join us for Emma's birthday\nSaturday at 3 o'clock"};
            page.imprint.lines = {"Springfield Garden Club", "12 Orchard Lane", "555-0142",
                                  "Growing together"};
        });
    }
};

} // namespace tovalin::test
