#pragma once

class QString;
class QWidget;

// Each returns the name of the calendar that it created, or an empty one.

namespace tovalin {

class Installation;

QString runWallWizard(QWidget *parent, Installation &installation);
QString runAnnualWizard(QWidget *parent, Installation &installation);
QString runCdCaseWizard(QWidget *parent, Installation &installation);

} // namespace tovalin
