/*
 * Drives the running program from inside its own event loop: when the loop is about to wait, a
 * timer calls carryOn(), which delivers one input. Once a step has no inputs left, carryOn() first
 * judges it, then chooses a window and a gesture for the next. The list kept up by noteWindows()
 * serves both, as it holds the windows to choose from and the projects that may change. When
 * m_step has reached m_lastStep, steps only close windows, until exec() returns to take().
 */
#include "walk.h"

#include "common/designer/window/designerwindow.h"
#include "shell/application.h"
#include "support/driving/windows.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTreeWidget>

#include <unistd.h>

namespace tovalin::test {

namespace {

constexpr int secondsUntilHung = 400;
constexpr int stepsToCloseEverything = 40;
constexpr int mostMessagesAtOnce = 2;

QTreeWidget *projectList()
{
    const QWidget *main = shownWindow("tovalin");
    return main ? main->findChild<QTreeWidget *>("projects") : nullptr;
}

QString selectedProject()
{
    const QList<QTreeWidgetItem *> items = projectList()->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(0);
}

bool isBlocked(const QWidget *window)
{
    // Climbs the parents until it meets the modal widget. Without one, modal is null and the climb
    // ends at null as well, so nothing is blocked.
    const QWidget *modal = QApplication::activeModalWidget();
    while (window && window != modal)
        window = window->parentWidget();
    return window != modal;
}

/// In steps. A window with few controls is soon explored.
qsizetype meanStayIn(const QWidget &window)
{
    constexpr qsizetype inDesigner = 120;
    constexpr qsizetype shortest = 5;
    constexpr qsizetype longest = 25;

    // One chance in n of leaving at each step gives a mean stay of about n steps: 6 child widgets
    // give 5, 45 give 15, 300 give 25.
    return qobject_cast<const DesignerWindow *>(&window)
               ? inDesigner
               : std::clamp(window.findChildren<QWidget *>().size() / 3, shortest, longest);
}

QString nameOf(const QWidget &window)
{
    return window.objectName().isEmpty() ? window.metaObject()->className() : window.objectName();
}

} // namespace

Walk::Walk(const QString &root, QString favourite, quint32 seed)
    : m_root(root)
    , m_favourite(std::move(favourite))
    , m_dice(seed)
    , m_desktop(m_dice, root)
    , m_watch(root)
{
    // Only an event loop that waits for the user is about to block; one that just repaints is not.
    m_idle.setSingleShot(true);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &m_idle, [this] {
        if (!m_idle.isActive())
            m_idle.start();
    });
    m_idle.callOnTimeout([this] { carryOn(); });
}

void Walk::take(int steps)
{
    // m_step runs on from one start of the program to the next, and a fault lowers m_lastStep,
    // which ends the loop early.
    m_lastStep = steps;
    while (m_step < m_lastStep) {
        Application(m_root).exec();
        m_inputs.clear();
        m_fullDisk.reset();
        m_desktop.takeFailures();
    }
    alarm(0);
}

void Walk::carryOn()
{
    // Returning here leaves the earlier alarm running, so a program that stays busy too long is
    // ended as hung.
    const bool isBusy = QGuiApplication::overrideCursor();
    if (isBusy || !shownWindow("tovalin"))
        return;

    alarm(secondsUntilHung); // whose signal ends the process
    noteWindows();
    if (m_inputs.isEmpty()) {
        checkLastStep();
        changeDiskRoom();

        QWidget &window = chooseWindow();
        const Gesture gesture = chooseGesture(window);
        std::cout << ++m_step << ' ' << nameOf(window) << ": " << gesture.description << std::endl;
        ++m_visits[nameOf(window)];
        m_inputs = gesture.inputs;
        // The inputs wait in m_inputs for the next call, so that the window can become active
        // first.
        if (window.windowType() != Qt::Popup && !window.isActiveWindow())
            return window.activateWindow();
    }
    // Taken off the list before it runs: an input may open a modal dialog, whose own loop calls
    // carryOn() again before this call returns.
    m_inputs.takeFirst()();
}

void Walk::noteWindows()
{
    m_windows.removeIf(
        [](const OpenWindow &window) { return !window.widget || !window.widget->isVisible(); });

    QWidgetList shown = QApplication::topLevelWidgets();
    shown.removeIf([this](const QWidget *widget) {
        return !widget->isVisible() || widget->windowType() == Qt::ToolTip
               || std::ranges::count(m_windows, widget, &OpenWindow::widget) > 0;
    });
    // New windows are appended in this order and chooseWindow() goes by position, while
    // topLevelWidgets() promises no order.
    std::ranges::sort(shown, {}, &QWidget::winId);
    for (QWidget *widget : std::as_const(shown)) {
        const bool isForSelection =
            qobject_cast<DesignerWindow *>(widget) || widget->windowTitle() == "Delete Project?";
        const bool isMain = widget->objectName() == "tovalin";
        // A window that is neither main nor tied to the selection inherits the project of the
        // window in which the step was taken, as a dialog does from its designer.
        m_windows.append({widget, isMain ? QString() : isForSelection ? selectedProject() : m_project});
        if (const auto *box = qobject_cast<QMessageBox *>(widget))
            std::cout << "    message: " << box->text().simplified() << std::endl;
    }
    for (const OpenWindow &window : std::as_const(m_windows))
        m_openProjects << window.project;
}

void Walk::checkLastStep()
{
    QStringList faults = m_desktop.takeFailures();
    // Judged before changeDiskRoom() can give room back, so m_fullDisk still tells how the disk
    // was during the step.
    if (m_fullDisk)
        faults.removeIf([this](const QString &text) { return text.contains("Cannot write " + m_root); });

    try {
        for (const QString &project : m_watch.changedProjects() - std::exchange(m_openProjects, {}))
            faults << "The project " + project + " has changed, though it is not open";
    } catch (const Error &error) {
        faults << error.message();
    }
    // The exchange has emptied m_openProjects. This starts the next step's set with the windows
    // open now, including those that its first input closes.
    noteWindows();

    const auto messages = std::ranges::count_if(
        m_windows, [](const OpenWindow &window) { return window.widget->inherits("QMessageBox"); });
    if (messages > mostMessagesAtOnce)
        faults << "Message boxes pile up";
    if (const QWidget *closed = std::exchange(m_closed, {}); closed && closed->isVisible() && messages == 0)
        faults << nameOf(*closed) + " does not close, and does not say why";
    if (m_step > m_lastStep + stepsToCloseEverything)
        qFatal("The windows cannot be closed");

    if (!faults.isEmpty()) {
        ADD_FAILURE() << "After step " << m_step << ": " << faults.join('\n');
        // Makes this the last step, after which windows are only closed. The minimum keeps an end
        // that was reached before.
        m_lastStep = std::min(m_lastStep, m_step);
    }
}

void Walk::changeDiskRoom()
{
    constexpr int stepsWithRoom = 150;
    constexpr int stepsWithout = 20;

    if (m_fullDisk && (m_step >= m_lastStep || m_dice.oneIn(stepsWithout))) {
        m_fullDisk.reset();
        std::cout << "    the disk has room again" << std::endl;
    } else if (!m_fullDisk && m_step < m_lastStep && m_dice.oneIn(stepsWithRoom)) {
        std::cout << "    the disk is full" << std::endl;
        m_fullDisk.emplace(m_dice.oneOf<rlim_t>({0, 0, 20'000}));
    }
}

/// Mostly the newest of those that take input.
QWidget &Walk::chooseWindow()
{
    // m_project keeps its value, so what the popup opens counts towards the project of the step
    // before.
    if (QWidget *popup = QApplication::activePopupWidget())
        return *popup;

    QList<OpenWindow> reachable = m_windows;
    reachable.removeIf([](const OpenWindow &window) { return isBlocked(window.widget); });
    if (reachable.isEmpty())
        qFatal("No window takes input");

    const OpenWindow chosen = m_dice.oneIn(8) ? m_dice.oneOf(reachable) : reachable.last();
    m_project = chosen.project;
    return *chosen.widget;
}

Gesture Walk::chooseGesture(QWidget &window)
{
    const bool couldPrint = window.objectName() == "printDialog";
    if (m_step >= m_lastStep || couldPrint || m_dice.oneIn(meanStayIn(window))) {
        m_closed = &window;
        return clickCloseBox(window);
    }
    if (const auto gesture = openFavourite(window))
        return *gesture;
    return m_improviser.gestureIn(window);
}

std::optional<Gesture> Walk::openFavourite(QWidget &window)
{
    constexpr int stepsInMainWindow = 10;

    QTreeWidget &list = *projectList();
    const QTreeWidgetItem *item = list.findItems(m_favourite, Qt::MatchExactly).value(0);
    // m_step is still 0 while the first gesture is chosen, so the favourite needs no luck then.
    if (list.window() != &window || !item || (m_step > 0 && !m_dice.oneIn(stepsInMainWindow)))
        return std::nullopt;
    // Scrolled first, since visualItemRect() is in the viewport's coordinates and would lie
    // outside it for a row out of sight.
    list.scrollToItem(item);
    return doubleClickOn(*list.viewport(), list.visualItemRect(item).center());
}

} // namespace tovalin::test
