// The SQLite 3 backend: bulk creation of objects and the rows of string-set tables.
//
// Objects are written one row each through one INSERT that is prepared once with a
// parameter per column and run again for every object. The INSERT is the
// connection's one current statement; a FROM SET string that its cache does not
// know sends a lookup to the database, which ends the INSERT, and it is prepared
// anew before the next row. String-set rows get their id_d from SQLite.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/sqlite3stratadb.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_set_cache.h"

namespace {

// Writes objects of one object type into its objects table through one prepared
// INSERT. The layer, the connection and the string-set caches must outlive it.
class ObjectRowWriter {
 public:
  ObjectRowWriter(StrataDB& db, StrataConnection& conn, StringSetCaches& caches,
                  const std::string& object_type_name, id_d object_type_id,
                  eObjectRangeType range_type, const std::list<FeatureInfo>& features,
                  const std::string& table_name)
      : m_db(db),
        m_conn(conn),
        m_caches(caches),
        m_type(object_type_name),
        m_type_id(object_type_id),
        m_range_type(range_type),
        m_ticket(0) {
    std::string columns = "(object_id_d,first_monad";
    int parameters = 2;
    if (range_type != kSingleMonadObjects) {
      columns += ",last_monad";
      ++parameters;
      if (range_type == kMultipleRangeObjects) {
        columns += ",monads";
        ++parameters;
      }
    }
    m_all_integers = range_type != kMultipleRangeObjects;
    for (const FeatureInfo& feature : features) {
      Column column;
      column.feature = &feature;
      column.name = encodeFeatureName(feature.getRetrievedFeatureName());
      column.cache = nullptr;
      column.kind = columnKind(feature.getRetrievedType());
      column.parameter = parameters;
      columns += "," + column.name;
      ++parameters;
      if (column.kind == kSetOfMonads) {
        columns += ",first_monad_" + column.name;
        ++parameters;
      }
      m_all_integers = m_all_integers && (column.kind == kInteger || column.kind == kStringSetID);
      m_columns.push_back(column);
    }
    m_texts.resize(m_columns.size());
    m_numbers.resize(static_cast<size_t>(parameters));
    std::string placeholders = "?";
    for (int i = 1; i < parameters; ++i) {
      placeholders += ",?";
    }
    m_sql = "INSERT INTO " + table_name + columns + ")VALUES(" + placeholders + ");";
    findCaches();
  }

  ObjectRowWriter(const ObjectRowWriter&) = delete;
  ObjectRowWriter& operator=(const ObjectRowWriter&) = delete;

  // The INSERT with its parameters, for the failure text.
  const std::string& sql() const { return m_sql; }
  // Why the last object's values could not be stored; empty when they could.
  const std::string& refusal() const { return m_refusal; }

  // Writes one object from first to last monad; the compact text of its set of
  // monads is asked for only by a type of multiple ranges. False when a value
  // cannot be stored (refusal() then says why, and no statement has run) or when
  // the connection refuses the INSERT (its text is in the connection's error
  // text). Throws StratosException for a value of the wrong kind, StrataDBDBError
  // for a string without an id_d.
  bool write(const InstObject& object, monad_m first, monad_m last) {
    if (!readValues(object)) {
      return false;
    }
    if (!m_conn.isPrepared(m_ticket) && !m_conn.prepareCommand(m_sql, m_ticket)) {
      return false;
    }
    m_numbers[0] = object.getID_D();
    m_numbers[1] = first;
    if (m_range_type != kSingleMonadObjects) {
      m_numbers[2] = last;
    }
    if (m_all_integers) {
      // Every parameter is an integer: bound at once.
      return m_conn.bindInts(1, static_cast<int>(m_numbers.size()), m_numbers.data()) &&
             m_conn.runPrepared();
    }
    bool bound = m_conn.bindInt(1, m_numbers[0]) && m_conn.bindInt(2, m_numbers[1]);
    if (m_range_type != kSingleMonadObjects) {
      bound = bound && m_conn.bindInt(3, last);
      if (m_range_type == kMultipleRangeObjects) {
        SetOfMonads monads;
        object.getMonads(monads);
        bound = bound && m_conn.bindText(4, monads.toCompactString());
      }
    }
    for (size_t i = 0; bound && i < m_columns.size(); ++i) {
      const int index = m_columns[i].parameter + 1;
      const Text& text = m_texts[i];
      switch (m_columns[i].kind) {
        case kInteger:
        case kStringSetID:
          bound = m_conn.bindInt(index, m_numbers[index - 1]);
          break;
        case kSetOfMonads:
          bound = m_conn.bindText(index, text.text) && m_conn.bindInt(index + 1, m_numbers[index]);
          break;
        case kText:
          bound = m_conn.bindText(index, *text.source);
          break;
        case kList:
          bound = m_conn.bindText(index, text.text);
          break;
      }
    }
    return bound && m_conn.runPrepared();
  }

 private:
  // How a feature's value becomes parameters.
  enum eColumnKind {
    kInteger,      // the value's integer
    kText,         // the value's string
    kStringSetID,  // the id_d of the value's string in the feature's string set
    kSetOfMonads,  // the set's compact text, then its first monad
    kList          // " 1 2 3 ", empty for an empty or absent list
  };

  struct Column {
    const FeatureInfo* feature;
    std::string name;       // stf_<feature>
    StringSetCache* cache;  // for kStringSetID; owned by the caches
    eColumnKind kind;
    int parameter;  // its first parameter's slot in m_numbers: the parameter's index less one
  };

  // The text parameter of one column for the object being written.
  struct Text {
    std::string text;
    const std::string* source = nullptr;  // a kText value's own string
  };

  static eColumnKind columnKind(FEATURE_TYPE type) {
    switch (featureKind(type)) {
      case kFeatureKindInteger:
      case kFeatureKindID_D:
      case kFeatureKindEnum:
        return kInteger;
      case kFeatureKindString:
      case kFeatureKindASCII:
        return (type & kFeatureFromSet) != 0 ? kStringSetID : kText;
      case kFeatureKindSetOfMonads:
        return kSetOfMonads;
      case kFeatureKindListOfInteger:
      case kFeatureKindListOfID_D:
      case kFeatureKindListOfEnum:
        return kList;
      default:
        STRATOS_THROW(StratosException, "sqlite3stratadb", "Unknown FEATURE_TYPE");
    }
  }

  // The caches live until the layer empties them, which a lookup in the database
  // may lead to; they are looked up again after each such lookup.
  void findCaches() {
    for (Column& column : m_columns) {
      if (column.kind == kStringSetID) {
        column.cache = m_caches.getCache(m_type_id, column.name);
      }
    }
  }

  // Reads the object's values into m_numbers and m_texts; string-set lookups that go to the
  // database happen here, before the INSERT is bound. False, with m_refusal set,
  // for a value that no column can hold.
  bool readValues(const InstObject& object) {
    if (object.getFeatureCount() < static_cast<int32_t>(m_columns.size())) {
      STRATOS_THROW(StratosException, "sqlite3stratadb",
                    "Object " + id_d2string(object.getID_D()) + " has " +
                        long2string(object.getFeatureCount()) + " feature values for " +
                        long2string(static_cast<int32_t>(m_columns.size())) + " features.");
    }
    for (size_t i = 0; i < m_columns.size(); ++i) {
      const Column& column = m_columns[i];
      const StrataValue& source = *object.getFeature(static_cast<int32_t>(i));
      int32_t& number = m_numbers[static_cast<size_t>(column.parameter)];
      switch (column.kind) {
        case kInteger:
          if (source.getKind() != kEVInt && source.getKind() != kEVEnum &&
              source.getKind() != kEVID_D) {
            STRATOS_THROW(
                StratosException, "sqlite3stratadb",
                "The value of feature '" + column.feature->getName() + "' is not an integer.");
          }
          number = source.getInt();
          break;
        case kText:
        case kStringSetID: {
          const std::string& text = source.getString();
          if (holdsZeroByte(text)) {
            m_refusal = zeroByteRefusal(column.feature->getName());
            return false;
          }
          if (column.kind == kStringSetID) {
            number = stringSetID(column, text);
          } else {
            m_texts[i].source = &text;
          }
          break;
        }
        case kSetOfMonads: {
          const SetOfMonads som = source.getSOM();
          m_texts[i].text = som.toCompactString();
          m_numbers[static_cast<size_t>(column.parameter) + 1] = som.first();
          break;
        }
        case kList:
          if (source.getKind() != kEVListOfInteger && source.getKind() != kEVListOfID_D) {
            STRATOS_THROW_AT(StratosException, "sqlite3stratadb", 1595,
                             "pValue's getKind() is neither kEVListOfInteger nor kEVListOfID_D");
          }
          m_texts[i].text = source.toString();
          break;
      }
    }
    return true;
  }

  // The id_d of text in the column's string set; a string the set lacks is added.
  id_d stringSetID(const Column& column, const std::string& text) {
    id_d id = 0;
    if (column.cache->getID_D(text, id)) {
      return id;
    }
    const FeatureInfo lookup(column.feature->getName(), "", column.feature->getRetrievedType(),
                             text);
    const std::string id_text = m_db.getID_DFromStringSetWithCache(m_type, m_type_id, true, lookup);
    findCaches();
    if (!parseSQLInteger(id_text, id)) {
      throw StrataDBDBError("Could not get ID_D from set in object type '" + m_type +
                            "' and from feature '" + column.feature->getName() + "'.");
    }
    return id;
  }

  StrataDB& m_db;
  StrataConnection& m_conn;
  StringSetCaches& m_caches;
  const std::string m_type;
  const id_d m_type_id;
  const eObjectRangeType m_range_type;
  std::vector<Column> m_columns;
  std::vector<Text> m_texts;  // by column
  // Every parameter's integer for the object being written, by parameter (from 0);
  // a text parameter's slot is unused.
  std::vector<int32_t> m_numbers;
  std::string m_sql;
  std::string m_refusal;
  bool m_all_integers;  // whether every parameter is an integer
  uint64_t m_ticket;  // of the INSERT while it is prepared
};

}  // namespace

bool SQLite3StrataDB::createObjects(const std::string& object_type_name, id_d object_type_id,
                                    const std::list<FeatureInfo>& features,
                                    const std::list<InstObject*>& objects,
                                    eObjectRangeType range_type, int32_t& object_count) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "SQLite3StrataDB::createObjects";
  LayerOp op(this, place);
  const std::string type = str_tolower(object_type_name);
  if (!op.requireIdentifiers(object_type_name, features)) {
    return false;
  }
  // All or nothing: objects written before a failure go with the transaction this
  // call began, and the count with them. Inside the caller's transaction the
  // caller decides, and the count tells what was written.
  LocalTransaction transaction(this);
  const int32_t count_before = object_count;
  auto fail = [&] {
    if (transaction.began()) {
      object_count = count_before;
    }
    return false;
  };
  CreatedObjectsExtent extent;
  try {
    StatementFinalizer finalizer(*m_pConn);
    ObjectRowWriter writer(*this, *m_pConn, *m_pStringSetCaches, type, object_type_id, range_type,
                           features, op.objectsTableName(type, false));
    for (const InstObject* object : objects) {
      if (object == nullptr) {
        STRATOS_THROW(StratosException, "sqlite3stratadb", "Null-pointer violation.");
      }
      const monad_m first = object->first();
      const monad_m last = object->last();
      extent.add(object->getID_D(), first, last);
      if (!writer.write(*object, first, last)) {
        if (writer.refusal().empty()) {
          LayerOp(this, "SQLite3StrataDB::createObjectsOT_objects").appendQueryFailed(writer.sql());
        } else {
          op.appendFailure(writer.refusal());
        }
        op.appendStepFailed("creating data in OT_objects");
        return fail();
      }
      ++object_count;
    }
  } catch (...) {
    fail();
    throw;
  }
  if (!updateAfterCreateObjects(op, type, range_type, extent) || !transaction.commit(place)) {
    return fail();
  }
  return true;
}

bool SQLite3StrataDB::createObjectsOT_objects(const std::string& object_type_name,
                                              id_d object_type_id, const InstObject* object,
                                              const SetOfMonads& monads,
                                              eObjectRangeType range_type,
                                              const std::list<FeatureInfo>& features) {
  if (!m_pConn) {
    return false;
  }
  if (object == nullptr) {
    STRATOS_THROW(StratosException, "sqlite3stratadb", "Null-pointer violation.");
  }
  const std::string place = "SQLite3StrataDB::createObjectsOT_objects";
  LayerOp op(this, place);
  if (!op.requireIdentifiers(object_type_name, features)) {
    return false;
  }
  StatementFinalizer finalizer(*m_pConn);
  ObjectRowWriter writer(*this, *m_pConn, *m_pStringSetCaches, object_type_name, object_type_id,
                         range_type, features, shortenName(object_type_name + "_objects", false));
  if (!writer.write(*object, monads.first(), monads.last())) {
    if (writer.refusal().empty()) {
      op.appendQueryFailed(writer.sql());
    } else {
      op.appendFailure(writer.refusal());
    }
    return false;
  }
  return true;
}

bool SQLite3StrataDB::addStringToStringSetTable(const std::string& object_type_name,
                                                const std::string& column_name,
                                                const std::string& literal, id_d& id) {
  if (!m_pConn) {
    return false;
  }
  const std::string place = "SQLite3StrataDB::addStringToStringSetTable";
  LayerOp op(this, place);
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(column_name)) {
    return false;
  }
  const std::string sql = "INSERT INTO " +
                          shortenName(stringSetTableName(object_type_name, column_name), true) +
                          " VALUES(NULL," + literal + ")";
  if (!op.runCommand(sql)) {
    return false;
  }
  // The string is stored; without its id_d it would be written as some other string.
  if (!m_pConn->getLastInsertRowID(id) || id < 1) {
    op.appendStepFailed("getLastInsertRowID");
    return false;
  }
  return true;
}
