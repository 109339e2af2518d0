#pragma once

class QWidget;

namespace tovalin {

class Installation;

/// Runs the modal window that offers to purge the rows of deleted projects and themes.
void runMaintenance(QWidget *parent, Installation &installation);

} // namespace tovalin
