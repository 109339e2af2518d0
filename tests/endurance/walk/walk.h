#pragma once

#include "dice.h"
#include "gestures.h"
#include "projectwatch.h"
#include "randomdesktop.h"

#include "support/fulldisk.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tovalin::test {

/// A user who clicks, drags and types at random through the whole program, while now and then the disk is
/// full. The test fails if a window is stuck, if a project changes that has no window open and is not being
/// deleted, or if a failure is shown that nothing explains. Each step is printed before it is taken, so that
/// a crash too is preceded by the way there.
class Walk : private QObject
{
public:
    /// In a household's installation. From the main window it often returns to the project `favourite`.
    Walk(const QString &root, QString favourite, quint32 seed);

    /// Starts the program again whenever a step ends it. After the last step, closes every window.
    void take(int steps);

    /// How many steps were taken in each window, by object name.
    const QMap<QString, int> &visits() const { return m_visits; }

private:
    /// A window that is open, and the project that it may change.
    struct OpenWindow {
        QPointer<QWidget> widget;
        QString project;
    };

    void carryOn();
    void noteWindows();
    void checkLastStep();
    void changeDiskRoom();
    QWidget &chooseWindow();
    Gesture chooseGesture(QWidget &window);
    std::optional<Gesture> openFavourite(QWidget &window);

    QString m_root;
    QString m_favourite;
    Dice m_dice;
    RandomDesktop m_desktop;
    Improviser m_improviser{m_dice};
    ProjectWatch m_watch;
    QTimer m_idle;

    int m_step = 0;
    int m_lastStep = 0;
    QList<std::function<void()>> m_inputs; ///< what is left of the present step
    QList<OpenWindow> m_windows;           ///< oldest first
    QString m_project;                     ///< of the window in which the step is taken
    QSet<QString> m_openProjects;          ///< at any time during the step
    QPointer<QWidget> m_closed;            ///< the window whose close box the step clicked
    std::optional<FullDisk> m_fullDisk;
    QMap<QString, int> m_visits;
};

} // namespace tovalin::test
