// The storage layer: features. Their declarations in the catalogue table features,
// the feature cache that answers most lookups without SQL, the built-in feature
// monads and the computed monad features, and declaring, adding and dropping
// features (the column changes themselves are the backend's).
#include "stratadb_internal.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/strata_utils.h"
#include "stratos/storage/string_set_cache.h"

namespace {

// A name of kind kCFKSelf does not count as computed here, so featureExists looks it up in the
// cache and the table like an ordinary name.
bool isComputedMonadFeature(const std::string& name) {
  const eComputedFeatureKind kind = getComputedFeatureKind(name);
  return kind != kCFKNone && kind != kCFKSelf;
}

}  // namespace

// The last hit is tried first, then the map from name to position. The pointer returned goes into
// the type's vector, so it holds only until the next append or erase for that type; callers copy
// what they need before changing the cache.
const CachedFeature* FeatureCache::find(id_d object_type_id, const std::string& name) const {
  // Repeated questions about one feature cost a single name comparison and no map lookup.
  // m_last_features is null when there is no hit to reuse, so it must be tested before the other
  // two fields are believed.
  if (m_last_features != nullptr && m_last_type == object_type_id) {
    const CachedFeature& last = m_last_features->features[m_last_index];
    if (sameNameNoCase(last.name, name)) {
      return &last;
    }
  }
  const auto type = m_types.find(object_type_id);
  if (type == m_types.end()) {
    return nullptr;
  }
  const auto found = type->second.by_name.find(name);
  if (found == type->second.by_name.end()) {
    return nullptr;
  }
  // Only hits are remembered. A miss leaves the former hit standing, which stays right because
  // append, erase and eraseType each reset it.
  m_last_type = object_type_id;
  m_last_features = &type->second;
  m_last_index = found->second;
  return &type->second.features[found->second];
}

// Null means that nothing is cached for the type. Callers take any other answer as the type's
// complete list and do not ask the catalogue, so a type must not be left with only some of its
// features here.
const std::vector<CachedFeature>* FeatureCache::featuresOf(id_d object_type_id) const {
  const auto type = m_types.find(object_type_id);
  return type == m_types.end() ? nullptr : &type->second.features;
}

// The type's entry is made on first use. Duplicates are not looked for: a second append of one
// name would put it twice in the list that featuresOf hands out, so addFeatureToCache asks find
// first.
void FeatureCache::append(id_d object_type_id, const CachedFeature& feature) {
  m_last_features = nullptr;
  TypeFeatures& type = m_types[object_type_id];
  type.features.push_back(feature);
  // The position is taken after the push_back, so the first feature of a type gets 1 - 1 = 0.
  type.by_name.emplace(feature.name, type.features.size() - 1);
}

// An unknown type or name leaves the lists as they were.
void FeatureCache::erase(id_d object_type_id, const std::string& name) {
  // The features behind the erased one move down a place and the whole entry may go, so a
  // remembered position could name the wrong feature or a freed list.
  m_last_features = nullptr;
  const auto type = m_types.find(object_type_id);
  if (type == m_types.end()) {
    return;
  }
  TypeFeatures& features = type->second;
  const auto found = features.by_name.find(name);
  if (found == features.by_name.end()) {
    return;
  }
  features.features.erase(features.features.begin() + static_cast<std::ptrdiff_t>(found->second));
  // An empty list must not stay behind, for featuresOf would return it as a loaded type without
  // features. With the entry gone, the next question reads the catalogue.
  if (features.features.empty()) {
    m_types.erase(type);
    return;
  }
  // The map holds positions, and those after the erased one are now too high by one: of the
  // positions 0, 1 and 2, erasing 1 moves the last feature from 2 to 1. Numbering everything anew
  // keeps the map and the vector in step.
  features.by_name.clear();
  for (size_t i = 0; i < features.features.size(); ++i) {
    features.by_name.emplace(features.features[i].name, i);
  }
}

// The next question about the type finds no entry and loads its features from the catalogue again.
void FeatureCache::eraseType(id_d object_type_id) {
  m_last_features = nullptr;
  m_types.erase(object_type_id);
}

std::vector<id_d> FeatureCache::typeIDs() const {
  std::vector<id_d> ids;
  for (const auto& type : m_types) {
    ids.push_back(type.first);
  }
  return ids;
}

// A feature already cached keeps its cached values; the new ones are ignored. That lets loading
// and declaring both offer the same feature without doubling it.
void StrataDB::addFeatureToCache(id_d object_type_id, const std::string& feature_name,
                                 FEATURE_TYPE feature_type, const std::string& default_value,
                                 bool is_computed) {
  if (m_pFeatureCache->find(object_type_id, feature_name) == nullptr) {
    appendFeatureCacheRow(object_type_id, feature_name, feature_type, default_value, is_computed);
  }
}

// Appends without asking whether the name is there; the caller must know that it is not.
void StrataDB::appendFeatureCacheRow(id_d object_type_id, const std::string& feature_name,
                                     FEATURE_TYPE feature_type, const std::string& default_value,
                                     bool is_computed) {
  m_pFeatureCache->append(object_type_id,
                          CachedFeature{feature_name, feature_type, default_value, is_computed});
}

// The loading is a side effect of getFeaturesForObjectType, whose list is thrown away. Without a
// connection this reports success, unlike the other methods here. A type with no features leaves
// no cache entry, so it is queried again at each call.
bool StrataDB::loadFeaturesIntoCache(id_d object_type_id) {
  if (!m_pConn) {
    return true;
  }
  LayerOp op(this, "StrataDB::loadFeaturesIntoCache");
  if (m_pFeatureCache->featuresOf(object_type_id) != nullptr) {
    return true;
  }
  std::list<FeatureInfo> scratch;
  return getFeaturesForObjectType(object_type_id, scratch);
}

// The return value tells whether the question could be answered, result whether the feature
// exists. The name is tried as monads, then as a computed feature, then in the cache, and last in
// the catalogue. When result comes back false, the type, default and computed flag keep the
// caller's values.
bool StrataDB::featureExists(const std::string& feature_name, id_d object_type_id, bool& result,
                             FEATURE_TYPE& feature_type, std::string& default_value,
                             bool& is_computed) {
  static const char kPlace[] = "StrataDB::featureExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  // This comes first because monads is answered without a catalogue row. It also ends the
  // recursion below, where monads is the parameter of a computed feature named without one.
  if (sameNameNoCase(feature_name, "monads")) {
    feature_type = kFeatureKindSetOfMonads;
    default_value = " { 1 } ";
    is_computed = false;
    result = true;
    return true;
  }

  // One look at the name tells whether it has parentheses and whether it has
  // anything else.
  size_t parentheses = 0;
  for (const char c : feature_name) {
    parentheses += c == '(' || c == ')' ? 1 : 0;
  }
  // An empty name ends here too, since 0 == 0, just as "()" does with 2 == 2. Past this point the
  // name has at least one character that is not a parenthesis.
  if (parentheses == feature_name.size()) {
    STRATOS_THROW_AT(StratosException, "stratadb", 3528, "Unknown result from split_string.");
  }
  // A name without parentheses is its own base name (the common case: no split).
  std::list<std::string> pieces;
  if (parentheses != 0) {
    split_string(feature_name, "()", pieces);
    // A base name and one parameter are the most a name may have.
    if (pieces.size() > 2) {
      STRATOS_THROW_AT(StratosException, "stratadb", 3538,
                       "Unknown feature name structure: " + feature_name);
    }
  }
  // This refers to feature_name or into pieces, so pieces must stay unchanged as long as base_name
  // is used.
  const std::string& base_name = pieces.empty() ? feature_name : pieces.front();
  if (isComputedMonadFeature(base_name)) {
    const std::string parameter = pieces.size() == 2 ? pieces.back() : std::string("monads");
    // The parameter has no parentheses, so this looks no further than one level.
    bool parameter_exists = false;
    FEATURE_TYPE parameter_type = 0;
    std::string parameter_default;
    bool parameter_computed = false;
    if (!featureExists(parameter, object_type_id, parameter_exists, parameter_type,
                       parameter_default, parameter_computed)) {
      appendLocalError(std::string(kPlace) + ": parameter1 feature did not exist for feature " +
                       feature_name + "\n");
    }
    // The parameter must itself be a set of monads. The computed feature is then reported as an
    // integer with default 1, without a cache entry or catalogue row under its own name.
    if (parameter_exists && featureKind(parameter_type) == kFeatureKindSetOfMonads) {
      feature_type = kFeatureKindInteger;
      default_value = "1";
      is_computed = true;
      result = true;
      return true;
    }
    appendLocalError(std::string(kPlace) + ": parameter1 of " + feature_name +
                     " did not exist, or was not a set of monads.\n");
    // An unsuitable parameter is an answer, not a failure: the call returns true with result
    // false, and the error text tells why.
    result = false;
    return true;
  }

  const CachedFeature* cached = m_pFeatureCache->find(object_type_id, feature_name);
  if (cached != nullptr) {
    feature_type = cached->type;
    default_value = cached->default_value;
    is_computed = cached->is_computed;
    result = true;
    return true;
  }

  // createFeature stores names through encodeFeatureName, so the question has to pass through it
  // as well to match the row.
  std::string sql =
      std::string("SELECT feature_type_id, default_value, computed\n") + "FROM features\n" +
      "WHERE object_type_id = " + long2string(object_type_id) + "\n" +
      "      AND feature_name = " + escapeStringForSQL(encodeFeatureName(feature_name));
  FEATURE_TYPE type = 0;
  std::string text;
  bool computed = false;
  bool found = false;
  if (!op.selectColumns(sql, found, type, text, computed)) {
    return false;
  }
  // The row is read into locals, so the caller's values change only when there was one.
  if (found) {
    feature_type = type;
    default_value = text;
    is_computed = computed;
  }
  result = found;
  // Loads every feature of the type into the cache for the questions to come.
  std::list<FeatureInfo> scratch;
  // This also runs when the name was not found. Absence itself is not cached, so asking again for
  // a missing feature runs the query again. A failed load makes the whole call fail, although
  // result is already set.
  return getFeaturesForObjectType(object_type_id, scratch);
}

// Appends to result without clearing it. A load from the catalogue comes in order of
// feature_type_id; a feature declared later is put at the end of the cached list, so callers
// should not count on type order.
bool StrataDB::getFeaturesForObjectType(id_d object_type_id, std::list<FeatureInfo>& result) {
  static const char kPlace[] = "StrataDB::getFeaturesForObjectType";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const std::vector<CachedFeature>* cached = m_pFeatureCache->featuresOf(object_type_id);
  if (cached != nullptr) {
    for (const CachedFeature& feature : *cached) {
      result.push_back(FeatureInfo(feature.name, "", feature.type, feature.default_value));
    }
    return true;
  }

  std::string sql = std::string("SELECT feature_name, feature_type_id, default_value, computed\n") +
                    "FROM features\n" + "WHERE object_type_id = " + long2string(object_type_id) +
                    "\nORDER BY feature_type_id";
  // The variables handed to readColumns must stand in the order of the SELECT list.
  return op.selectEachRow(sql, [&] {
    std::string column_name;
    FEATURE_TYPE type = 0;
    std::string default_value;
    bool computed = false;
    if (!op.readColumns(column_name, type, default_value, computed)) {
      return false;
    }
    // The catalogue holds the column name; the feature is named without "stf_".
    const std::string name =
        column_name.compare(0, 4, "stf_") == 0 ? column_name.substr(4) : column_name;
    // Only one prefix is taken off: stf_stf_x becomes stf_x.
    result.push_back(FeatureInfo(name, "", type, default_value));
    // Filling the cache here is what lets the next call return before any SQL.
    addFeatureToCache(object_type_id, name, type, default_value, computed);
    return true;
  });
}

// Writes the catalogue row and, for a FROM SET string, makes its string set table. It does not
// touch the objects table and opens no transaction; addFeature does both around it.
bool StrataDB::createFeature(const std::string& object_type_name, id_d object_type_id,
                             const FeatureInfo& feature) {
  static const char kPlace[] = "StrataDB::createFeature";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(feature.getName())) {
    return false;
  }
  // The lower-case name serves the catalogue row, the string set table and the cache entry alike.
  const std::string name = str_tolower(feature.getName());
  std::string sql =
      std::string("INSERT INTO features (\n") + "    object_type_id,\n" + "    feature_name,\n" +
      "    feature_type_id,\n" + "    default_value,\n" + "    computed\n" + ")\n" + "VALUES (\n" +
      "    " + long2string(object_type_id) + ", " + escapeStringForSQL(encodeFeatureName(name)) +
      ", " + long2string(feature.getType()) + ", " + escapeStringForSQL(feature.getDefaultValue()) +
      ", '" + bool2char(feature.getIsComputed()) + "'\n" + ")";
  if (!op.runCommand(sql)) {
    return false;
  }
  if (isFromSetString(feature.getRetrievedType()) &&
      !createStringSetTable(object_type_name, name)) {
    appendLocalError(std::string(kPlace) +
                     ": Creating OT_stf_FEATURE_NAME_set table for object type " +
                     object_type_name + " and feature " + name + " failed.\n");
    return false;
  }
  // The load must come before the feature is added. If the type was not cached, adding the one
  // feature alone would make featuresOf present it as the complete list. If it was cached, the
  // load reads no SQL and the new feature is appended below.
  std::list<FeatureInfo> scratch;
  if (!getFeaturesForObjectType(object_type_id, scratch)) {
    return false;
  }
  addFeatureToCache(object_type_id, name, feature.getType(), feature.getDefaultValue(),
                    feature.getIsComputed());
  return true;
}

bool StrataDB::addFeature(const std::string& object_type_name, id_d object_type_id,
                          const FeatureInfo& feature) {
  static const char kPlace[] = "StrataDB::addFeature";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(feature.getName())) {
    return false;
  }
  // The catalogue row, the string set and the column belong together, so commit is reached only
  // when all the steps have succeeded.
  LocalTransaction transaction(this);
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  if (!op.requireObjectType(object_type_name, range_type, uniqueness)) {
    return false;
  }
  // The declaration comes first: it makes the string set of a FROM SET feature,
  // whose column then holds the id_d of the default string in it.
  if (!createFeature(object_type_name, object_type_id, feature)) {
    op.appendStepFailed("Creating feature");
    return false;
  }
  if (!addFeatureToOT_objects(object_type_name, object_type_id, range_type, uniqueness, feature)) {
    op.appendStepFailed("addFeatureToOT_objects");
    return false;
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  // Should the type have left the cache since createFeature, this reads the whole list back before
  // the feature is offered; otherwise it only copies the cached list.
  std::list<FeatureInfo> scratch;
  if (!getFeaturesForObjectType(object_type_id, scratch)) {
    return false;
  }
  addFeatureToCache(object_type_id, feature.getName(), feature.getType(), feature.getDefaultValue(),
                    feature.getIsComputed());
  return true;
}

// The column goes first, then the string set, then the declaration, and the caches follow the
// commit. The caller's feature_type decides whether there is a string set to drop; it is not
// looked up here.
bool StrataDB::dropFeature(const std::string& object_type_name, const std::string& feature_name,
                           FEATURE_TYPE feature_type, id_d object_type_id) {
  static const char kPlace[] = "StrataDB::dropFeature";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(feature_name)) {
    return false;
  }
  LocalTransaction transaction(this);
  eObjectRangeType range_type;
  eMonadUniqueness uniqueness;
  if (!op.requireObjectType(object_type_name, range_type, uniqueness)) {
    return false;
  }
  if (!dropFeatureFromOT_objects(object_type_name, feature_name, range_type, uniqueness,
                                 object_type_id)) {
    op.appendStepFailed("dropFeatureFromOT_objects");
    return false;
  }
  const bool had_string_set = isFromSetString(feature_type);
  if (had_string_set && !dropStringSetTable(object_type_name, feature_name)) {
    op.appendStepFailed("dropping OT_stf_FEATURE_NAME_set table for object type '" +
                        object_type_name + "' and feature '" + feature_name + "'");
    return false;
  }
  std::string sql =
      std::string("DELETE FROM features\n") +
      "WHERE object_type_id = " + long2string(object_type_id) + "\n" +
      "      AND feature_name = " + escapeStringForSQL(encodeFeatureName(feature_name));
  if (!op.runCommand(sql)) {
    return false;
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  // The caches change only after the commit, so a drop that fails on the way leaves them agreeing
  // with the tables.
  m_pFeatureCache->erase(object_type_id, feature_name);
  m_pFeaturePlans->eraseType(object_type_id);
  if (had_string_set) {
    // The cache of the dropped set would answer for a set of the same name added later.
    m_pStringSetCaches->clear();
    m_pFeaturePlans->clear();
  }
  return true;
}

// Changing the columns of an existing objects table is the backend's work.
bool StrataDB::addFeatureToOT_objects(const std::string&, id_d, eObjectRangeType, eMonadUniqueness,
                                      const FeatureInfo&) {
  // createFeature has already written its row when addFeature gets here; the false result makes
  // addFeature return before its commit.
  appendLocalError("StrataDB::addFeatureToOT_objects: this backend cannot add feature columns.\n");
  return false;
}

bool StrataDB::dropFeatureFromOT_objects(const std::string&, const std::string&, eObjectRangeType,
                                         eMonadUniqueness, id_d) {
  // dropFeature calls this before its other changes, so the string set and the declaration are
  // still untouched when it fails.
  appendLocalError(
      "StrataDB::dropFeatureFromOT_objects: this backend cannot drop feature columns.\n");
  return false;
}
