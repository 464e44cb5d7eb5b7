// The SQLite 3 backend: the three id sequences, each a one-row table holding the
// last value drawn (sequence_0 object id_ds, sequence_1 type ids, sequence_2 other
// ids), and the monad index of an object type, an R*Tree table beside its objects.
#include <cstdint>
#include <string>

#include "stratadb_internal.h"
#include "stratos/storage/sqlite3stratadb.h"

namespace {

std::string sequenceTable(int sequence) { return "sequence_" + long2string(sequence); }

std::string selectSequenceValue(int sequence) {
  return "SELECT sequence_value FROM " + sequenceTable(sequence) + ";";
}

// The sequence's value is read as text: SQLite keeps 64 bits there, and a value past
// the largest id_d would read as some other 32-bit number.
int64_t sequenceValue(const std::string& text) { return string2longlong(text.c_str()); }

}  // namespace

bool SQLite3StrataDB::createSequenceTables() {
  // The places are the fixed texts by which these failures have always been known.
  static const char kCreatePlace[] = "SQLite3StrataDB::createSequenceTables118";
  static const char kInsertPlace[] = "SQLite3StrataDB::CreateSequenceTables";
  if (!m_pConn) {
    return false;
  }
  LayerOp create(this, kCreatePlace);
  LayerOp insert(this, kInsertPlace);
  LocalTransaction transaction(this);
  for (int n = 0; n < 3; ++n) {
    const std::string sql =
        "CREATE TABLE " + sequenceTable(n) + " (\n   sequence_value INTEGER PRIMARY KEY\n)";
    if (!create.runCommand(sql)) {
      return false;
    }
  }
  for (int n = 0; n < 3; ++n) {
    const std::string sql = "INSERT INTO " + sequenceTable(n) + " (sequence_value)\nVALUES ( 0 )";
    if (!(n == 0 ? create : insert).runCommand(sql)) {
      return false;
    }
  }
  return transaction.commit("SQLite3StrataDB::createSequenceTables");
}

bool SQLite3StrataDB::getNextID(int sequence, id_d& id) {
  static const char kPlace[] = "SQLite3StrataDB::getNextID";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  LocalTransaction transaction(this);
  const std::string update =
      "UPDATE " + sequenceTable(sequence) + " SET sequence_value = sequence_value + 1;";
  if (!op.runCommand(update)) {
    return false;
  }
  std::string text;
  bool found = false;
  if (!op.selectColumns(selectSequenceValue(sequence), found, text)) {
    return false;
  }
  if (!found) {
    op.appendAccessTupleFailed();
    return false;
  }
  const int64_t value = sequenceValue(text);
  if (value < 1 || value > INT32_MAX) {
    // The raise is taken back, also inside the caller's transaction: the sequence
    // stays where it stood, and the text tells where that is.
    const std::string undo =
        "UPDATE " + sequenceTable(sequence) + " SET sequence_value = sequence_value - 1;";
    if (!op.runCommand(undo)) {
      return false;
    }
    appendLocalError(std::string(kPlace) + ": " + sequenceTable(sequence) + " stands at " +
                     longlong2string(value - 1) + "; it has no id_d left to give.\n");
    return false;
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  id = static_cast<id_d>(value);
  return true;
}

bool SQLite3StrataDB::setNextObjectID_DIfNotHigher(id_d candidate) {
  // The sequence holds the last id drawn, so candidate - 1 makes candidate the next.
  return raiseObjectID_DSequence("SQLite3StrataDB::setNextObjectID_DIfNotHigher",
                                 static_cast<int64_t>(candidate) - 1);
}

bool SQLite3StrataDB::setObjectID_DSequencePast(id_d last_used) {
  // At the largest id_d the sequence stands past every id_d: the next draw is refused.
  return raiseObjectID_DSequence("SQLite3StrataDB::setObjectID_DSequencePast", last_used);
}

bool SQLite3StrataDB::raiseObjectID_DSequence(const char* place, int64_t last_drawn) {
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, place);
  LocalTransaction transaction(this);
  std::string current;
  bool found = false;
  if (!op.selectColumns(selectSequenceValue(0), found, current)) {
    return false;
  }
  if (!found) {
    op.appendFailure("there were no results.");
    return false;
  }
  if (sequenceValue(current) < last_drawn) {
    const std::string update =
        "UPDATE " + sequenceTable(0) + " SET sequence_value = " + longlong2string(last_drawn) + ";";
    if (!op.runCommand(update)) {
      return false;
    }
  }
  return transaction.commit(place);
}

bool SQLite3StrataDB::createMonadIndexOnOTObjects(const std::string& object_type_name, int) {
  static const char kPlace[] = "SQLite3StrataDB::createMonadIndexOnOTObjects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const std::string type_name = str_tolower(object_type_name);
  if (!op.requireIdentifier(type_name)) {
    return false;
  }
  eObjectRangeType range_type = kMultipleRangeObjects;
  if (!getOTObjectRangeType(type_name, range_type)) {
    op.appendStepFailed("getting range type of object type " + object_type_name);
    return false;
  }
  const std::string index_table = shortenName(type_name + "_monad_index", false);
  bool exists = false;
  if (!tableExists(index_table, exists)) {
    return false;
  }
  if (exists && !dropMonadIndexOnOTObjects(object_type_name)) {
    return false;
  }

  LocalTransaction transaction(this);
  const std::string create = "CREATE VIRTUAL TABLE " + index_table +
                             " USING rtree(\n   id,\n   first_monad,\n   last_monad)";
  if (!op.runCommand(create)) {
    return false;
  }
  // A single-monad type has no last_monad column: its one monad is both ends.
  const char* last_column = range_type == kSingleMonadObjects ? "first_monad" : "last_monad";
  const std::string fill = "INSERT INTO " + index_table + " (id, first_monad, last_monad)\n" +
                           "SELECT object_id_d, first_monad, " + last_column + "\n" + "FROM " +
                           op.objectsTableName(type_name, true);
  if (!op.runCommand(fill)) {
    return false;
  }
  return transaction.commit(kPlace);
}

bool SQLite3StrataDB::dropMonadIndexOnOTObjects(const std::string& object_type_name) {
  static const char kPlace[] = "SQLite3StrataDB::dropMonadIndexOnOTObjects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const std::string type_name = str_tolower(object_type_name);
  if (!op.requireIdentifier(type_name)) {
    return false;
  }
  const std::string sql = "DROP TABLE " + shortenName(type_name + "_monad_index", false);
  return op.runCommand(sql);
}
