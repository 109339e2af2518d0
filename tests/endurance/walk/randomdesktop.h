#pragma once

#include "platform/desktop/desktop.h"

#include <QDir>

namespace tovalin::test {

class Dice;

/// Shows real message boxes and notes, and answers the choosers at random from a household's files.
class RandomDesktop : public Desktop
{
public:
    RandomDesktop(Dice &dice, const QString &root);
    ~RandomDesktop() override;

    /// The reasons that guarded() has shown since the last call, less those that the walker brought about.
    QStringList takeFailures() { return std::exchange(m_failures, {}); }

    bool showMessage(QWidget *parent, const Message &message) override;
    void showNote(const QString &text) override { m_real.showNote(text); }
    void hideNote() override { m_real.hideNote(); }
    std::optional<QString> chooseFolder(QWidget *, const QString &, const QString &) override;
    std::optional<QString> choosePicture(QWidget *, const QString &, const QString &) override;
    std::optional<QString> chooseFileToWrite(QWidget *, const QString &, const QString &) override;
    std::optional<QColor> chooseColor(QWidget *, const QColor &) override;
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &) override;
    void openWebAddress(const QUrl &) override {}
    QDate today() const override { return {2027, 1, 15}; }

private:
    template <typename Answer>
    std::optional<Answer> unlessCancelled(const Answer &answer);

    Dice &m_dice;
    QDir m_root;
    Desktop &m_real = desktop();
    QStringList m_failures;
};

} // namespace tovalin::test
