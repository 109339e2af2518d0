#include "common/controls/storingdialog.h"

#include "common/controls/basecontrols.h"
#include "platform/desktop/actions.h"

#include <QScopedValueRollback>

namespace tovalin {

void StoringDialog::done(int result)
{
    const QScopedValueRollback storing(m_storing, true);
    if (mayClose(this, [this] { store(); }))
        QDialog::done(result);
}

void StoringDialog::bind(QLineEdit *box, QString &text)
{
    box->setText(text);
    connect(box, &QLineEdit::textChanged, this, [&text](const QString &typed) { text = typed; });
    connect(box, &QLineEdit::editingFinished, this, &StoringDialog::boxLeft);
}

void StoringDialog::bind(MultiLineEdit *box, QString &text)
{
    box->setPlainText(text);
    connect(box, &QPlainTextEdit::textChanged, this, [box, &text] { text = box->text(); });
    connect(box, &MultiLineEdit::editingFinished, this, &StoringDialog::boxLeft);
}

void StoringDialog::boxLeft()
{
    // A box also loses the focus to the message about a failed store, and when the dialog goes.
    if (m_storing || !isVisible())
        return;
    const QScopedValueRollback storing(m_storing, true);
    guarded(this, [this] { store(); });
}

} // namespace tovalin
