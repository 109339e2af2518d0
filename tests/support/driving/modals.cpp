// The part of windows.h that shows windows and visits the modal ones.

#include "support/driving/windows.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace tovalin::test {
namespace {

void closeWindow(QWidget &window)
{
    if (window.isVisible() && !window.close())
        window.hide();
}

/// The event loop of a real message box is not the window's own.
bool waitsForMessageBox(const QWidget &window)
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [&](const QWidget *other) {
        return other != &window && other->inherits("QMessageBox");
    });
}

/// Runs the expected visit in each window that holds up its opener.
class ModalWatcher : public QObject
{
public:
    static ModalWatcher &instance()
    {
        static auto *watcher = new ModalWatcher;
        return *watcher;
    }

    /// Runs the action with these visits expected, and returns those that did not take place.
    std::deque<Visit> expecting(std::deque<Visit> visits, const std::function<void()> &action)
    {
        m_expected.swap(visits);
        ++m_depth;
        {
            const auto restore = qScopeGuard([&] {
                m_expected.swap(visits);
                --m_depth;
            });
            action();
        }
        return visits;
    }

private:
    ModalWatcher()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(object);
        if (event->type() == QEvent::Show && !event->spontaneous() && window && window->isWindow()
            && window->isModal())
            visitOnceItWaits(*window, thread()->loopLevel());
        return false;
    }

    void visitOnceItWaits(QWidget &window, int openersLevel)
    {
        QTimer::singleShot(0, &window, [this, &window, openersLevel] {
            const bool isBusy = QGuiApplication::overrideCursor() || waitsForMessageBox(window);
            if (thread()->loopLevel() > openersLevel && !isBusy)
                visit(window);
            else if (window.isVisible() && m_depth > 0) // a window shown before it waits may wait later
                visitOnceItWaits(window, openersLevel);
        });
    }

    void visit(QWidget &window)
    {
        const QPointer alive(&window);
        try {
            if (m_expected.empty() || m_expected.front().window != window.objectName())
                throw Error("This modal window was not expected: " + describe(window));
            const Visit visit = m_expected.front();
            m_expected.pop_front();
            showWindow(window);
            if (visit.steps)
                expecting({}, [&] { visit.steps(window); });
        } catch (const std::exception &error) {
            ADD_FAILURE() << error.what();
        }
        if (alive)
            closeWindow(window);
    }

    std::deque<Visit> m_expected;
    int m_depth = 0; ///< of expecting() calls
};

} // namespace

void showWindow(QWidget &window)
{
    ModalWatcher::instance();
    if (!window.isVisible())
        window.show();
    if (QApplication::activeWindow() != &window) {
        window.activateWindow();
        settle();
    }
}

void inModals(const std::function<void()> &action, std::vector<Visit> visits)
{
    for (const Visit &missed : ModalWatcher::instance().expecting({visits.begin(), visits.end()}, action))
        ADD_FAILURE() << "The modal window " << missed.window << " did not open";
}

void inModal(const std::function<void()> &action, const QString &window, std::function<void(QWidget &)> steps)
{
    inModals(action, {{window, std::move(steps)}});
}

} // namespace tovalin::test
