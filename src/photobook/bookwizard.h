#pragma once

#include <QString>

class QWidget;

namespace tovalin {

class Installation;

/// Asks for a name and a style, and creates the book. Returns its name; empty if the user gave up.
QString runBookWizard(QWidget *parent, Installation &installation);

} // namespace tovalin
