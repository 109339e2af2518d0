#include "annualcal/annualdesigner.h"
#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "cdcasecal/cdcasedesigner.h"
#include "common/designer/canvas/pictureslot.h"
#include "photobook/bookdesigner.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/images.h"
#include "support/matchers.h"
#include "wallcal/walldesigner.h"

#include <QDir>

#include <algorithm>
#include <functional>

using namespace testing;

// A picture passes the fit check and may be saved by how its slot paints it: also one so small that its
// saved copy has the slot's shape only as nearly as its few whole pixels allow.

namespace tovalin::test {
namespace {

/// A designer, the page on which a picture is placed, and how that page is left and come back to.
struct Designer {
    ProductId product;
    Opener open;
    int page = 0;
    QString tab;    ///< none for a product of one page, which is left by closing the designer
    QString canvas; ///< the page's canvas, where a designer shows more than one
    QString away;   ///< the tab of another page
    QString layout; ///< one whose first slot is larger than either photo, where the page's first is not
};

constexpr int december = 12;

const Designer designers[]{
    {ProductId::Wall, opened<WallDesigner>, december, "Dec", {}, "Nov"},
    {ProductId::Annual, opened<AnnualDesigner>},
    {ProductId::CdCase, opened<CdCaseDesigner>, december, "Dec", {}, "Cov"},
    {ProductId::Card, opened<CardDesigner>, 0, {}, {}, {}, "A3"},
    {ProductId::Poster, opened<PosterDesigner>},
    {ProductId::Book, opened<BookDesigner>, 2, "2", "leftPage", "20"},
};

/// Whether the slot shows its picture up to each of its sides, dimmed or not: in the middle of each side of a
/// quarter, whose strong colour shows where the grey of an empty slot does not.
bool paintsAcross(QWidget &slot)
{
    const QImage shown = slot.grab().toImage();
    const int inset = 4; // past the slot's outline and its highlight
    const int right = shown.width() - 1 - inset, bottom = shown.height() - 1 - inset;
    const int quarterAcross = shown.width() / 4, quarterDown = shown.height() / 4;
    for (const QPoint at : {QPoint(quarterAcross, inset), QPoint(quarterAcross, bottom),
                            QPoint(inset, quarterDown), QPoint(right, quarterDown)}) {
        const QColor color = shown.pixelColor(at);
        if (std::max({color.red(), color.green(), color.blue()})
                - std::min({color.red(), color.green(), color.blue()})
            < 60)
            return false;
    }
    return true;
}

class PictureFit : public WindowTest
{
protected:
    void SetUp() override
    {
        const QDir photos(installation.root() + "/photos");
        photos.mkpath(".");
        for (const QSize size : {QSize(60, 40), QSize(300, 200)})
            quarters(size).save(photos.filePath(QString("%1x%2.jpg").arg(size.width()).arg(size.height())));
        installation->setLastPictureFolder(photos.path());
    }

    void TearDown() override { m_designer.reset(); }

    /// Opens the designer on the product's own project, at the page on which the picture is placed.
    QWidget &open(const Designer &product)
    {
        m_designer.reset();
        m_designer = product.open(*installation, Product::of(product.product).kind);
        showWindow(*m_designer);
        if (!product.tab.isEmpty())
            openTab(*m_designer, product.tab);
        return *m_designer;
    }

    /// Leaves the page and comes back to it, or without other pages opens the designer again.
    QWidget &comeBack(const Designer &product)
    {
        if (product.away.isEmpty())
            return open(product);
        openTab(*m_designer, product.away);
        openTab(*m_designer, product.tab);
        return *m_designer;
    }

    QWidget &slot(const Designer &product)
    {
        QWidget &page = product.canvas.isEmpty() ? *m_designer : control(*m_designer, product.canvas);
        return slotOf(page, 1);
    }

    /// The slots named by the fit check, if it spoke.
    QStringList listed()
    {
        QStringList texts;
        for (const Message &message : desktop.takeMessages()) {
            EXPECT_EQ(message.title, "Image Size Notification");
            texts << message.text;
        }
        return texts;
    }

    bool canSave() { return control(*m_designer, "savePicture").isEnabled(); }
    bool showsNotice() { return control(*m_designer, "zoomNotice").isVisible(); }

private:
    std::unique_ptr<QDialog> m_designer;
};

TEST_F(PictureFit, ASmallPictureZoomedToCoverItsSlotPassesOnEveryVisitAndAPartlyBareOneIsListed)
{
    for (const Designer &product : designers) {
        const QString kind = Product::of(product.product).kind;
        SCOPED_TRACE(kind.toStdString());
        installation.addProject(product.product, kind, {1, 2027});
        for (const auto &[photo, zoom] : {std::pair(QSize(60, 40), "zoomInCoarse"),
                                          {{60, 40}, "zoomInFine"},
                                          {{300, 200}, "zoomInCoarse"},
                                          {{300, 200}, "zoomInFine"}}) {
            SCOPED_TRACE(QString("%1 wide, %2").arg(photo.width()).arg(zoom).toStdString());
            QWidget &designer = open(product);
            if (!product.layout.isEmpty())
                chooseLayout(designer, product.layout);
            desktop.takeMessages();
            const QSize frame = static_cast<PictureSlot &>(slot(product)).frameSize();
            ASSERT_TRUE(frame.width() > 300 && frame.height() > 200)
                << frame.width() << "x" << frame.height();

            dragPicture(designer, QString("%1x%2.jpg").arg(photo.width()).arg(photo.height()), slot(product));
            while (!canSave())
                click(designer, zoom);
            click(designer, "savePicture");
            const QString saved = installation->resolve(
                installation->pages(Product::of(product.product)).get(kind, product.page).pictures[0]);
            EXPECT_EQ(QImage(saved).size().boundedTo(photo), QImage(saved).size())
                << "the photo's own pixels";

            const std::pair<const char *, std::function<QWidget &()>> visits[]{
                {"back on the page", [&]() -> QWidget & { return comeBack(product); }},
                {"after a restart", [&]() -> QWidget & { return open(product); }}};
            for (const auto &[visit, arrive] : visits) {
                SCOPED_TRACE(visit);
                QWidget &again = arrive();
                EXPECT_THAT(listed(), IsEmpty());
                EXPECT_TRUE(paintsAcross(slot(product)));
                click(slot(product));
                ASSERT_TRUE(isEditingPicture(again));
                EXPECT_TRUE(canSave() && !showsNotice());
                click(again, "cancelPicture");
            }
        }

        // One of another shape leaves part of the slot bare however it is painted.
        installation->pages(Product::of(product.product)).update(kind, product.page, [&](Page &page) {
            page.pictures[0] = "ProjectImages\\band.jpg";
        });
        quarters({90, 30}).save(installation->resolve("ProjectImages\\band.jpg"));
        QWidget &designer = open(product);
        EXPECT_THAT(listed(), ElementsAre(HasText("Image 1")));
        EXPECT_FALSE(paintsAcross(slot(product)));
        click(slot(product));
        EXPECT_TRUE(!canSave() && showsNotice());
        click(designer, "cancelPicture");
        desktop.takeMessages();
    }
}

} // namespace
} // namespace tovalin::test
