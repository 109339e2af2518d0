#pragma once

#include "common/data/rows/textstyle.h"
#include "common/layouts/pagelayout.h"
#include "platform/report/painting/pictureframe.h"

#include <QHash>
#include <QTextEdit>

#include <memory>
#include <optional>

namespace tovalin {

class FittedText;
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

/// A text that is typed straight onto the page, in the theme's colour, and stays readable meanwhile. Until
/// it is typed in, it shows the lines as they print, at their printed size, over its own text. A text of one
/// line is typed at the box's own size, and one of several lines at its printed size unless that is too
/// small to read; either scrolls with the cursor.
class CaptionBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit CaptionBox(CaptionProfile profile, QWidget *parent = nullptr);

    /// For a box that is typed differently in some layouts. It shows with the next setTheme().
    void setProfile(CaptionProfile profile) { m_profile = std::move(profile); }

    /// The part of geometry() in which the text is shown. It shows with the next setTheme().
    QRect textArea() const { return geometry() - m_margins; }
    /// A text that is too tall for the area may run `reach` pixels of the layout's area below it. One with a
    /// `clearance` keeps clear of an earlier text that runs below its own area, as
    /// PageLayout::textClearance() tells.
    void setTextArea(const TextPlace &place, int reach = 0, std::optional<int> clearance = {});

    /// How far below the top of its area the plate of the text's printed lines reaches, while they run below
    /// the area, in pixels of the layout's area.
    std::optional<double> printedFoot() const { return m_printedFoot; }

    /// Keeps the text clear of an earlier text whose plate reaches `foot` pixels below the top of its area.
    void keepClearOf(std::optional<double> foot);

    void setTheme(const Theme &theme);

    /// Puts a plate behind a text that reaches below `y`, where the theme's background ends.
    void setPlatedBelow(int y);

    /// Puts a plate behind a text that runs below its text area, onto what lies there.
    void setReachPlated(bool plated);

    /// Shows the text and drops whatever has been typed.
    void load(const QString &stored);

    /// Shows the text of `page`, of a box that shows the pages of a project in turn. Each page keeps its own
    /// history of typing while the box lasts, so that Undo takes back what was typed on a page once it is
    /// shown again; a text that has been changed elsewhere meanwhile starts it anew.
    void load(const QString &stored, int page);

    /// Like load(), but typing survives as long as the stored text stays what it was.
    void reload(const QString &stored);

    /// The text as it is to be stored.
    QString text() const;
    bool hasUnstoredText() const { return text() != m_stored; }

    /// The lines as they print, which the box shows in place of its own text while that is not typed in;
    /// none while it shows its own.
    const FittedText *printedLines() const { return m_printedLines.get(); }
    /// Where the box shows a rectangle of those lines, in its viewport.
    QRectF shownAt(const QRectF &printed) const;

Q_SIGNALS:
    /// Before anything is cleared for typing. A receiver that takes the focus away keeps the box as it was.
    void entered();
    void left();
    /// Each time the text has been fitted to its area anew.
    void fitted();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void display(const QString &text);
    /// Puts `text` in place of what is typed, as a step that Undo takes back.
    void replaceTyped(const QString &text);
    /// Clears the placeholder for typing, and takes back the step that put it there, if one did.
    void forgetPlaceholder();
    void restyle();
    void fitText();
    /// Into `area` on screen, which shows `laidOut` of the layout's area.
    TextFit fitInto(QSize area, QSize laidOut) const;
    /// The text as the order prints it, in the theme's style, from the top left corner of its box; none
    /// where the order does not print it.
    std::shared_ptr<const FittedText> settingInPrint() const;
    /// Where the box shows its text, in its viewport: the printed lines, or its own.
    QRectF shownLines() const;
    /// How far down the viewport they reach.
    double shownHeight() const;
    /// Where the lines stand in the text area: as the print sets them, or as the profile has them.
    Qt::Alignment lineAlignment() const;
    QColor inkColor() const;

    CaptionProfile m_profile;
    QString m_stored;
    TextStyle m_style;
    PrintableTyping *m_printable;
    QMargins m_margins;
    QSize m_laidOut;
    std::optional<PrintedText> m_printed;
    double m_pixelsPerPrintedUnit = 0;
    double m_scale = 1;
    Qt::Alignment
        m_printedVertical; ///< where the print sets the lines in the area, if not where the profile does
    int m_platedBelow = QWIDGETSIZE_MAX;
    int m_reach = 0;
    std::optional<int> m_clearance;
    std::optional<double> m_earlierFoot;
    std::optional<double> m_printedFoot;
    bool m_isReachPlated = false;
    bool m_runsIntoReach = false;
    /// While the text is not typed in, the lines that show over it, from the text area's top left corner in
    /// the box at a scale of their setting.
    std::shared_ptr<const FittedText> m_printedLines;
    double m_printedScale = 0;
    QPoint m_printedOrigin;
    bool m_typing = false;
    bool m_isPlaceholderTyped = false; ///< the placeholder came back as a step of the box's history

    /// What a page that the box does not show keeps of its typing.
    struct History {
        QTextDocument *document = nullptr; ///< of the box, with its steps to undo and redo
        QString stored;
        bool isPlaceholderTyped = false;
    };
    std::optional<int> m_page;
    QHash<int, History> m_histories; ///< of the other pages
};

} // namespace tovalin
