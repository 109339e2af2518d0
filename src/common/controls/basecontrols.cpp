#include "common/controls/basecontrols.h"

#include <QDialog>
#include <QEvent>
#include <QPushButton>

#include <optional>

namespace tovalin {
namespace {

constexpr QColor lineHighlight(0, 255, 255);
constexpr QColor textHighlight(215, 225, 255);

constexpr int firstYear = 1000;
constexpr int lastYear = 9999;

/// Colours the background of its box from gaining the focus to losing it.
class FocusHighlight : public QObject
{
public:
    FocusHighlight(QWidget &box, const QColor &colour)
        : QObject(&box)
        , m_box(box)
        , m_colour(colour)
    {
        box.installEventFilter(this);
    }

private:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !m_ownColour) {
            m_ownColour = m_box.palette().color(QPalette::Base);
            setBackground(m_colour);
        } else if (event->type() == QEvent::FocusOut && m_ownColour) {
            setBackground(*std::exchange(m_ownColour, {}));
        }
        return false;
    }

    void setBackground(const QColor &colour)
    {
        QPalette palette = m_box.palette();
        palette.setColor(QPalette::Base, colour);
        m_box.setPalette(palette);
        // Under a style sheet, a palette is not handed down.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(&m_box))
            area->viewport()->setPalette(palette);
    }

    QWidget &m_box;
    QColor m_colour;
    std::optional<QColor> m_ownColour;
};

} // namespace

MultiLineEdit::MultiLineEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString MultiLineEdit::text() const
{
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

void MultiLineEdit::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (isVisible() && event->reason() != Qt::ActiveWindowFocusReason
        && event->reason() != Qt::PopupFocusReason)
        Q_EMIT editingFinished();
}

HighlightedLineEdit::HighlightedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    new FocusHighlight(*this, lineHighlight);
}

HighlightedTextEdit::HighlightedTextEdit(QWidget *parent)
    : MultiLineEdit(parent)
{
    new FocusHighlight(*this, textHighlight);
}

YearSpinner::YearSpinner(int year, QWidget *parent)
    : QSpinBox(parent)
{
    setObjectName("year");
    setAccessibleName("Year");
    setRange(firstYear, lastYear);
    setValue(year);
}

QLineEdit *readOnlyBox(const QString &objectName, const QString &text)
{
    auto *box = new QLineEdit(text);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

void setUpDialog(QDialog &dialog, const QString &objectName, const QString &title)
{
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

QPushButton *closeButton(QDialog &dialog, const QString &caption)
{
    auto *button = new QPushButton(caption, &dialog);
    button->setObjectName("close");
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::close);
    return button;
}

} // namespace tovalin
