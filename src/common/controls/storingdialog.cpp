#include "common/controls/storingdialog.h"

#include "common/controls/basecontrols.h"
#include "platform/desktop/actions.h"

namespace tovalin {

void StoringDialog::done(int result)
{
    guarded(this, [this] { store(); });
    QDialog::done(result);
}

void StoringDialog::bind(QLineEdit *box, QString &text)
{
    box->setText(text);
    connect(box, &QLineEdit::textChanged, this, [&text](const QString &typed) { text = typed; });
    connect(box, &QLineEdit::editingFinished, this, &StoringDialog::boxLeft);
}

void StoringDialog::bind(HighlightedTextEdit *box, QString &text)
{
    box->setPlainText(text);
    connect(box, &QPlainTextEdit::textChanged, this, [box, &text] { text = box->text(); });
    connect(box, &HighlightedTextEdit::editingFinished, this, &StoringDialog::boxLeft);
}

void StoringDialog::boxLeft()
{
    // A box also loses the focus when the dialog goes, by which time done() has stored it.
    if (isVisible())
        guarded(this, [this] { store(); });
}

} // namespace tovalin
