#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace tovalin {

/// A picture file as the JPEG stream that a PDF file holds for it.
///
/// That is the file itself when a PDF reader shows it just as we do. Any other picture (another format, CMYK,
/// turned by its EXIF data, with a colour profile of its own) is loaded and encoded anew.
/// An unreadable file is an Error that names it.
class EmbeddedJpeg
{
public:
    /// Looks at the file but keeps none of its bytes.
    explicit EmbeddedJpeg(const QString &path);

    QSize size() const { return m_size; }
    bool isGray() const { return m_gray; }
    QByteArray bytes() const;

private:
    QString m_path;
    QSize m_size;
    bool m_verbatim = false;
    bool m_gray = false;
};

} // namespace tovalin
