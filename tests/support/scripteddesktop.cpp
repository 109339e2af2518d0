/*
 * Puts itself in place of the program's desktop and answers from lists that a test fills
 * beforehand. Messages and notes are recorded first, then handed to the previous desktop if the
 * test asks for real ones. The folder, picture and file choosers draw on the same list of paths,
 * so these must be queued in the order of the calls.
 */
#include "support/scripteddesktop.h"

#include "support/matchers.h"

namespace tovalin::test {
namespace {

template <typename Answer>
std::optional<Answer> next(QList<Answer> &answers)
{
    return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
}

} // namespace

ScriptedDesktop::ScriptedDesktop()
{
    // m_user was bound to desktop() before this body runs, so it still refers to the desktop being
    // replaced.
    replaceDesktop(this);
}

ScriptedDesktop::~ScriptedDesktop()
{
    replaceDesktop(nullptr);
    for (const Message &message : std::as_const(m_messages))
        EXPECT_NE(message.icon, Message::Icon::Stop) << "Unexpected message: " << message.text;
}

QStringList ScriptedDesktop::takeMessageTexts()
{
    QStringList texts;
    for (const Message &message : takeMessages())
        texts << message.text;
    return texts;
}

bool ScriptedDesktop::showMessage(QWidget *parent, const Message &message)
{
    m_messages << message;
    if (realMessages)
        return m_user.showMessage(parent, message);
    if (whileMessageStands)
        whileMessageStands(message);
    // The || stops at a box with just OK, so such a box uses up no answer.
    return message.buttons == Message::Buttons::Ok || next(answers).value_or(true);
}

void ScriptedDesktop::showNote(const QString &text)
{
    notes << text;
    standingNote = text;
    if (realNotes)
        m_user.showNote(text);
}

void ScriptedDesktop::hideNote()
{
    standingNote.clear();
    m_user.hideNote();
}

std::optional<QString> ScriptedDesktop::chooseFolder(QWidget *, const QString &, const QString &)
{
    return next(paths);
}

std::optional<QString> ScriptedDesktop::choosePicture(QWidget *, const QString &, const QString &)
{
    return next(paths);
}

std::optional<QString> ScriptedDesktop::chooseFileToWrite(QWidget *, const QString &, const QString &)
{
    return next(paths);
}

std::optional<QColor> ScriptedDesktop::chooseColor(QWidget *, const QColor &)
{
    return next(colors);
}

std::optional<FontChoice> ScriptedDesktop::chooseFont(QWidget *, const FontChoice &initial)
{
    offeredFont = initial;
    return next(fonts);
}

} // namespace tovalin::test
