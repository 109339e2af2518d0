#pragma once

#include <QString>

class QWidget;

// Each is modal, and returns the name of the project that it created, or an empty one.

namespace tovalin {

class Installation;

QString runCardWizard(QWidget *parent, Installation &installation);
QString runPosterWizard(QWidget *parent, Installation &installation);

} // namespace tovalin
