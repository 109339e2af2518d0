/*
 * Builds one kind of modal window around a picture label and runs it for two purposes: a file of
 * the user's with its path below, and a stock sample at its own size. The picture is loaded first,
 * then the viewer is made on the stack, set up and run, so it is gone when the function returns.
 */
#include "common/controls/pictureviewers.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "platform/desktop/look.h"
#include "platform/imaging/picturefile.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace tovalin {
namespace {

constexpr QSize enlargedArea(760, 510);

/// A picture on a grey ground, any widgets below it, and "Close".
class Viewer : public QDialog
{
public:
    Viewer(const QPixmap &picture, QSize area, const QWidgetList &below, QWidget *parent)
        : QDialog(parent)
    {
        auto *label = new PictureLabel(picture);
        label->setObjectName("picture");
        label->setFixedSize(area);
        auto *stage = setRole(new QFrame, Role::Stage);
        (new QVBoxLayout(stage))->addWidget(label);

        auto *layout = new QVBoxLayout(this);
        // Holds the dialog at the size its contents ask for, so the user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(stage);
        // These widgets come without a parent; the layout hands them to the dialog, which deletes
        // them.
        for (QWidget *widget : below)
            layout->addWidget(widget);
        QPushButton *close = closeButton(*this);
        layout->addWidget(close, 0, Qt::AlignRight);
        close->setDefault(true);
        // Otherwise the focus could start in a widget from `below`, such as the read-only path
        // box.
        close->setFocus();
    }
};

/// Not a label, which could not break a path that has no blanks.
QWidget *wrappedPath(const QString &path)
{
    constexpr int margins = 12;

    auto *box = new QPlainTextEdit(path);
    box->setObjectName("location");
    box->setReadOnly(true);
    box->setWordWrapMode(QTextOption::WrapAnywhere);
    // Measures the path as wrapped at the picture's width of 760, breaking anywhere as the box
    // does. Text 32 high gives a box 44 high.
    const QRect text = box->fontMetrics().boundingRect({{}, enlargedArea}, Qt::TextWrapAnywhere, path);
    box->setFixedHeight(text.height() + margins);
    return box;
}

} // namespace

void showEnlargedPicture(QWidget *parent, const QString &path)
{
    constexpr int sharpestScreen = 2;

    // Asks for 1520 by 1020 pixels, which fills the area on a screen of ratio 2.
    const QPixmap picture = QPixmap::fromImage(loadPicture(path, enlargedArea * sharpestScreen));
    Viewer viewer(picture, enlargedArea, {new QLabel("Image Location:"), wrappedPath(path)}, parent);
    setUpDialog(viewer, "enlargeimage", "Enlarged Picture");
    viewer.exec();
}

void showSampleImprint(QWidget *parent, const Installation &installation)
{
    const QPixmap sample = stockPicture(installation, "images\\sponsorgraphic.jpg");
    Viewer viewer(sample, sample.deviceIndependentSize().toSize(), {}, parent);
    setUpDialog(viewer, "largeimprint", "Sample Imprint");
    viewer.exec();
}

} // namespace tovalin
