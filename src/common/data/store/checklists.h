#pragma once

#include "common/data/store/schema.h"

namespace tovalin {

class Database;
struct DayTexts;

/// One line of a check list: a project or a date set, and whether it prints.
struct Tick {
    bool operator==(const Tick &) const = default;

    QString name;
    bool checked = false;
};

/// Each layer of windows has a list, and a scratch table, of its own.
enum class CheckList {
    DateSets,          ///< the designers' "Other Date Sets"
    DesignerProjects,  ///< the designers' "My Date Sets"
    PrintProjects,     ///< of the previews and the order window
    BackCoverProjects, ///< of the back-cover preview
};

/// The choice of the projects and date sets whose dates print. A window takes a list when it opens,
/// keeps it, and writes it back before it previews or orders.
class CheckLists
{
public:
    static const Schema<Tick> &schema(CheckList list);

    explicit CheckLists(Database &database);

    /// Ticks this project and no other.
    void tickOnly(const QString &project) const;

    /// The stored ticks in name order, which also become the contents of the list's scratch table.
    QList<Tick> refill(CheckList list) const;
    /// Stores each tick on every row of its project or date set.
    void writeBack(CheckList list, const QList<Tick> &ticks) const;

    /// The day texts of every ticked project for month 1 to 12, in stored order.
    QList<DayTexts> tickedDayTexts(int month) const;

    /// Takes a deleted project off the designers' list.
    void forget(const QString &project) const;

private:
    Database &m_database;
};

} // namespace tovalin
