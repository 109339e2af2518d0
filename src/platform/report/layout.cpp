/*
 * Converts a page layout to and from a table file, with one list of columns that ties each field
 * to the member of a row behind it. Reading compares the table's fields with that list, converts
 * every record into an object and takes the first one off as the page. Writing puts the page in
 * front again and fits the widths of the text fields to their contents. Both ways run the same
 * check for impossible measures and malformed expressions, which on writing comes before the file
 * is touched.
 */
#include "platform/report/layout.h"

#include "platform/core/error.h"
#include "platform/report/expression.h"
#include "platform/table/tablefile.h"

#include <QFileInfo>

// The first row of a layout file describes the page, each further row one object.

namespace tovalin {

namespace {

// Marks the first row; readLayout() refuses a table that starts with any other type.
constexpr auto pageRow = ObjectType(1);
constexpr double largestPaper = 200 * layoutUnitsPerInch; // what a PDF page can measure

/// A LayoutObject with its box, colours and codes taken apart into the plain values of a row.
struct Row : LayoutObject {
    Row() = default;

    explicit Row(const LayoutObject &object)
        : LayoutObject(object)
        , typeCode(int(objtype))
        , alignmentCode(alignment.toInt())
        , contain(fit == PictureFit::Contain)
    {
        box.getRect(&hpos, &vpos, &width, &height);
        // Only red, green and blue are kept, so object() gives back opaque colours.
        pen.getRgb(&penred, &pengreen, &penblue);
        fill.getRgb(&fillred, &fillgreen, &fillblue);
    }

    LayoutObject object() const
    {
        // Copies just the LayoutObject part. After reading, its box, colours and codes still hold
        // their defaults, so each has to be set from the plain values below.
        LayoutObject object = *this;
        object.objtype = ObjectType(typeCode);
        object.box = {hpos, vpos, width, height};
        object.alignment = Qt::Alignment::fromInt(alignmentCode);
        object.pen = {penred, pengreen, penblue};
        object.fill = {fillred, fillgreen, fillblue};
        object.fit = contain ? PictureFit::Contain : PictureFit::Cover;
        return object;
    }

    int typeCode = 0, alignmentCode = 0;
    double hpos = 0, vpos = 0, width = 0, height = 0;
    int penred = 0, pengreen = 0, penblue = 0, fillred = 0, fillgreen = 0, fillblue = 0;
    bool contain = false;
};

using Member = std::variant<int Row::*, double Row::*, bool Row::*, QString Row::*>;

// One field of the table and the member that fills it. The member's type picks the column()
// overload, and with it the type of the field.
struct Column {
    Field field;
    Member member;
};

Column column(const char *name, int Row::*member)
{
    return {Field::number(name, 4), member};
}

Column column(const char *name, double Row::*member)
{
    return {Field::number(name, 12, 3), member};
}

Column column(const char *name, bool Row::*member)
{
    return {Field::logical(name), member};
}

/// Never a memo, which would make a layout two files.
Column column(const char *name, QString Row::*member)
{
    return {Field{name, Field::Type::Text, Expression::longest}, member};
}

// The order is part of the file format: records are filled and read by position, and readLayout()
// compares the fields one by one. Adding, moving or renaming a column makes it refuse the layouts
// written before.
const QList<Column> &columns()
{
    static const QList<Column> all{
        column("objtype", &Row::typeCode),
        column("objcode", &Row::objcode),
        column("expr", &Row::expr),
        column("hpos", &Row::hpos),
        column("vpos", &Row::vpos),
        column("width", &Row::width),
        column("height", &Row::height),
        column("printwhen", &Row::printwhen),
        column("comment", &Row::comment),
        column("fontface", &Row::fontface),
        column("fontsize", &Row::fontsize),
        column("fontstyle", &Row::fontstyle),
        column("align", &Row::alignmentCode),
        column("penred", &Row::penred),
        column("pengreen", &Row::pengreen),
        column("penblue", &Row::penblue),
        column("fillred", &Row::fillred),
        column("fillgreen", &Row::fillgreen),
        column("fillblue", &Row::fillblue),
        column("pensize", &Row::pensize),
        column("filled", &Row::filled),
        column("outlined", &Row::outlined),
        column("offset", &Row::offset),
        column("radius", &Row::radius),
        column("rotation", &Row::rotation),
        column("opacity", &Row::opacity),
        column("contain", &Row::contain),
        column("fontscale", &Row::fontscale),
        column("platewhen", &Row::platewhen),
        column("reach", &Row::reach),
        column("reachplate", &Row::reachplate),
        column("pixel", &Row::pixel),
        column("clearance", &Row::clearance),
    };
    return all;
}

Record recordOf(const LayoutObject &object)
{
    const Row row(object);
    Record record;
    for (const Column &column : columns())
        record << std::visit([&](auto member) { return QVariant(row.*member); }, column.member);
    return record;
}

// Expects the values in the order of columns() and no more of them than there are columns, so the
// fields of a table must be compared first. A value that does not convert becomes the default of
// the member's type.
LayoutObject objectOf(const Record &record)
{
    Row row;
    for (qsizetype i = 0; i < record.size(); ++i)
        std::visit([&]<class T>(T Row::*member) { row.*member = record[i].value<T>(); }, columns()[i].member);
    return row.object();
}

/// Text columns are only as wide as their longest value, which makes a file a fifth of the size.
Fields fieldsFor(const QList<Record> &records)
{
    Fields fields;
    for (const Column &column : columns()) {
        Field field = column.field;
        if (field.type == Field::Type::Text) {
            // Starts at 1, so that a column whose texts are all empty still has a width.
            qsizetype longest = 1;
            // The number of fields collected so far is the index of this column in each record.
            // Width is counted in UTF-8 bytes, so "é" takes two, and is capped at the column's own
            // limit.
            for (const Record &record : records)
                longest = std::max(longest, record[fields.size()].toString().toUtf8().size());
            field.width = int(std::min<qsizetype>(longest, field.width));
        }
        fields << field;
    }
    return fields;
}

/// False for what is not a number.
bool isBetween(double value, double least, double most)
{
    return value >= least && value <= most;
}

/// The limits are far from any design. Beyond them, painting would divide by zero or never end.
bool hasPossibleMeasures(const LayoutObject &object)
{
    constexpr double smallestFactor = 0.001;
    constexpr double largestFactor = 1000;

    // Also bounds the rotation and the pen, the latter after conversion to layout units. A font
    // size of zero or less passes without the test for a factor.
    const auto isLength = [](double value) { return isBetween(value, -largestPaper, largestPaper); };
    const auto isFactor = [](double value) { return isBetween(value, smallestFactor, largestFactor); };
    const QRectF &box = object.box;
    return std::ranges::all_of(std::array{box.x(), box.y(), box.width(), box.height(), object.radius,
                                          object.reach, object.pixel, object.clearance,
                                          object.pensize * layoutUnitsPerPenSize, object.rotation},
                               isLength)
           && (object.fontsize <= 0 || isFactor(object.fontsize)) && isFactor(object.fontscale)
           && isBetween(object.opacity, 0, 1);
}

void check(const Layout &layout, const QString &verb, const QString &path)
{
    if (!isBetween(layout.size.width(), 1, largestPaper) || !isBetween(layout.size.height(), 1, largestPaper))
        throw Error::file(verb, path, "the size of its page is impossible");
    if (!std::ranges::all_of(layout.objects, hasPossibleMeasures))
        throw Error::file(verb, path, "one of its objects has an impossible measure");
    // The expressions are built only to be parsed, then thrown away. Their errors quote the source
    // but not the file, so they are thrown again with the path.
    try {
        for (const LayoutObject &object : layout.objects) {
            // For other types the expr is not parsed. An empty one fails here, unlike an empty
            // condition, which is skipped below because the parser would find no word in it.
            if (object.objtype == ObjectType::Field || object.objtype == ObjectType::Picture)
                Expression{object.expr};
            for (const QString &condition : {object.printwhen, object.platewhen, object.reachplate}) {
                if (!condition.isEmpty())
                    Expression{condition};
            }
        }
    } catch (const Error &error) {
        throw Error::file(verb, path, error.message());
    }
}

} // namespace

QString layoutFileName(const QString &name)
{
    return name + ".layout";
}

Layout readLayout(const QString &path)
{
    const TableContents table = readTable(path);
    // Widths are left out, since fieldsFor() makes them differ from file to file.
    const auto matches = [](const Field &field, const Column &column) {
        return field.name == column.field.name && field.type == column.field.type;
    };
    // The order matters: objectOf() relies on matching fields, and first() on there being a
    // record.
    if (!std::ranges::equal(table.fields, columns(), matches) || table.records.isEmpty()
        || objectOf(table.records.first()).objtype != pageRow)
        throw Error::file("read", path, "it is not a layout");

    Layout layout{.name = QFileInfo(path).completeBaseName()};
    for (const Record &record : table.records)
        layout.objects << objectOf(record);
    // Takes the page row out of the objects, so that it is neither checked nor painted as one of
    // them. Only the size of its box is used.
    layout.size = layout.objects.takeFirst().box.size();
    check(layout, "read", path);
    return layout;
}

void writeLayout(const QString &path, const Layout &layout)
{
    // Throws before writeTable() is called, so a refused layout leaves an existing file as it was.
    check(layout, "write", path);
    // The page has to come first, and all records must be there before fieldsFor() can measure
    // their texts.
    QList<Record> records{recordOf({.objtype = pageRow, .box = {QPointF(), layout.size}})};
    for (const LayoutObject &object : layout.objects)
        records << recordOf(object);
    writeTable(path, {fieldsFor(records), records});
}

} // namespace tovalin
