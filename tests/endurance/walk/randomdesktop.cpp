/*
 * While it lives, a RandomDesktop takes the place of the program's desktop: message boxes still
 * appear through the one that was there before, and the choosers answer by dice. m_real is bound
 * to desktop() before the constructor's body calls replaceDesktop(), and so refers to the former
 * desktop, not to this object. Failures that the walker did not bring about gather in m_failures
 * until takeFailures() empties the list.
 */
#include "randomdesktop.h"

#include "dice.h"

#include "platform/core/files.h"

#include <QRegularExpression>

namespace tovalin::test {

RandomDesktop::RandomDesktop(Dice &dice, const QString &root)
    : m_dice(dice)
    , m_root(root)
{
    // Keeps only the first 900 bytes, so that choosePicture() can also hand out a picture that
    // breaks off.
    writeFile(m_root.filePath("photos/cut off.jpg"), readFile(m_root.filePath("photos/tower.jpg")).left(900));
    replaceDesktop(this);
}

RandomDesktop::~RandomDesktop()
{
    replaceDesktop(nullptr);
}

bool RandomDesktop::showMessage(QWidget *parent, const Message &message)
{
    static const QRegularExpression askedFor(R"(cut off\.jpg|/photos/cdata\.dbf|[Tt]he order number)");

    if (message.title == "Tovalin" && message.icon == Message::Icon::Stop && !message.text.contains(askedFor))
        m_failures << message.text;
    return m_real.showMessage(parent, message);
}

template <typename Answer>
std::optional<Answer> RandomDesktop::unlessCancelled(const Answer &answer)
{
    return m_dice.oneIn(6) ? std::nullopt : std::optional(answer);
}

std::optional<QString> RandomDesktop::chooseFolder(QWidget *, const QString &title, const QString &)
{
    const bool wantsTables = title.contains("Data Folder");
    // The inequality turns the choice round one time in eight: a data folder is mostly old and now
    // and then photos, another folder the reverse.
    return unlessCancelled(m_root.filePath(wantsTables != m_dice.oneIn(8) ? "old" : "photos"));
}

std::optional<QString> RandomDesktop::choosePicture(QWidget *, const QString &, const QString &)
{
    const QDir photos(m_root.filePath("photos"));
    return unlessCancelled(photos.filePath(m_dice.oneOf(photos.entryList(QDir::Files))));
}

std::optional<QString> RandomDesktop::chooseFileToWrite(QWidget *, const QString &, const QString &)
{
    return unlessCancelled(m_root.filePath("exported.pdf"));
}

std::optional<QColor> RandomDesktop::chooseColor(QWidget *, const QColor &)
{
    return unlessCancelled(QColor(QRgb(m_dice.below(0x1000000))));
}

std::optional<FontChoice> RandomDesktop::chooseFont(QWidget *, const FontChoice &)
{
    // The font chooser takes any size up to 512.
    return unlessCancelled(FontChoice{m_dice.oneOf<QString>({"Lato", "Dancing Script", "Not Installed"}),
                                      m_dice.oneOf<int>({1, 8, 14, 36, 72, 512}), m_dice.oneIn(2),
                                      m_dice.oneIn(2)});
}

} // namespace tovalin::test
