/*
 * Builds the phone directory's form as four tabs of text boxes. directoryForm() takes the
 * directory from the dialog's texts by reference and passes it down to the page makers, so each
 * box is given the directory's own string and nothing has to be copied back here. The one-line
 * boxes all come from entries(), which sets out a span of strings in columns, with or without
 * labels.
 */
#include "wallcal/extrapages/directoryform.h"

#include "common/data/lengths.h"
#include "wallcal/extrapages/pagetextsdialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <span>

namespace tovalin {

namespace {

constexpr int entrySpacing = 12;

const QStringList parentLabels{" Work:", "Cell:"};

/// In the order of Directory::services.
const QStringList serviceLabels{
    "Emergency:", "Doctor:",        "Dentist:",     "Veterinarian:", "School:",           "Neighbor:",
    "Neighbor:",  "Baby Sitter:",   "Baby Sitter:", "Day Care:",     "Place of Worship:", "Movie Theater:",
    "Library:",   "Auto Mechanic:", "HVAC:",        "Barber:",       "Hair Stylist:"};

/// One-line boxes, down one column and then the next. They are called `key` and a number from 1.
QLayout *entries(PageTextsDialog &dialog, const QString &key, std::span<QString> texts,
                 const QStringList &labels = {}, int columns = 1)
{
    const int count = int(texts.size());
    // Rounded up, so that no entry is left over. Seventeen entries in two columns give (17 + 2 -
    // 1) / 2 = 9 rows: the first column takes nine and the second eight.
    const int rows = (count + columns - 1) / columns;

    auto *layout = new QHBoxLayout;
    layout->setSpacing(2 * entrySpacing);
    QFormLayout *column = nullptr;
    for (int index = 0; index < count; ++index) {
        // Also true for index 0, so there is a column before the first box is added.
        if (index % rows == 0) {
            column = new QFormLayout;
            column->setSpacing(entrySpacing);
            column->setLabelAlignment(Qt::AlignRight);
            layout->addLayout(column, 1);
        }
        QWidget *box =
            dialog.lineBox(key + QString::number(index + 1), texts[index], maxLength::directoryEntry);
        // With no labels, a box takes the full width of its row. Otherwise there must be a label
        // for each text, as they are matched by index.
        if (labels.isEmpty())
            column->addRow(box);
        else
            column->addRow(labels.at(index), box);
    }
    return layout;
}

QWidget *group(const QString &title, QLayout *contents)
{
    auto *box = new QGroupBox(title);
    box->setLayout(contents);
    return box;
}

QWidget *familyPage(PageTextsDialog &dialog, Directory &directory)
{
    // The first two entries are Mom's work and cell numbers, the last two Dad's. Each pair is
    // numbered from 1 again, so the key must differ: "mom1" and "dad1".
    const std::span parents(directory.parents);
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(group("  Mom  ", entries(dialog, "mom", parents.first(2), parentLabels)), 0, 0);
    grid->addWidget(group("  Dad  ", entries(dialog, "dad", parents.last(2), parentLabels)), 0, 1);
    grid->addWidget(group("  Friends / Relatives  ", entries(dialog, "friend", directory.friends, {}, 2)), 1,
                    0, 1, 2);
    // Row 2 is empty and takes up the spare height, which keeps the groups together at the top.
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *servicesPage(PageTextsDialog &dialog, Directory &directory)
{
    auto *page = new QWidget;
    page->setLayout(entries(dialog, "service", directory.services, serviceLabels, 2));
    return page;
}

QWidget *restaurantsPage(PageTextsDialog &dialog, Directory &directory)
{
    // Made without a parent; group() sets it on its box, which then owns it and the text box.
    auto *notes = new QVBoxLayout;
    notes->addWidget(dialog.textBox("notes", directory.notes));

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addWidget(group("  Restaurants / Take Out  ", entries(dialog, "restaurant", directory.restaurants)),
                   1);
    row->addWidget(group("  Notes  ", notes), 1);
    return page;
}

QWidget *addressesPage(PageTextsDialog &dialog, Directory &directory)
{
    constexpr int columns = 2;
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    for (int index = 0; QString & address : directory.addresses) {
        auto *label = new QLabel(QString("Address %1").arg(index + 1));
        label->setBuddy(dialog.textBox(QString("address%1").arg(index + 1), address));
        // Each address takes two grid rows, its label above its box. Index 3 gives 3 / 2 * 2 = 2,
        // so its label is in row 2 and its box in row 3, both in column 1.
        const int row = index / columns * 2;
        grid->addWidget(label, row, index % columns);
        grid->addWidget(label->buddy(), row + 1, index % columns);
        ++index;
    }
    return page;
}

} // namespace

QWidget *directoryForm(PageTextsDialog &dialog)
{
    // Must stay a reference: the boxes would otherwise be given the strings of a local copy that
    // is gone when this function returns.
    Directory &directory = dialog.texts().directory;
    auto *pages = new QTabWidget;
    pages->addTab(familyPage(dialog, directory), "Mom / Dad / Friends / Relatives");
    pages->addTab(servicesPage(dialog, directory), "Directory");
    pages->addTab(restaurantsPage(dialog, directory), "Restaurants / Notes");
    pages->addTab(addressesPage(dialog, directory), "Addresses");
    return pages;
}

} // namespace tovalin
