#pragma once

#include "element.h"

#include <QHash>

namespace tovalin::content {

/// The drawings in one folder, each file read once.
class DrawingSources
{
public:
    explicit DrawingSources(const QString &folder);

    /// The drawing "file.svg", or its element "file.svg#id", complete in itself:
    /// each {placeholder} has its value and each <include> has become a group.
    Element load(const QString &reference, const Attributes &values);

private:
    const Element &file(const QString &name);
    void resolve(Element &element, const QString &fileName, const Attributes &values);

    QString m_folder;
    QHash<QString, Element> m_files;
};

} // namespace tovalin::content
