#include "platform/imaging/blankpicture.h"

#include <memory>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace tovalin {

QImage blankPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull() && !size.isEmpty())
        throw std::bad_alloc();

#ifdef Q_OS_LINUX
    // Faulting in a photo's memory by small pages can take several times as long as decoding into it.
    constexpr size_t hugePage = 2 << 20;
    void *start = picture.bits();
    size_t length = picture.sizeInBytes();
    if (std::align(hugePage, hugePage, start, length))
        madvise(start, length, MADV_HUGEPAGE);
#endif
    return picture;
}

} // namespace tovalin
