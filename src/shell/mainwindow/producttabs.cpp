/*
 * Builds the product tabs from a constant table: the constructor makes a page per family, and each
 * page sets a tile per offer above a foot row with the optional logo and samples button. A click
 * on a tile's picture or create button leaves as createRequested() with the offer's product, so
 * opening a window is the receiver's task. The links take their site from the family. The click
 * handlers refer to the table's own entries, which therefore have to outlive the widgets.
 */
#include "shell/mainwindow/producttabs.h"

#include "common/controls/picturecontrols.h"
#include "common/controls/servicelinks.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tovalin {

/// How one product is presented.
struct ProductTabs::Offer {
    ProductId product;
    // Has to differ between offers, or a search by object name becomes ambiguous: "Annual" gives
    // pictureAnnual, createAnnual and pricingAnnual.
    QString key; ///< ends the object names of its controls
    QString heading;
    // Each string becomes a line of its own under the heading.
    QStringList sizes;
    QString tip;
    QString picture;
};

/// One tab. It has a samples button and a logo only if they are named.
struct ProductTabs::Family {
    QString tab;
    // Shared by the logo, the samples button and the pricing links, so both page names below are
    // pages of this site.
    Site site;
    QString pricingPage;
    QString samplesPage;
    QString logo;
    QList<Offer> offers;
};

namespace {

// Used around a page and also as the gap between its tiles.
constexpr int margin = 14;

// clang-format off
const QList<ProductTabs::Family> families = {
    {" Photo Calendars ", Site::Calendar, "pricing.htm", "", "images\\calendarslogo.jpg", {
        {ProductId::Wall, "Wall", "Wall Calendar ", {R"(Dimensions  11"x17")"},
         "Create a Wall Calendar", "images\\wallcalendar.jpg"},
        {ProductId::Annual, "Annual", "  Annual Calendar  ", {R"(Dimensions  11"x17")"},
         "Create an Annual Calendar", "images\\annual10.jpg"},
        {ProductId::CdCase, "CdCase", "  CD Case Calendar ", {R"(Dimensions  4.75" x 5.5")"},
         "Create a CD Display Calendar", "images\\cdcasecalendar.bmp"}}},
    {" Photo Books ", Site::Book, "pricing.htm", "booksamples.htm", "images\\booklogo.jpg", {
        {ProductId::Book, "Book", "  Photo Book - 20 Pages   ",
         {"Order in two different sizes:", R"(Standard Size: 11"x8.5")", R"(Poster Size: 11"x8.5")"},
         "Create a Photo Book", "images\\book.jpg"}}},
    {"Photo Cards", Site::Card, "pricing.htm", "cardsamples.htm", "images\\cardlogo.jpg", {
        {ProductId::Card, "Card", " Photo Cards and Invitations ", {R"(Dimensions 5"x7" or 7"x5")"},
         "Create Photo Card", "images\\cardssmall.jpg"}}},
    {"Photo Posters", Site::Calendar, "orderposter.htm", "", "", {
        {ProductId::Poster, "Poster", " Photo Posters ", {R"(Dimensions 12"x18")"},
         "Create a Photo Poster", "images\\poster.jpg"}}},
};
// clang-format on

} // namespace

ProductTabs::ProductTabs(Installation &installation, QWidget *parent)
    : QTabWidget(parent)
    , m_installation(installation)
{
    setObjectName("products");
    // The loop goes by reference because offerTile() keeps references to the offers inside; a
    // copied family would leave the click handlers dangling.
    for (const Family &family : families)
        addTab(familyPage(family), family.tab);

    // A tab without a logo keeps the room of one, so that the products' headings and buttons stand at the
    // same height on every tab.
    const QList<QWidget *> feet = findChildren<QWidget *>("foot");
    // The search above goes down into the pages, but finds only those that addTab() has already
    // taken in, so it has to follow the loop. Foot rows with hints of 40, 60, 50 and 0 would all
    // get a minimum height of 60.
    int height = 0;
    for (const QWidget *foot : feet)
        height = std::max(height, foot->sizeHint().height());
    for (QWidget *foot : feet)
        foot->setMinimumHeight(height);
}

// The page is returned without a parent and addTab() takes it over. Widgets made here get their
// parent when their layout is installed on the page or the foot row.
QWidget *ProductTabs::familyPage(const Family &family)
{
    auto *offers = new QHBoxLayout;
    offers->setSpacing(margin);
    // The equal stretch shares the width evenly among the tiles, as far as their size hints allow.
    for (const Offer &offer : family.offers)
        offers->addLayout(offerTile(offer, family), 1);

    // A widget rather than a bare layout, because the constructor finds it by its object name and
    // sets its minimum height.
    auto *footRow = new QWidget;
    footRow->setObjectName("foot");
    auto *foot = new QHBoxLayout(footRow);
    foot->setContentsMargins({});
    if (!family.logo.isEmpty()) {
        auto *logo = new PictureButton(stockPicture(m_installation, family.logo), "Visit the web site");
        logo->setObjectName("logo");
        // Keeps the logo at its own size when the foot row is wider or taller than it.
        logo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        linkToService(*logo, m_installation, family.site);
        foot->addWidget(logo);
    }
    // Added with or without a logo, so that the samples button stays at the far end of the row.
    foot->addStretch();
    if (!family.samplesPage.isEmpty())
        foot->addWidget(
            serviceButton("Get Ideas and See Samples", m_installation, family.site, family.samplesPage));

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The tiles take all spare height; the foot row keeps its own.
    layout->addLayout(offers, 1);
    layout->addWidget(footRow);
    return page;
}

// The layout has no parent until the caller adds it to the row of tiles. `offer` must outlive the
// tile, since the click handlers refer to it after this method has returned.
QLayout *ProductTabs::offerTile(const Offer &offer, const Family &family)
{
    constexpr int lineSpacing = 4;

    auto *picture = new PictureButton(stockPicture(m_installation, offer.picture), offer.tip);
    picture->setObjectName("picture" + offer.key);
    // The picture does the same as the create button, so the Tab key needs to stop only at the
    // button.
    picture->setFocusPolicy(Qt::NoFocus);

    auto *create = setRole(new QPushButton(" Create New"), Role::Primary);
    create->setObjectName("create" + offer.key);
    create->setToolTip(offer.tip);
    setPicture(*create, stockPicture(m_installation, "images\\editbutton.bmp"));

    // The common base class lets one connection serve both controls. The lambda reads the product
    // through the reference at the time of the click.
    for (QAbstractButton *button : std::array<QAbstractButton *, 2>{picture, create})
        connect(button, &QAbstractButton::clicked, this,
                [this, &offer] { Q_EMIT createRequested(offer.product); });

    QPushButton *pricing = serviceLink("Pricing", m_installation, family.site, family.pricingPage);
    pricing->setObjectName("pricing" + offer.key);

    auto *tile = new QVBoxLayout;
    tile->setSpacing(lineSpacing);
    // Only the picture stretches, so the lines and buttons below it keep their height when the
    // window grows.
    tile->addWidget(picture, 1);
    tile->addSpacing(lineSpacing);
    tile->addWidget(setRole(new QLabel(offer.heading), Role::Heading), 0, Qt::AlignHCenter);
    for (const QString &size : offer.sizes)
        tile->addWidget(setRole(new QLabel(size), Role::Hint), 0, Qt::AlignHCenter);
    tile->addSpacing(lineSpacing);
    tile->addWidget(create, 0, Qt::AlignHCenter);
    tile->addWidget(pricing, 0, Qt::AlignHCenter);
    return tile;
}

} // namespace tovalin
