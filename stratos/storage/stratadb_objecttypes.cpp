// The storage layer: object types. Their catalogue rows in object_types, the
// per-type objects table <type>_objects, the object-type cache, and the largest
// object length that retrieval uses to bound its searches.
#include "stratadb_internal.h"
#include "stratos/storage/conn.h"

namespace {

// The cache's key for a type name: the name itself when it has no capital letter
// (a query's names come lower-cased), else its lower-cased copy, kept in spare.
const std::string& lowerName(const std::string& name, std::string& spare) {
  // The returned reference points at either name or spare, so both must outlive it and name must
  // not be a temporary that ends first. "word" comes back as itself without a copy; "Word" fills
  // spare with "word". Only A to Z trigger the copy.
  for (const char c : name) {
    if (c >= 'A' && c <= 'Z') {
      spare = str_tolower(name);
      return spare;
    }
  }
  return name;
}

// The flags value that stores a monad uniqueness.
int32_t uniquenessFlags(eMonadUniqueness uniqueness) {
  switch (uniqueness) {
    case kUniqueFirstMonads:
      return 8;
    case kUniqueFirstAndLastMonads:
      return 16;
    case kNonUniqueMonads:
      return 0;
  }
  // Reached only for a value outside the cases above, such as a number cast to the enumeration.
  STRATOS_THROW(StratosException, "stratadb", "Unknown monad uniqueness type");
}

void checkRangeType(eObjectRangeType range_type) {
  if (range_type != kMultipleRangeObjects && range_type != kSingleRangeObjects &&
      range_type != kSingleMonadObjects) {
    STRATOS_THROW(StratosException, "stratadb", "Unknown object range type");
  }
}

// Single-monad objects start and end on the same monad: a key on both is a key on
// the first.
eMonadUniqueness effectiveUniqueness(eObjectRangeType range_type, eMonadUniqueness uniqueness) {
  // A single-monad table has no last_monad column, so a key on (first_monad, last_monad) would
  // name a column that does not exist.
  if (uniqueness == kUniqueFirstAndLastMonads && range_type == kSingleMonadObjects) {
    return kUniqueFirstMonads;
  }
  return uniqueness;
}

// The catalogue row of the object type that condition selects: key_column, the
// flags and, in schemas that have it, the largest object length.
std::string objectTypeSelect(const std::string& key_column, bool with_length,
                             const std::string& condition) {
  // The order of the columns is a contract with the callers: key_column is read as column 0, the
  // flags as 1 and the length as 2. The condition is pasted as given, so callers must escape the
  // strings in it.
  return "SELECT " + key_column + ", object_type_flags" +
         (with_length ? ", largest_object_length" : "") + "\nFROM object_types\nWHERE " + condition;
}

}  // namespace

// Does all its database work in one transaction: a new id, the catalogue row, the objects table,
// the features and the indices, in that order. Each failing step returns false before the commit.
// object_type_id is already set once the id is drawn, so it means nothing to the caller unless the
// result is true. Unknown range or uniqueness codes throw before the transaction opens.
bool StrataDB::createObjectType(const std::string& object_type_name,
                                const std::list<FeatureInfo>& features, eObjectRangeType range_type,
                                eMonadUniqueness uniqueness, id_d& object_type_id) {
  static const char kPlace[] = "StrataDB::createObjectType";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  checkRangeType(range_type);
  uniqueness = effectiveUniqueness(range_type, uniqueness);
  // Both settings share one integer, which getRangeTypeFromFlags and getUniquenessFromFlags later
  // take apart. A new range type value must therefore stay clear of the bits 8 and 16 used for
  // uniqueness.
  const int32_t flags = static_cast<int32_t>(range_type) | uniquenessFlags(uniqueness);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  // Every feature name is checked before anything is written, because the names become parts of
  // column names in SQL.
  for (const FeatureInfo& feature : features) {
    if (!op.requireIdentifier(feature.getName())) {
      return false;
    }
  }
  const std::string type = str_tolower(object_type_name);

  LocalTransaction transaction(this);
  if (!getNextTypeID(object_type_id)) {
    op.appendStepFailed("getNextTypeID");
    return false;
  }

  // The column list and the VALUES list both depend on this flag and must change together. The
  // length starts at 0 because the new type has no objects yet.
  const bool with_length = m_schema_version >= 12;
  // Older schemas have no largest_object_length column.
  const std::string sql = std::string("INSERT INTO object_types ") +
                          "(object_type_id, object_type_name, object_type_flags" +
                          (with_length ? ", largest_object_length" : "") + ")\n" + "VALUES ( " +
                          long2string(object_type_id) + ", " + escapeStringForSQL(type) + ", " +
                          long2string(flags) + (with_length ? ", 0" : "") + ")\n";
  if (!op.runCommand(sql)) {
    return false;
  }
  if (!createObjectTypeOT_objects(object_type_name, range_type, uniqueness, features)) {
    op.appendStepFailed("StrataDB::createObjectTypeOT_objects");
    return false;
  }
  for (const FeatureInfo& feature : features) {
    if (!createFeature(object_type_name, object_type_id, feature)) {
      op.appendStepFailed("Creating feature");
      return false;
    }
  }
  // Each type also gets a feature "self" of kind id_d with the default "0". It is registered here
  // and not passed to createObjectTypeOT_objects, so the objects table gets no column for it from
  // the features list.
  if (!createFeature(object_type_name, object_type_id,
                     FeatureInfo("self", "", kFeatureKindID_D, "0"))) {
    op.appendStepFailed("Creating feature 'self'");
    return false;
  }
  if (!createIndicesOnOTObjects(type)) {
    return false;
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  // Filled only after the commit, so that a failed creation leaves no entry for a type that the
  // catalogue lacks. The key is the lower-cased name, as lookups expect, and the 0 agrees with the
  // length just stored.
  m_ObjectTypeCache[type] = ObjectTypeCacheEntry{object_type_id, flags, 0};
  return true;
}

// Builds the CREATE TABLE text from the key columns here and the remaining columns from
// objectsTableColumns. It repeats the checks of createObjectType, so it does not depend on the
// caller having made them.
bool StrataDB::createObjectTypeOT_objects(const std::string& object_type_name,
                                          eObjectRangeType range_type, eMonadUniqueness uniqueness,
                                          const std::list<FeatureInfo>& features) {
  static const char kPlace[] = "StrataDB::createObjectTypeOT_objects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  checkRangeType(range_type);
  uniqueness = effectiveUniqueness(range_type, uniqueness);
  uniquenessFlags(uniqueness);  // throws for a code outside the enumeration
  if (!op.requireIdentifiers(object_type_name, features)) {
    return false;
  }

  std::string sql = "CREATE TABLE " + op.objectsTableName(object_type_name, false) + " (\n";
  // The table gets exactly one primary key, placed by uniqueness. Non-unique monads put it on
  // object_id_d, unique first monads on first_monad, and unique first and last monads on the pair,
  // added after the other columns. In SQLite the exact words INTEGER PRIMARY KEY make the column
  // the row's own key, which plain INT does not.
  sql += uniqueness == kNonUniqueMonads ? "    object_id_d INTEGER PRIMARY KEY NOT NULL,\n"
                                        : "    object_id_d INT NOT NULL,\n";
  sql += uniqueness == kUniqueFirstMonads ? "    first_monad INTEGER PRIMARY KEY NOT NULL"
                                          : "    first_monad INT NOT NULL";
  sql += objectsTableColumns(range_type, features);
  if (uniqueness == kUniqueFirstAndLastMonads) {
    sql += ",\n    PRIMARY KEY (first_monad, last_monad)";
  }
  sql += "\n)";
  return op.runCommand(sql);
}

// The caller passes both name and id, and both must still belong together in the catalogue. The
// objects table, the string sets, the feature rows and the catalogue row go in one transaction;
// the caches are cleared only once it has committed.
bool StrataDB::dropObjectType(const std::string& object_type_name, id_d object_type_id) {
  static const char kPlace[] = "StrataDB::dropObjectType";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string type = str_tolower(object_type_name);

  LocalTransaction transaction(this);
  eObjectRangeType range_type;
  // Also false when the type does not exist, so dropping an unknown type fails here before any
  // table is touched.
  if (!getOTObjectRangeType(object_type_name, range_type)) {
    op.appendStepFailed("getting range type of object type " + object_type_name);
    return false;
  }
  // Another connection may have dropped the type the caller looked up and made
  // one of the same name: its tables are not the caller's to drop.
  bool exists = false;
  id_d stored_id = NIL;
  eMonadUniqueness uniqueness;
  if (!objectTypeExists(type, exists, stored_id, range_type, uniqueness)) {
    return false;
  }
  if (stored_id != object_type_id) {
    op.appendFailure("the object type " + type + " has the id " + long2string(stored_id) +
                     ", not " + long2string(object_type_id) + ".");
    return false;
  }
  // The string sets of FROM SET features go with the type: left behind, they
  // would keep the type from being created again.
  std::list<FeatureInfo> features;
  // Must run before the rows in features are deleted, since the loop over string sets takes its
  // names and types from this list.
  if (!getFeaturesForObjectType(object_type_id, features)) {
    op.appendStepFailed("getting features of object type " + object_type_name);
    return false;
  }
  std::string sql = "DROP TABLE " + op.objectsTableName(type, true);
  if (!op.runCommand(sql)) {
    return false;
  }
  for (const FeatureInfo& feature : features) {
    // Only features declared FROM SET have a table of their own; dropping one for another feature
    // would fail and end the whole operation.
    if (isFromSetString(feature.getRetrievedType()) &&
        !dropStringSetTable(object_type_name, feature.getName())) {
      op.appendStepFailed("dropping the string set of feature '" + feature.getName() + "'");
      return false;
    }
  }
  sql = "DELETE FROM features\nWHERE object_type_id = " + long2string(object_type_id);
  if (!op.runCommand(sql)) {
    return false;
  }
  sql = "DELETE FROM object_types\nWHERE object_type_id = " + long2string(object_type_id);
  if (!op.runCommand(sql)) {
    return false;
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  // This pointer refers to an element inside m_ObjectTypeCache. It must be cleared before the
  // erase, or the next cachedObjectType would read a destroyed entry.
  m_pLastObjectType = nullptr;
  m_ObjectTypeCache.erase(type);
  // The type's features would otherwise still answer featureExists.
  m_pFeatureCache->eraseType(object_type_id);
  m_pFeaturePlans->eraseType(object_type_id);
  return true;
}

// The return value says whether the question could be answered, result whether the type exists. An
// unknown type gives true with result false, and the other outputs then keep their old values. A
// type that is found is cached with its id, flags and length for the next call.
bool StrataDB::objectTypeExists(const std::string& object_type_name, bool& result,
                                id_d& object_type_id, eObjectRangeType& range_type,
                                eMonadUniqueness& uniqueness) {
  static const char kPlace[] = "StrataDB::objectTypeExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (const ObjectTypeCacheEntry* cached = cachedObjectType(object_type_name)) {
    result = true;
    object_type_id = cached->object_type_id;
    range_type = getRangeTypeFromFlags(cached->flags);
    uniqueness = getUniquenessFromFlags(cached->flags);
    return true;
  }
  std::string spare;
  const std::string& type = lowerName(object_type_name, spare);

  const bool with_length = m_schema_version >= 12;
  const std::string sql = objectTypeSelect("object_type_id", with_length,
                                           "object_type_name = " + escapeStringForSQL(type));
  id_d id = 0;
  int32_t flags = 0;
  int32_t length = 0;
  bool found = false;
  // The values are read into locals, so a failure halfway through the row leaves the caller's
  // outputs untouched. Column 2 is read only when the select asked for it.
  if (!op.selectRow(sql, found, [&] {
        return op.readColumns(id, flags) && (!with_length || op.readColumn(2, length));
      })) {
    return false;
  }
  if (!found) {
    result = false;
    return true;
  }
  result = true;
  object_type_id = id;
  range_type = getRangeTypeFromFlags(flags);
  uniqueness = getUniquenessFromFlags(flags);
  // Older schemas have the length computed from the objects table. If that fails, the answer about
  // existence still stands, but nothing is cached, because an entry with length 0 would pass for a
  // type without long objects.
  if (!with_length && !getLargestObjectLength(type, range_type, length)) {
    return true;
  }
  m_ObjectTypeCache[type] = ObjectTypeCacheEntry{id, flags, length};
  return true;
}

// The reverse lookup, from id to name. The cache is keyed by name, so it is walked from start to
// end before the catalogue is asked. Return value and result have the same meaning as in the
// lookup by name.
bool StrataDB::objectTypeExists(id_d object_type_id, bool& result, std::string& object_type_name,
                                eObjectRangeType& range_type, eMonadUniqueness& uniqueness) {
  static const char kPlace[] = "StrataDB::objectTypeExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  for (const auto& cached : m_ObjectTypeCache) {
    if (cached.second.object_type_id == object_type_id) {
      result = true;
      object_type_name = cached.first;
      range_type = getRangeTypeFromFlags(cached.second.flags);
      uniqueness = getUniquenessFromFlags(cached.second.flags);
      return true;
    }
  }

  const bool with_length = m_schema_version >= 12;
  const std::string sql = objectTypeSelect("object_type_name", with_length,
                                           "object_type_id = " + long2string(object_type_id));
  std::string name;
  int32_t flags = 0;
  int32_t length = 0;
  bool found = false;
  if (!op.selectRow(sql, found, [&] {
        return op.readColumns(name, flags) && (!with_length || op.readColumn(2, length));
      })) {
    return false;
  }
  if (!found) {
    result = false;
    return true;
  }
  result = true;
  object_type_name = name;
  range_type = getRangeTypeFromFlags(flags);
  uniqueness = getUniquenessFromFlags(flags);
  if (!with_length && !getLargestObjectLength(name, range_type, length)) {
    return true;
  }
  // The catalogue's name serves as the key unchanged. This fits the lower-case lookups because
  // createObjectType stores names lower-cased.
  m_ObjectTypeCache[name] = ObjectTypeCacheEntry{object_type_id, flags, length};
  return true;
}

// Folds two outcomes into one: false means either a failed lookup or a type that does not exist.
// Only the failed lookup adds an error message, so a caller who must tell them apart should use
// objectTypeExists.
bool StrataDB::getOTObjectRangeType(const std::string& object_type_name,
                                    eObjectRangeType& range_type) {
  bool exists = false;
  id_d object_type_id;
  eMonadUniqueness uniqueness;
  if (!objectTypeExists(object_type_name, exists, object_type_id, range_type, uniqueness)) {
    LayerOp(this, "StrataDB::getOTObjectRangeType")
        .appendStepFailed("checking whether " + object_type_name + " existed");
    return false;
  }
  return exists;
}

bool StrataDB::objectTypeHasObjects(const std::string& object_type_name, bool& has_objects) {
  static const char kPlace[] = "StrataDB::objectTypeHasObjects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!connectionOk()) {
    op.appendStepFailed("connectionOk()");
    return false;
  }
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  // One row is enough to know, so LIMIT 1 spares a count over a possibly large table.
  std::string sql =
      "SELECT object_id_d FROM " + op.objectsTableName(object_type_name, true) + " LIMIT 1";
  if (!m_pConn->execSelect(sql)) {
    op.appendStepFailed("executing LIMIT select.");
    // The statement is finalized on the failing path as well as after reading, so none stays open
    // on the connection. has_objects is set only on success.
    m_pConn->finalize();
    return false;
  }
  has_objects = m_pConn->hasRow();
  m_pConn->finalize();
  return true;
}

// Returns a pointer into the cache, or null when the type is not cached; it asks no database. The
// pointer is good only until the entry is erased, as dropObjectType does.
const ObjectTypeCacheEntry* StrataDB::cachedObjectType(const std::string& object_type_name) {
  // Runs of calls for the same type are answered from the last hit, comparing without regard to
  // case and so without a lower-cased copy or a map search.
  if (m_pLastObjectType != nullptr && sameNameNoCase(m_pLastObjectType->first, object_type_name)) {
    return &m_pLastObjectType->second;
  }
  std::string spare;
  const auto cached = m_ObjectTypeCache.find(lowerName(object_type_name, spare));
  if (cached == m_ObjectTypeCache.end()) {
    return nullptr;
  }
  m_pLastObjectType = &*cached;
  return &cached->second;
}

// Tries three sources, cheapest first: the cache, the catalogue column from schema 12 on, and last
// a scan of the objects table. It does not fill the cache itself; objectTypeExists does that.
bool StrataDB::getLargestObjectLength(const std::string& object_type_name,
                                      eObjectRangeType range_type, int32_t& length) {
  static const char kPlace[] = "StrataDB::getLargestObjectLength";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (const ObjectTypeCacheEntry* cached = cachedObjectType(object_type_name)) {
    length = cached->largest_object_length;
    return true;
  }
  std::string spare;
  const std::string& type = lowerName(object_type_name, spare);
  if (m_schema_version >= 12) {
    std::string sql = "SELECT largest_object_length\nFROM object_types\nWHERE object_type_name = " +
                      escapeStringForSQL(type);
    if (op.runSelect(sql)) {
      StatementFinalizer statement(*m_pConn);
      return op.readColumn(0, length);
    }
    // The catalogue could not say; the objects table can.
  }
  return getLargestObjectLengthFromOT_objects(object_type_name, range_type, length);
}

bool StrataDB::getLargestObjectLengthFromOT_objects(const std::string& object_type_name,
                                                    eObjectRangeType range_type, int32_t& length) {
  static const char kPlace[] = "StrataDB::getLargestObjectLengthFromOT_objects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  bool has_objects = false;
  if (!objectTypeHasObjects(object_type_name, has_objects)) {
    op.appendStepFailed("finding out whether object type had objects");
    return false;
  }
  // Checked first because MAX over an empty table gives NULL, not a number.
  if (!has_objects) {
    length = 0;
    return true;
  }
  // Single-monad tables have no last_monad column for the query below, and each object is one
  // monad long anyway.
  if (range_type == kSingleMonadObjects) {
    length = 1;
    return true;
  }
  // Both ends count, hence the + 1: an object from monad 5 to 9 has length 5. The length is the
  // span from first to last, so gaps in a multiple-range object are included.
  return op.selectInteger("SELECT MAX(last_monad - first_monad + 1)\nFROM " +
                              op.objectsTableName(object_type_name, true),
                          length);
}

// Without force the stored length can only grow: with 10 stored, 7 changes nothing and 12 is
// written. With force the given length is written whatever was there, so it can also be lowered.
bool StrataDB::setLargestObjectLength(const std::string& object_type_name, int32_t length,
                                      eObjectRangeType range_type, bool force) {
  static const char kPlace[] = "StrataDB::setLargestObjectLength";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const std::string type = str_tolower(object_type_name);
  LocalTransaction transaction(this);
  if (!force) {
    int32_t current = 0;
    if (!getLargestObjectLength(object_type_name, range_type, current)) {
      op.appendStepFailed("getting largest object length");
      return false;
    }
    if (current >= length) {
      // The transaction opened above still has to be ended when there is nothing to write.
      return transaction.commit(kPlace);
    }
  }
  // Older schemas have no column to update, so for them only a cached entry changes.
  if (m_schema_version >= 12) {
    std::string sql = "UPDATE object_types\nSET largest_object_length = " + long2string(length) +
                      "\nWHERE object_type_name = " + escapeStringForSQL(type);
    if (!force) {
      // What another connection stored is never written down.
      sql += "\n      AND largest_object_length < " + long2string(length);
    }
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  auto cached = m_ObjectTypeCache.find(type);
  if (cached != m_ObjectTypeCache.end()) {
    cached->second.largest_object_length = length;
  }
  return true;
}

bool StrataDB::getObjectTypes(std::list<std::string>& names) {
  if (!m_pConn) {
    return false;
  }
  return LayerOp(this, "StrataDB::getObjectTypes")
      .selectEachValue("SELECT object_type_name\nFROM object_types", names);
}

bool StrataDB::getObjectTypesUsingEnumeration(id_d enum_id, std::list<std::string>& names) {
  if (!m_pConn) {
    return false;
  }
  // The stored type carries the enumeration's id in its upper part and the feature kind beside it.
  // Masking away the other flags lets one equality test cover both, once for a plain enum and once
  // for a list of enum.
  const id_d type_id = typeIDOf(enum_id);
  // A feature's flags (WITH INDEX) stand beside its kind and enumeration id.
  const std::string type_of_feature =
      "(F.feature_type_id & " + long2string(kTypeIDMask | kFeatureKindMask) + ")";
  // DISTINCT is needed because a type with two features of this enumeration joins twice but should
  // be named once.
  const std::string sql =
      "SELECT DISTINCT OT.object_type_name\n"
      "FROM object_types OT, features F\n"
      "WHERE OT.object_type_id = F.object_type_id \n"
      "      AND (" +
      type_of_feature + " = " + long2string(type_id | kFeatureKindEnum) + "\n" + "           OR " +
      type_of_feature + " = " + long2string(type_id | kFeatureKindListOfEnum) + ")";
  return LayerOp(this, "StrataDB::getObjectTypesUsingEnumeration").selectEachValue(sql, names);
}
