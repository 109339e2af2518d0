/*
 * Builds the window for typing a back cover's texts. variantFor() turns the kind into a title, a
 * preview button and a function that makes the form, and the constructor puts these together. The
 * forms hand the dialog's own strings to its box makers, so one dialog class serves all three
 * kinds.
 */
#include "wallcal/extrapages/backcovereditor.h"

#include "common/controls/basecontrols.h"
#include "common/data/lengths.h"
#include "common/designer/pages/toolpage.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "preview/previews.h"
#include "wallcal/extrapages/directoryform.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tovalin {

namespace {

constexpr QSize windowSize(780, 540);

QWidget *textForm(PageTextsDialog &dialog)
{
    QWidget *heading = dialog.lineBox("heading", dialog.texts().backCoverHeading, maxLength::backCoverHeading,
                                      TextStyle::Bold);
    QWidget *text = dialog.textBox("text", dialog.texts().backCoverText);
    // Neither box has a label beside it, so these names tell a screen reader what they are.
    heading->setAccessibleName("Heading");
    text->setAccessibleName("Text");

    auto *form = new QWidget;
    QVBoxLayout *column = flushColumn(form);
    column->addWidget(heading);
    column->addWidget(text);
    return form;
}

QWidget *columnsForm(PageTextsDialog &dialog)
{
    auto *form = new QWidget;
    QGridLayout *grid = flushGrid(form);
    // Bound by reference, so that each box is given the dialog's string and not a copy. Numbers
    // start at 1 and grid columns at 0, so "column3" stands in grid column 2.
    for (int number = 1; QString & text : dialog.texts().backCoverColumns) {
        auto *label = new QLabel(QString("Column %1 Text").arg(number));
        label->setBuddy(dialog.textBox(QString("column%1").arg(number), text));
        grid->addWidget(label, 0, number - 1);
        grid->addWidget(label->buddy(), 1, number - 1);
        ++number;
    }
    return form;
}

struct Variant {
    QString objectName;
    QString title;
    // A function and not a finished widget, because a form can be made only once the dialog whose
    // texts it edits exists.
    QWidget *(*form)(PageTextsDialog &);
    QString previewTip;
    QString previewPicture;
};

Variant variantFor(BackCover kind)
{
    switch (kind) {
    case BackCover::Directory:
        return {"phonenumbers", " Back Cover Directory", directoryForm, "Preview/Print", "print.bmp"};
    case BackCover::Columns:
        return {"backcover3column", "Back Cover - 3 Columns of Text", columnsForm, "Preview / Print",
                "print.jpg"};
    // Takes BackCover::Text and every kind not named above.
    default:
        return {"backcovertext", "Back Cover - Text", textForm, "Print Calendar", "print.jpg"};
    }
}

} // namespace

BackCoverEditor::BackCoverEditor(Installation &installation, BackCover kind, QWidget *parent)
    : PageTextsDialog(installation, parent)
{
    const Variant variant = variantFor(kind);
    setUpDialog(*this, variant.objectName, variant.title);

    QPushButton *preview = commandButton(
        installation, {"preview", "  Preview / Print", variant.previewTip, variant.previewPicture});
    onAction(preview, &QPushButton::clicked, this, [this, &installation, kind] {
        // The preview is handed the installation and the kind but not this dialog's texts, so what
        // was typed has to be stored first.
        store();
        previewSharedBackCover(this, installation, kind);
    });

    auto *column = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    column->addWidget(variant.form(*this), 1);
    column->addLayout(buttons);
    buttons->addStretch();
    buttons->addWidget(preview);
    buttons->addWidget(closeButton(*this));
    resize(windowSize);
}

} // namespace tovalin
