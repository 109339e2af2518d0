/*
 * Takes the program from its main window to the last step of a named action, and puts only that
 * step between beginAction() and endAction(). perform() looks the name up in a map of functions,
 * which nest their steps in the handlers of modal windows. endAction() leaves the process, so
 * nothing that called it gets control back.
 */
#include "actions.h"

#include "support/driving/pictures.h"

#include <QMap>

namespace tovalin::test {

namespace {

/// The action ends when the click does, or when the modal window `next` waits for the user.
void finishWith(QWidget &window, const QString &button, const QString &next = {})
{
    // Waits for the test to name a mishap and only then watches the files, so what the earlier
    // steps wrote is not counted.
    beginAction();
    // A click that opens a modal window does not return until that window closes, so there the
    // handler has to end the action.
    inModal(
        [&] {
            click(window, button);
            endAction();
        },
        next, [](QWidget &) { endAction(); });
}

void inDesigner(QWidget &mainWindow, const std::function<void(QWidget &)> &steps)
{
    pick(mainWindow, "projects", "Family");
    inModal([&] { click(mainWindow, "open"); }, "picalendarwall", steps);
}

// Ends at once: a restart after a mishap only has to show that the program comes up to its main
// window.
void start(QWidget &)
{
    beginAction();
    endAction();
}

void nameNewCalendar(QWidget &dialog)
{
    type(dialog, "name", "Holidays");
    finishWith(dialog, "OK", "picalendarwall");
}

void create(QWidget &mainWindow)
{
    inModal([&] { click(mainWindow, "createWall"); }, "snewcalendar", nameNewCalendar);
}

void clone(QWidget &mainWindow)
{
    pick(mainWindow, "projects", "Family");
    inModal([&] { click(mainWindow, "clone"); }, "sclonecalendar", nameNewCalendar);
}

void savePicture(QWidget &mainWindow, const QString &tab)
{
    inDesigner(mainWindow, [&](QWidget &designer) {
        openTab(designer, tab);
        dragPicture(designer, "tower.jpg", control(designer, "slot1"));
        zoomToCover(designer);
        finishWith(designer, "savePicture");
    });
}

void turnPage(QWidget &mainWindow)
{
    inDesigner(mainWindow, [](QWidget &designer) {
        type(designer, "caption", "An evening's typing");
        // The caption is typed before this, so that the change of tab is all that the action
        // consists of.
        beginAction();
        openTab(designer, "Feb");
        endAction();
    });
}

void importDates(QWidget &mainWindow)
{
    inDesigner(mainWindow, [](QWidget &designer) {
        inModal([&] { click(designer, "editDates"); }, "editdates1",
                [](QWidget &editor) { finishWith(editor, "importFile"); });
    });
}

void deleteProject(QWidget &mainWindow)
{
    pick(mainWindow, "projects", "Family");
    finishWith(mainWindow, "delete");
}

void cleanUp(QWidget &mainWindow)
{
    inModal([&] { click(mainWindow, "maintenance"); }, "megapack",
            [](QWidget &dialog) { finishWith(dialog, "cleanup"); });
}

void restyle(QWidget &mainWindow)
{
    inDesigner(mainWindow, [](QWidget &designer) {
        inModal([&] { click(designer, "preview"); }, "printwallcalendar",
                [](QWidget &window) { finishWith(window, "previewDatePage", "previewer"); });
    });
}

void order(QWidget &mainWindow)
{
    inDesigner(mainWindow, [](QWidget &designer) {
        click(designer, "order");
        // This window and the next are open once the click has returned, whereas uploadwall2 opens
        // during the last click and needs a handler.
        click(*shownWindow("approval"), "I Agree");
        QWidget &window = *shownWindow("upload2");
        type(window, "vkemail", "100200");
        control(window, "vkemail").clearFocus(); // storing the number is an action of its own
        finishWith(window, "send", "uploadwall2");
    });
}

} // namespace

void perform(const QString &action, QWidget &mainWindow)
{
    static const QMap<QString, std::function<void(QWidget &)>> actions{
        {"Start", start},
        {"Create", create},
        {"SavePicture", [](QWidget &window) { savePicture(window, "Oct"); }},
        {"ReplacePicture", [](QWidget &window) { savePicture(window, "Jan"); }},
        {"TurnPage", turnPage},
        {"Import", importDates},
        {"Clone", clone},
        {"Delete", deleteProject},
        {"CleanUp", cleanUp},
        {"Restyle", restyle},
        {"Order", order},
    };
    // The map is const, so an unknown name yields an empty function, and calling that throws
    // std::bad_function_call.
    actions[action](mainWindow);
}

} // namespace tovalin::test
