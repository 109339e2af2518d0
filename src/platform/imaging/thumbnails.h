#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

namespace tovalin {

struct Thumbnail {
    QString path;
    QImage picture;
};

/// The full paths of a folder's files, by name without regard to case; none for a folder that is not there.
/// `patterns` ("*.jpg") ignore case too, and without any every file counts.
QStringList filesIn(const QString &folder, const QStringList &patterns = {});

/// A picture of at most `side` x `side` pixels for each file that can be read, in the order given.
/// Uses every core and returns when all are made, calling `meanwhile` several times a second until then.
QList<Thumbnail> makeThumbnails(const QStringList &files, int side,
                                const std::function<void()> &meanwhile = {});

} // namespace tovalin
