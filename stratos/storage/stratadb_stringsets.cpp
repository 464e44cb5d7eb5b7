// The storage layer: string sets. A string or ascii feature declared FROM SET keeps
// each distinct string once, under an id_d, in its table <type>_stf_<feature>_set;
// the objects table holds the id_d. The layer caches the strings of every set it
// touches as they are looked up, keyed by (object type id, feature column name).
#include "stratadb_internal.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/string_list.h"
#include "stratos/storage/string_set_cache.h"

// Keeps the strings of FROM SET features in step between their tables and an in-memory cache.
// Lookups in either direction ask the cache first and go to the table on a miss, adding what they
// find; loadStringSetIntoCache reads a whole set at once and marks it loaded. Adding a string
// writes the table before the cache. Cache and table are both addressed through the encoded
// feature name, so methods taking feature_name encode it first, while those taking column_name
// expect it encoded.
void StrataDB::addStringToStringSetCache(id_d object_type_id, const std::string& column_name,
                                         id_d id, const std::string& text) {
  m_pStringSetCaches->addPair(object_type_id, column_name, id, text);
}

bool StrataDB::getStringFromStringSetCache(id_d object_type_id, const std::string& column_name,
                                           id_d id, std::string& text) {
  return m_pStringSetCaches->getString(object_type_id, column_name, id, text);
}

bool StrataDB::getID_DFromStringSetCache(id_d object_type_id, const std::string& column_name,
                                         const std::string& text, id_d& id) {
  return m_pStringSetCaches->getID_D(object_type_id, column_name, text, id);
}

// Reads the whole set once; later calls return at once, even without a connection, because the
// loaded mark is tested first. Names are checked only when a query is really needed.
bool StrataDB::loadStringSetIntoCache(const std::string& object_type_name, id_d object_type_id,
                                      const std::string& feature_name) {
  static const char kPlace[] = "StrataDB::loadStringSetIntoCache";
  LayerOp op(this, kPlace);
  const std::string column_name = encodeFeatureName(feature_name);
  StringSetCache* cache = m_pStringSetCaches->getCache(object_type_id, column_name);
  if (cache->getIsLoaded()) {
    return true;
  }
  if (!m_pConn) {
    return false;
  }
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(feature_name)) {
    return false;
  }
  std::string sql =
      "SELECT id_d, string_value FROM " +
      shortenName(stringSetTableName(str_tolower(object_type_name), column_name), true);
  if (!op.selectEachRow(sql, [&] {
        id_d id = 0;
        std::string text;
        if (!op.readColumns(id, text)) {
          return false;
        }
        cache->addPair(id, text);
        return true;
      })) {
    return false;
  }
  // Set only after every row has been read. A read that breaks off leaves some pairs in the cache,
  // but the set still counts as incomplete and is read again next time.
  cache->setIsLoaded(true);
  return true;
}

namespace {

// The single id_ds looked up in one set before the rest of the set is read at once:
// a lookup costs a few times what one row of a whole read does, so that a
// retrieval that meets much of a set pays at most about twice the whole read.
constexpr int32_t kLookupsBeforeWholeSet = 1000;

}  // namespace

// Gives the text of one id_d, or null if there is none or the query failed; only the failure adds
// an error message. The returned pointer refers to text held by the cache, so the caller must not
// delete it.
const std::string* StrataDB::findStringSetText(StringSetCache& cache, id_d id) {
  const std::string* found = cache.findString(id);
  // A miss is final when the set is loaded, since the table has nothing more to offer. It is also
  // final when the cache knows no table name or there is no connection.
  if (found != nullptr || cache.getIsLoaded() || cache.getTableName().empty() || !m_pConn) {
    return found;
  }
  // While the count is at most 1000, a miss fetches a single row; beyond that the same query runs
  // without its WHERE clause and fetches the set.
  const bool whole = cache.countLookup() > kLookupsBeforeWholeSet;
  std::string sql = "SELECT id_d, string_value FROM " + cache.getTableName();
  if (!whole) {
    sql += " WHERE id_d = ?";
  }
  // The id is passed only when the query has a placeholder for it; a whole read has none and
  // passes null.
  if (!m_pConn->selectPairsAside(sql, whole ? nullptr : &id,
                                 [&cache](int32_t key, const std::string& text) {
                                   cache.addPair(key, text);
                                   return true;
                                 })) {
    appendLocalError("StrataDB::findStringSetText: Query '\n" + sql + "\n' failed.\n");
    return nullptr;
  }
  if (whole) {
    // From here on an id that is not in the set is answered by the cache alone, where single
    // lookups would query for it each time.
    cache.setIsLoaded(true);
    cache.resetLookups();
  }
  return cache.findString(id);
}

// Reports what the cache holds and loads nothing itself. A caller who needs the ids of the full
// set has to call loadStringSetIntoCache first.
void StrataDB::getStringSetIDs(const std::string&, id_d object_type_id,
                               const std::string& column_name, SetOfMonads& ids) {
  m_pStringSetCaches->getCache(object_type_id, column_name)->getIDDs(ids);
}

// Finds the id_d of a string, and with create adds the string if it is new. The string comes in
// twice: literal is the escaped form pasted into SQL, text the raw form used as cache key. Both
// must stand for the same string, or the cache would pair the id_d with the wrong text.
bool StrataDB::getID_DFromStringSet(const std::string& object_type_name, id_d object_type_id,
                                    const std::string& column_name, const std::string& literal,
                                    const std::string& text, bool create, std::string& id_text) {
  static const char kPlace[] = "StrataDB::getID_DFromStringSet";
  LayerOp op(this, kPlace);
  id_d id = 0;
  if (getID_DFromStringSetCache(object_type_id, column_name, text, id)) {
    id_text = long2string(id);
    return true;
  }
  if (!m_pConn) {
    return false;
  }
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(column_name)) {
    return false;
  }
  const std::string table_name = stringSetTableName(object_type_name, column_name);
  std::string sql =
      "SELECT id_d FROM " + shortenName(table_name, false) + " WHERE string_value = " + literal;
  std::string stored_id;
  bool found = false;
  if (!op.selectColumns(sql, found, stored_id)) {
    return false;
  }
  if (found) {
    id_text = stored_id;
    addStringToStringSetCache(object_type_id, column_name, string2long(stored_id), text);
    return true;
  }
  if (!create) {
    // Not finding the string is no failure: the result is true with "0". This answer is not
    // cached, so a later call with create still adds the string.
    id_text = "0";
    return true;
  }
  if (!addStringToStringSetTable(object_type_name, column_name, literal, id)) {
    op.appendStepFailed("Adding string to StringSet table " + table_name);
    return false;
  }
  id_text = long2string(id);
  // Cached only after the insert succeeded, so a failed insert leaves no id_d in the cache that
  // the table lacks.
  addStringToStringSetCache(object_type_id, column_name, id, text);
  return true;
}

// Creates the table and then its index. It opens no transaction of its own, so if the index fails,
// undoing the table is up to a transaction of the caller.
bool StrataDB::createStringSetTable(const std::string& object_type_name,
                                    const std::string& feature_name) {
  static const char kPlace[] = "StrataDB::createStringSetTable";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(feature_name)) {
    return false;
  }
  const std::string table_name = shortenName(
      stringSetTableName(str_tolower(object_type_name), encodeFeatureName(feature_name)), false);
  std::string sql = "CREATE TABLE " + table_name + " (\n" +
                    "  id_d INTEGER PRIMARY KEY NOT NULL,\n" + "  string_value " + "TEXT" +
                    " NOT NULL\n" + ")";
  if (!op.runCommand(sql)) {
    return false;
  }
  if (!createIndicesOnStringSetTable(object_type_name, feature_name)) {
    op.appendStepFailed("creating indices on " + table_name);
    return false;
  }
  return true;
}

// Drops the table only and does not touch the cached strings. The name must be built just as in
// createStringSetTable: type lower-cased, feature encoded, then shortened.
bool StrataDB::dropStringSetTable(const std::string& object_type_name,
                                  const std::string& feature_name) {
  static const char kPlace[] = "StrataDB::dropStringSetTable";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(feature_name)) {
    return false;
  }
  std::string sql = "DROP TABLE " + shortenName(stringSetTableName(str_tolower(object_type_name),
                                                                   encodeFeatureName(feature_name)),
                                                false);
  return op.runCommand(sql);
}

// Inserts without looking for the string first, so the caller must know that it is new, as
// getID_DFromStringSet does. The literal must already be escaped. id is set before the insert runs
// and counts only when the result is true.
bool StrataDB::addStringToStringSetTable(const std::string& object_type_name,
                                         const std::string& column_name, const std::string& literal,
                                         id_d& id) {
  static const char kPlace[] = "StrataDB::addStringToStringSetTable";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(column_name)) {
    return false;
  }
  const std::string table_name =
      shortenName(stringSetTableName(object_type_name, column_name), true);
  if (!getNextOtherID(id)) {
    op.appendStepFailed("getting id_d for string in set.");
    return false;
  }
  // No column names are given, so the values must keep the order of the CREATE TABLE: id_d, then
  // string_value.
  std::string sql =
      "INSERT INTO " + table_name + " VALUES(" + id_d2string(id) + "," + literal + ")";
  return op.runCommand(sql);
}

// Indexes string_value, the column that getID_DFromStringSet searches by when the cache has no
// answer.
bool StrataDB::createIndicesOnStringSetTable(const std::string& object_type_name,
                                             const std::string& feature_name) {
  const std::string table_name =
      stringSetTableName(str_tolower(object_type_name), encodeFeatureName(feature_name));
  if (!createIndex(table_name + "_i", table_name,
                   std::list<std::pair<std::string, uint32_t>>{{"string_value", 20}})) {
    LayerOp(this, "StrataDB::createIndicesOnStringSetTable")
        .appendStepFailed("creating index on " + table_name);
    return false;
  }
  return true;
}

// Builds the index name exactly as createIndicesOnStringSetTable does, the full table name with
// "_i"; the two must change together. The result is true whatever dropIndex does.
bool StrataDB::dropIndicesOnStringSetTable(const std::string& object_type_name,
                                           const std::string& feature_name) {
  const std::string table_name =
      stringSetTableName(str_tolower(object_type_name), encodeFeatureName(feature_name));
  dropIndex(table_name + "_i", table_name);
  return true;
}

// Loads the set if needed and then answers from the cache. Each string becomes a row of one
// column, appended after whatever rows result already has, so result must point to a table.
bool StrataDB::getStringSetStrings(const std::string& object_type_name, id_d object_type_id,
                                   const std::string& feature_name, Table* result) {
  if (!loadStringSetIntoCache(object_type_name, object_type_id, feature_name)) {
    LayerOp(this, "StrataDB::getStringSetStrings")
        .appendStepFailed("loading all strings into cache.");
    return false;
  }
  StringList strings;
  m_pStringSetCaches->getCache(object_type_id, encodeFeatureName(feature_name))
      ->getStrings(strings);
  ParserListConstIterator<std::string> it = strings.const_iterator();
  while (it.hasNext()) {
    result->appendRow(std::list<std::string>{it.next()});
  }
  return true;
}

// Despite its name it serves all feature kinds: it turns the feature's default value into the text
// that goes into SQL. FROM SET strings become an id_d, other strings and lists a quoted literal,
// sets of monads their compact form, and the rest a checked integer. Failures throw
// StrataDBDBError instead of returning a flag.
std::string StrataDB::getID_DFromStringSetWithCache(const std::string& object_type_name,
                                                    id_d object_type_id, bool create,
                                                    const FeatureInfo& feature) {
  const std::string& value = feature.getDefaultValue();
  const FEATURE_TYPE type = feature.getRetrievedType();
  switch (featureKind(type)) {
    case kFeatureKindString:
    case kFeatureKindASCII:
      if (isFromSetString(type)) {
        // A string the cache holds needs no literal: the operation makes sure the
        // cache is current before it is asked.
        LayerOp op(this, "StrataDB::getID_DFromStringSetWithCache");
        const std::string column_name = encodeFeatureName(feature.getRetrievedFeatureName());
        id_d id = 0;
        if (getID_DFromStringSetCache(object_type_id, column_name, value, id)) {
          return long2string(id);
        }
        std::string id_text;
        // With create false an unknown string yields "0" and no exception; the throw is only for a
        // lookup or insert that failed.
        if (!getID_DFromStringSet(object_type_name, object_type_id, column_name,
                                  escapeStringForSQL(value), value, create, id_text)) {
          throw StrataDBDBError("Could not get ID_D from set in object type '" + object_type_name +
                                "' and from feature '" + feature.getRetrievedFeatureName() + "'.");
        }
        return id_text;
      }
      return escapeStringForSQL(value);
    case kFeatureKindListOfInteger:
    case kFeatureKindListOfID_D:
    case kFeatureKindListOfEnum:
      return escapeStringForSQL(value);
    case kFeatureKindSetOfMonads: {
      // Parsing and writing back gives the stored text one compact form, however the value was
      // written.
      SetOfMonads monads;
      monads.fromString(value);
      return escapeStringForSQL(monads.toCompactString());
    }
    default: {
      // Written into SQL as a number, from the integer read.
      int32_t number = 0;
      // Handles the integer, id_d and enum kinds. "007" is written as 7, while "12abc" or an empty
      // value throws and never reaches the SQL text.
      if (!parseSQLInteger(value, number)) {
        throw StrataDBDBError("The value '" + value + "' of feature '" + feature.getName() +
                              "' in object type '" + object_type_name + "' is not an integer.");
      }
      return long2string(number);
    }
  }
}
