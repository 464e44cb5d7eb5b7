// The storage layer: named monad sets, stored one row per set in monad_sets and one
// row per range in monad_sets_monads, under lower-cased names; and the two checks
// of inserting monads, which change nothing.
#include <list>
#include <string>

#include "stratadb_internal.h"
#include "stratos/storage/conn.h"

namespace {

// The id of the set stored under a name, given as an SQL literal.
std::string monadSetIDSQL(const std::string& quoted_name) {
  // Expects a name that has already been lower-cased and passed through escapeStringForSQL,
  // because it is joined to the statement unchanged. dropMonadSet and monadSetExists both look a
  // set up through it, so they agree on which row a name means.
  return "SELECT monad_set_id FROM monad_sets WHERE monad_set_name = " + quoted_name;
}

}  // namespace

// Writes the set row first and then its ranges under the same id. For id 12 and monads 1-3 and 7,
// the range rows are (12,1,3) and (12,7,7). An empty set gets its name row and no range rows.
bool StrataDB::createMonadSet(const std::string& monad_set_name, const SetOfMonads& monads) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::createMonadSet";
  LayerOp op(this, place);
  const std::string quoted_name = escapeStringForSQL(str_tolower(monad_set_name));

  // Opened before the id is drawn, so the set row and its ranges are committed together. A return
  // before commit leaves the set unstored.
  LocalTransaction transaction(this);
  id_d id = 0;
  if (!getNextOtherID(id)) {
    op.appendStepFailed("getNextOtherID");
    return false;
  }
  const std::string id_text = long2string(id);
  std::string sql = "INSERT INTO monad_sets (monad_set_id, monad_set_name) VALUES (" + id_text +
                    "," + quoted_name + ")";
  if (!op.runCommand(sql)) {
    return false;
  }
  SOMConstIterator ranges = monads.const_iterator();
  while (ranges.hasNext()) {
    const MonadSetElement& range = ranges.next();
    sql = "INSERT INTO monad_sets_monads (monad_set_id, mse_first, mse_last) VALUES (" + id_text +
          "," + long2string(range.first()) + ", " + long2string(range.last()) + ")";
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  m_pConn->finalize();
  return transaction.commit(place);
}

bool StrataDB::createMonadSetFromRange(const std::string& monad_set_name, monad_m first,
                                       monad_m last) {
  const SetOfMonads monads(first, last);
  return createMonadSet(monad_set_name, monads);
}

// Dropping a name that is not stored counts as success, so callers need not ask monadSetExists
// first.
bool StrataDB::dropMonadSet(const std::string& monad_set_name) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::dropMonadSet";
  LayerOp op(this, place);
  const std::string sql = monadSetIDSQL(escapeStringForSQL(str_tolower(monad_set_name)));
  id_d id = 0;
  bool found = false;
  if (!op.selectColumns(sql, found, id)) {
    return false;
  }
  if (!found) {
    return true;
  }

  LocalTransaction transaction(this);
  const std::string id_text = long2string(id);
  // Range rows go before the name row, so no step leaves ranges whose set is gone.
  for (const char* table : {"monad_sets_monads", "monad_sets"}) {
    if (!op.runCommand(std::string("DELETE\nFROM ") + table +
                       "\nWHERE monad_set_id = " + id_text)) {
      return false;
    }
  }
  return transaction.commit(place);
}

// The return value says whether the queries worked, result whether the name is stored. Test the
// return value first: a failure while reading ranges comes after result is set to true and can
// leave monads partly filled.
bool StrataDB::monadSetExists(const std::string& monad_set_name, bool& result,
                              SetOfMonads& monads) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::monadSetExists";
  LayerOp op(this, place);
  monads.clear();
  if (!op.runSelect(monadSetIDSQL(escapeStringForSQL(str_tolower(monad_set_name))))) {
    return false;
  }
  id_d id = 0;
  {
    // This block ends the name lookup before selectEachRow starts another statement on the same
    // connection.
    StatementFinalizer statement(*m_pConn);
    result = m_pConn->hasRow();
    if (!result) {
      return true;
    }
    if (!op.readColumn(0, id)) {
      return false;
    }
  }
  return op.selectEachRow(
      "SELECT mse_first, mse_last FROM monad_sets_monads WHERE monad_set_id = " + long2string(id),
      [&] {
        monad_m first = 0;
        monad_m last = 0;
        if (!op.readColumns(first, last)) {
          return false;
        }
        monads.add(first, last);
        return true;
      });
}

bool StrataDB::selectMonadSets(std::list<std::string>& names) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::selectMonadSets";
  LayerOp op(this, place);
  names.clear();
  return op.selectEachValue("SELECT monad_set_name FROM monad_sets", names);
}

// Runs the check of insertMonads for each object type and stops at the first that fails. With no
// object types it succeeds.
bool StrataDB::insertMonadRange(monad_m first, monad_m last) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::insertMonadRange";
  LayerOp op(this, place);
  // Equal ends are a valid range of one monad: 5 to 5 passes, 5 to 4 is refused.
  if (last < first) {
    op.appendStepFailed("last monad given was smaller than first");
    return false;
  }
  std::list<std::string> names;
  if (!getObjectTypes(names)) {
    op.appendStepFailed("Could not get object types");
    return false;
  }
  for (const std::string& name : names) {
    if (!insertMonads(name, first, last)) {
      return false;
    }
  }
  return true;
}

bool StrataDB::insertMonads(const std::string& object_type_name, monad_m first, monad_m last) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::insertMonads";
  LayerOp op(this, place);
  if (last < first) {
    op.appendStepFailed("last monad given was smaller than first");
    return false;
  }
  eObjectRangeType range_type = kSingleMonadObjects;
  // The range type itself is not used afterwards; the lookup serves as the check that the type can
  // be resolved.
  if (!getOTObjectRangeType(object_type_name, range_type)) {
    op.appendStepFailed("getting range type of object type " + object_type_name);
    return false;
  }
  return true;
}
