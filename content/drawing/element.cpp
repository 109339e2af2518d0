/*
 * Holds a drawing as a tree of elements, with its reading, writing and numeric attributes.
 * fromXml() and toXml() start the recursive read() and write() at the root. number() and rect() go
 * through numbers(), where the length of the fallback fixes how many values must be there, so both
 * can index the result without a test.
 */
#include "element.h"

#include "platform/core/error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tovalin::content {
namespace {

// Starts with the reader on a start tag and leaves it on the matching end tag. Each child consumes
// its own end tag, so the one that ends the loop is this element's.
Element read(QXmlStreamReader &reader)
{
    Element element{reader.name().toString()};
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        element.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(read(reader));
        else if (reader.isCharacters() && !reader.isWhitespace())
            element.text += reader.text();
    }
    return element;
}

void write(QXmlStreamWriter &writer, const Element &element)
{
    writer.writeStartElement(element.name);
    for (const auto &[key, value] : element.attributes.asKeyValueRange())
        writer.writeAttribute(key, value);
    if (!element.text.isEmpty())
        writer.writeCharacters(element.text);
    for (const Element &child : element.children)
        write(writer, child);
    writer.writeEndElement();
}

} // namespace

QList<double> Element::numbers(const QString &key, const QList<double> &fallback) const
{
    if (!attributes.contains(key))
        return fallback;
    QList<double> values;
    bool valid = true;
    for (const QString &word : attributes.value(key).replace(',', ' ').split(' ', Qt::SkipEmptyParts)) {
        // Conversion stops at the first bad word, as a good one after it would set `valid` again:
        // in "1 x 3" the 3 would hide the x.
        if (valid)
            values.append(word.toDouble(&valid));
    }
    if (!valid || (!fallback.isEmpty() && values.size() != fallback.size()))
        throw Error(QString("<%1> cannot take %2=\"%3\"").arg(name, key, attributes.value(key)));
    return values;
}

double Element::number(const QString &key, double fallback) const
{
    return numbers(key, {fallback}).first();
}

QRectF Element::rect(const QString &key, const QRectF &fallback) const
{
    const auto values = numbers(key, {fallback.x(), fallback.y(), fallback.width(), fallback.height()});
    return {values[0], values[1], values[2], values[3]};
}

const Element *Element::find(const QString &id) const
{
    // An empty id would match the first element that has none, so load() handles that case itself.
    if (attributes.value("id") == id)
        return this;
    for (const Element &child : children) {
        if (const Element *found = child.find(id))
            return found;
    }
    return nullptr;
}

QByteArray Element::toXml() const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    write(writer, *this);
    return xml.toUtf8();
}

Element Element::fromXml(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    Element root = read(reader);
    // read() also stops at a fault and returns what it has so far, so the tree is complete only
    // once this test is passed.
    if (reader.hasError())
        throw Error(QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    return root;
}

} // namespace tovalin::content
