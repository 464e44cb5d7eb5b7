// The storage layer: the monad bounds. Two one-row tables, min_m and max_m, hold
// the smallest first monad and the largest last monad of all objects; the pair
// (2100000000, 0) means that the database holds no object. The layer keeps each
// as last read or written, with its other caches, while the connection can tell
// when another connection changes the file; otherwise every read goes to the
// database.
#include <iostream>
#include <iterator>
#include <list>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"

namespace {

// Creates the two tables, reads and writes their rows, and rebuilds both bounds from the object
// tables. getMin_m and getMax_m fill the fields m_min_m and m_max_m, whose known flags go up just
// while the connection's data version is known. The setters read the current bound first and,
// unless forced, write nothing that would narrow the range. A rebuild therefore forces the empty
// pair first and then widens it one object type at a time. getAll_m_1 turns the pair into a single
// range of monads.
const char kCreateMax_m[] =
    "CREATE TABLE max_m (\n"
    "    dummy_id INTEGER PRIMARY KEY NOT NULL,\n"
    "    max_m    INT NOT NULL"
    "\n)";

const char kInsertMax_m[] =
    "INSERT INTO max_m (dummy_id, max_m)\n"
    "VALUES ( 0 , 0 )";

const char kCreateMin_m[] =
    "CREATE TABLE min_m (\n"
    "    dummy_id INTEGER PRIMARY KEY NOT NULL,\n"
    "    min_m    INT NOT NULL"
    "\n)";

// Starts at the top, so the first object stored below that number lowers it; the zero in max_m
// works the same way upwards.
const char kInsertMin_m[] =
    "INSERT INTO min_m (dummy_id, min_m)\n"
    "VALUES ( 0 , 2100000000 )";

}  // namespace

bool StrataDB::createMin_max_m_table() {
  if (!m_pConn) {
    return false;
  }
  // Lowered before the tables are made, so bounds remembered from earlier cannot answer for the
  // new rows.
  m_min_m_known = false;
  m_max_m_known = false;
  // Each table comes before its row. The first failure stops the loop, and undoing the statements
  // already run is left to the caller's transaction.
  for (const char* sql : {kCreateMax_m, kInsertMax_m, kCreateMin_m, kInsertMin_m}) {
    if (!LayerOp(this, "StrataDB::createMin_max_m_table").runCommand(sql)) {
      return false;
    }
  }
  return true;
}

bool StrataDB::setMin_max_m_fromObjectTypes(bool verbose) {
  if (!m_pConn) {
    return false;
  }
  std::list<std::string> names;
  // Fetched before the bounds are reset, so a failure here leaves the stored pair unchanged.
  if (!getObjectTypes(names)) {
    std::cerr << "FAILURE: Could not get list of object types in database!" << std::endl;
    return false;
  }
  // Has to be forced: without it setMin_m returns early, as the highest monad never lies below the
  // current minimum.
  if (!setMin_m(MAX_MONAD, true)) {
    std::cerr << "FAILURE: Could not set min_m unconditionally!" << std::endl;
    return false;
  }
  if (!setMax_m(0, true)) {
    std::cerr << "FAILURE: Could not set max_m unconditionally!" << std::endl;
    return false;
  }
  if (verbose) {
    std::cerr << "\nSetting min_m/max_m from object types..." << std::endl;
  }
  for (auto it = names.begin(); it != names.end(); ++it) {
    if (verbose) {
      std::cerr << *it;
    }
    if (!setMin_max_m_fromObjectType(*it, verbose)) {
      return false;
    }
    if (verbose && std::next(it) != names.end()) {
      std::cerr << ", ";
    }
  }
  if (verbose) {
    std::cerr << "... Done!" << std::endl;
  }
  return true;
}

bool StrataDB::setMin_max_m_fromObjectType(const std::string& object_type_name, bool) {
  static const char kPlace[] = "StrataDB::setMin_max_m_fromObjectType";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  eObjectRangeType range_type = kMultipleRangeObjects;
  if (!getOTObjectRangeType(object_type_name, range_type)) {
    op.appendStepFailed("getting range type of object type " + object_type_name);
    return false;
  }
  const std::string type_name = str_tolower(object_type_name);
  if (!op.requireIdentifier(type_name)) {
    return false;
  }
  const std::string table = op.objectsTableName(type_name, true);
  // For single-monad objects the first monad is also the last, so the same column serves for both
  // ends.
  const char* max_column = range_type == kSingleMonadObjects ? "first_monad" : "last_monad";

  // Looks for a row first, because MIN and MAX over an empty table still return one row, with NULL
  // in both columns.
  std::string sql = "SELECT object_id_d\nFROM " + table + "\nLIMIT 1";
  if (!op.runSelect(sql)) {
    return false;
  }
  const bool has_objects = m_pConn->hasRow();
  m_pConn->finalize();
  if (!has_objects) {
    return true;
  }

  sql = "SELECT MIN(first_monad), MAX(" + std::string(max_column) + ")\nFROM " + table;
  if (!op.runSelect(sql)) {
    return false;
  }
  monad_m min_m = MAX_MONAD;
  monad_m max_m = 0;
  {
    // The inner block closes before the setters below, which run statements of their own on the
    // same connection.
    StatementFinalizer statement(*m_pConn);
    try {
      if (!m_pConn->accessTuple(0, min_m) || !m_pConn->accessTuple(1, max_m)) {
        op.appendAccessTupleFailed();
        return false;
      }
    } catch (const StrataNULLValueException&) {
      return true;  // no bounds to widen
    }
  }
  // Not forced, so a type can just widen the pair: with 5 and 40 stored, a type spanning 3 to 20
  // lowers the minimum to 3 and leaves the maximum at 40.
  if (!setMin_m(min_m, false)) {
    op.appendStepFailed("Setting min_m");
    return false;
  }
  if (!setMax_m(max_m, false)) {
    op.appendStepFailed("Setting max_m");
    return false;
  }
  return true;
}

bool StrataDB::setMax_m(monad_m m, bool force) {
  static const char kPlace[] = "StrataDB::setMax_m";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  monad_m current = 0;
  // Read even when force is set, so a forced write also fails if the current bound cannot be
  // obtained.
  if (!getMax_m(current)) {
    op.appendStepFailed("Getting current max_m");
    return false;
  }
  if (!force && m <= current) {
    return true;
  }
  const std::string sql = "UPDATE max_m\nSET max_m = " + long2string(m) + "\nWHERE dummy_id = 0";
  // Lowered before the update, so that after a failure the next read asks the database instead of
  // trusting the old number.
  m_max_m_known = false;
  if (!op.runCommand(sql)) {
    return false;
  }
  m_max_m = m;
  // The new value is remembered on condition that the connection can tell when the data changes;
  // otherwise the next read queries again.
  m_max_m_known = m_data_version_known;
  return true;
}

bool StrataDB::setMin_m(monad_m m, bool force) {
  static const char kPlace[] = "StrataDB::setMin_m";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  monad_m current = 0;
  if (!getMin_m(current)) {
    op.appendStepFailed("Getting current min_m");
    return false;
  }
  // An equal value returns here too, which saves an update that would change nothing.
  if (!force && m >= current) {
    return true;
  }
  const std::string sql = "UPDATE min_m\nSET min_m = " + long2string(m) + "\nWHERE dummy_id = 0";
  m_min_m_known = false;
  if (!op.runCommand(sql)) {
    return false;
  }
  m_min_m = m;
  m_min_m_known = m_data_version_known;
  return true;
}

bool StrataDB::getMin_m(monad_m& m) {
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, "StrataDB::getMin_m");
  if (!m_min_m_known) {
    if (!op.selectInteger("SELECT min_m\nFROM min_m\nWHERE dummy_id = 0", m_min_m)) {
      return false;
    }
    // Raised after the select has succeeded, so a failed read is not mistaken for a bound.
    m_min_m_known = m_data_version_known;
  }
  m = m_min_m;
  return true;
}

bool StrataDB::getMax_m(monad_m& m) {
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, "StrataDB::getMax_m");
  if (!m_max_m_known) {
    if (!op.selectInteger("SELECT max_m\nFROM max_m\nWHERE dummy_id = 0", m_max_m)) {
      return false;
    }
    m_max_m_known = m_data_version_known;
  }
  m = m_max_m;
  return true;
}

bool StrataDB::getAll_m_1(SetOfMonads& all_m_1) {
  static const char kPlace[] = "StrataDB::getAll_m_1";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  monad_m min_m = 0;
  monad_m max_m = 0;
  if (m_min_m_known && m_max_m_known) {
    // Both bounds held since the data last changed: what getMin_m and getMax_m answer.
    min_m = m_min_m;
    max_m = m_max_m;
  } else {
    if (!getMin_m(min_m)) {
      op.appendStepFailed("Getting min_m");
      return false;
    }
    if (!getMax_m(max_m)) {
      op.appendStepFailed("Getting max_m");
      return false;
    }
  }
  // This pair stands for a database without objects, so the answer is the empty set and not a
  // range running backwards.
  if (min_m == MAX_MONAD && max_m == 0) {
    all_m_1.clear();
    return true;
  }
  // Asked again and again for the same set, which is then left as it is.
  SOMConstIterator ranges = all_m_1.const_iterator();
  // Equal ends do not prove equal sets. For bounds 1 and 10, a set of 1 to 3 and 5 to 10 has the
  // right first and last monad, but its first range stops at 3, so it is replaced.
  const bool same = all_m_1.first() == min_m && all_m_1.last() == max_m && ranges.hasNext() &&
                    ranges.next().last() == max_m;
  if (!same) {
    all_m_1 = SetOfMonads(min_m, max_m);
  }
  return true;
}
