#include "actions.h"

#include "support/driving/windows.h"
#include "support/fulldisk.h"
#include "support/readonlyfolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTimer>

#include <fcntl.h>
#include <iostream>

// A Qt plugin that works the real program's windows from inside, so that the program needs no test hook.
// DrivenProgram starts the program with it, and tells what the two say to each other.

namespace tovalin::test {

namespace {

std::atomic<int> changeCount = 0;
int fatalChange = 0;

/// Has the kernel interrupt us after each call that changes a file, so that a kill can fall between any two.
void watchFiles()
{
    std::signal(SIGRTMIN, [](int) {
        if (++changeCount == fatalChange)
            kill(getpid(), SIGKILL);
    });
    for (const char *folder : {".", "ProjectImages", "../data", "../pdf"}) {
        const int descriptor = open(folder, O_RDONLY);
        fcntl(descriptor, F_SETSIG, SIGRTMIN);
        fcntl(descriptor, F_NOTIFY, DN_MODIFY | DN_CREATE | DN_DELETE | DN_MULTISHOT);
    }
}

void makeReadOnly(const QDir &folder)
{
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files))
        QFile::setPermissions(file.filePath(), QFile::ReadOwner);
    new ReadOnlyFolder(folder.path()); // for the rest of the process, as is a full disk
}

/// Answers every message box with OK or Yes, and passes on those that report a failure.
class BoxAnswerer : public QObject
{
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(object);
        if (!box || event->type() != QEvent::Show)
            return false;
        if (box->icon() == QMessageBox::Critical)
            std::cout << "failure " << box->text().simplified() << std::endl;
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        QTimer::singleShot(0, yes ? yes : box->button(QMessageBox::Ok), &QAbstractButton::click);
        return true; // or inModal() would take it for a window that nobody expects
    }
};

void drive(const QString &action)
{
    if (QWidget *mainWindow = shownWindow("tovalin")) {
        showWindow(*mainWindow);
        BoxAnswerer answerer;
        qApp->installEventFilter(&answerer);
        perform(action, *mainWindow);
    } else if (const auto *box = qobject_cast<QMessageBox *>(shownWindow({}))) {
        std::cerr << box->text() << std::endl;
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void beginAction()
{
    std::cout << "ready" << std::endl;
    std::string mishap, detail;
    std::cin >> mishap >> detail;

    if (mishap == "kill-at-change")
        fatalChange = std::stoi(detail);
    else if (mishap == "full-disk")
        new FullDisk(std::stoi(detail));
    else if (mishap == "read-only")
        makeReadOnly(QString::fromStdString(detail));
    watchFiles();
}

void endAction()
{
    std::cout << "done " << changeCount << std::endl;
    std::_Exit(EXIT_SUCCESS);
}

class DriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

public:
    QObject *create(const QString &, const QString &action) override
    {
        auto *driver = new QObject;
        QTimer::singleShot(0, driver, [action] { drive(action); });
        return driver;
    }
};

} // namespace tovalin::test

#include "driver.moc"
