#include "common/controls/printabletyping.h"

#include "platform/imaging/faces.h"
#include "platform/report/layout.h"
#include "platform/report/painting/fittedtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>

#include <limits>

namespace tovalin {

namespace {

/// As much of `text` as `room` holds, without cutting a character beyond the Basic Multilingual Plane in two.
QString cutTo(const QString &text, qsizetype room)
{
    if (text.size() <= room)
        return text;
    return text.left(room > 0 && text[room - 1].isHighSurrogate() ? room - 1 : room);
}

/// A line box runs every change of its text through its validator, setText() and what is dropped or pasted
/// from its context menu too. A change that the validator has to cut costs the box its undo history, so the
/// filter cuts what is typed, composed and pasted with the keys before the box takes it in.
class PrintableValidator : public QValidator
{
public:
    explicit PrintableValidator(PrintableTyping &typing)
        : QValidator(&typing)
        , m_typing(typing)
    {
    }

    State validate(QString &input, int &position) const override
    {
        const QString printable = m_typing.shown(input);
        if (printable != input) {
            position = int(m_typing.shown(input.left(position)).size());
            input = printable;
        }
        return Acceptable;
    }

private:
    const PrintableTyping &m_typing;
};

} // namespace

QString printableText(const QString &text, const TextStyle &style)
{
    return FittedText::printable(text, {.fontface = style.family(), .fontstyle = style.style});
}

template <typename Edit>
void PrintableTyping::watch(Edit &box)
{
    m_cursor = [&box] { return box.textCursor(); };
    m_inserts = [&box](const QString &text) {
        if (box.isReadOnly())
            return;
        // A step of the undo history of its own, as a paste is, apart from what was typed before.
        QTextCursor step = box.textCursor();
        step.beginEditBlock();
        box.insertPlainText(text);
        step.endEditBlock();
    };
    box.installEventFilter(this);
}

PrintableTyping::PrintableTyping(QWidget &box, Face face, const TextStyle &style)
    : QObject(&box)
    , m_box(box)
    , m_face(face)
{
    setStyle(style);
}

PrintableTyping::PrintableTyping(QLineEdit &box, const TextStyle &style)
    : PrintableTyping(box, Face::OfPrint, style)
{
    m_inserts = [&box](const QString &text) {
        if (box.isReadOnly())
            return;
        // Its own step of the undo history, as a paste is: a move of the cursor ends the typing before it.
        if (const int position = box.cursorPosition();
            !text.isEmpty() && !box.hasSelectedText() && position > 0) {
            box.setCursorPosition(position - 1);
            box.setCursorPosition(position);
        }
        box.insert(text);
    };
    box.setValidator(new PrintableValidator(*this));
    box.installEventFilter(this);
}

PrintableTyping::PrintableTyping(QTextEdit &box, const TextStyle &style, Face face)
    : PrintableTyping(box, face, style)
{
    watch(box);
}

PrintableTyping::PrintableTyping(QPlainTextEdit &box, const TextStyle &style)
    : PrintableTyping(box, Face::OfPrint, style)
{
    watch(box);
}

void PrintableTyping::setStyle(const TextStyle &style)
{
    m_style = style;
    if (m_face == Face::OfPrint) {
        QFont font = m_box.font();
        font.setFamily(style.family());
        m_box.setFont(withFallbacks(font));
    }
}

QString PrintableTyping::kept(const QString &stored, const QString &shown) const
{
    return shown == this->shown(stored) ? stored : shown;
}

void PrintableTyping::insert(const QString &text)
{
    m_inserts(cut(shown(text)));
}

bool PrintableTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (pastesLeavingOut(*key))
            return true;
        const QString typed = key->text();
        const bool isCharacter = !typed.isEmpty() && typed.front().category() != QChar::Other_Control;
        if (!isCharacter)
            return false;
        if (shown(typed) != typed) {
            insert(typed); // as printing leaves them out
            return true;
        }
        return typed.size() > room();
    }
    if (event->type() == QEvent::InputMethod) {
        auto *composed = static_cast<QInputMethodEvent *>(event);
        composed->setCommitString(cut(shown(composed->commitString())), composed->replacementStart(),
                                  composed->replacementLength());
    }
    return QObject::eventFilter(watched, event);
}

/// A box of a QTextDocument hands what is pasted to insert() itself; a line box pastes the clipboard whole.
bool PrintableTyping::pastesLeavingOut(const QKeyEvent &key)
{
    if (!qobject_cast<QLineEdit *>(&m_box) || !key.matches(QKeySequence::Paste))
        return false;
    const QString pasted = QGuiApplication::clipboard()->text();
    if (shown(pasted) == pasted)
        return false;
    insert(pasted);
    return true;
}

/// How many characters may take the place of the selection.
qsizetype PrintableTyping::room() const
{
    if (m_maxLength == 0 || !m_cursor)
        return std::numeric_limits<qsizetype>::max();
    const QTextCursor cursor = m_cursor();
    const qsizetype staying = cursor.document()->toPlainText().size() - cursor.selectedText().size();
    return std::max<qsizetype>(0, m_maxLength - staying);
}

QString PrintableTyping::cut(const QString &text) const
{
    return cutTo(text, room());
}

} // namespace tovalin
