#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

class QUrl;
class QWidget;

namespace tovalin {

struct Message {
    enum class Icon { Information, Exclamation, Stop };
    enum class Buttons { Ok, OkCancel, YesNoWithNoPreselected };

    QString title;
    QString text;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
};

struct FontChoice {
    QString face;
    int size = 10; ///< in points
    bool bold = false;
    bool italic = false;

    bool operator==(const FontChoice &) const = default;
};

/// Everything that the program asks of the desktop around it. A cancelled chooser gives no value.
class Desktop
{
public:
    virtual ~Desktop() = default;

    /// Shows a modal message box; true for OK or Yes.
    virtual bool showMessage(QWidget *parent, const Message &message) = 0;

    /// Shows a short note that stops nothing and goes at the next key press or click.
    virtual void showNote(const QString &text) = 0;
    virtual void hideNote() = 0;

    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                                const QString &start) = 0;
    virtual std::optional<QString> choosePicture(QWidget *parent, const QString &title,
                                                 const QString &start) = 0;
    virtual std::optional<QString> chooseFileToWrite(QWidget *parent, const QString &title,
                                                     const QString &suggestion) = 0;
    virtual std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) = 0;
    virtual std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) = 0;

    /// Opens the address in the user's browser; throws when there is none.
    virtual void openWebAddress(const QUrl &address) = 0;

    virtual QDate today() const = 0;
};

/// The user's own desktop, unless another has been put in its place.
Desktop &desktop();

/// Puts `replacement` in the place of the user's desktop; null undoes that.
void replaceDesktop(Desktop *replacement);

} // namespace tovalin
