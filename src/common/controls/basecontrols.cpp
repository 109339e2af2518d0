/*
 * Provides the text boxes, labels, buttons and dialog setup that the program's windows share. The
 * widest part is the multi-line box, which hands what it shows, takes in and gives back to a
 * PrintableTyping and remembers the stored text beside it. The rest are standard Qt widgets with
 * their settings made in one place.
 */
#include "common/controls/basecontrols.h"

#include "common/controls/printabletyping.h"
#include "platform/desktop/editmenu.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

namespace tovalin {
namespace {

constexpr int firstYear = 1000;
constexpr int lastYear = 9999;

} // namespace

MultiLineEdit::MultiLineEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_printable(new PrintableTyping(*this, {}))
{
    setTabChangesFocus(true);
}

void MultiLineEdit::setPrintStyle(const TextStyle &style)
{
    m_printable->setStyle(style);
}

void MultiLineEdit::load(const QString &stored)
{
    m_stored = stored;
    setPlainText(m_printable->shown(stored));
}

QString MultiLineEdit::text() const
{
    // Qt's raw text separates lines with its own Unicode characters, which become newlines here:
    // lines "a" and "b" give "a\nb".
    const QString shown = document()
                              ->toRawText()
                              .replace(QChar::ParagraphSeparator, u'\n')
                              .replace(QChar::LineSeparator, u'\n');
    // The stored text goes along so that an unedited text can come back exactly as it was loaded.
    return m_printable->kept(m_stored, shown);
}

void MultiLineEdit::insertFromMimeData(const QMimeData *source)
{
    // Pasted and dropped content both arrive here; only its plain text is taken, so formatting is
    // lost.
    m_printable->insert(source->text());
}

void MultiLineEdit::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Focus also goes when the box is hidden, when another window becomes active or when a popup
    // such as the context menu opens. None of these means that the user has finished, so no signal
    // is sent.
    if (isVisible() && event->reason() != Qt::ActiveWindowFocusReason
        && event->reason() != Qt::PopupFocusReason)
        Q_EMIT editingFinished();
}

HighlightedLineEdit::HighlightedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setStyleSheet("QLineEdit:focus { background-color: rgb(0, 255, 255) }");
}

HighlightedTextEdit::HighlightedTextEdit(QWidget *parent)
    : MultiLineEdit(parent)
{
    setStyleSheet("QPlainTextEdit:focus { background-color: rgb(215, 225, 255) }");
}

YearSpinner::YearSpinner(int year, QWidget *parent)
    : QSpinBox(parent)
{
    setObjectName("year");
    setAccessibleName("Year");
    // The range must come before the value: a spin box starts with 0 to 99 and would cut a year
    // such as 2000 down to 99.
    setRange(firstYear, lastYear);
    setValue(year);
}

QLineEdit *readOnlyBox(const QString &objectName, const QString &text)
{
    auto *box = new QLineEdit(text);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    // The Tab key passes over the box, but a click still gives it the focus, so that its text can
    // be selected and copied.
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

void setUpDialog(QDialog &dialog, const QString &objectName, const QString &title)
{
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    // CustomizeWindowHint turns off the default title bar, so only the parts listed here appear.
    // Setting the flags hides a window that is already shown, so this belongs before show().
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    addEditMenuBar(dialog);
}

QLabel *wrappedLabel(const QString &text, Role role)
{
    auto *label = setRole(new QLabel(text), role);
    label->setWordWrap(true);
    return label;
}

QPushButton *pushButton(const QString &objectName, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(objectName);
    // Inside a dialog Qt makes push buttons auto-default, and Enter would then press one of them.
    button->setAutoDefault(false);
    return button;
}

QPushButton *closeButton(QDialog &dialog, const QString &caption)
{
    QPushButton *button = pushButton("close", caption);
    button->setParent(&dialog);
    // close() sends the dialog a close event, so any handling of that event also runs for this
    // button.
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::close);
    return button;
}

} // namespace tovalin
