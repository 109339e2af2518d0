/*
 * Edits the day texts of one month. Boxes are kept by cell but texts are stored by day, so load()
 * and store() convert between the two through month(). That is why store() has to run before the
 * month changes: afterwards the typed text would go to other days.
 */
#include "dates/daytextspage.h"

#include "common/controls/basecontrols.h"
#include "common/data/installation.h"
#include "common/data/product.h"
#include "common/data/rows/theme.h"
#include "platform/desktop/actions.h"

namespace tovalin {

namespace {

constexpr int textPixelSize = 11;
constexpr int textMargin = 2;

HighlightedTextEdit *dayBox(int cell)
{
    auto *box = new HighlightedTextEdit;
    box->setObjectName(QString("dayText%1").arg(cell));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    box->document()->setDocumentMargin(textMargin);
    QFont font = box->font();
    font.setPixelSize(textPixelSize);
    box->setFont(font);
    return box;
}

bool wasTypedIn(const HighlightedTextEdit *box)
{
    return box->document()->isModified();
}

} // namespace

DayTextsPage::DayTextsPage(Installation &installation, const Product &product, const QString &project)
    : MonthPage(installation, project)
    , m_product(product)
{
    setObjectName("dayTexts");
    for (int cell = 1; cell <= dayCellCount; ++cell) {
        m_boxes << dayBox(cell);
        addToCell(cell, m_boxes.last());
        // Leaving one box stores the changed boxes of the whole page.
        onAction(m_boxes.last(), &HighlightedTextEdit::editingFinished, this, &DayTextsPage::store);
    }
}

void DayTextsPage::load()
{
    const auto row = installation().dayTexts().find(project(), month().month());
    m_showsRow = row.has_value();
    const auto page = installation().pages(m_product).find(project(), month().month());
    const TextStyle printed =
        installation().themes().forPage(m_product, page ? page->theme : QString()).dayTexts;
    for (int cell = 1; cell <= dayCellCount; ++cell) {
        HighlightedTextEdit *box = m_boxes.at(cell - 1);
        // Day 0 means a cell without a day. It must not reach the lookup below, where it would
        // give index -1.
        const int day = dayIn(cell);
        box->setPrintStyle(printed);
        box->load(row && day ? row->days.at(day - 1) : QString());
        box->setAccessibleName(spokenName(cell));
        box->setReadOnly(!row); // typing would be lost
        box->setVisible(day);
    }
}

void DayTextsPage::store()
{
    // Leaving an untouched box ends here, without a write.
    if (!m_showsRow || std::ranges::none_of(m_boxes, wasTypedIn))
        return;

    installation().dayTexts().update(project(), month().month(), [this](DayTexts &row) {
        // Going by day leaves out the hidden boxes. If day 1 is in cell 4, day 5 is read from cell
        // 8 and goes to index 4.
        for (int day = 1; day <= month().dayCount(); ++day) {
            if (const HighlightedTextEdit *box = m_boxes.at(month().cellOf(day) - 1); wasTypedIn(box))
                row.days.at(day - 1) = box->text();
        }
    });
    // Comes after the update, so that edits still count as unsaved if it throws.
    for (HighlightedTextEdit *box : std::as_const(m_boxes))
        box->document()->setModified(false);
}

} // namespace tovalin
