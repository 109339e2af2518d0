/*
 * Works the widgets of a window with mouse and key events, and reads back what they show. Controls
 * are found by object name, accessible name or visible text in findControl(), and clicks and keys
 * pass reach(), which refuses a widget that is hidden, disabled or blocked by a modal window.
 * Input ends in settle(), so that its consequences have taken place when the test reads on. Menu
 * entries are the exception: they are triggered directly, without opening a menu. A control or
 * entry that cannot be found throws Error.
 */
#include "support/driving/windows.h"

#include "support/folders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tovalin::test {
namespace {

/// A 1024 x 768 screen, less a title bar.
constexpr QSize roomOnSmallScreen(1024, 740);

QString plain(QString text)
{
    // Drops the marks of keyboard shortcuts, so that "&Save" and "Save" compare equal.
    return text.remove('&').trimmed();
}

QString shownText(const QWidget &widget)
{
    // The first property that the widget has decides, even if its text is empty: "plainText" for a
    // text edit, "currentText" for a drop-down, "text" for a label, button or line edit, "title"
    // for a group box.
    for (const char *property : {"plainText", "currentText", "text", "title"}) {
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    }
    return {};
}

/// Makes sure that a user could work the widget, and brings its window to the front.
void reach(QWidget &widget)
{
    if (!widget.isVisible() || !widget.isEnabled())
        throw Error(describe(widget) + " is hidden or disabled");
    if (const QWidget *modal = QApplication::activeModalWidget()) {
        // The way up through the parents crosses window borders, so a widget in a dialog that
        // belongs to the modal window passes too.
        const QWidget *owner = &widget;
        while (owner && owner != modal)
            owner = owner->parentWidget();
        if (!owner)
            throw Error(describe(widget) + " lies under the modal " + describe(*modal));
    }
    showWindow(*widget.window());
}

QStringList itemsOf(const QAbstractItemModel &model)
{
    QStringList items;
    for (int row = 0; row < model.rowCount(); ++row)
        items << model.index(row, 0).data().toString();
    return items;
}

QStringList itemsOf(const QTabBar &tabs)
{
    QStringList items;
    for (int tab = 0; tab < tabs.count(); ++tab)
        items << tabs.tabText(tab);
    return items;
}

qsizetype indexOf(const QStringList &items, const QString &item)
{
    // Both sides are compared through plain(). Without a match the result is items.size(), not -1;
    // the callers rely on that being no valid row or tab.
    return std::ranges::find(items, plain(item), plain) - items.begin();
}

QPoint scrollToItem(QAbstractItemView &view, const QString &item)
{
    const QStringList items = itemsOf(*view.model());
    const QModelIndex index = view.model()->index(int(indexOf(items, item)), 0);
    if (!index.isValid())
        throw Error(QString(R"(No entry "%1" among: %2)").arg(item, items.join(", ")));
    view.scrollTo(index);
    // Only the part inside the viewport counts. In a viewport 100 pixels wide, an entry of 300
    // pixels that starts at its left edge is clicked at x = 49; its own middle, 149, would miss
    // the viewport.
    return (view.visualRect(index) & view.viewport()->rect()).center();
}

bool isCutOff(const QWidget &widget)
{
    const auto *label = qobject_cast<const QLabel *>(&widget);
    if ((!label && !qobject_cast<const QAbstractButton *>(&widget)) || shownText(widget).isEmpty())
        return false;
    // A label that wraps can be narrower than its text, so it is judged by the height that its
    // lines need at the present width.
    if (label && label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    const QSize needed = widget.minimumSizeHint();
    const QSize text = widget.fontMetrics().size(Qt::TextShowMnemonic, shownText(widget));
    // A window may deliberately fix a control below the style's generous minimum, but not below its text.
    const bool isFixed = widget.minimumWidth() == widget.maximumWidth();
    // A button fixed at 80 pixels whose text takes 60 passes, though its hint asks for 90; without
    // the fixed width it would count as cut off. Labels are held to their hint either way.
    return widget.width() < (isFixed && !label ? text.width() : needed.width())
           || widget.height() < std::min(needed.height(), text.height());
}

bool sticksOut(const QWidget &widget)
{
    const QWidget *parent = widget.parentWidget();
    // Without a layout the parent may place its children beyond its edges on purpose, and an empty
    // widget shows nothing to cut off. The caller passes only children of a window, so there is a
    // parent.
    return parent->layout() && !parent->rect().contains(widget.geometry()) && !widget.size().isEmpty();
}

} // namespace

QString describe(const QWidget &widget)
{
    return QString(R"(%1 "%2" ("%3"))")
        .arg(widget.metaObject()->className(), widget.objectName(), shownText(widget));
}

QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() can leave objects given to deleteLater() alive, so their deletion is forced
    // here. The second round then handles what the deletions have posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget &findControl(const QWidget &parent, const QString &name, const QMetaObject &type)
{
    QWidget *best = nullptr;
    std::array<bool, 4> bestRank{};
    for (QWidget *widget : parent.findChildren<QWidget *>()) {
        const bool isNamed = widget->objectName() == name;
        const bool isCalled = widget->accessibleName() == name || plain(shownText(*widget)) == plain(name);
        // Arrays compare from the first element on, so the same window outweighs visibility, that
        // the object name, and that being a button. A visible button that reads "Close" thus beats
        // a hidden one named "Close". Between equals the first found stays.
        const std::array rank{widget->window() == parent.window(), widget->isVisible(), isNamed,
                              widget->inherits("QAbstractButton")};
        if (type.cast(widget) && (isNamed || isCalled) && (!best || rank > bestRank)) {
            best = widget;
            bestRank = rank;
        }
    }
    if (!best)
        throw Error(QString(R"(No %1 "%2" in %3)").arg(type.className(), name, describe(parent)));
    return *best;
}

QString textOf(const QWidget &parent, const QString &name)
{
    return shownText(control(parent, name));
}

QStringList itemsOf(const QWidget &parent, const QString &name)
{
    const QWidget *widget = &control(parent, name);
    if (const auto *dropDown = qobject_cast<const QComboBox *>(widget))
        return itemsOf(*dropDown->model());
    if (const auto *pages = qobject_cast<const QTabWidget *>(widget))
        return itemsOf(*pages->tabBar());
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
        return itemsOf(*tabs);
    // Looked up again by type, so a control that holds no entries throws here.
    return itemsOf(*control<QAbstractItemView>(parent, name).model());
}

void click(QWidget &widget)
{
    // A check box or option button may be wider than the part of it that answers.
    constexpr int middleOfIndicator = 8;
    const bool hasIndicator = qobject_cast<QCheckBox *>(&widget) || qobject_cast<QRadioButton *>(&widget);
    clickAt(widget, {hasIndicator ? middleOfIndicator : widget.width() / 2, widget.height() / 2});
}

void click(const QWidget &parent, const QString &name)
{
    click(control(parent, name));
}

void clickAt(QWidget &widget, const QPoint &position)
{
    reach(widget);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, position);
    settle();
}

void doubleClickAt(QWidget &widget, const QPoint &position)
{
    // The first click may already close and delete the widget, for instance when it sits in a
    // dialog.
    const QPointer alive(&widget);
    clickAt(widget, position);
    if (alive)
        QTest::mouseDClick(&widget, Qt::LeftButton, {}, position);
    settle();
}

void press(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    reach(widget);
    widget.setFocus();
    QTest::keyClick(&widget, key, modifiers);
    settle();
}

void type(const QWidget &parent, const QString &name, const QString &text)
{
    QWidget &box = control(parent, name);
    // Selects the old text, so that the first character typed replaces it. With nothing to type,
    // Delete has to clear it.
    press(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    // Goes by code points, not UTF-16 units: a character that takes two units is sent whole in one
    // event.
    for (const char32_t character : text.toUcs4()) {
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &box, key, QString::fromUcs4(&character, 1), {});
    }
    settle();
}

void pick(const QWidget &parent, const QString &name, const QString &item)
{
    auto *dropDown = qobject_cast<QComboBox *>(&control(parent, name));
    if (!dropDown) {
        auto &view = control<QAbstractItemView>(parent, name);
        clickAt(*view.viewport(), scrollToItem(view, item));
        return;
    }
    QAbstractItemView &view = *dropDown->view();
    reach(*dropDown);
    // The list is opened before an entry is looked for, because scrolling and positions need a
    // view that is laid out. Return then makes the drop-down take the entry that was only
    // highlighted.
    dropDown->showPopup();
    view.setCurrentIndex(view.indexAt(scrollToItem(view, item)));
    QTest::keyClick(&view, Qt::Key_Return);
    settle();
}

void doubleClickItem(const QWidget &parent, const QString &name, const QString &item)
{
    auto &view = control<QAbstractItemView>(parent, name);
    doubleClickAt(*view.viewport(), scrollToItem(view, item));
}

void openTab(const QWidget &parent, const QString &text)
{
    for (QTabBar *tabs : parent.findChildren<QTabBar *>()) {
        const int tab = int(indexOf(itemsOf(*tabs), text));
        // A tab bar without this text yields an index past its last tab, which is not visible, so
        // the search goes on to the next bar. Bars on hidden pages are passed over.
        if (tabs->isVisible() && tabs->isTabVisible(tab) && tabs->isTabEnabled(tab)) {
            clickAt(*tabs, tabs->tabRect(tab).center());
            return;
        }
    }
    throw Error(QString(R"(No tab "%1" in %2)").arg(text, describe(parent)));
}

namespace {

/// The entry of the window's menu bar, as the menus on its way offer it when they open.
QAction &menuEntry(const QWidget &window, const QStringList &path)
{
    // Its own, not that of a dialog that it opened.
    QWidget *menu = window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    reach(*menu);
    QAction *entry = nullptr;
    for (const QString &text : path) {
        // Stands in for opening the menu, so that whatever fills or greys its entries on
        // aboutToShow() has run before they are read. The entry at the end of the path is not
        // opened itself.
        if (entry)
            Q_EMIT entry->menu()->aboutToShow();
        const QList<QAction *> entries = entry ? entry->menu()->actions() : menu->actions();
        // Any shortcut after the tab character is left out: "&Save\tCtrl+S" is found as "Save".
        const auto found = std::ranges::find(
            entries, text, [](const QAction *action) { return plain(action->text().section('\t', 0, 0)); });
        if (found == entries.end())
            throw Error("No menu entry " + path.join(" > "));
        entry = *found;
    }
    return *entry;
}

} // namespace

void chooseMenu(const QWidget &window, const QStringList &path)
{
    QAction &entry = menuEntry(window, path);
    // trigger() does not pass through the menu, so whether a user could choose the entry is
    // checked here.
    if (!entry.isEnabled())
        throw Error("The menu entry " + path.join(" > ") + " is greyed");
    entry.trigger();
    settle();
}

bool isOffered(const QWidget &window, const QStringList &path)
{
    // False means that the entry is there but greyed; one that does not exist throws.
    return menuEntry(window, path).isEnabled();
}

void screenshot(QWidget &window, const QString &name)
{
    settle();
    EXPECT_TRUE(window.grab().save(outputFolder("screenshots") + '/' + name + ".png"));
}

testing::AssertionResult fitsSmallScreen(QWidget &window)
{
    window.setWindowState(Qt::WindowNoState);
    // Only ever shrinks the window. One that cannot go below 1100 x 600 is asked for 1024 x 600
    // but stays wider, which the comparison below reports.
    window.resize(window.size().boundedTo(roomOnSmallScreen));
    settle();

    QStringList faults;
    if (window.size().boundedTo(roomOnSmallScreen) != window.size())
        faults << QString("the window needs %1 x %2").arg(window.width()).arg(window.height());
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // Widgets on hidden pages and in dialogs that the window owns are left out. Faults are
        // gathered, so one run names them all.
        if (widget->isVisible() && widget->window() == &window && (isCutOff(*widget) || sticksOut(*widget)))
            faults << describe(*widget) + " is cut off";
    }
    return faults.isEmpty() ? testing::AssertionSuccess() : testing::AssertionFailure() << faults.join('\n');
}

} // namespace tovalin::test
