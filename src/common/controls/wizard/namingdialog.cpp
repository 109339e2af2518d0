/*
 * Builds the frame that naming dialogs share. The constructor makes the name box, the subclass
 * puts it into a form, and setForm() adds the buttons and lays everything out. "OK" leads to
 * create() and does not close the dialog by itself, so a subclass has to call accept() once its
 * work is done, or askAgain() to keep the user typing.
 */
#include "common/controls/wizard/namingdialog.h"

#include "common/controls/basecontrols.h"
#include "common/controls/printabletyping.h"
#include "common/data/lengths.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/look.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace tovalin {
namespace {

constexpr int nameBoxWidth = 260;
constexpr int margin = 20;
constexpr int rowSpacing = 12;

} // namespace

NamingDialog::NamingDialog(const QString &objectName, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_name(new QLineEdit)
{
    setUpDialog(*this, objectName, title);
    m_name->setObjectName("name");
    new LimitedTyping(*m_name, maxLength::projectName);
    m_name->setMinimumWidth(nameBoxWidth);
}

void NamingDialog::setForm(QFormLayout *form)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    setRole(buttons->button(QDialogButtonBox::Ok), Role::Primary);
    onAction(buttons, &QDialogButtonBox::accepted, this, &NamingDialog::create);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // Ties the window to the size its rows need, so it cannot be resized by hand and fits whatever
    // form a subclass brings.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addLayout(form);
    layout->addWidget(buttons);
    form->setSpacing(rowSpacing);
    // Comes after the layouts, which make the box a child of the dialog; before that it would be a
    // window of its own.
    m_name->setFocus();
}

void NamingDialog::askAgain()
{
    m_name->setFocus();
    m_name->selectAll();
}

} // namespace tovalin
