#pragma once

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

/// Keeps out of a text box the characters that its text's print leaves out in the print's face and style,
/// whether they are typed, composed or pasted, so that the box shows what prints.
///
/// A stored text that holds such characters shows without them and keeps them, byte for byte, until the user
/// edits it: the box shows shown() of it and stores kept().
class PrintableTyping : public QObject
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

    /// For a box of several lines, which has no limit of its own: 0 for none.
    void setMaxLength(int length) { m_maxLength = length; }

    QString shown(const QString &stored) const { return printableText(stored, m_style); }
    /// The stored text as long as the box shows it as it was, and otherwise what the box shows.
    QString kept(const QString &stored, const QString &shown) const;

    /// Puts as much of the text's printable part in place of the selection as the box has room for.
    void insert(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PrintableTyping(QWidget &box, Face face, const TextStyle &style);
    /// Watches what is typed into a box of a QTextDocument.
    template <typename Edit>
    void watch(Edit &box);

    bool pastesLeavingOut(const QKeyEvent &key);
    qsizetype room() const;
    QString cut(const QString &text) const;

    QWidget &m_box;
    TextStyle m_style;
    Face m_face;
    int m_maxLength = 0;
    std::function<QTextCursor()> m_cursor; ///< of a box of a QTextDocument, which counts its own room
    std::function<void(const QString &)> m_inserts;
};

} // namespace tovalin
