/*
 * Checks, for each product's designer, that a picture being edited holds its page until it is
 * saved or cancelled, and that the list of unused photos follows what the pages store. Both tests
 * walk the `designers` table and call open() for each row, which adds a project and replaces the
 * fixture's designer. pageOf() and pictures() work on that current designer and project, so open()
 * has to run first. Messages pile up in `desktop` until taken, so each check of them depends on
 * what was taken before.
 */
#include "annualcal/annualdesigner.h"
#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "cdcasecal/cdcasedesigner.h"
#include "common/data/placeholders.h"
#include "photobook/bookdesigner.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/images.h"
#include "wallcal/walldesigner.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>

#include <algorithm>

using namespace testing;

namespace tovalin::test {
namespace {

/// A designer, and where its pages are turned and its pictures placed.
struct Designer {
    ProductId product;
    Opener open;
    // Object name of the window that the preview button opens.
    QString previewWindow;
    QString page;       ///< the tab on which the picture is edited; none for a product of one page
    QString canvas;     ///< the page's canvas, where a designer shows more than one
    QString caption;    ///< a box on that page
    QStringList others; ///< tabs of other pages
    // Rows with false are left out of the test of the used marks. A row with true needs at least
    // one entry in `others`, as that test turns to the first.
    bool hidesUsed = true;
    QStringList orders{"order"}; ///< the buttons that order the project; each opens the approval
};

// Fields left out at the end keep their defaults, so the wall has `hidesUsed` true and the single
// button `order`. Rows with an empty `page` have no tabs to turn, and only their preview and order
// buttons are tried during the edit.
const Designer designers[]{
    {ProductId::Wall, opened<WallDesigner>, "printwallcalendar", "Mar", {}, "caption", {"Apr", "Back"}},
    {ProductId::CdCase, opened<CdCaseDesigner>, "printcdcase", "Mar", {}, "caption", {"Cov", "Apr"}},
    {ProductId::Annual, opened<AnnualDesigner>, "printannual", {}, {}, "caption", {}, false},
    {ProductId::Card, opened<CardDesigner>, "previewer", {}, {}, "title", {}, false},
    {ProductId::Poster, opened<PosterDesigner>, "previewer", {}, {}, "caption", {}, false},
    {ProductId::Book,
     opened<BookDesigner>,
     "previewer",
     "2",
     "leftPage",
     "caption1",
     {"3", "20"},
     true,
     {"orderPosterBook", "order"}},
};

/// The windows on the screen.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    // Hidden top-level widgets are dropped, so two equal lists mean that the same windows are on
    // the screen.
    std::ranges::copy_if(QApplication::topLevelWidgets(), std::back_inserter(shown), &QWidget::isVisible);
    return shown;
}

class AnOpenEdit : public WindowTest
{
protected:
    void SetUp() override
    {
        // Two photos with different names and shapes let unused() tell which one a page holds. The
        // folder is set before a designer is built, as the tests drag the files by name without
        // browsing first.
        const QDir photos(installation.root() + "/photos");
        photos.mkpath(".");
        quarters({800, 600}).save(photos.filePath("wide.jpg"));
        quarters({600, 800}).save(photos.filePath("tall.jpg"));
        installation->setLastPictureFolder(photos.path());
    }

    /// Opens the product's designer on a project of its own, at the page where its picture is edited.
    QWidget &open(const Designer &product)
    {
        // The kind doubles as the project's name, which keeps the products apart within the one
        // installation that a test uses for its whole loop.
        m_project = Product::of(product.product).kind;
        installation.addProject(product.product, m_project);
        m_designer = product.open(*installation, m_project);
        showWindow(*m_designer);
        if (!product.page.isEmpty())
            openTab(*m_designer, product.page);
        // Drops whatever opening the designer reported, so that later checks see only what their
        // own action caused.
        desktop.takeMessages();
        return *m_designer;
    }

    QWidget &pageOf(const Designer &product)
    {
        return product.canvas.isEmpty() ? *m_designer : control(*m_designer, product.canvas);
    }

    QList<QStringList> pictures(const Designer &product)
    {
        // Read from the stored rows and not from the designer, so an edit shows up here only once
        // it is stored. There is one inner list for each page.
        QList<QStringList> pictures;
        for (const Page &page : installation->pages(Product::of(product.product)).all(m_project))
            pictures << QStringList(page.pictures.begin(), page.pictures.end());
        return pictures;
    }

    /// The names that "Hide Used Images" lists. Checks that no thumbnail is lit meanwhile.
    QStringList unused(QWidget &designer)
    {
        EXPECT_THAT(control<QListWidget>(designer, "thumbnails").selectedItems(), IsEmpty());
        click(designer, "Hide Used Images");
        QStringList names;
        for (const QString &path : listedPictures(designer))
            names << QFileInfo(path).fileName();
        // Brings the used photos back into the list, so that the next step can drag either file.
        click(designer, "Show All");
        return names;
    }

    // Also runs when an ASSERT ends a test early. Designers of earlier rows are destroyed when
    // open() assigns the next.
    void TearDown() override { m_designer.reset(); }

private:
    QString m_project;
    std::unique_ptr<QDialog> m_designer;
};

TEST_F(AnOpenEdit, KeepsItsPageUntilItIsSavedOrCancelled)
{
    const QString refusal = "Save or cancel the picture first.";
    for (const Designer &product : designers) {
        SCOPED_TRACE(Product::of(product.product).kind);
        QWidget &designer = open(product);
        QWidget &page = pageOf(product);
        // Taken before the drag, as the state that both the open edit and the cancelled one must
        // leave in place.
        const QList<QStringList> before = pictures(product);
        dragPicture(designer, "wide.jpg", slotOf(page, 1));
        zoomToCover(designer);
        // Taken after zooming, so a refused action that reset the zoom would show as a difference
        // too.
        const QImage edited = shownPicture(designer);

        std::vector<std::pair<QString, std::function<void()>>> turns;
        // The current page's own tab is tried as well. The wall gets `Apr`, `Back` and `Mar`, and
        // with the key below four turns; the card gets none.
        for (const QString &tab : product.others + QStringList(product.page)) {
            if (!tab.isEmpty())
                turns.emplace_back("tab " + tab, [&, tab] { openTab(designer, tab); });
        }
        if (!product.page.isEmpty())
            turns.emplace_back("key", [&] { press(control(designer, "pageTabs"), Qt::Key_Right); });
        for (const auto &[turn, action] : turns) {
            SCOPED_TRACE(turn);
            action();
            // Exactly one message per turn: a second refusal would fail as much as a missing one.
            // Taking the texts empties the queue for the next turn.
            EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(refusal));
            EXPECT_EQ(currentPageTab(designer), product.page);
            // Fatal, because the remaining checks mean nothing once the edit is gone.
            ASSERT_TRUE(isEditingPicture(designer));
            EXPECT_EQ(shownPicture(designer), edited);
        }

        // The page would print without the picture that it shows.
        const QList<QWidget *> windows = shownWindows();
        for (const QString &button : QStringList("preview") + product.orders) {
            SCOPED_TRACE(button);
            // No visits are given, since a refused button should open no window. The list of shown
            // windows is compared below to confirm it.
            inModals([&] { click(designer, button); }, {});
            EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(refusal));
            EXPECT_EQ(shownWindows(), windows);
            ASSERT_TRUE(isEditingPicture(designer));
            EXPECT_EQ(shownPicture(designer), edited);
        }

        // What stays on the page goes on as before.
        clickAt(control(page, product.caption), {5, 5});
        EXPECT_TRUE(isEditingPicture(designer));
        EXPECT_EQ(pictures(product), before) << "nothing is stored before Save";

        // From here the actions refused above have to work, which shows that the open edit alone
        // held them back.
        click(designer, "cancelPicture");
        for (const QString &tab : product.others) {
            openTab(designer, tab);
            EXPECT_EQ(currentPageTab(designer), tab);
        }
        inModal([&] { click(designer, "preview"); }, product.previewWindow);
        for (const QString &button : product.orders) {
            click(designer, button);
            QWidget *approval = shownWindow("approval");
            ASSERT_TRUE(approval) << button;
            // Closed before the next button is clicked, so that the book's second order button
            // cannot be credited with the first one's approval.
            approval->close();
        }
        // Other messages are allowed here; only the refusal must be absent from everything since
        // the cancel.
        EXPECT_THAT(desktop.takeMessageTexts(), Not(Contains(refusal)));
        EXPECT_EQ(pictures(product), before);
    }
}

TEST_F(AnOpenEdit, LeavesTheUsedMarksAsThePagesHoldThem)
{
    for (const Designer &product : designers) {
        if (!product.hidesUsed)
            continue;
        SCOPED_TRACE(Product::of(product.product).kind);
        QWidget &designer = open(product);
        QWidget &slot = slotOf(pageOf(product), 1);
        // Flattens the pages into one list and keeps the entries that hold a picture, so an
        // untouched project gives an empty list.
        const auto held = [&] {
            QStringList held;
            for (const QStringList &page : pictures(product))
                std::ranges::copy_if(page, std::back_inserter(held), holdsPicture);
            return held;
        };

        // A photo that was dragged but never saved must not count as used.
        dragPicture(designer, "wide.jpg", slot);
        click(designer, "cancelPicture");
        EXPECT_THAT(unused(designer), UnorderedElementsAre("tall.jpg", "wide.jpg")) << "cancelled";
        EXPECT_THAT(held(), IsEmpty());

        placePicture(designer, "wide.jpg", slot);
        EXPECT_THAT(unused(designer), ElementsAre("tall.jpg")) << "saved";
        const QStringList saved = held();
        EXPECT_EQ(saved.size(), 1);

        // A second photo is dragged over the saved one, a page turn is tried and the edit is
        // cancelled. `wide.jpg` must still be the used one, and the stored path unchanged.
        dragPicture(designer, "tall.jpg", slot);
        openTab(designer, product.others.first());
        click(designer, "cancelPicture");
        EXPECT_THAT(unused(designer), ElementsAre("tall.jpg")) << "refused, then cancelled";
        EXPECT_EQ(held(), saved);

        placePicture(designer, "tall.jpg", slot);
        EXPECT_THAT(unused(designer), ElementsAre("wide.jpg")) << "replaced";
        // The slot keeps its stored path although the photo behind it changed, so only the list of
        // unused names tells the replacement apart.
        EXPECT_EQ(held(), saved);

        // Clicking the filled slot opens its picture for editing, which is where it can be
        // removed. No Save follows, yet the stored row must be empty afterwards.
        click(slot);
        click(designer, "removePicture");
        EXPECT_THAT(unused(designer), UnorderedElementsAre("tall.jpg", "wide.jpg")) << "removed";
        EXPECT_THAT(held(), IsEmpty());
        // The refused page turn above left its message unread.
        desktop.takeMessages();
    }
}

} // namespace
} // namespace tovalin::test
