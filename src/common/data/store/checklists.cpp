/*
 * Keeps the ticks that say which projects and date sets print. The ticks belong to the source
 * tables, the day texts and the date set entries, where one name can have many rows; the scratch
 * tables hold one line for each name. refill() copies from source to scratch, and writeBack()
 * stores ticks in the source and then refills. Both pick their tables by the CheckList value.
 */
#include "common/data/store/checklists.h"

#include "common/data/lengths.h"
#include "common/data/rows/dates.h"
#include "common/data/store/rows.h"
#include "platform/table/database.h"

namespace tovalin {

namespace {

void mapProjectTick(FieldMap &map, Tick &row)
{
    map.tick("c_checked", row.checked);
    map.key("calname", row.name, maxLength::projectName);
}

void mapDateSetTick(FieldMap &map, Tick &row)
{
    // The table has fields that a Tick lacks. They are written with the defaults of a blank entry,
    // and what is read into them is dropped.
    DateSetEntry blank;
    map.key("ds_id", row.name, maxLength::dateSetText);
    map.text("ds_desc", blank.text, maxLength::dateSetText);
    map.date("ds_date", blank.date);
    map.number("ds_year", blank.year, 4);
    map.tick("ds_checked", row.checked);
}

/// A table in which all rows of one name carry that name's tick.
class TickedTable
{
public:
    // Describing a default row is enough to learn the positions of the key and tick fields. The
    // schema's map must call both key() and tick(), or a position stays at -1.
    template <typename Row>
    TickedTable(Database &database, const Schema<Row> &schema)
        : m_table(database.table(schema.table))
        , m_map(schema.describe())
    {
    }

    QList<Tick> ticks() const
    {
        QList<Tick> ticks;
        // The first row speaks for all rows of its name. It exists because the name was just taken
        // from the same table.
        for (const QString &name : m_table.keys(m_map.keyField()))
            ticks.append({name, m_table.value(rowsOf(name).first(), m_map.tickField()).toBool()});
        return ticks;
    }

    QList<int> rowsOf(const QString &name) const { return m_table.find(m_map.keyField(), name); }
    QList<int> tickedRows() const { return m_table.find(m_map.tickField(), true); }
    Record record(int row) const { return m_table.record(row); }

    // Opens no transaction around the loop, so callers that need all rows changed together begin
    // one first.
    void set(const QList<int> &rows, bool checked) const
    {
        for (int row : rows)
            m_table.set(row, m_map.tickField(), checked);
    }

private:
    Table &m_table;
    FieldMap m_map;
};

// The three project lists share the day texts as their source, so a tick written back from one
// shows in the others at their next refill.
TickedTable sourceOf(Database &database, CheckList list)
{
    return list == CheckList::DateSets ? TickedTable(database, DateSetEntry::schema)
                                       : TickedTable(database, DayTexts::schema);
}

template <template <typename> class View>
View<Tick> scratchTable(Database &database, CheckList list)
{
    const Schema<Tick> &schema = CheckLists::schema(list);
    return {database.table(schema.table), schema};
}

} // namespace

// The value of the enum is the index, so a new list needs its entry at the same place. The array
// is static because the views keep a reference to the schema.
const Schema<Tick> &CheckLists::schema(CheckList list)
{
    // In the order of CheckList.
    static constexpr Schema<Tick> schemas[] = {
        {"tdateset", mapDateSetTick},
        {"ucaldata", mapProjectTick},
        {"tcaldata", mapProjectTick},
        {"tcaldata2", mapProjectTick},
    };
    return schemas[int(list)];
}

CheckLists::CheckLists(Database &database)
    : m_database(database)
{
}

void CheckLists::tickOnly(const QString &project) const
{
    const TickedTable dayTexts(m_database, DayTexts::schema);
    const QList<int> own = dayTexts.rowsOf(project);
    QList<int> others = dayTexts.tickedRows();
    // Rows that are to be ticked anyway are not cleared first. With rows 2, 5 and 9 ticked and the
    // project on 5 and 6, this clears 2 and 9 and then sets 5 and 6.
    others.removeIf([&](int row) { return own.contains(row); });

    auto transaction = m_database.begin();
    dayTexts.set(others, false);
    dayTexts.set(own, true);
    transaction.commit();
}

QList<Tick> CheckLists::refill(CheckList list) const
{
    const QList<Tick> ticks = sourceOf(m_database, list).ticks();
    scratchTable<RowList>(m_database, list).replace(ticks);
    return ticks;
}

void CheckLists::writeBack(CheckList list, const QList<Tick> &ticks) const
{
    const TickedTable source = sourceOf(m_database, list);
    auto transaction = m_database.begin();
    for (const Tick &tick : ticks)
        source.set(source.rowsOf(tick.name), tick.checked);
    // Has to follow the loop, as it reads the ticks back from the source. Inside the transaction,
    // the scratch table is committed together with the ticks.
    refill(list);
    transaction.commit();
}

QList<DayTexts> CheckLists::tickedDayTexts(int month) const
{
    const TickedTable dayTexts(m_database, DayTexts::schema);
    QList<DayTexts> found;
    for (int position : dayTexts.tickedRows()) {
        if (DayTexts row = DayTexts::schema.fromRecord(dayTexts.record(position)); row.month == month)
            found.append(std::move(row));
    }
    return found;
}

// Only the scratch table changes; the project's day texts and the other lists' tables are left as
// they are.
void CheckLists::forget(const QString &project) const
{
    scratchTable<ProjectRows>(m_database, CheckList::DesignerProjects).remove(project);
}

} // namespace tovalin
