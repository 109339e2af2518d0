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

#include <algorithm>

namespace tovalin {

namespace {

/// Where the part that a change put into a text lies in the `changed` text, in whole characters, given the
/// text `before` the change.
std::pair<qsizetype, qsizetype> changedPart(QStringView before, QStringView changed)
{
    const qsizetype shorter = std::min(before.size(), changed.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == changed[start])
        ++start;
    qsizetype kept = 0;
    while (kept < shorter - start && before[before.size() - 1 - kept] == changed[changed.size() - 1 - kept])
        ++kept;

    // To the characters' boundaries: 0, and where each one ends.
    const QList<qsizetype> ends = characterEnds(changed);
    const auto after = std::ranges::upper_bound(ends, start);
    const qsizetype end = changed.size() - kept;
    return {after == ends.begin() ? 0 : *std::prev(after),
            end == 0 ? 0 : *std::ranges::lower_bound(ends, end)};
}

/// A line box runs every change of its text through its validator, setText() and what is dropped or pasted
/// from its context menu too. A change that the validator has to cut costs the box its undo history, so the
/// filter cuts what is typed, composed and pasted with the keys before the box takes it in.
class LimitValidator : public QValidator
{
public:
    explicit LimitValidator(LimitedTyping &typing)
        : QValidator(&typing)
        , m_typing(typing)
    {
    }

    State validate(QString &input, int &position) const override
    {
        m_typing.admit(input, position);
        return Acceptable;
    }

private:
    LimitedTyping &m_typing;
};

/// Whether the key puts its text into a box, as a box takes it: with Control, it is a shortcut.
bool types(const QKeyEvent &key)
{
    const QString text = key.text();
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return !text.isEmpty() && text.front().category() != QChar::Other_Control
           && modifiers != Qt::ControlModifier && modifiers != (Qt::ShiftModifier | Qt::ControlModifier);
}

/// The text of a box of a QTextDocument before and after the cursor's selection.
std::pair<QString, QString> around(const QTextCursor &cursor)
{
    const QString text = cursor.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
    return {text.left(cursor.selectionStart()), text.mid(cursor.selectionEnd())};
}

} // namespace

QString printableText(const QString &text, const TextStyle &style)
{
    return FittedText::printable(text, {.fontface = style.family(), .fontstyle = style.style});
}

LimitedTyping::LimitedTyping(QWidget &box)
    : QObject(&box)
    , m_box(box)
{
}

LimitedTyping::LimitedTyping(QLineEdit &box, int maxLength)
    : LimitedTyping(box)
{
    setMaxLength(maxLength);
    watch(box);
}

LimitedTyping::LimitedTyping(QTextEdit &box, int maxLength)
    : LimitedTyping(box)
{
    setMaxLength(maxLength);
    watch(box);
}

LimitedTyping::LimitedTyping(QPlainTextEdit &box, int maxLength)
    : LimitedTyping(box)
{
    setMaxLength(maxLength);
    watch(box);
}

void LimitedTyping::watch(QLineEdit &box)
{
    m_accepted = box.text();
    m_around = [&box] {
        const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
        const int end = box.hasSelectedText() ? box.selectionEnd() : start;
        return std::pair(box.text().left(start), box.text().mid(end));
    };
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
    m_erases = [&box](qsizetype count) {
        if (box.isReadOnly())
            return;
        const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
        box.setSelection(start - int(count), int(count));
        box.del();
    };
    box.setValidator(new LimitValidator(*this));
    box.installEventFilter(this);
}

template <typename Edit>
void LimitedTyping::watch(Edit &box)
{
    m_around = [&box] { return around(box.textCursor()); };
    m_inserts = [&box](const QString &text) {
        if (box.isReadOnly())
            return;
        // A step of the undo history of its own, as a paste is, apart from what was typed before.
        QTextCursor step = box.textCursor();
        step.beginEditBlock();
        box.insertPlainText(text);
        step.endEditBlock();
    };
    m_erases = [&box](qsizetype count) {
        if (box.isReadOnly())
            return;
        QTextCursor erased = box.textCursor();
        const int start = erased.selectionStart();
        erased.setPosition(start - int(count));
        erased.setPosition(start, QTextCursor::KeepAnchor);
        erased.removeSelectedText();
    };
    box.installEventFilter(this);
}

void LimitedTyping::insert(const QString &text)
{
    m_inserts(fitting(admitted(text)));
}

void LimitedTyping::admit(QString &input, int &position)
{
    if (const QString kept = admitted(input); kept != input) {
        position = int(admitted(input.left(position)).size());
        input = kept;
    }
    if (!m_limit.holds(input)) {
        const auto [start, end] = changedPart(m_accepted, input);
        const QString before = input.left(start);
        const QString after = input.mid(end);
        if (m_limit.holds(before + after)) {
            const QString put = m_limit.fitting(before, QStringView(input).sliced(start, end - start), after);
            input = before + put + after;
            position = int(start + put.size());
        } else {
            input = m_limit.fitting({}, input, {});
            position = std::min(position, int(input.size()));
        }
    }
    m_accepted = input;
}

bool LimitedTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (pastesLeavingOut(*key))
            return true;
        const QString typed = key->text();
        if (!types(*key))
            return false;
        if (admitted(typed) != typed) {
            insert(typed); // as printing leaves them out
            return true;
        }
        return typesLeavingOut(typed);
    }
    if (event->type() == QEvent::InputMethod) {
        auto *composed = static_cast<QInputMethodEvent *>(event);
        composed->setCommitString(fitting(admitted(composed->commitString())), composed->replacementStart(),
                                  composed->replacementLength());
    }
    return QObject::eventFilter(watched, event);
}

/// A key puts one code point into the box, and a character of several, such as an emoji with its skin tone or
/// a family of joined emoji, takes several keys. When one of them does not fit, the character is left out
/// whole: what of it the box took already, and the keys that go on with it.
bool LimitedTyping::typesLeavingOut(const QString &typed)
{
    const std::pair<QString, QString> around = m_around();
    if (!m_leftOut.isEmpty() && around == m_leftOutAround && characterCount(m_leftOut + typed) == 1) {
        m_leftOut += typed;
        return true;
    }
    m_leftOut.clear();
    if (fitting(typed) == typed)
        return false;

    // Where the character that the key goes on with starts in the text before the cursor.
    const QString &before = around.first;
    const QList<qsizetype> ends = characterEnds(before + typed);
    const auto next = std::ranges::upper_bound(ends, before.size());
    const qsizetype start = next == ends.begin() ? 0 : *std::prev(next);
    if (start < before.size())
        m_erases(before.size() - start);
    m_leftOut = before.mid(start) + typed;
    m_leftOutAround = m_around();
    return true;
}

/// A box of a QTextDocument hands what is pasted to insert() itself; a line box pastes the clipboard whole.
bool LimitedTyping::pastesLeavingOut(const QKeyEvent &key)
{
    if (!qobject_cast<QLineEdit *>(&m_box) || !key.matches(QKeySequence::Paste))
        return false;
    const QString pasted = QGuiApplication::clipboard()->text();
    if (fitting(admitted(pasted)) == pasted)
        return false;
    insert(pasted);
    return true;
}

QString LimitedTyping::fitting(const QString &text) const
{
    const auto [before, after] = m_around();
    return m_limit.fitting(before, text, after);
}

PrintableTyping::PrintableTyping(QWidget &box, Face face, const TextStyle &style)
    : LimitedTyping(box)
    , m_face(face)
{
    setStyle(style);
}

PrintableTyping::PrintableTyping(QLineEdit &box, const TextStyle &style)
    : PrintableTyping(box, Face::OfPrint, style)
{
    watch(box);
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

} // namespace tovalin
