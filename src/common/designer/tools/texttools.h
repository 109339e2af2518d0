#pragma once

#include "common/designer/editing/editingprofile.h"
#include "platform/imaging/lettering.h"

#include <QWidget>

class QLayout;

namespace tovalin {

class FramedPicture;
class Installation;
class MultiLineEdit;
struct ToolFace;

/// Writes one text on the picture. Every button starts again from the unedited picture and draws the text.
class TextTools : public QWidget
{
public:
    TextTools(const Installation &installation, FramedPicture &picture, const TextProfile &profile);

    /// Empties the text and puts its box, font and colour back to their starting values. Draws nothing.
    void begin();

private:
    QLayout *sizeButtons();
    QWidget *button(const ToolFace &face, const std::function<void()> &action);

    void chooseColor();
    void chooseFont();
    void addShadow();
    void moveBox(QPoint by);
    void resizeBox(QSize by);

    void redraw();

    const Installation &m_installation;
    FramedPicture &m_picture;
    TextProfile m_profile;
    MultiLineEdit *m_text; ///< shows what the picture draws of its text
    Lettering m_lettering;
};

} // namespace tovalin
