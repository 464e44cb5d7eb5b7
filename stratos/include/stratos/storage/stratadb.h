// StrataDB: the storage layer of one open Strata database.
//
// Every operation of the data model (catalogue, object types, enumerations,
// features, string sets, objects, named monad sets, indices, retrieval) is a
// virtual operation that composes SQL, runs it on the layer's one connection and
// reports success as its result; details go to the layer's error text. Results go
// into containers the caller owns and passes in. SQLite3StrataDB is the working
// backend; the packed-table backends only report that they are absent.
//
// The connection holds one current statement: an operation runs every lookup it
// needs before it opens its own SELECT, and finalizes that SELECT before it returns.
//
// This header is the layer's interface. The operations are implemented in several
// files of stratos/storage named after what they hold (stratadb.cpp for this frame,
// stratadb_catalogue.cpp, stratadb_enums.cpp, ...), which share the machinery in
// stratadb_internal.h beside them.
#ifndef STRATADB_H_
#define STRATADB_H_

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "stratos/storage/backend_kind.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/table.h"

class EnumConstCache;
class FeatureCache;
class FeaturePlanCache;
class Inst;
class InstObject;
class IntegerList;
class StrataComparison;
class StrataConnection;
class StrataFFactor;
class StrataFFeatures;
class StrataFTerm;
class StringSetCache;
class StringSetCaches;

// The schema version that this layer creates and reads.
constexpr int32_t kCurrentSchemaVersion = 12;

// What the layer remembers of an object type it has seen.
struct ObjectTypeCacheEntry {
  id_d object_type_id;
  int32_t flags;
  int32_t largest_object_length;
};

// Rows of texts, as the feature reader hands them out.
typedef std::list<std::list<std::string>> StringRows;

class StrataDB {
 public:
  virtual ~StrataDB();
  StrataDB(const StrataDB&) = delete;
  StrataDB& operator=(const StrataDB&) = delete;

  // Error text.
  void appendLocalError(const std::string& text);
  void clearLocalError();
  std::string getLocalError() const;

  // Enumeration caches. An enumeration already cached keeps its row.
  void addEnumToCache(id_d enum_id, const std::string& enum_name);
  bool addEnumConstToCache(id_d enum_id, const std::string& enum_name,
                           const std::string& const_name, int32_t value, bool is_default);

  // Feature cache.
  void addFeatureToCache(id_d object_type_id, const std::string& feature_name,
                         FEATURE_TYPE feature_type, const std::string& default_value,
                         bool is_computed);
  void appendFeatureCacheRow(id_d object_type_id, const std::string& feature_name,
                             FEATURE_TYPE feature_type, const std::string& default_value,
                             bool is_computed);

  // Names and types.
  std::string shortenName(const std::string& name, bool reading);
  std::string getShortName(const std::string& name);
  bool featureTypeToString(FEATURE_TYPE type, std::string& text);
  bool featureTypeToTableColumnType(FEATURE_TYPE type, eTCType& column_type,
                                    std::string& enum_name);
  std::string getBINARYPrefix() const;

  // Object types.
  bool getOTObjectRangeType(const std::string& object_type_name, eObjectRangeType& range_type);
  bool objectTypeHasObjects(const std::string& object_type_name, bool& has_objects);
  bool createIndicesOnObjectType(const std::string& object_type_name);
  bool dropIndicesOnObjectType(const std::string& object_type_name);

  // Objects.
  //
  // Makes the object id_ds of ids (REQUIRES: ascending, no two alike) the caller's
  // to create objects with. in_use receives the smallest of them that an object of
  // any type has, or NIL when none has; only then is the object id_d sequence
  // raised past the largest of them, so that none is drawn later. Asks each object
  // type once, over the stretch from the first id_d to the last; runs in a
  // transaction of its own unless one is running.
  bool claimObjectID_Ds(const std::vector<id_d>& ids, id_d& in_use);

  int32_t getBackendKind() const { return m_backend_kind; }
  int32_t getMaxIdentifierLength() const { return m_max_identifier_length; }
  int32_t getSchemaVersionInUse() const { return m_schema_version; }

  // ---- The virtual operations, in their order. ----

  // Id sequences.
  virtual bool getNextObjectID_D(id_d& id);
  virtual bool getNextTypeID(id_d& id);
  virtual bool getNextOtherID(id_d& id);
  virtual bool setNextObjectID_DIfNotHigher(id_d candidate);
  virtual bool getNextID(int sequence, id_d& id);

  // Database lifecycle.
  virtual bool createDatabase(const std::string& name, const std::string& key);
  virtual bool createDatabase(const std::string& name, eCharset charset, const std::string& key);
  virtual bool initializeDatabase(const std::string& name, const std::string& key);
  virtual bool dropDatabase(const std::string& name);
  virtual bool canBeDatabaseName(const std::string& name, bool& result);
  virtual bool useDatabase(const std::string& name, const std::string& key);
  virtual bool useDatabase(const std::string& name, const std::string& key, bool initializing);
  virtual bool dbIsInitialized(bool& result);
  virtual bool getSchemaVersion(int32_t& version);
  virtual bool setSchemaVersion(int32_t version);
  virtual bool createSchemaVersionTable(int32_t version);

  // Object types.
  virtual bool createObjectType(const std::string& object_type_name,
                                const std::list<FeatureInfo>& features, eObjectRangeType range_type,
                                eMonadUniqueness uniqueness, id_d& object_type_id);
  virtual bool createObjectTypeOT_objects(const std::string& object_type_name,
                                          eObjectRangeType range_type, eMonadUniqueness uniqueness,
                                          const std::list<FeatureInfo>& features);
  virtual bool dropObjectType(const std::string& object_type_name, id_d object_type_id);
  virtual bool objectTypeExists(id_d object_type_id, bool& result, std::string& object_type_name,
                                eObjectRangeType& range_type, eMonadUniqueness& uniqueness);
  virtual bool objectTypeExists(const std::string& object_type_name, bool& result,
                                id_d& object_type_id, eObjectRangeType& range_type,
                                eMonadUniqueness& uniqueness);
  virtual bool getLargestObjectLength(const std::string& object_type_name,
                                      eObjectRangeType range_type, int32_t& length);
  virtual bool getLargestObjectLengthFromOT_objects(const std::string& object_type_name,
                                                    eObjectRangeType range_type, int32_t& length);
  virtual bool setLargestObjectLength(const std::string& object_type_name, int32_t length,
                                      eObjectRangeType range_type, bool force);

  // Enumerations and their constants.
  virtual bool createEnum(const std::string& enum_name, id_d& enum_id);
  virtual bool dropEnum(id_d enum_id);
  virtual bool enumExists(id_d enum_id, bool& result, std::string& enum_name);
  virtual bool enumExists(const std::string& enum_name, bool& result, id_d& enum_id);
  virtual bool getDefault(id_d enum_id, bool& result, std::string& default_constant_name);
  virtual bool CreateEnumConst(id_d enum_id, const std::string& enum_name,
                               const EnumConstInfo& constant);
  virtual bool enumConstExists(int32_t value, id_d enum_id, bool& result,
                               std::string& constant_name, bool& is_default);
  virtual bool enumConstExists(const std::string& constant_name, id_d enum_id, bool& result,
                               int32_t& value, bool& is_default);
  virtual bool getEnumConstNameFromValue(int32_t value, const std::string& enum_name,
                                         std::string& constant_name);
  virtual bool dropEnumConst(id_d enum_id, const std::string& constant_name, int32_t value);
  virtual bool updateEnumConst(const std::string& constant_name, id_d enum_id, int32_t old_value,
                               int32_t new_value);
  virtual bool setDefaultEnumConst(id_d enum_id, const std::string& constant_name);

  // Features.
  virtual bool createFeature(const std::string& object_type_name, id_d object_type_id,
                             const FeatureInfo& feature);
  virtual bool addFeature(const std::string& object_type_name, id_d object_type_id,
                          const FeatureInfo& feature);
  virtual bool dropFeature(const std::string& object_type_name, const std::string& feature_name,
                           FEATURE_TYPE feature_type, id_d object_type_id);
  virtual bool addFeatureToOT_objects(const std::string& object_type_name, id_d object_type_id,
                                      eObjectRangeType range_type, eMonadUniqueness uniqueness,
                                      const FeatureInfo& feature);
  virtual bool dropFeatureFromOT_objects(const std::string& object_type_name,
                                         const std::string& feature_name,
                                         eObjectRangeType range_type, eMonadUniqueness uniqueness,
                                         id_d object_type_id);
  // Reads every feature of the object type into the feature cache in one
  // statement, unless the cache holds the type's features already; featureExists
  // then answers for the type's stored features without SQL. True without a
  // connection, which has nothing to read.
  bool loadFeaturesIntoCache(id_d object_type_id);
  virtual bool featureExists(const std::string& feature_name, id_d object_type_id, bool& result,
                             FEATURE_TYPE& feature_type, std::string& default_value,
                             bool& is_computed);
  virtual bool getFeatures(const std::string& object_type_name, id_d object_type_id,
                           eObjectRangeType range_type, const std::list<FeatureInfo>& features,
                           const SetOfMonads& id_ds, StringRows& result);
  virtual bool getFeaturesExec(const std::string& object_type_name, id_d object_type_id,
                               eObjectRangeType range_type, const std::list<FeatureInfo>& features,
                               const SetOfMonads& all_m_1, IntegerList* id_ds, StringRows& result);

  // String sets.
  virtual void addStringToStringSetCache(id_d object_type_id, const std::string& column_name,
                                         id_d id, const std::string& text);
  virtual bool getStringFromStringSetCache(id_d object_type_id, const std::string& column_name,
                                           id_d id, std::string& text);
  virtual bool getID_DFromStringSetCache(id_d object_type_id, const std::string& column_name,
                                         const std::string& text, id_d& id);
  virtual bool loadStringSetIntoCache(const std::string& object_type_name, id_d object_type_id,
                                      const std::string& feature_name);
  virtual void getStringSetIDs(const std::string& object_type_name, id_d object_type_id,
                               const std::string& column_name, SetOfMonads& ids);
  // The text of id in the string set of cache, as a retrieval reads it: a text
  // the cache lacks is looked up in the set's table, beside the current SELECT
  // (StrataConnection::selectPairsAside), once getFeatureVectors has named the
  // table, and kept in the cache; after many such lookups the rest of the set is
  // read at once. Null when the set lacks id, or when the lookup failed, with a
  // text then. The text stays valid as long as the cache.
  const std::string* findStringSetText(StringSetCache& cache, id_d id);
  virtual bool getID_DFromStringSet(const std::string& object_type_name, id_d object_type_id,
                                    const std::string& column_name, const std::string& literal,
                                    const std::string& text, bool create, std::string& id_text);
  virtual bool createStringSetTable(const std::string& object_type_name,
                                    const std::string& feature_name);
  virtual bool dropStringSetTable(const std::string& object_type_name,
                                  const std::string& feature_name);
  virtual bool addStringToStringSetTable(const std::string& object_type_name,
                                         const std::string& column_name, const std::string& literal,
                                         id_d& id);
  virtual bool createIndicesOnStringSetTable(const std::string& object_type_name,
                                             const std::string& feature_name);
  virtual bool dropIndicesOnStringSetTable(const std::string& object_type_name,
                                           const std::string& feature_name);
  virtual bool getStringSetStrings(const std::string& object_type_name, id_d object_type_id,
                                   const std::string& feature_name, Table* result);

  virtual bool createMonadSetFromRange(const std::string& monad_set_name, monad_m first,
                                       monad_m last);
  virtual bool tableExists(std::string table_name, bool& result);

  // Monad bounds.
  virtual bool createMin_max_m_table();
  virtual bool setMin_max_m_fromObjectTypes(bool verbose);
  virtual bool setMin_max_m_fromObjectType(const std::string& object_type_name, bool verbose);
  virtual bool setMax_m(monad_m m, bool force);
  virtual bool setMin_m(monad_m m, bool force);
  virtual bool getMin_m(monad_m& m);
  virtual bool getMax_m(monad_m& m);
  virtual bool getAll_m_1(SetOfMonads& all_m_1);

  // Objects by monads and retrieval.
  virtual bool getObjectsHavingMonadsIn(std::string object_type_name, const SetOfMonads& monads,
                                        eObjectRangeType range_type, Table& result);
  virtual bool getObjectsHavingMonadsInMonadSet(std::string object_type_name,
                                                const SetOfMonads& monads, std::set<id_d>& seen,
                                                eObjectRangeType range_type, Table& result);
  virtual bool getObjectsHavingMonadsIn(std::string object_type_name, id_d object_type_id,
                                        eObjectRangeType range_type, const SetOfMonads& substrate,
                                        const SetOfMonads& all_m,
                                        const std::string& pre_query_string,
                                        StrataFFeatures* restriction,
                                        const std::list<FeatureInfo>& features,
                                        const std::string& monad_set_feature, Inst* result);
  virtual bool getInst(const std::string& object_type_name, id_d object_type_id, monad_m Sm,
                       monad_m Sn, const SetOfMonads& all_m, const std::string& pre_query_string,
                       const std::list<FeatureInfo>& features, const std::string& monad_set_feature,
                       eObjectRangeType range_type, int monad_set_operation, Inst* result);
  virtual bool getInst(const std::string& object_type_name, id_d object_type_id,
                       const SetOfMonads& substrate, const SetOfMonads& all_m,
                       const std::string& pre_query_string, StrataFFeatures* restriction,
                       const std::list<FeatureInfo>& features, const std::string& monad_set_feature,
                       int monad_set_operation, Inst* result);
  virtual bool getFeatureVectors(const std::list<FeatureInfo>& features,
                                 const std::string& object_type_name, id_d object_type_id,
                                 eObjectRangeType range_type, std::string& columns,
                                 std::vector<FEATURE_TYPE>& types,
                                 std::vector<std::string>& column_names,
                                 std::vector<StringSetCache*>& caches, std::string& from);
  virtual bool getFeatureValues(int count, eObjectRangeType range_type, int first_column,
                                const std::list<FeatureInfo>& features,
                                const std::vector<FEATURE_TYPE>& types,
                                const std::vector<std::string>& column_names,
                                const std::vector<StringSetCache*>& caches, StrataValue* values);
  virtual bool getObjectsStartingAtSm(const std::string& object_type_name, monad_m Sm,
                                      std::list<id_d>& result);
  virtual bool getSOMForObject(const std::string& object_type_name, id_d object_id,
                               eObjectRangeType range_type, SetOfMonads& monads);
  virtual bool getMonadsFromID_D(id_d object_id, id_d object_type_id, SetOfMonads& monads);
  virtual bool getMonadsFromID_Ds(const SetOfMonads& object_ids,
                                  const std::string& object_type_name, eObjectRangeType range_type,
                                  Table* result);

  // Catalogue listings.
  virtual bool getObjectTypes(std::list<std::string>& names);
  virtual bool getFeaturesForObjectType(id_d object_type_id, std::list<FeatureInfo>& result);
  virtual bool getEnumerations(std::list<std::string>& names);
  virtual bool getEnumConstants(id_d enum_id, std::list<EnumConstInfo>& result);
  virtual bool loadEnumConstantsIntoCache(id_d enum_id);
  virtual bool getObjectTypesUsingEnumeration(id_d enum_id, std::list<std::string>& names);
  virtual bool getObjectsWithinMonads(const SetOfMonads& monads,
                                      const std::string& object_type_name,
                                      eObjectRangeType range_type, std::list<id_d>& result);

  // Objects.
  virtual bool objectID_DExistsInType(id_d object_id, const std::string& object_type_name,
                                      bool& result);
  virtual bool objectID_DExists(id_d object_id, bool& result, id_d& object_type_id);
  virtual bool createObject(id_d object_id, const std::string& object_type_name,
                            id_d object_type_id, const SetOfMonads& monads,
                            eObjectRangeType range_type, const std::list<FeatureInfo>& features);
  virtual bool updateObject(id_d object_id, const std::string& object_type_name,
                            id_d object_type_id, const std::list<FeatureInfo>& features);
  virtual bool dropObject(id_d object_id, id_d object_type_id, const std::string& object_type_name,
                          eObjectRangeType range_type);
  virtual bool dropObjectsInMonads(const SetOfMonads& monads, const std::string& object_type_name,
                                   id_d object_type_id, eObjectRangeType range_type,
                                   std::list<id_d>& dropped_ids);
  virtual bool createObjects(const std::string& object_type_name, id_d object_type_id,
                             const std::list<FeatureInfo>& features,
                             const std::list<InstObject*>& objects, eObjectRangeType range_type,
                             int32_t& object_count);
  virtual bool lockTablesForCreateObjects(const std::string& object_type_name,
                                          const std::list<FeatureInfo>& features);
  virtual bool unlockTablesForCreateObjects(const std::string& object_type_name);
  virtual void createObjectsAppendObject(std::string object_type_name, id_d object_type_id,
                                         const InstObject* object, const SetOfMonads& monads,
                                         const std::list<FeatureInfo>& features,
                                         eObjectRangeType range_type, std::string& batch);
  virtual bool createObjectsFlushBatch(const std::string& object_type_name,
                                       const std::string& batch, eObjectRangeType range_type,
                                       const std::list<FeatureInfo>& features);
  virtual void createObjectsAppendSeparator(std::string& batch);
  virtual bool vacuum(bool analyze);

  // Database-side feature restrictions. Each factory hands its node to the caller.
  virtual StrataComparison* newStrataComparison(const std::string& feature_name,
                                                const std::string& parameter_name,
                                                FEATURE_TYPE feature_type,
                                                const std::string& object_type_name,
                                                id_d object_type_id, IntegerList* values);
  virtual StrataComparison* newStrataComparison(const std::string& feature_name,
                                                const std::string& parameter_name,
                                                FEATURE_TYPE feature_type,
                                                const std::string& object_type_name,
                                                id_d object_type_id,
                                                const std::list<EnumConstInfo>& constants);
  virtual StrataComparison* newStrataComparison(const std::string& feature_name,
                                                const std::string& parameter_name,
                                                FEATURE_TYPE feature_type,
                                                const std::string& object_type_name,
                                                id_d object_type_id, eComparisonOp op,
                                                StrataValue* value);
  // feature op the string text, read where it is kept. REQUIRES: text outlives the
  // comparison.
  virtual StrataComparison* newStrataTextComparison(const std::string& feature_name,
                                                    const std::string& parameter_name,
                                                    FEATURE_TYPE feature_type,
                                                    const std::string& object_type_name,
                                                    id_d object_type_id, eComparisonOp op,
                                                    const std::string* text);
  virtual StrataFFactor* newStrataFFactor(StrataComparison* comparison);
  virtual StrataFFactor* newStrataFFactor(StrataFFeatures* features);
  virtual StrataFFactor* newStrataFFactor(StrataFFactor* negated);
  virtual StrataFTerm* newStrataFTerm(StrataFTerm* previous, StrataFFactor* factor);
  virtual StrataFFeatures* newStrataFFeatures(StrataFFeatures* previous, StrataFTerm* term);
  virtual std::string eComparisonOp2SQLString(eComparisonOp op);
  virtual bool canPrequeryComparison(eComparisonOp op, eEVkind kind);
  virtual eEVkind featureTypeToEVkind(FEATURE_TYPE feature_type);

  // Named monad sets.
  virtual bool insertMonadRange(monad_m first, monad_m last);
  virtual bool insertMonads(const std::string& object_type_name, monad_m first, monad_m last);
  virtual bool selectMonadSets(std::list<std::string>& names);
  virtual bool monadSetExists(const std::string& monad_set_name, bool& result, SetOfMonads& monads);
  virtual bool createMonadSet(const std::string& monad_set_name, const SetOfMonads& monads);
  virtual bool dropMonadSet(const std::string& monad_set_name);

  // Transactions and connection state.
  virtual bool beginTransaction();
  virtual bool commitTransaction();
  virtual bool abortTransaction();
  // A transaction for a statement that only reads (StrataConnection::beginReading),
  // ended by endReadTransaction; one that cannot be ended is left for
  // abortTransaction. Without a connection, beginTransaction and commitTransaction.
  bool beginReadTransaction();
  bool endReadTransaction();
  virtual std::string errorMessage();
  virtual bool connectionOk();

  // Values that differ by backend.
  virtual eCharset getDefaultCharset();
  virtual bool canUseCharset(eCharset charset);
  virtual std::string getEmptyString(int32_t n);
  virtual std::string escapeStringForSQL(const std::string& text);
  virtual int32_t getMaxStringSetJoins();
  virtual std::string getID_DFromStringSetWithCache(const std::string& object_type_name,
                                                    id_d object_type_id, bool create,
                                                    const FeatureInfo& feature);

  // Indices.
  virtual bool createIndex(const std::string& index_name, const std::string& table_name,
                           const std::list<std::pair<std::string, uint32_t>>& columns);
  virtual bool createIndex(const std::string& index_name, const std::string& table_name,
                           const std::list<std::string>& columns);
  virtual bool createIndicesOnOTObjects(const std::string& object_type_name);
  virtual bool createMonadIndexOnOTObjects(const std::string& object_type_name, int unused);
  virtual bool dropIndex(const std::string& index_name, const std::string& table_name);
  virtual bool dropIndicesOnOTObjects(const std::string& object_type_name);
  virtual bool dropMonadIndexOnOTObjects(const std::string& object_type_name);
  virtual bool createSequenceTables();

  // Makes sure that no object id_d up to last_used is drawn again: the next one
  // drawn lies above it, and when last_used is the largest id_d, none is drawn any
  // more. The base class asks setNextObjectID_DIfNotHigher, which cannot end the
  // sequence.
  virtual bool setObjectID_DSequencePast(id_d last_used);

 protected:
  explicit StrataDB(eBackendKind backend_kind);

  // Empties every cache of the layer: on a switch of database, after a rollback,
  // and when another connection has changed the file since the caches were filled.
  void clearCaches();
  // Empties the caches when the connection's data version shows that another
  // connection has committed to the file since they were last found current.
  // Every transaction the layer begins asks first thing, and so does the
  // outermost operation outside such a transaction: until it ends, no other
  // connection can commit.
  void refreshCaches();
  // refreshCaches with the version the connection told, or could not tell (known).
  void takeDataVersion(bool known, int64_t version);

  // The machinery of the operations (statement helpers, guards, plans) lives in
  // stratadb_internal.h beside the layer's sources and reaches the state below
  // through LayerOp.
  friend class LayerOp;

  std::unique_ptr<StrataConnection> m_pConn;
  std::string m_local_error_message;
  std::unique_ptr<Table> m_pEnumCache;
  std::unique_ptr<EnumConstCache> m_pEnumConstCache;
  std::unique_ptr<FeatureCache> m_pFeatureCache;
  // The cached entry of the object type (its name without regard to case), or null.
  const ObjectTypeCacheEntry* cachedObjectType(const std::string& object_type_name);
  std::map<std::string, ObjectTypeCacheEntry> m_ObjectTypeCache;
  // The entry of m_ObjectTypeCache found last, asked again first; null when it may
  // be gone.
  const std::pair<const std::string, ObjectTypeCacheEntry>* m_pLastObjectType = nullptr;
  std::unique_ptr<StringSetCaches> m_pStringSetCaches;
  std::unique_ptr<FeaturePlanCache> m_pFeaturePlans;
  int32_t m_schema_version;
  eBackendKind m_backend_kind;
  int32_t m_max_identifier_length;
  // The data version at which the caches were last found current, if known.
  int64_t m_data_version;
  bool m_data_version_known;
  // Whether the caches were found current as the running transaction began: no
  // other connection can commit before it ends, so they need not be asked about
  // again until then.
  bool m_caches_held;
  // The bounds of the monads in the database as last read or written; each is
  // known until the caches are emptied.
  monad_m m_min_m;
  monad_m m_max_m;
  bool m_min_m_known;
  bool m_max_m_known;
  // The number of operations running (LayerOp), counting the nested ones.
  int32_t m_operation_depth;
};

// "stf_" + the lower-cased feature name.
std::string encodeFeatureName(const std::string& feature_name);
// The column that a comparison evaluated in SQL reads: "OS." and the feature's
// column, or "OS.object_id_d" for self. Throws StratosException for a computed
// monad feature, which has no column.
std::string encodeFeatureNameForPrequeryString(const std::string& feature_name,
                                               const std::string& parameter_name,
                                               FEATURE_TYPE feature_type);
// The range type and monad uniqueness kept in an object type's flags; a code
// outside the enumeration throws StratosException.
eObjectRangeType getRangeTypeFromFlags(int32_t flags);
eMonadUniqueness getUniquenessFromFlags(int32_t flags);
// The objects table and the index name of a feature's index, before shortening.
void getFeatureIndexName(const std::string& object_type_name, const std::string& feature_name,
                         std::string& table_name, std::string& index_name);

#endif  // STRATADB_H_
