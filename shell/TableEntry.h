// The identity of a stored record of the chemical or house table, as the
// name lists and the searches know it, without anything of the database
// connection.
#pragma once

#include <QString>
#include <QtGlobal>

namespace dwello {

// Identity of a stored record within its table (SQLite's rowid), as a name
// search found it. Tables are read in ascending row order, which is the order
// in which the records were added.
using RowId = qint64;

// One record of a table's name list.
struct TableEntry {
    RowId row = 0;
    QString name;
};

}  // namespace dwello
