#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace tovalin::content {

/// A picture that ships beside the program, and how to draw it.
struct StockPicture {
    QString path; ///< Below the program's folder, as "images/help.bmp". The extension decides the format.
    QByteArray recipe; ///< Everything that the drawing depends on: new bytes here cause a new file.
    std::function<QImage()> draw; ///< Called on any thread.
};

/// Draws, on all cores, the pictures that `folder` lacks or whose recipe has changed. Returns their number.
int refreshPictures(const QString &folder, const QList<StockPicture> &pictures);

} // namespace tovalin::content
