#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

namespace tovalin {

/// A picture file, decoded no larger than the screen needs, and again only once the file has changed.
class ScreenPicture
{
public:
    /// Has the file at `path` cover `box`. One that is missing or unreadable gives a null image.
    /// May run on any thread.
    void load(const QString &path, QSize box);

    const QImage &image() const { return m_image; }

private:
    struct Source {
        bool operator==(const Source &) const = default;

        QString path;
        QDateTime modified;
        qint64 bytes = 0;
        QSize box;
    };

    Source m_source;
    QImage m_image;
};

/// The largest part of the picture, about its middle, that has the proportions of `box`.
QRectF middlePart(const QImage &picture, QSizeF box);

} // namespace tovalin
