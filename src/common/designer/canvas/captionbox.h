#pragma once

#include "common/data/rows/textstyle.h"
#include "common/layouts/pagelayout.h"
#include "platform/report/painting/pictureframe.h"

#include <QTextEdit>

#include <optional>

namespace tovalin {

class PrintableTyping;
struct TextFit;
struct TextPlace;
struct Theme;

/// How one kind of text on a page looks and is typed.
struct CaptionProfile {
    QString objectName = "caption"; ///< numbered from 1 where several boxes share the profile
    QString placeholder;            ///< goes when the box gets the focus
    TextStyle Theme::*style = nullptr;
    int pixelSize = 0; ///< 0 for the theme's size
    double pixelsPerPoint = screenPixelsPerPoint;
    bool bold = false;
    bool multiLine = false; ///< its lines break where the printed ones do
    int maxLength = 0;      ///< 0 for no limit
    Qt::Alignment alignment = Qt::AlignHCenter;
    bool typedFromTheLeft = false;
    bool restoresPlaceholder = false;     ///< when the box is left blank
    bool restoresPlaceholderLate = false; ///< the same, but only once the blank has been stored
};

/// The one-line caption of a calendar page.
CaptionProfile calendarCaption();

/// A text that is typed straight onto the page, in the theme's colour, and stays readable meanwhile. A text
/// of one line is typed at the box's own size, and scrolls; once the box is left, it shows on the lines on
/// which the order prints it.
class CaptionBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit CaptionBox(CaptionProfile profile, QWidget *parent = nullptr);

    /// For a box that is typed differently in some layouts. It shows with the next setTheme().
    void setProfile(CaptionProfile profile) { m_profile = std::move(profile); }

    /// The part of geometry() in which the text is shown. It shows with the next setTheme().
    QRect textArea() const { return geometry() - m_margins; }
    void setTextArea(const TextPlace &place);

    void setTheme(const Theme &theme);

    /// Puts a plate behind a text that reaches below `y`, where the theme's background ends.
    void setPlatedBelow(int y);

    /// Shows the text and drops whatever has been typed.
    void load(const QString &stored);

    /// Like load(), but typing survives as long as the stored text stays what it was.
    void reload(const QString &stored);

    /// The text as it is to be stored.
    QString text() const;
    bool hasUnstoredText() const { return text() != m_stored; }

    /// What the box shows: its own document, or, while a text of one line is not being typed and the order
    /// prints it on several, those lines.
    const QTextDocument &shown() const;

Q_SIGNALS:
    /// Before anything is cleared for typing. A receiver that takes the focus away keeps the box as it was.
    void entered();
    void left();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void display(const QString &text);
    void restyle();
    void fitText();
    /// The room between the view's sides and the text: the document's margin, and more for letters that reach
    /// past the lines.
    void setFrameMargins(const QMargins &margins);
    /// Into `area` on screen, which shows `laidOut` of the layout's area; on the `printed` lines, if any.
    TextFit fitInto(QSize area, QSize laidOut, const QStringList &printed) const;
    /// The lines on which the order prints the text, in the theme's style.
    QStringList printedLines() const;
    /// Shows the text on these lines, set as the box's own document is, or on its own if there are none.
    void showPrintedLines(const QStringList &lines, const QFont &font);
    QColor inkColor() const;

    CaptionProfile m_profile;
    QString m_stored;
    TextStyle m_style;
    PrintableTyping *m_printable;
    QMargins m_margins;
    QSize m_laidOut;
    std::optional<PrintedText> m_printed;
    /// Of a text of one line that the order prints on several, while it is not being typed; else empty.
    QTextDocument *m_printedLines;
    double m_scale = 1;
    Qt::Alignment
        m_printedVertical; ///< where the print sets the lines in the area, if not where the profile does
    int m_platedBelow = QWIDGETSIZE_MAX;
    bool m_typing = false;
};

} // namespace tovalin
