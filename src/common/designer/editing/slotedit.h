#pragma once

#include "common/designer/editing/editingprofile.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace tovalin {

class FramedPicture;
class Installation;

/// A picture covers its slot when it is drawn at most this much narrower and lower.
inline constexpr QSize slotAllowance(3, 3);

/// What a designer tells about the slot to be edited. The paths are stored paths.
struct EditedSlot {
    QString picture;        ///< the one that the slot shows now
    QString projectPicture; ///< the one that Save writes
    QString workingCopy;    ///< blank for a slot that keeps its unedited picture in memory

    /// Writes the slot's field, inside the edit's transaction: `projectPicture` at Save, blank at Remove.
    std::function<void(const QString &path)> store;
};

/// The files and rows of one slot's edit. The working copy lives as long as this object; until save() or
/// remove() nothing else is touched, so to cancel is to destroy it.
class SlotEdit
{
public:
    /// Starts from the file `source`, or without one from the slot's own picture.
    SlotEdit(Installation &installation, QString project, DropProfile profile, EditedSlot slot,
             QString source);
    ~SlotEdit();
    Q_DISABLE_COPY_MOVE(SlotEdit)

    /// Reads the picture, writes the working copy and hands the picture to `framed`.
    void openIn(FramedPicture &framed);

    /// Makes `picture` the slot's project picture. On failure the former picture and the rows are as they
    /// were.
    void save(const QImage &picture);

    /// Empties the slot. Its project picture stays on the disk.
    void remove();

private:
    Installation &m_installation;
    QString m_project;
    DropProfile m_profile;
    EditedSlot m_slot;
    QString m_source;
    QString m_workingCopy; ///< its real path, once written
};

} // namespace tovalin
