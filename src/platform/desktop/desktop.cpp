#include "platform/desktop/desktop.h"

#include "platform/core/error.h"
#include "platform/desktop/note.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

namespace tovalin {
namespace {

QMessageBox::Icon boxIcon(Message::Icon icon)
{
    switch (icon) {
    case Message::Icon::Information:
        return QMessageBox::Information;
    case Message::Icon::Exclamation:
        return QMessageBox::Warning;
    case Message::Icon::Stop:
        return QMessageBox::Critical;
    }
    Q_UNREACHABLE();
}

QMessageBox::StandardButtons boxButtons(Message::Buttons buttons)
{
    if (buttons == Message::Buttons::Ok)
        return QMessageBox::Ok;
    if (buttons == Message::Buttons::OkCancel)
        return QMessageBox::Ok | QMessageBox::Cancel;
    return QMessageBox::Yes | QMessageBox::No;
}

std::optional<QString> unlessEmpty(const QString &path)
{
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

/// While a message waits for its answer, it comes back in front whenever the window system gives the keyboard
/// to another window of the program, as a window manager does on a click on that window's title bar. Qt asks
/// for the keyboard back for the message, but leaves the other window in front, where it would cover the
/// message and take no click itself.
class KeptInFront final : public QAbstractNativeEventFilter
{
public:
    explicit KeptInFront(QWidget &message)
        : m_message(message)
    {
        qApp->installNativeEventFilter(this);
    }

    ~KeptInFront() override { qApp->removeNativeEventFilter(this); }

    KeptInFront(const KeptInFront &) = delete;
    KeptInFront &operator=(const KeptInFront &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *event, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        constexpr uint8_t sentByAClient = 0x80;
        const auto *generic = static_cast<const xcb_generic_event_t *>(event);
        if ((generic->response_type & ~sentByAClient) != XCB_FOCUS_IN)
            return false;
        const auto *focused = static_cast<const xcb_focus_in_event_t *>(event);
        if (focused->event != m_message.internalWinId() && QApplication::activeModalWidget() == &m_message)
            m_message.raise();
        return false;
    }

private:
    QWidget &m_message;
};

class UserDesktop final : public Desktop
{
public:
    bool showMessage(QWidget *parent, const Message &message) override
    {
        QMessageBox box(boxIcon(message.icon), message.title, message.text, boxButtons(message.buttons),
                        parent);
        box.setObjectName("messageBox");
        box.setTextFormat(Qt::PlainText); // the text may hold names that the user typed
        if (message.buttons == Message::Buttons::YesNoWithNoPreselected)
            box.setDefaultButton(QMessageBox::No);
        // On top, as the approval is, and bound to the whole program rather than to `parent`, so that a
        // window manager keeps it above every window of the program.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.winId();
        box.windowHandle()->setTransientParent(nullptr);
        const KeptInFront inFront(box);
        const int answer = box.exec();
        return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
    }

    void showNote(const QString &text) override
    {
        hideNote();
        m_note = Note::post(text);
    }

    void hideNote() override
    {
        if (m_note)
            m_note->close();
    }

    std::optional<QString> chooseFolder(QWidget *parent, const QString &title, const QString &start) override
    {
        return unlessEmpty(QFileDialog::getExistingDirectory(parent, title, start));
    }

    std::optional<QString> choosePicture(QWidget *parent, const QString &title, const QString &start) override
    {
        const QString filter = "Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.tif *.tiff *.webp);;All files (*)";
        return unlessEmpty(QFileDialog::getOpenFileName(parent, title, start, filter));
    }

    std::optional<QString> chooseFileToWrite(QWidget *parent, const QString &title,
                                             const QString &suggestion) override
    {
        const QString suffix = QFileInfo(suggestion).suffix();
        QFileDialog dialog(parent, title, suggestion, "*." + suffix);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        const bool chosen = dialog.exec() == QDialog::Accepted;
        return unlessEmpty(chosen ? dialog.selectedFiles().value(0) : QString());
    }

    std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) override
    {
        // Starting from black, every hue that the user picks would stay black.
        const QColor color = QColorDialog::getColor(initial.isValid() ? initial : Qt::white, parent);
        return color.isValid() ? std::optional(color) : std::nullopt;
    }

    std::optional<FontChoice> chooseFont(QWidget *parent, const FontChoice &initial) override
    {
        // The dialog lists installed faces only, so a missing one goes in as the face that is drawn for it.
        const QString drawnFace = QFontInfo(QFont(initial.face)).family();
        const QFont start(drawnFace, initial.size, initial.bold ? QFont::Bold : QFont::Normal,
                          initial.italic);
        bool accepted = false;
        const QFont font = QFontDialog::getFont(&accepted, start, parent, {}, QFontDialog::ScalableFonts);
        if (!accepted)
            return std::nullopt;
        const bool keepsFace = font.family() == drawnFace && !initial.face.isEmpty();
        return FontChoice{keepsFace ? initial.face : font.family(), font.pointSize(), font.bold(),
                          font.italic()};
    }

    void openWebAddress(const QUrl &address) override
    {
        if (!QDesktopServices::openUrl(address))
            throw Error("No web browser could be started for " + address.toDisplayString());
    }

    QDate today() const override { return QDate::currentDate(); }

private:
    QPointer<Note> m_note;
};

Desktop *currentReplacement = nullptr;

} // namespace

Desktop &desktop()
{
    static UserDesktop userDesktop;
    return currentReplacement ? *currentReplacement : userDesktop;
}

void replaceDesktop(Desktop *replacement)
{
    currentReplacement = replacement;
}

} // namespace tovalin
