/*
 * Loads a drawing, or one element of it, and makes it complete in itself. load() copies the
 * element out of the cache that file() fills; resolve() then walks the copy, fills in placeholders
 * and calls load() again for each include. The values grow on the way down, as an include adds its
 * own attributes to those it was given.
 */
#include "drawingsources.h"

#include "platform/core/error.h"
#include "platform/core/files.h"

namespace tovalin::content {
namespace {

void fillIn(QString &text, const QString &fileName, const Attributes &values)
{
    if (!text.contains('{'))
        return;
    for (const auto &[key, value] : values.asKeyValueRange())
        text.replace('{' + key + '}', value);
    // An opening brace left over counts as a placeholder without a value, so drawings cannot hold
    // a literal one.
    if (text.contains('{'))
        throw Error::file("read", fileName, "no value is given for " + text);
}

} // namespace

DrawingSources::DrawingSources(const QString &folder)
    : m_folder(folder)
{
}

Element DrawingSources::load(const QString &reference, const Attributes &values)
{
    const QString fileName = reference.section('#', 0, 0);
    const QString id = reference.section('#', 1);
    const Element &root = file(fileName);
    const Element *found = id.isEmpty() ? &root : root.find(id);
    if (!found)
        throw Error::file("read", fileName, "it has no element " + id);

    // A copy leaves the placeholders in the cache for other values. It also outlives `root` and
    // `found`, which nested loads may invalidate by adding to `m_files`.
    Element drawing = *found;
    drawing.attributes.remove("id");
    drawing.attributes.insert("viewBox", drawing.attributes.value("viewBox", root.attributes["viewBox"]));
    resolve(drawing, fileName, values);
    return drawing;
}

const Element &DrawingSources::file(const QString &name)
{
    if (!m_files.contains(name)) {
        const QByteArray xml = readFile(m_folder + '/' + name);
        try {
            m_files.insert(name, Element::fromXml(xml));
        } catch (const Error &error) {
            throw Error::file("read", name, error.message());
        }
    }
    return m_files[name];
}

void DrawingSources::resolve(Element &element, const QString &fileName, const Attributes &values)
{
    fillIn(element.text, fileName, values);
    for (QString &value : element.attributes)
        fillIn(value, fileName, values);
    for (Element &child : element.children)
        resolve(child, fileName, values);
    if (element.name != "include")
        return;

    const QString href = element.attributes.take("href");
    Attributes passedOn = values;
    // The include's own attributes win over values of the same name from outside.
    passedOn.insert(element.attributes);
    // A bare "#id" refers to the file at hand: "#tree" in "wood.svg" loads "wood.svg#tree".
    Element included = load(href.startsWith('#') ? fileName + href : href, passedOn);
    if (included.name == "svg")
        included.name = "g";
    element.name = "g";
    element.children = {std::move(included)};
}

} // namespace tovalin::content
