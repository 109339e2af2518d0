/*
 * Gives dialogs boxes that edit one private copy of the shared page texts. The copy is taken at
 * construction, the boxes are bound to strings inside it, and store() carries the edited fields
 * back into the installation.
 */
#include "wallcal/extrapages/pagetextsdialog.h"

#include "common/controls/basecontrols.h"
#include "common/data/installation.h"

namespace tovalin {

PageTextsDialog::PageTextsDialog(Installation &installation, QWidget *parent)
    : StoringDialog(parent)
    , m_installation(installation)
    , m_texts(installation.pageTexts().get())
{
}

QWidget *PageTextsDialog::lineBox(const QString &objectName, QString &text, int length, int style)
{
    auto *box = new QLineEdit;
    box->setObjectName(objectName);
    bind(box, text, {.face = houseFace, .style = style}, length);
    return box;
}

QWidget *PageTextsDialog::textBox(const QString &objectName, QString &text)
{
    auto *box = new MultiLineEdit;
    box->setObjectName(objectName);
    box->setPrintStyle({.face = houseFace});
    bind(box, text);
    return box;
}

void PageTextsDialog::store()
{
    // Copies field by field, so that other settings in the same record, such as imprintDefined,
    // keep their stored value and don't fall back to the one read when the dialog opened.
    m_installation.pageTexts().update([this](PageTexts &stored) {
        stored.directory = m_texts.directory;
        stored.backCoverHeading = m_texts.backCoverHeading;
        stored.backCoverText = m_texts.backCoverText;
        stored.backCoverColumns = m_texts.backCoverColumns;
        stored.plannerNames = m_texts.plannerNames;
    });
}

} // namespace tovalin
