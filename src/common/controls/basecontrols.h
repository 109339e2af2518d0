#pragma once

#include "common/data/rows/textstyle.h"
#include "platform/desktop/look.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

class QDialog;
class QLabel;
class QPushButton;

namespace tovalin {

class PrintableTyping;

/// A box for several lines that behaves like one for a single line: the Tab key moves on to the next control.
/// It shows what its text's print shows (see PrintableTyping), in a style with a blank face until it is
/// given one.
class MultiLineEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MultiLineEdit(QWidget *parent = nullptr);

    void setPrintStyle(const TextStyle &style);

    /// Shows a stored text, which text() gives back as it is until the user edits it.
    void load(const QString &stored);

    /// What is to be stored. Unlike toPlainText(), this keeps no-break spaces.
    QString text() const;

Q_SIGNALS:
    /// The user has moved on to another control of the window.
    void editingFinished();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    PrintableTyping *m_printable;
    QString m_stored;
};

/// A text box that turns cyan while it has the focus.
class HighlightedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit HighlightedLineEdit(QWidget *parent = nullptr);
};

/// The same for several lines, in pale blue.
class HighlightedTextEdit : public MultiLineEdit
{
    Q_OBJECT

public:
    explicit HighlightedTextEdit(QWidget *parent = nullptr);
};

/// Takes four-digit years only.
class YearSpinner : public QSpinBox
{
    Q_OBJECT

public:
    explicit YearSpinner(int year, QWidget *parent = nullptr);
};

/// A box that shows a value which the user may copy but not change.
QLineEdit *readOnlyBox(const QString &objectName, const QString &text);

/// Names and titles a dialog, leaves its title bar only the close box, and gives it the Edit pad.
void setUpDialog(QDialog &dialog, const QString &objectName, const QString &title);

/// A label that takes as many lines as its text needs.
QLabel *wrappedLabel(const QString &text, Role role);

/// A button that Enter does not press unless it is made the default.
QPushButton *pushButton(const QString &objectName, const QString &caption);

/// A button named "close" that closes the dialog as its close box does. Enter does not press it.
QPushButton *closeButton(QDialog &dialog, const QString &caption = "Close");

} // namespace tovalin
