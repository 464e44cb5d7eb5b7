// The storage layer: objects by monads. Which objects of one object type have
// monads in a set, start at a monad, or lie within the ranges of a set, reported by
// id_d.
#include <list>
#include <set>
#include <string>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"

// Visits the ranges of monads in groups of at most kRangesPerPiece, which bounds the length of the
// SQL condition a visitor builds from one piece. With a limit of K, 2K + 1 ranges give pieces of
// K, K and 1. An empty set gives no visit and returns true, so a visitor can rely on a piece that
// has a range.
bool forEachPiece(const SetOfMonads& monads, const std::function<bool(const SetOfMonads&)>& visit) {
  SetOfMonads piece;
  int ranges_in_piece = 0;
  SOMConstIterator ranges = monads.const_iterator();
  while (ranges.hasNext()) {
    const MonadSetElement& range = ranges.next();
    piece.add(range.first(), range.last());
    if (++ranges_in_piece == kRangesPerPiece || !ranges.hasNext()) {
      // A visitor's false ends the walk at once, and the remaining ranges are not visited.
      if (!visit(piece)) {
        return false;
      }
      piece.clear();
      ranges_in_piece = 0;
    }
  }
  return true;
}

bool StrataDB::getObjectsHavingMonadsIn(std::string object_type_name, const SetOfMonads& monads,
                                        eObjectRangeType range_type, Table& result) {
  if (!m_pConn) {
    return false;
  }
  // One set of ids serves all pieces: an object that has monads in two pieces is found by both
  // queries but reported by the first.
  std::set<id_d> seen;
  if (!forEachPiece(monads, [&](const SetOfMonads& piece) {
        return getObjectsHavingMonadsInMonadSet(object_type_name, piece, seen, range_type, result);
      })) {
    // A failed piece discards the rows of the pieces before it, along with anything the caller had
    // in the table.
    result.clear();
    return false;
  }
  return true;
}

bool StrataDB::getObjectsHavingMonadsInMonadSet(std::string object_type_name,
                                                const SetOfMonads& monads, std::set<id_d>& seen,
                                                eObjectRangeType range_type, Table& result) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::getObjectsHavingMonadsInMonadSet";
  LayerOp op(this, place);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  // A single-monad object has no last_monad column, since its first monad is also its last.
  const std::string last_column = range_type == kSingleMonadObjects ? "first_monad" : "last_monad";
  // Two spans overlap when each starts no later than the other ends. This first test uses the span
  // of the whole piece, and for a piece of one range it is already exact.
  std::string condition = "first_monad <= " + long2string(monads.last()) + " AND " + last_column +
                          " >= " + long2string(monads.first());
  SOMConstIterator ranges = monads.const_iterator();
  // Steps over the first range just to learn whether there is a second; the iterator is restarted
  // below before the ranges are written out.
  if (ranges.hasNext()) {
    ranges.next();
  }
  if (ranges.hasNext()) {
    // With several ranges the outer span also covers the gaps between them, so each range gets its
    // own overlap test. For 1-3 and 8-9, an object at 5-6 passes the outer test but neither inner
    // one.
    condition += " AND (\n";
    ranges = monads.const_iterator();
    while (ranges.hasNext()) {
      const MonadSetElement& range = ranges.next();
      condition += "(first_monad <= " + long2string(range.last()) + " AND " + last_column +
                   " >= " + long2string(range.first()) + ")";
      if (ranges.hasNext()) {
        condition += " OR ";
      }
    }
    condition += ")";
  }
  std::string sql = "SELECT object_id_d, first_monad";
  if (range_type != kSingleMonadObjects) {
    sql += ", last_monad";
  }
  if (range_type == kMultipleRangeObjects) {
    sql += ", monads";
  }
  // The order by id holds within one query; a caller that goes through several pieces gets one
  // ordered run after another.
  sql += "\nFROM " + op.objectsTableName(object_type_name, true) + "\nWHERE " + condition +
         "\nORDER BY object_id_d";

  return op.selectEachRow(sql, [&] {
    id_d id = 0;
    monad_m first = 0;
    monad_m last = 0;
    if (!op.readColumns(id, first)) {
      return false;
    }
    // The column numbers follow the SELECT list built above: last_monad is column 2 when it is
    // there, and monads is column 3.
    if (range_type == kSingleMonadObjects) {
      last = first;
    } else if (!op.readColumn(2, last)) {
      return false;
    }
    // Tested before the monads column is read, which spares decoding the set of an object already
    // reported.
    if (seen.count(id) != 0) {
      return true;
    }
    SetOfMonads object_monads;
    if (range_type == kMultipleRangeObjects) {
      std::string compact;
      if (!op.readColumn(3, compact)) {
        return false;
      }
      object_monads.fromCompactString(compact);
    } else {
      object_monads.add(first, last);
    }
    // The SQL compares first and last monads, so an object with gaps can pass it without sharing a
    // monad. One made of 1-2 and 9-10 passes for the range 5-6, but the intersection is empty and
    // it is left out.
    const SetOfMonads common = SetOfMonads::intersect(object_monads, monads);
    if (!common.isEmpty()) {
      seen.insert(id);
      result.newline();
      result.append(object_type_name);
      // The reported monad is the first one the object shares with this piece, which can be later
      // than the object's own first monad.
      result.append(long2string(common.first()));
      result.append(id_d2string(id));
    }
    return true;
  });
}

// Needs no range type, because first_monad is compared in the same way for each kind of object.
// The query sets no order for the ids.
bool StrataDB::getObjectsStartingAtSm(const std::string& object_type_name, monad_m Sm,
                                      std::list<id_d>& result) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::getObjectsStartingAtSm";
  LayerOp op(this, place);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string sql = "SELECT object_id_d\nFROM " +
                          op.objectsTableName(object_type_name, true) +
                          "\nWHERE first_monad = " + long2string(Sm);
  return op.selectEachValue(sql, result);
}

bool StrataDB::getObjectsWithinMonads(const SetOfMonads& monads,
                                      const std::string& object_type_name,
                                      eObjectRangeType range_type, std::list<id_d>& result) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "StrataDB::getObjectsWithinMonads";
  LayerOp op(this, place);
  // Cleared before the pieces are read, because each piece then appends to the same list.
  result.clear();
  if (monads.isEmpty()) {
    return true;
  }
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string head =
      " SELECT object_id_d\nFROM " + op.objectsTableName(object_type_name, true) + "\nWHERE (";
  // No record of seen ids is kept here: an object must fit inside one range, and a range belongs
  // to one piece, so two pieces do not both match it.
  return forEachPiece(monads, [&](const SetOfMonads& piece) {
    return op.selectEachRow(head + makeWithinMonadsCondition(piece, range_type) + ")", [&] {
      id_d id = 0;
      // An unreadable column empties the result; a NULL one leaves what was read.
      if (!m_pConn->accessTuple(0, id)) {
        result.clear();
        op.appendAccessTupleFailed();
        return false;
      }
      result.push_back(id);
      return true;
    });
  });
}

// Joins one test per range with OR. An object has to fit inside a single range: for 1-3 and 5-7,
// one that runs from 2 to 6 matches neither. The set must have a range, or the result would be an
// empty pair of parentheses; both the early return in getObjectsWithinMonads and forEachPiece see
// to that.
std::string makeWithinMonadsCondition(const SetOfMonads& monads, eObjectRangeType range_type) {
  std::string condition = "(";
  SOMConstIterator ranges = monads.const_iterator();
  while (ranges.hasNext()) {
    const MonadSetElement& range = ranges.next();
    const std::string first = long2string(range.first());
    const std::string last = long2string(range.last());
    switch (range_type) {
      case kSingleMonadObjects:
        condition += "(first_monad>=" + first + " AND first_monad<=" + last + ")";
        break;
      case kSingleRangeObjects:
        // The upper bound on last_monad also bounds first_monad, as an object does not start after
        // it ends.
        condition += "(first_monad>=" + first + " AND last_monad<=" + last + ")";
        break;
      default:
        condition += "(first_monad>=" + first + " AND first_monad<=" + last +
                     " AND last_monad<=" + last + ")";
        break;
    }
    if (ranges.hasNext()) {
      condition += " OR ";
    }
  }
  return condition + ")";
}
