#pragma once

#include "platform/desktop/desktop.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>

namespace tovalin::test {

/// Stands in for the user's desktop while it lives: records what is shown and gives prepared answers.
/// A chooser with no answer left is cancelled. A failure message that no test took fails the test.
class ScriptedDesktop : public Desktop
{
public:
    ScriptedDesktop();
    ~ScriptedDesktop() override;

    // Answers, used up from the front.
    QList<bool> answers; ///< for boxes with two buttons; OK or Yes when none is left
    QStringList paths;   ///< for the folder and file choosers
    QList<QColor> colors;
    QList<FontChoice> fonts;
    QDate date = QDate(2027, 1, 15);

    /// Also puts the notes on screen, for a test on a real display.
    bool realNotes = false;
    /// Shows real message boxes, which the test answers, for a test on a real display.
    bool realMessages = false;

    /// Runs while a message box stands.
    std::function<void(const Message &)> whileMessageStands;

    // What was shown.
    QStringList notes;
    QString standingNote;
    QList<QUrl> addresses;
    FontChoice offeredFont; ///< with which the font chooser last opened

    /// The message boxes shown since the last call.
    QList<Message> takeMessages() { return std::exchange(m_messages, {}); }
    QStringList takeMessageTexts();

    bool showMessage(QWidget *parent, const Message &message) override;
    void showNote(const QString &text) override;
    void hideNote() override;
    std::optional<QString> chooseFolder(QWidget *, const QString &, const QString &) override;
    std::optional<QString> choosePicture(QWidget *, const QString &, const QString &) override;
    std::optional<QString> chooseFileToWrite(QWidget *, const QString &, const QString &) override;
    std::optional<QColor> chooseColor(QWidget *, const QColor &) override;
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override;
    void openWebAddress(const QUrl &address) override { addresses << address; }
    QDate today() const override { return date; }

private:
    Desktop &m_user = desktop();
    QList<Message> m_messages;
};

} // namespace tovalin::test
