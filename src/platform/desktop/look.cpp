/*
 * Gives the whole application one fixed light appearance and tags single widgets with the part
 * they play. applyLook() needs an existing QApplication: it registers the compiled-in resources,
 * then installs a Fusion-based style, a palette and a font, and last a style sheet read from those
 * resources. Widgets join in through a dynamic property that holds the role's name, which style
 * sheet selectors can match.
 */
#include "platform/desktop/look.h"

#include "platform/core/files.h"
#include "platform/imaging/faces.h"

#include <QApplication>
#include <QMap>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

#include <array>

// Outside any namespace, as the macro demands.
static void loadLookResources()
{
    // Resources linked in from a static library have to be registered by hand, or paths under
    // ":/look/" would not open.
    Q_INIT_RESOURCE(look);
}

namespace tovalin {
namespace {

/// Fusion, with our own icons in Qt's message boxes and file chooser.
class FlatStyle final : public QProxyStyle
{
public:
    FlatStyle()
        : QProxyStyle("Fusion")
    {
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        static const QMap<StandardPixmap, QString> names{
            {SP_MessageBoxInformation, "information"},
            {SP_MessageBoxQuestion, "question"},
            {SP_MessageBoxWarning, "warning"},
            {SP_MessageBoxCritical, "stop"},
            {SP_ArrowBack, "back"},
            {SP_ArrowForward, "forward"},
            {SP_FileDialogToParent, "up"},
            {SP_FileDialogNewFolder, "newfolder"},
            {SP_FileDialogListView, "list"},
            {SP_FileDialogDetailedView, "details"},
            {SP_ComputerIcon, "computer"},
            {SP_DriveHDIcon, "computer"},
            {SP_DirIcon, "folder"},
            {SP_DirHomeIcon, "folder"},
            {SP_DirLinkIcon, "folder"},
            {SP_FileIcon, "file"},
            {SP_FileLinkIcon, "file"},
        };
        return names.contains(icon) ? QIcon(":/look/icons/" + names[icon] + ".svg")
                                    : QProxyStyle::standardIcon(icon, option, widget);
    }
};

QPalette lightPalette()
{
    QPalette palette(Qt::white, look::window);
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, look::ink);
        // Must follow the line above, which sets the role for every colour group and would
        // otherwise overwrite this one.
        palette.setColor(QPalette::Disabled, role, look::quietInk.lighter(150));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, look::window);
    palette.setColor(QPalette::Highlight, look::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, look::accent);
    palette.setColor(QPalette::Mid, look::line);
    palette.setColor(QPalette::PlaceholderText, look::quietInk);
    return palette;
}

} // namespace

void applyLook()
{
    // Comes first because the style sheet below is read from these resources.
    loadLookResources();

    QFont font("Liberation Sans");
    font.setPixelSize(13);
    QApplication::setStyle(new FlatStyle);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(withFallbacks(font)); // emoji show as the user's texts print them
    qApp->setStyleSheet(readFile(":/look/look.qss"));
}

void detail::storeRole(QWidget *widget, Role role)
{
    // The order must match Role, whose value is the index: Role::Hint is 2 and gives "hint". A
    // role added at the end of the enum without a name here makes at() throw.
    constexpr std::array names{"title",   "heading", "hint", "alert", "notice", "compact",
                               "primary", "link",    "card", "stage", "banner", "note"};
    widget->setProperty("role", names.at(static_cast<size_t>(role)));
    // Qt style sheets have no cursor property, so the hand is set here.
    if (role == Role::Link)
        widget->setCursor(Qt::PointingHandCursor);
}

} // namespace tovalin
