#pragma once

class QWidget;

namespace tovalin {

class Installation;

/// The page of the calendar site that offers newer versions.
inline constexpr auto updatesPage = "downloadsoftware.htm";

/// Runs the modal box with the program's name and version.
void showAboutBox(QWidget *parent, Installation &installation);

} // namespace tovalin
