#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace tovalin::content {

using Attributes = QMap<QString, QString>;

/// An element of a drawing's source, with all that it contains.
struct Element {
    QString name;
    Attributes attributes;
    QString text;
    std::vector<Element> children;

    /// The attribute as a list of numbers; `fallback` when it is absent.
    /// It must hold as many numbers as a `fallback` that is not empty.
    QList<double> numbers(const QString &key, const QList<double> &fallback = {}) const;
    double number(const QString &key, double fallback) const;
    /// An attribute of the form "x y width height".
    QRectF rect(const QString &key, const QRectF &fallback = {}) const;

    /// This element or the first one inside it that has the id; null when there is none.
    const Element *find(const QString &id) const;

    QByteArray toXml() const;
    /// Throws an Error that gives the line of a fault.
    static Element fromXml(const QByteArray &xml);
};

} // namespace tovalin::content
