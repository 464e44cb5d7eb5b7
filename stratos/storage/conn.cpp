// The abstract connection's construction and destruction, and the answers of the
// operations that only a connection to a real database can give.
#include "stratos/storage/conn.h"

#include <cstddef>

#include "stratos/common/stratos_exception.h"

// Runs multi-column reads, multi-row reads and multi-value binds as loops over the single-step
// operations, and answers false for operations this base cannot perform. Results come back through
// pointers and reference parameters, while the returned bool reports the outcome. A loop stops at
// its first failing step and leaves what was already written or bound in place.
StrataConnection::StrataConnection() = default;

StrataConnection::~StrataConnection() = default;

bool StrataConnection::accessTuples(int first_column, int count, int32_t* values) {
  for (int i = 0; i < count; ++i) {
    if (!accessTuple(first_column + i, values[i])) {
      return false;
    }
  }
  return true;
}

// Row r is stored from values[r * count], so with count 3 row 2 starts at values[6]. Only rows
// read whole are counted in rows.
bool StrataConnection::accessTupleRows(int count, int32_t* values, int max_rows, int& rows) {
  rows = 0;
  while (rows < max_rows && hasRow()) {
    try {
      if (!accessTuples(0, count, values + static_cast<ptrdiff_t>(rows) * count)) {
        return true;
      }
    } catch (const StrataNULLValueException&) {
      // A NULL in a later row ends the batch early, keeping the rows before it. The cursor still
      // stands on that row, so the next call meets it first and throws.
      if (rows == 0) {
        throw;
      }
      return true;
    }
    ++rows;
    bool more = false;
    if (!getNextTuple(more)) {
      return false;
    }
  }
  return true;
}

bool StrataConnection::bindInts(int first_index, int count, const int32_t* values) {
  for (int i = 0; i < count; ++i) {
    if (!bindInt(first_index + i, values[i])) {
      return false;
    }
  }
  return true;
}

bool StrataConnection::useDatabase(const std::string&, const std::string&, bool) { return false; }

bool StrataConnection::vacuum(bool) { return false; }

bool StrataConnection::getLastInsertRowID(id_d&) { return false; }

bool StrataConnection::getDataVersion(int64_t&) { return false; }

bool StrataConnection::inTransaction() const { return false; }

// An unavailable version is no failure: version_known becomes false and the transaction stays open
// until endReading commits it.
bool StrataConnection::beginReading(int64_t& version, bool& version_known) {
  if (!beginTransaction()) {
    return false;
  }
  version_known = getDataVersion(version);
  return true;
}

bool StrataConnection::endReading() { return commitTransaction(); }

bool StrataConnection::canSelectAside() const { return false; }

bool StrataConnection::selectPairsAside(const std::string&, const int32_t*,
                                        const std::function<bool(int32_t, const std::string&)>&) {
  return false;
}
