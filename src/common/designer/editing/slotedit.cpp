/*
 * Carries one slot's edit between picture files and the installation's rows. openIn() reads the
 * picture and, for a slot that has a working copy, writes that copy for later reloads; save()
 * writes the crop and the rows, and remove() changes rows alone. The destructor deletes the
 * working copy.
 */
#include "common/designer/editing/slotedit.h"

#include "common/data/installation.h"
#include "common/designer/editing/compression.h"
#include "common/designer/tools/framedpicture.h"
#include "platform/core/files.h"

#include <QFile>
#include <QFileInfo>

namespace tovalin {

SlotEdit::SlotEdit(Installation &installation, QString project, DropProfile profile, EditedSlot slot,
                   QString source)
    : m_installation(installation)
    , m_project(std::move(project))
    , m_profile(profile)
    , m_slot(std::move(slot))
    , m_source(std::move(source))
{
}

SlotEdit::~SlotEdit()
{
    // One that cannot be removed does no harm: the next edit replaces it, and it goes with its project.
    if (!m_workingCopy.isEmpty())
        QFile::remove(m_workingCopy);
}

void SlotEdit::openIn(FramedPicture &framed)
{
    const bool dropped = !m_source.isEmpty();
    const QImage picture = loadPicture(dropped ? m_source : m_installation.resolve(m_slot.picture));
    if (m_slot.workingCopy.isEmpty()) {
        // The lambda keeps the unedited picture in memory; QImage shares the pixels until one side
        // is altered.
        framed.open(picture, [picture] { return picture; });
        return;
    }

    const bool compressed = dropped && m_profile.compressesLargeSources;
    const QString path = m_installation.resolve(m_slot.workingCopy);
    saveJpeg(picture, path, compressed ? workingCopyCompression(QFileInfo(m_source).size()) : Compression());
    m_workingCopy = path;

    const auto loadWorkingCopy = [path] { return loadPicture(path); };
    // Where large sources are compressed, the copy is read back, so that the edit starts from the
    // same pixels as a reload gives. Otherwise the picture in hand saves a second read.
    framed.open(compressed ? loadWorkingCopy() : picture, loadWorkingCopy);
}

void SlotEdit::save(const QImage &picture)
{
    // The rows change inside writeFile()'s callback, with the commit last, so an exception before
    // it leaves them uncommitted.
    writeFile(m_installation.resolve(m_slot.projectPicture), compactJpeg(picture), [this] {
        auto transaction = m_installation.begin();
        m_slot.store(m_slot.projectPicture);
        if (m_profile.recordsSources)
            m_installation.usedPictures(m_project).record(m_slot.projectPicture, m_source);
        transaction.commit();
    });
}

void SlotEdit::remove()
{
    auto transaction = m_installation.begin();
    m_slot.store({});
    if (m_profile.recordsSources)
        m_installation.usedPictures(m_project).forget(m_slot.projectPicture);
    transaction.commit();
}

} // namespace tovalin
