#pragma once

#include <QProcess>

namespace tovalin::test {

/// The real program in a process of its own, taken through one action by the plugin in `../driver`.
class DrivenProgram
{
public:
    struct Outcome {
        bool finished = false; ///< the program got to the end of the action
        bool killed = false;
        int fileChanges = 0;  ///< how many calls changed a file during a finished action
        QStringList failures; ///< the texts of its message boxes with a stop icon
        QString output;
    };

    /// Starts it in the installation, by way of `command` if there is one, and waits until nothing but the
    /// action's last click is left. Throws if it does not get there.
    DrivenProgram(const QString &root, const QString &action, QStringList command = {});

    /// Lets it make that click, under a mishap: "kill-at-change N", "full-disk ROOM", or "read-only FOLDER"
    /// with a path from `sources`.
    void go(const QString &mishap = "no mishap");

    void kill() { m_process.kill(); }
    Outcome outcome();

private:
    QProcess m_process;
    QString m_output;
};

} // namespace tovalin::test
