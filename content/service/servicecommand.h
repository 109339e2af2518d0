#pragma once

#include <QCommandLineOption>

class QCommandLineParser;

namespace tovalin::content {

QList<QCommandLineOption> serviceOptions();

/// Sets the print service of the installation in `root` from the options and two passwords: the FTP
/// account's, then the order files'. They are asked for at a terminal, else read as lines of standard input.
void setService(const QString &root, const QCommandLineParser &options);

/// "none", "practice" or "real".
QString serviceStatus(const QString &root);

} // namespace tovalin::content
