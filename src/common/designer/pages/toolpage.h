#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What the pages of a designer's tool tabs, and the buttons around them, are made of.

namespace tovalin {

class Installation;

/// How a button presents itself.
struct Command {
    QString objectName;
    QString caption;
    QString tip;
    QString picture; ///< a file of the stock pictures
    bool isPrimary = false;
    /// Prints or sends the project, which must not go without a picture that is still being edited.
    bool printsProject = false;
    /// Leads to the project's order window, of which there is only one at a time.
    bool ordersProject = false;
};

// The commands that every designer has, each under its own words.
Command editFontsCommand(const QString &caption = "  Edit Fonts", const QString &tip = "Edit Fonts");
Command previewCommand(const QString &caption, const QString &tip = {});
Command orderCommand(const QString &caption, const QString &tip = {});

QPushButton *commandButton(const Installation &installation, const Command &command);

/// Gives `page` its column, with the margins that all tool pages have.
QVBoxLayout *pageColumn(QWidget *page);

/// A heading in a tool page; it stays hidden if it has no text.
QLabel *pageHeading(const QString &text);

/// A quiet text of several lines.
QLabel *pageHint(const QString &objectName, const QString &text);

} // namespace tovalin
