/*
 * Lets the user give each cell of a month a picture, which is stored by project, month and cell.
 * The constructor puts a slot in each cell, load() fills the slots from the stored row, and a
 * click on a slot leads to choosing or removing. Both of these come back to load(), so the slots
 * follow what is stored.
 */
#include "dates/daypicturespage.h"

#include "common/data/installation.h"
#include "common/data/projectfiles.h"
#include "common/designer/frame/framedialog.h"
#include "dates/datelists.h"
#include "dates/daypictureslot.h"
#include "engine/dayimages.h"
#include "platform/desktop/actions.h"

#include <QPlainTextEdit>

namespace tovalin {

namespace {

// Needs no page, so it can run after the page has gone. A month without a row is passed over.
void setDayPicture(Installation &installation, const QString &project, int month, int cell,
                   const QString &picture)
{
    if (installation.dayPictures().find(project, month))
        installation.dayPictures().update(project, month,
                                          [&](DayPictures &row) { row.cells.at(cell - 1) = picture; });
}

} // namespace

// addList() can be called this early because the base constructor has already made the side
// column.
DayPicturesPage::DayPicturesPage(Installation &installation, const QString &project)
    : MonthPage(installation, project)
    , m_yourDates(addList("yourDates", "Your Dates"))
{
    setObjectName("dayPictures");
    addNote("If you change the year, you will need to reposition your images.");
    for (int cell = 1; cell <= dayCellCount; ++cell) {
        auto *slot = new DayPictureSlot(QString("dayPicture%1").arg(cell));
        onAction(slot, &DayPictureSlot::clicked, this, [this, cell] { choosePicture(cell); });
        onAction(slot, &DayPictureSlot::rightClicked, this, [this, cell] { removePicture(cell); });
        addToCell(cell, slot);
        m_slots << slot;
    }
    forgetMissingPictures();
}

void DayPicturesPage::load()
{
    const DayPictures row =
        installation().dayPictures().find(project(), month().month()).value_or(DayPictures());
    for (int cell = 1; cell <= dayCellCount; ++cell) {
        m_slots.at(cell - 1)->showFile(installation().resolve(row.cells.at(cell - 1)));
        m_slots.at(cell - 1)->setAccessibleName(spokenName(cell));
    }
    m_yourDates->setPlainText(dayTextLines(installation(), project(), month().month()).join(u'\n'));
}

void DayPicturesPage::choosePicture(int cell)
{
    const QString picture =
        ProjectFiles(Product::of(ProductId::Wall), project()).dayPicture(month().month(), cell);
    // By the time the dialog saves, this page may show another month, or be gone.
    const auto record =
        std::bind_front(setDayPicture, std::ref(installation()), project(), month().month(), cell, picture);
    const FrameDialog *dialog = FrameDialog::openOver(this, installation(), frames::day(), picture, record);
    // load() asks for month() only when the signal comes, so it refreshes whichever month is shown
    // by then.
    onAction(dialog, &FrameDialog::saved, this, &DayPicturesPage::load);
}

/// The file stays.
void DayPicturesPage::removePicture(int cell)
{
    // forgetMissingPictures() begins a transaction of its own inside this one, so transactions
    // have to nest.
    auto transaction = installation().begin();
    setDayPicture(installation(), project(), month().month(), cell, {});
    forgetMissingPictures();
    transaction.commit();
    load();
}

// Goes through the pages from cover to cover, not just the month shown.
void DayPicturesPage::forgetMissingPictures()
{
    auto transaction = installation().begin();
    for (int page = Page::frontCoverNumber; page <= Page::backCoverNumber; ++page)
        forgetMissingDayImages(installation(), project(), page);
    transaction.commit();
}

} // namespace tovalin
