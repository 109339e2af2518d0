/*
 * Ties edit boxes to the caller's strings and stores them when the user leaves a box or closes the
 * dialog. Each change of a box updates its string at once, and store() follows later. The strings
 * are held by reference, so they must live as long as the boxes can change.
 */
#include "common/controls/storingdialog.h"

#include "common/controls/basecontrols.h"
#include "common/controls/printabletyping.h"
#include "platform/desktop/actions.h"

#include <QScopedValueRollback>

namespace tovalin {

void StoringDialog::done(int result)
{
    // Keeps boxLeft() from starting a second store while this one runs. The old value comes back
    // on every way out, exceptions included.
    const QScopedValueRollback storing(m_storing, true);
    if (mayClose(this, [this] { store(); }))
        QDialog::done(result);
}

void StoringDialog::bind(QLineEdit *box, QString &text, int maxLength)
{
    // The box is the limiter's parent and deletes it.
    if (maxLength > 0)
        new LimitedTyping(*box, maxLength);
    // Filled before follow() connects, so that showing the text does not count as typing.
    box->setText(text);
    follow(box, [&text](const QString &typed) { text = typed; });
}

void StoringDialog::bind(QLineEdit *box, QString &text, const TextStyle &print, int maxLength)
{
    auto *printable = new PrintableTyping(*box, print);
    printable->setMaxLength(maxLength);
    box->setText(text);
    // `stored` is a copy of the text as loaded, since `text` changes with the typing. Typing a
    // letter and deleting it again thus brings back the original, with the characters that the box
    // does not show.
    follow(box, [&text, printable, stored = text](const QString &typed) {
        text = printable->kept(stored, typed);
    });
}

void StoringDialog::follow(QLineEdit *box, std::function<void(const QString &typed)> typing)
{
    connect(box, &QLineEdit::textChanged, this, std::move(typing));
    connect(box, &QLineEdit::editingFinished, this, &StoringDialog::boxLeft);
}

void StoringDialog::bind(MultiLineEdit *box, QString &text)
{
    box->load(text);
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
