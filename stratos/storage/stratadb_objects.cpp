// The storage layer: objects. Creating, changing and dropping one object, dropping
// the objects within a set of monads, asking whether an id_d names an object, and
// reading the monads of one object or of many.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <list>
#include <string>
#include <vector>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"

// Turns a set of ids into SQL conditions and hands them to visit one at a time, so that a large
// set does not become one huge statement. Short ranges are gathered into an IN list, and a long
// one becomes a pair of bounds: 3-4 and 7, if short enough to list, give "object_id_d IN (3,4,7)".
// Stops and returns false as soon as visit does; an empty set succeeds without a visit.
bool forEachIdCondition(const SetOfMonads& ids,
                        const std::function<bool(const std::string&)>& visit) {
  std::string list;
  int listed_ranges = 0;
  // Sends the gathered list, if there is one, and resets both the text and the count. The test for
  // zero keeps an empty "IN ()" from being sent.
  const auto visitList = [&] {
    if (listed_ranges == 0) {
      return true;
    }
    const bool visited = visit("object_id_d IN (" + list + ")");
    list.clear();
    listed_ranges = 0;
    return visited;
  };
  for (SOMConstIterator ranges = ids.const_iterator(); ranges.hasNext();) {
    const MonadSetElement& range = ranges.next();
    // Widened to 64 bits because last - first + 1 can pass the 32-bit limit, as with 0 to
    // 2147483647.
    if (static_cast<int64_t>(range.last()) - range.first() + 1 > kIdsPerListedRange) {
      // The pending list goes out before the long range, so conditions keep the order of the
      // ranges. getMonadsFromID_Ds relies on this, as its ORDER BY sorts within one statement.
      if (!visitList() || !visit("object_id_d>=" + long2string(range.first()) +
                                 " AND object_id_d<=" + long2string(range.last()))) {
        return false;
      }
      continue;
    }
    // A 64-bit counter lets the loop end when last is the largest 32-bit value; a 32-bit one would
    // overflow on the final step.
    for (int64_t id = range.first(); id <= range.last(); ++id) {
      list.append(list.empty() ? "" : ",").append(long2string(static_cast<id_d>(id)));
    }
    // Counts ranges, not ids. As a listed range has at most kIdsPerListedRange ids, one list holds
    // at most kIdsPerListedRange times kRangesPerPiece of them.
    if (++listed_ranges == kRangesPerPiece && !visitList()) {
      return false;
    }
  }
  // Sends what is left when the last list did not reach kRangesPerPiece.
  return visitList();
}

// Gives the bare sentence; the caller adds the place in front and the line break behind, as
// ValueWriter::check does.
std::string zeroByteRefusal(const std::string& feature_name) {
  return "The value of feature '" + feature_name +
         "' holds a zero byte, which no stored string can hold.";
}

namespace {

// last - first + 1, kept within 32 bits.
int32_t stretchLength(monad_m first, monad_m last) {
  // Computed in 64 bits and then clipped: 3 to 7 gives 5, while 0 to 2147483647 would give
  // 2147483648 and is kept at 2147483647.
  int64_t length = static_cast<int64_t>(last) - first + 1;
  if (length > INT32_MAX) return INT32_MAX;
  if (length < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(length);
}

// The monad columns that getSOMForObject and getMonadsFromID_Ds read after object_id_d.
std::string monadColumns(eObjectRangeType range_type) {
  // The order matters, since the readers fetch by position: column 0 is object_id_d, column 1 is
  // the first monad or the compact set, and column 2, for single-range objects, is the last monad.
  switch (range_type) {
    case kMultipleRangeObjects:
      return "monads";
    case kSingleRangeObjects:
      return "first_monad, last_monad";
    case kSingleMonadObjects:
      return "first_monad";
    default:
      STRATOS_THROW(StratosException, "stratadb", "Unknown object range type");
  }
}

// The SQL text of one feature value as createObject and updateObject write it; for
// a set of monads also the first monad of the set. Numbers are written from the
// integers read out of the value text, never from the text itself.
class ValueWriter {
 public:
  // Keeps references to place and object_type_name, so both strings must outlive the writer. The
  // two callers declare them as locals before it.
  ValueWriter(StrataDB& db, const std::string& place, const std::string& object_type_name,
              id_d object_type_id)
      : m_db(db), m_place(place), m_type(object_type_name), m_type_id(object_type_id) {}

  // Checks what can be checked before any statement runs: the value texts of
  // numeric features must be integers. Throws StratosException for a kind that
  // no feature has.
  bool check(const FeatureInfo& feature) {
    const int32_t kind = featureKind(feature.getRetrievedType());
    switch (kind) {
      case kFeatureKindInteger:
      case kFeatureKindID_D:
      case kFeatureKindEnum: {
        int32_t number = 0;
        // The parsed number is dropped here; literal() parses the same text again when it writes
        // the value.
        if (!parseSQLInteger(feature.getDefaultValue(), number)) {
          m_db.appendLocalError(m_place + ": The value '" + feature.getDefaultValue() +
                                "' of feature '" + feature.getName() + "' is not an integer.\n");
          return false;
        }
        return true;
      }
      case kFeatureKindString:
      case kFeatureKindASCII:
      case kFeatureKindSetOfMonads:
      case kFeatureKindListOfInteger:
      case kFeatureKindListOfID_D:
      case kFeatureKindListOfEnum:
        // For strings, sets and lists the zero byte is the sole thing tested; whether a list or a
        // set is well formed is not looked at here.
        if (holdsZeroByte(feature.getDefaultValue())) {
          m_db.appendLocalError(m_place + ": " + zeroByteRefusal(feature.getName()) + "\n");
          return false;
        }
        return true;
      default:
        STRATOS_THROW(StratosException, "stratadb", "Unknown FEATURE_TYPE");
    }
  }

  // The literal of the value; first_monad is set for a set of monads. A FROM SET
  // string that gets no id_d throws StrataDBDBError; REQUIRES: check() passed.
  std::string literal(const FeatureInfo& feature, std::string& first_monad) {
    FEATURE_TYPE type = feature.getRetrievedType();
    int32_t kind = featureKind(type);
    int32_t number = 0;
    if (kind == kFeatureKindInteger || kind == kFeatureKindID_D || kind == kFeatureKindEnum) {
      // The result of the parse can be ignored because check() has already accepted this text;
      // without that call a bad text would go unnoticed.
      parseSQLInteger(feature.getDefaultValue(), number);
      return long2string(number);
    }
    // Strings, sets and lists go through this call, which yields the text to write. For a feature
    // from a string set that text must be the id_d of the string, so it is parsed below and
    // written as a number.
    std::string text = m_db.getID_DFromStringSetWithCache(m_type, m_type_id, true, feature);
    if ((kind == kFeatureKindString || kind == kFeatureKindASCII) &&
        (type & kFeatureFromSet) != 0) {
      if (!parseSQLInteger(text, number)) {
        throw StrataDBDBError("The string set of feature '" + feature.getName() +
                              "' gave no id_d.");
      }
      return long2string(number);
    }
    // The first monad is taken from the feature's own value, not from the object's monads. For
    // other kinds first_monad is left as the caller passed it, so callers test the kind before
    // using it.
    if (kind == kFeatureKindSetOfMonads) {
      SetOfMonads som;
      som.fromString(feature.getDefaultValue());
      first_monad = long2string(som.first());
    }
    return text;
  }

 private:
  StrataDB& m_db;
  const std::string& m_place;
  const std::string& m_type;
  id_d m_type_id;
};

}  // namespace

// Validates names and values first, then inserts the row and widens the stored bounds in one
// transaction. Computed features are skipped throughout because they have no column. With id_d 10
// and monads 1-3 in a single-range type, the statement lists object_id_d, first_monad, last_monad
// and the values 10,1,3, followed by the features.
bool StrataDB::createObject(id_d object_id, const std::string& object_type_name,
                            id_d object_type_id, const SetOfMonads& monads,
                            eObjectRangeType range_type, const std::list<FeatureInfo>& features) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::createObject";
  LayerOp op(this, place);
  const std::string type = str_tolower(object_type_name);
  // The type name becomes part of a table name and the feature names become column names. These
  // cannot be quoted like values, so they are checked before going into the SQL.
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  for (const FeatureInfo& feature : features) {
    if (!feature.getIsComputed() && !op.requireIdentifier(feature.getRetrievedFeatureName())) {
      return false;
    }
  }
  ValueWriter values(*this, place, type, object_type_id);
  // A separate pass over the values, so that a bad one is refused before literal() can write
  // string-set rows for the features ahead of it.
  for (const FeatureInfo& feature : features) {
    if (!feature.getIsComputed() && !values.check(feature)) {
      return false;
    }
  }

  LocalTransaction transaction(this);
  const monad_m first = monads.first();
  const monad_m last = monads.last();
  std::string sql =
      "INSERT INTO " + op.objectsTableName(type, true) + " " + "(object_id_d, first_monad";
  std::string value_text = "VALUES ( " + long2string(object_id) + "," + long2string(first);
  // Column names and values grow in parallel, and each branch must add to both. Single-monad
  // objects store first_monad alone, single-range ones add last_monad, and multiple-range ones add
  // the full set in compact form as well.
  if (range_type != kSingleMonadObjects) {
    sql += ",last_monad";
    value_text += "," + long2string(last);
    if (range_type == kMultipleRangeObjects) {
      sql += ",monads";
      value_text += "," + escapeStringForSQL(monads.toCompactString());
    }
  }
  try {
    for (const FeatureInfo& feature : features) {
      if (feature.getIsComputed()) {
        continue;
      }
      const std::string column = encodeFeatureName(feature.getRetrievedFeatureName());
      std::string first_monad;
      value_text += "," + values.literal(feature, first_monad);
      sql += "," + column;
      // A set-of-monads feature takes two columns: its value and, beside it, the first monad that
      // literal() returned through first_monad.
      if (featureKind(feature.getRetrievedType()) == kFeatureKindSetOfMonads) {
        sql += ",first_monad_" + column;
        value_text += "," + first_monad;
      }
    }
  } catch (const StrataDBDBError& e) {
    // The transaction this call began is aborted as the guard goes, so that the
    // string-set rows written so far go with it.
    op.appendStepFailed(e.what());
    return false;
  }
  sql += ")\n" + value_text + ")\n";

  if (!op.runCommand(sql)) {
    return false;
  }
  // These follow-up steps keep the database-wide min_m and max_m and the type's largest object
  // length in line with the new row. They share its transaction, so a failure here also takes back
  // the insert.
  if (!setMin_m(first, false)) {
    op.appendStepFailed("Setting min_m");
    return false;
  }
  if (!setMax_m(last, false)) {
    op.appendStepFailed("Setting max_m");
    return false;
  }
  if (!setLargestObjectLength(type, stretchLength(first, last), range_type, false)) {
    op.appendStepFailed("Setting object type's largest object length");
    return false;
  }
  return transaction.commit(place);
}

// Changes the given features of one object and leaves its monads alone, so min_m, max_m and the
// largest object length need no update. Unlike createObject it does not skip computed features, so
// the caller must pass stored ones.
bool StrataDB::updateObject(id_d object_id, const std::string& object_type_name,
                            id_d object_type_id, const std::list<FeatureInfo>& features) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::updateObject";
  LayerOp op(this, place);
  const std::string type = str_tolower(object_type_name);
  if (!op.requireIdentifiers(object_type_name, features)) {
    return false;
  }
  ValueWriter values(*this, place, type, object_type_id);
  for (const FeatureInfo& feature : features) {
    if (!values.check(feature)) {
      return false;
    }
  }

  std::string sql = "UPDATE " + op.objectsTableName(type, true) + "\nSET ";
  try {
    size_t index = 0;
    for (const FeatureInfo& feature : features) {
      const std::string column = encodeFeatureName(feature.getRetrievedFeatureName());
      std::string first_monad;
      sql += column + " = " + values.literal(feature, first_monad);
      if (featureKind(feature.getRetrievedType()) == kFeatureKindSetOfMonads) {
        sql += ",first_monad_" + column + "=" + first_monad;
      }
      // The index is raised before the comparison, so a comma follows each assignment but the
      // last: with three features, after the first and the second.
      sql += ++index < features.size() ? ",\n" : "\n";
    }
  } catch (const StrataDBDBError& e) {
    op.appendStepFailed(e.what());
    return false;
  }
  sql += "WHERE object_id_d = " + long2string(object_id);

  return op.runCommand(sql);
}

// Deletes one object and then brings the stored bounds up to date in the same transaction. The
// unnamed id_d parameter is not used.
bool StrataDB::dropObject(id_d object_id, id_d, const std::string& object_type_name,
                          eObjectRangeType range_type) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::dropObject";
  LayerOp op(this, place);
  const std::string type = str_tolower(object_type_name);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }

  LocalTransaction transaction(this);
  SetOfMonads monads;
  // The monads must be read before the DELETE, since the row that holds them is gone afterwards
  // and the checks below need its first and last monad.
  getSOMForObject(type, object_id, range_type, monads);

  const std::string sql = "DELETE\nFROM " + op.objectsTableName(type, true) +
                          "\nWHERE object_id_d = " + long2string(object_id);
  if (!op.runCommand(sql)) {
    return false;
  }
  monad_m min_m = 0;
  monad_m max_m = 0;
  if (!getMin_m(min_m)) {
    op.appendStepFailed("Getting current min_m");
    return false;
  }
  if (!getMax_m(max_m)) {
    op.appendStepFailed("Getting current max_m");
    return false;
  }
  // The costly recount over the object types is needed when the object touched an outer bound.
  // With min_m 1 and max_m 900, dropping an object at 5-9 changes neither, while dropping one at
  // 1-4 may raise min_m. It must follow the DELETE so that the dropped row is not counted.
  if ((min_m == monads.first() || max_m == monads.last()) && !setMin_max_m_fromObjectTypes(false)) {
    op.appendStepFailed("Setting min_m/max_m from all object types");
    return false;
  }
  int32_t stored_length = 0;
  if (!getLargestObjectLength(type, range_type, stored_length)) {
    op.appendStepFailed("Getting largest object length");
    return false;
  }
  const int32_t length = stretchLength(monads.first(), monads.last());
  if (length >= stored_length && !setLargestObjectLength(type, length, range_type, true)) {
    op.appendStepFailed("Setting largest object length unconditionally");
    return false;
  }
  return transaction.commit(place);
}

// Reports the deleted objects in dropped_ids, then deletes them and recomputes the bounds from the
// rows that remain. Once deletion has begun, a failure clears dropped_ids, so the caller does not
// take objects that were kept for deleted ones.
bool StrataDB::dropObjectsInMonads(const SetOfMonads& monads, const std::string& object_type_name,
                                   id_d, eObjectRangeType range_type,
                                   std::list<id_d>& dropped_ids) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::dropObjectsInMonads";
  LayerOp op(this, place);
  const std::string type = str_tolower(object_type_name);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  // With no monads nothing can lie within them, so this succeeds before a statement is built.
  // dropped_ids stays as the caller passed it, so pass it in empty.
  if (monads.isEmpty()) {
    return true;
  }
  bool has_objects = false;
  if (!objectTypeHasObjects(type, has_objects)) {
    op.appendStepFailed("finding out whether object type had objects");
    return false;
  }
  if (!has_objects) {
    return true;
  }
  // The ids are collected ahead of the DELETE, as they cannot be read back later. An empty result
  // ends the call without opening a transaction.
  if (!getObjectsWithinMonads(monads, type, range_type, dropped_ids)) {
    dropped_ids.clear();
    op.appendStepFailed("getObjectsWithinMonads");
    return false;
  }
  if (dropped_ids.empty()) {
    return true;
  }

  LocalTransaction transaction(this);
  std::cerr << "OT_objects..." << std::flush;
  const std::string head = "DELETE\nFROM " + op.objectsTableName(type, true) + "\nWHERE ";
  // The monads are handled in pieces, one DELETE for each, all inside one transaction. A piece
  // that fails stops the loop, and the earlier deletions are not committed.
  if (!forEachPiece(monads, [&](const SetOfMonads& piece) {
        return op.runCommand(head + makeWithinMonadsCondition(piece, range_type));
      })) {
    dropped_ids.clear();
    return false;
  }
  int32_t length = 0;
  std::string failed_step;
  // The chain stops at the first failing step and keeps its name for the message. The length is
  // read from the remaining rows before it is stored, so these steps must stay after the deletions
  // and in this order.
  if (!setMin_max_m_fromObjectTypes(true)) {
    failed_step = "Setting min_m/max_m from all object types";
  } else if (!getLargestObjectLengthFromOT_objects(type, range_type, length)) {
    failed_step = "Getting largest object length from OT_objects";
  } else if (!setLargestObjectLength(type, length, range_type, true)) {
    failed_step = "Setting largest object length from OT_objects";
  }
  if (!failed_step.empty()) {
    op.appendStepFailed(failed_step);
    // The transaction is ended explicitly here, before the list of ids is cleared and the failure
    // is returned.
    transaction.abort();
    dropped_ids.clear();
    return false;
  }
  if (!transaction.commit(place)) {
    dropped_ids.clear();
    return false;
  }
  // Completes the progress text begun with "OT_objects..."; this point is reached once the commit
  // has succeeded.
  std::cerr << "!" << std::endl;
  return true;
}

// result is set when the query has run; if the return value is false it keeps the value the caller
// gave it.
bool StrataDB::objectID_DExistsInType(id_d object_id, const std::string& object_type_name,
                                      bool& result) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::objectID_DExistsInType";
  LayerOp op(this, place);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string sql = "SELECT object_id_d\nFROM " +
                          op.objectsTableName(object_type_name, true) +
                          "\nWHERE object_id_d = " + long2string(object_id);
  if (!op.runSelect(sql)) {
    return false;
  }
  // Whether a row came back is the full answer, so no column is read. The statement is then
  // finalized, leaving the connection free for the next query, such as the next type in
  // objectID_DExists.
  result = m_pConn->hasRow();
  m_pConn->finalize();
  return true;
}

// Asks one object type after another until one holds the id_d. object_type_id is overwritten for
// each type tried, so it names the object's type when result is true; otherwise it is merely the
// last type looked at.
bool StrataDB::objectID_DExists(id_d object_id, bool& result, id_d& object_type_id) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::objectID_DExists";
  LayerOp op(this, place);
  result = false;
  std::list<std::string> names;
  getObjectTypes(names);
  for (const std::string& name : names) {
    // Stops before another type is looked up, which would replace the object_type_id that was just
    // matched.
    if (result) {
      break;
    }
    bool exists = false;
    eObjectRangeType range_type = kSingleMonadObjects;
    eMonadUniqueness uniqueness = kUniqueFirstMonads;
    if (!objectTypeExists(name, exists, object_type_id, range_type, uniqueness)) {
      op.appendStepFailed("getting object type");
      return false;
    }
    bool found = false;
    if (!objectID_DExistsInType(object_id, name, found)) {
      return false;
    }
    result = found;
  }
  return true;
}

// ids must be sorted in ascending order, because the range test uses the first and last entries
// and the lookup is a binary search. Returns true both when the ids were claimed and when one is
// taken; in_use tells the two apart, being NIL or the smallest requested id_d in use. In the
// second case the sequence is not raised. An empty list succeeds with NIL.
bool StrataDB::claimObjectID_Ds(const std::vector<id_d>& ids, id_d& in_use) {
  in_use = NIL;
  if (!m_pConn) {
    return false;
  }
  static const char kPlace[] = "StrataDB::claimObjectID_Ds";
  LayerOp op(this, kPlace);
  if (ids.empty()) {
    return true;
  }
  // The sequence is shared by every object type: an id_d is free only when no
  // type has it. The check and the raise are one change, so that no other
  // connection creates or draws one of the ids between them.
  LocalTransaction transaction(this);
  std::list<std::string> names;
  if (!getObjectTypes(names)) {
    op.appendStepFailed("getting object types");
    return false;
  }
  const id_d low = ids.front();
  id_d high = ids.back();
  for (const std::string& name : names) {
    // high drops below low once the smallest requested id_d is found in use. Nothing smaller could
    // be reported, so the remaining types are not queried.
    if (high < low) {
      break;
    }
    // Asks for the whole span between the bounds, which may include ids that were not requested.
    // For 5, 8 and 12 a stored 9 also comes back, and the binary search below discards it.
    const std::string condition =
        low == high ? "object_id_d = " + long2string(low)
                    : "object_id_d >= " + long2string(low) + " AND object_id_d <= " +
                          long2string(high);
    const std::string sql =
        "SELECT object_id_d\nFROM " + op.objectsTableName(name, true) + "\nWHERE " + condition;
    const bool read = op.selectEachRow(sql, [&] {
      int32_t id = NIL;
      if (!op.readColumn(0, id)) {
        return false;
      }
      // Only a smaller id_d in use is still news: later types are asked below it.
      if (id <= high && std::binary_search(ids.begin(), ids.end(), id)) {
        // For 5, 8 and 12, finding 12 sets high to 11, and finding 8 then sets it to 7, so the
        // next type is asked for 5 to 7. The rows may arrive in any order: if 8 comes first, 12 is
        // above high and is passed over.
        in_use = id;
        high = id - 1;
      }
      return true;
    });
    if (!read) {
      return false;
    }
  }
  if (in_use != NIL) {
    return true;
  }
  // Moves the sequence past the largest requested id_d, so that later draws do not hand out one of
  // these ids. It belongs to the same transaction as the check above.
  if (!setObjectID_DSequencePast(ids.back())) {
    op.appendStepFailed("Setting object id_d sequence");
    return false;
  }
  return transaction.commit(kPlace);
}

// Reads the monads in the form that range_type says the type is stored in, so range_type must
// match the type's real layout. monads is not cleared here: for single-range and single-monad
// objects the range is added to what it holds, so pass an empty set to get this object's monads
// alone.
bool StrataDB::getSOMForObject(const std::string& object_type_name, id_d object_id,
                               eObjectRangeType range_type, SetOfMonads& monads) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::getSOMForObject";
  LayerOp op(this, place);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string sql = "SELECT object_id_d, " + monadColumns(range_type) + "\nFROM " +
                          op.objectsTableName(object_type_name, true) +
                          "\nWHERE object_id_d = " + long2string(object_id);
  bool found = false;
  return op.selectRow(sql, found, [&] {
    if (range_type == kMultipleRangeObjects) {
      std::string compact;
      if (!op.readColumn(1, compact)) {
        return false;
      }
      monads.fromCompactString(compact);
      return true;
    }
    monad_m first = 0;
    monad_m last = 0;
    if (!op.readColumn(1, first) ||
        (range_type == kSingleRangeObjects && !op.readColumn(2, last))) {
      return false;
    }
    // A single-monad object has no last_monad column, so its one monad serves as both ends: 5 is
    // added as 5 to 5.
    monads.add(first, range_type == kSingleRangeObjects ? last : first);
    return true;
  });
}

// Resolves the type's id_d to its name and range type, which getSOMForObject needs to choose the
// table and the columns. The object_type_id must be the type of the object, not the object's own
// id_d.
bool StrataDB::getMonadsFromID_D(id_d object_id, id_d object_type_id, SetOfMonads& monads) {
  const std::string place = "getMonadsFromID_D";
  LayerOp op(this, place);
  bool exists = false;
  std::string name;
  eObjectRangeType range_type = kSingleMonadObjects;
  eMonadUniqueness uniqueness = kUniqueFirstMonads;
  if (!objectTypeExists(object_type_id, exists, name, range_type, uniqueness)) {
    appendLocalError(place + ": Could not get object type name for object id_d " +
                     id_d2string(object_id) + ".\n\n");
    return false;
  }
  // An unknown type leaves an error text and an untouched monads, yet the call returns true. A
  // caller that must tell this from an object that was read has to look further than the return
  // value.
  if (!exists) {
    appendLocalError(place + ": Object type for object with object id_d " + id_d2string(object_id) +
                     " does not exist.\n\n");
    return true;
  }
  if (!getSOMForObject(name, object_id, range_type, monads)) {
    appendLocalError(place + ": Could not getSOMForObject for object with object id_d " +
                     id_d2string(object_id) + ".\n\n");
    return false;
  }
  return true;
}

// Appends one row per monad range to result: the id_d, the first and the last monad. Object 10
// with monads 1-3 and 7 gives (10,1,3) and (10,7,7). Rows already in result stay, and a failure
// partway leaves those added before it. An id_d without an object in this type adds no row.
bool StrataDB::getMonadsFromID_Ds(const SetOfMonads& object_ids,
                                  const std::string& object_type_name, eObjectRangeType range_type,
                                  Table* result) {
  if (!m_pConn) {
    return false;
  }
  // A null table is treated as a programming error and throws, while database failures are
  // reported through the return value.
  if (result == nullptr) {
    STRATOS_THROW(StratosException, "stratadb", "Null-pointer violation.");
  }
  const std::string place = "StrataDB::getMonadsFromID_Ds";
  LayerOp op(this, place);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string head = "SELECT object_id_d, " + monadColumns(range_type) + "\nFROM " +
                           op.objectsTableName(object_type_name, true) + "\n";
  // One query runs per condition, and a false result from reading a row ends both the query and
  // the walk through the remaining ids.
  return forEachIdCondition(object_ids, [&](const std::string& condition) {
    const std::string sql = head + "WHERE " + condition + "\nORDER BY object_id_d";
    return op.selectEachRow(sql, [&] {
      id_d id = 0;
      if (!op.readColumn(0, id)) {
        return false;
      }
      if (range_type == kMultipleRangeObjects) {
        std::string compact;
        if (!op.readColumn(1, compact)) {
          return false;
        }
        // The compact text is unpacked again so that each range gets its own row; the id_d is
        // repeated on each of them.
        SetOfMonads monads(compact);
        SOMConstIterator object_ranges = monads.const_iterator();
        while (object_ranges.hasNext()) {
          const MonadSetElement& object_range = object_ranges.next();
          result->newline();
          result->append(id_d2string(id));
          result->append(long2string(object_range.first()));
          result->append(long2string(object_range.last()));
        }
        return true;
      }
      monad_m first = 0;
      monad_m last = 0;
      if (!op.readColumn(1, first) ||
          (range_type == kSingleRangeObjects && !op.readColumn(2, last))) {
        return false;
      }
      result->newline();
      result->append(id_d2string(id));
      result->append(long2string(first));
      // Single-monad objects repeat the first monad as the last, so that rows have three fields
      // whatever the range type.
      result->append(long2string(range_type == kSingleRangeObjects ? last : first));
      return true;
    });
  });
}
