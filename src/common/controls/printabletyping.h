#pragma once

#include "common/data/lengths.h"
#include "common/data/rows/textstyle.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QTextCursor;
class QTextEdit;

namespace tovalin {

/// The text without the characters that its print in the style leaves out, which the screen leaves out too.
QString printableText(const QString &text, const TextStyle &style);

/// Keeps a text box within the limit of the field that stores its text, in whole characters as the user sees
/// them (see TextLimit), whether they are typed, composed, pasted or dropped: what does not fit is left out
/// whole, and a box that is full takes nothing more.
class LimitedTyping : public QObject
{
    Q_OBJECT

public:
    /// Sees all that goes into the box as its validator, and what is typed, composed or pasted with the keys
    /// before that.
    LimitedTyping(QLineEdit &box, int maxLength);
    /// See what is typed and composed into the box; its insertFromMimeData() hands what is pasted or dropped
    /// to insert().
    LimitedTyping(QTextEdit &box, int maxLength);
    LimitedTyping(QPlainTextEdit &box, int maxLength);

    /// For a field of that length, one of maxLength; 0 for none.
    void setMaxLength(int length) { m_limit = TextLimit::ofField(length); }

    /// Puts as much of the text in place of the selection as the box has room for.
    void insert(const QString &text);

    /// What of the box's new text `input` may stay, for its validator: of what the change put in, as much as
    /// the box has room for. `position` is the cursor's.
    void admit(QString &input, int &position);

protected:
    /// Of a box that is watched by a subclass.
    explicit LimitedTyping(QWidget &box);
    void watch(QLineEdit &box);
    template <typename Edit>
    void watch(Edit &box);

    /// What of the text may go into the box, if there is room for it: all of it, unless a subclass leaves
    /// some out.
    virtual QString admitted(const QString &text) const { return text; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget &m_box;

private:
    bool pastesLeavingOut(const QKeyEvent &key);
    bool typesLeavingOut(const QString &typed);
    /// As much of the text as the box has room for in place of its selection.
    QString fitting(const QString &text) const;

    TextLimit m_limit;
    QString m_accepted; ///< by a line box's validator, as the change that it sees begins there
    std::function<std::pair<QString, QString>()> m_around; ///< the box's text before and after the selection
    std::function<void(const QString &)> m_inserts;
    std::function<void(qsizetype)> m_erases; ///< that many units of the text before the selection

    /// The character whose keys the box is leaving out, as far as they came, and the box's text around the
    /// cursor then: the next key that goes on with it is left out too.
    QString m_leftOut;
    std::pair<QString, QString> m_leftOutAround;
};

/// Keeps out of a text box the characters that its text's print leaves out in the print's face and style,
/// whether they are typed, composed or pasted, so that the box shows what prints.
///
/// A stored text that holds such characters shows without them and keeps them, byte for byte, until the user
/// edits it: the box shows shown() of it and stores kept().
class PrintableTyping : public LimitedTyping
{
    Q_OBJECT

public:
    /// Whether the box's letters are set in the print's face, or the box sets them itself.
    enum class Face { OfPrint, OfBox };

    /// Sees all that goes into the box as its validator, and what is typed, composed or pasted with the keys
    /// before that, and sets the box's letters in the print's face.
    PrintableTyping(QLineEdit &box, const TextStyle &style);
    /// See what is typed and composed into the box; its insertFromMimeData() hands what is pasted or dropped
    /// to insert().
    PrintableTyping(QTextEdit &box, const TextStyle &style, Face face);
    PrintableTyping(QPlainTextEdit &box, const TextStyle &style);

    /// In the print's face, the box's letters are upright, and at the box's size.
    void setStyle(const TextStyle &style);

    QString shown(const QString &stored) const { return printableText(stored, m_style); }
    /// The stored text as long as the box shows it as it was, and otherwise what the box shows.
    QString kept(const QString &stored, const QString &shown) const;

protected:
    QString admitted(const QString &text) const override { return shown(text); }

private:
    PrintableTyping(QWidget &box, Face face, const TextStyle &style);

    TextStyle m_style;
    Face m_face;
};

} // namespace tovalin
