#pragma once

#include "common/data/product.h"
#include "support/arrangement.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/images.h"

#include <QDir>

namespace tovalin::test {

/// The project "Family", beside one whose name begins the same way and which must stay as it is.
/// A calendar starts in September 2027. The browser lists "tall.jpg" and "wide.jpg".
template <class Designer, ProductId product>
class DesignerTest : public WindowTest
{
protected:
    void SetUp() override
    {
        installation.addProject(product, "Family", {september, 2027});
        installation.addProject(product, "Family 2");
        m_neighbor = pages().all("Family 2");

        const QDir photos(installation.root() + "/photos");
        photos.mkpath(".");
        quarters({800, 600}).save(photos.filePath("wide.jpg"));
        quarters({600, 800}).save(photos.filePath("tall.jpg"));
        installation->setLastPictureFolder(photos.path());
    }

    void TearDown() override
    {
        EXPECT_TRUE(pages().all("Family 2") == m_neighbor) << "another project changed";
    }

    /// Opened at first use, so that a test can prepare the rows.
    Designer &designer()
    {
        if (!m_designer) {
            m_designer.emplace(*installation, "Family");
            showWindow(*m_designer);
        }
        return *m_designer;
    }

    void closeDesigner()
    {
        designer().close();
        m_designer.reset();
    }

    ProjectRows<Page> pages() { return installation->pages(Product::of(product)); }
    Page page(int number = 0) { return pages().get("Family", number); }
    void prepare(int number, const Change<Page> &change) { pages().update("Family", number, change); }

    /// Gives the page pictures that fit these slots and that showsArrangement() finds again.
    void prepareMarkers(int number, const QList<QRect> &slots)
    {
        prepare(number, [&](Page &page) {
            for (qsizetype index = 0; index < slots.size(); ++index) {
                page.pictures.at(index) = QString("ProjectImages\\marker%1.jpg").arg(++m_markerCount);
                slotMarker(index, slots[index].size()).save(installation->resolve(page.pictures.at(index)));
            }
        });
    }

    QStringList projectPictures()
    {
        return QDir(installation->resolve("ProjectImages")).entryList(QDir::Files);
    }
    bool isShown(const QString &name) { return control(designer(), name).isVisible(); }

    QColor colorAt(const QString &name, QPoint position)
    {
        return control(designer(), name).grab().toImage().pixelColor(position);
    }

    static constexpr int september = 9;

private:
    QList<Page> m_neighbor;
    int m_markerCount = 0;
    std::optional<Designer> m_designer;
};

} // namespace tovalin::test
