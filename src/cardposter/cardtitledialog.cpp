/*
 * Lets the user edit the caption of a project's card in a small dialog: the constructor copies the
 * stored caption into m_title and binds the text box to it, and store() writes m_title back to the
 * card's row.
 */
#include "cardposter/cardtitledialog.h"

#include "common/controls/basecontrols.h"
#include "common/data/installation.h"
#include "common/data/product.h"
#include "common/data/rows/theme.h"

#include <QFormLayout>
#include <QPushButton>

namespace tovalin {

namespace {

// The constructor reads the page with this number and store() writes it, so both must use the same
// one.
constexpr int cardPage = 0;
constexpr int titleWidth = 320;

} // namespace

// m_title is read through m_cards, so m_cards must stay declared before it: members are
// initialised in the order of their declaration.
CardTitleDialog::CardTitleDialog(Installation &installation, const QString &project, QWidget *parent)
    : StoringDialog(parent)
    , m_cards(installation.pages(Product::of(ProductId::Card)))
    , m_project(project)
    , m_title(m_cards.get(project, cardPage).texts[Page::caption])
{
    setUpDialog(*this, "cardtext", "Title Text");
    auto *box = new QLineEdit(this);
    box->setObjectName("title");
    box->setMinimumWidth(titleWidth);
    const Product &cards = Product::of(ProductId::Card);
    bind(box, m_title, installation.themes().forPage(cards, m_cards.get(project, cardPage).theme).cardTitle);

    QPushButton *close = closeButton(*this);
    close->setToolTip("Close");

    auto *form = new QFormLayout(this);
    form->addRow("Title Text:", box);
    form->addRow(close);
    form->setAlignment(close, Qt::AlignRight);
}

void CardTitleDialog::store()
{
    // Only the caption is assigned, so this dialog leaves the card's other fields as the row has
    // them.
    m_cards.update(m_project, cardPage, [this](Page &card) { card.texts[Page::caption] = m_title; });
}

} // namespace tovalin
