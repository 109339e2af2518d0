#pragma once

#include "platform/desktop/desktop.h"
#include "themes/editorprofile.h"
#include "themes/themecolor.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLineEdit;

namespace tovalin {

class EditedTheme;

/// The controls of a theme editor. Each shows its part of the theme whenever that has changed.
class ThemeForm : public QWidget
{
    Q_OBJECT

public:
    ThemeForm(EditedTheme &edited, const ThemeEditorProfile &profile, QWidget *parent = nullptr);

    /// Sends the user to the name box, which stays marked.
    void pointAtName();

private:
    /// Options of which one holds, by position.
    struct Choice {
        QStringList captions;
        std::function<int(const Theme &)> read;
        std::function<void(Theme &, int)> write;
    };

    static Choice yesOrNo(const QStringList &captions, bool Theme::*isYes);

    QWidget *makeIdentity();
    QWidget *makeShapes(const ThemeEditorProfile &profile);
    QWidget *makeTexts(const QList<ThemeEditorProfile::TextPage> &pages);
    void fillTextPage(QWidget *widget, const ThemeEditorProfile::TextPage &page);

    QLayout *makeBackgroundRow(const QString &heading);
    QLayout *makeShapeRow(const ThemeEditorProfile::Shape &shape);
    QLayout *makeTextRow(const ThemeEditorProfile::Text &text);

    QHBoxLayout *makeOptions(const QString &name, const Choice &choice);
    QWidget *makeList(const QString &name, const QString &spokenName, const QStringList &entries,
                      QString Theme::*field);
    QWidget *makeSwatch(const QString &name, const QString &heading, ThemeColor color);
    QWidget *makeHelp(const QString &name, const QString &picture, const Message &message);

    void follow(const std::function<void(const Theme &)> &show);

    EditedTheme &m_edited;
    QLineEdit *m_name = nullptr;
};

} // namespace tovalin
