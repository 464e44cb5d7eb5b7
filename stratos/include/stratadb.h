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
// The operations are implemented in several files named after what they hold
// (stratadb.cpp for this frame, stratadb_catalogue.cpp, stratadb_enums.cpp, ...).
#ifndef STRATADB_H_
#define STRATADB_H_

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "infos.h"
#include "monads.h"
#include "strata_value.h"
#include "string_func.h"
#include "table.h"

class EnumConstCache;
class Inst;
class InstData;
class InstObject;
class IntegerList;
class StrataComparison;
class StrataConnection;
class StrataFFactor;
class StrataFFeatures;
class StrataFTerm;
class StringSetCache;
class StringSetCaches;

// Backend kinds; only kSQLite3 works.
enum eBackendKind : int32_t {
  kPostgreSQL = 1,
  kMySQL = 2,
  kSQLite2 = 3,
  kSQLite3 = 4,
  kPKT = 5,
  kPKT2 = 6
};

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

  // Enumeration caches.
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
  std::string makeWithinMonadsCondition(const SetOfMonads& monads, eObjectRangeType range_type);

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
                                const std::list<FeatureInfo>& features,
                                eObjectRangeType range_type, eMonadUniqueness uniqueness,
                                id_d& object_type_id);
  virtual bool createObjectTypeOT_objects(const std::string& object_type_name,
                                          eObjectRangeType range_type,
                                          eMonadUniqueness uniqueness,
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
                                                    eObjectRangeType range_type,
                                                    int32_t& length);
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
                                         eObjectRangeType range_type,
                                         eMonadUniqueness uniqueness, id_d object_type_id);
  virtual bool featureExists(const std::string& feature_name, id_d object_type_id, bool& result,
                             FEATURE_TYPE& feature_type, std::string& default_value,
                             bool& is_computed);
  virtual bool getFeatures(const std::string& object_type_name, id_d object_type_id,
                           eObjectRangeType range_type, const std::list<FeatureInfo>& features,
                           const SetOfMonads& id_ds, StringRows& result);
  virtual bool getFeaturesExec(const std::string& object_type_name, id_d object_type_id,
                               eObjectRangeType range_type, const std::list<FeatureInfo>& features,
                               const SetOfMonads& all_m_1, IntegerList* id_ds,
                               StringRows& result);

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
  virtual bool getID_DFromStringSet(const std::string& object_type_name, id_d object_type_id,
                                    const std::string& column_name, const std::string& literal,
                                    const std::string& text, bool create, std::string& id_text);
  virtual bool createStringSetTable(const std::string& object_type_name,
                                    const std::string& feature_name);
  virtual bool dropStringSetTable(const std::string& object_type_name,
                                  const std::string& feature_name);
  virtual bool addStringToStringSetTable(const std::string& object_type_name,
                                         const std::string& column_name,
                                         const std::string& literal, id_d& id);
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
                       const std::list<FeatureInfo>& features,
                       const std::string& monad_set_feature, eObjectRangeType range_type,
                       int monad_set_operation, Inst* result);
  virtual bool getInst(const std::string& object_type_name, id_d object_type_id,
                       const SetOfMonads& substrate, const SetOfMonads& all_m,
                       const std::string& pre_query_string, StrataFFeatures* restriction,
                       const std::list<FeatureInfo>& features,
                       const std::string& monad_set_feature, int monad_set_operation,
                       Inst* result);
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
                                  const std::string& object_type_name,
                                  eObjectRangeType range_type, Table* result);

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
  virtual bool dropObject(id_d object_id, id_d object_type_id,
                          const std::string& object_type_name, eObjectRangeType range_type);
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
  virtual bool monadSetExists(const std::string& monad_set_name, bool& result,
                              SetOfMonads& monads);
  virtual bool createMonadSet(const std::string& monad_set_name, const SetOfMonads& monads);
  virtual bool dropMonadSet(const std::string& monad_set_name);

  // Transactions and connection state.
  virtual bool beginTransaction();
  virtual bool commitTransaction();
  virtual bool abortTransaction();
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

 protected:
  friend class LocalTransaction;
  friend class StatementFinalizer;

  explicit StrataDB(eBackendKind backend_kind);

  // Empties every cache of the layer: on a switch of database and after a
  // rollback, since the caches change at once while the tables roll back.
  void clearCaches();

  // The fixed failure texts; each that ends a statement also finalizes it.
  void appendQueryFailed(const std::string& place, const std::string& sql);
  void appendStepFailed(const std::string& place, const std::string& step);
  void appendAccessTupleFailed(const std::string& place);
  void appendNextTupleFailed(const std::string& place);
  void appendNullValue(const std::string& place);
  void finalize();

  // A name that becomes part of a table, column or index name must be an
  // identifier. False, with a text for place, when it is not; no SQL may then run.
  bool requireIdentifier(const std::string& place, const std::string& name);

  // Runs the SELECT sql and reads column 0 of the row it stands on into value, with
  // the fixed failure texts for place. The statement is finalized on every path.
  // REQUIRES: a connection.
  bool selectInteger(const std::string& place, const std::string& sql, int32_t& value);

  // Statements and column reads that append the fixed failure texts for place.
  // REQUIRES (each): a connection.
  //
  // Runs the command sql; the query-failed text when it is refused.
  bool runCommand(const std::string& place, const std::string& sql);
  // Runs the SELECT sql, which then stands on its first row, if any; the
  // query-failed text when it is refused. The caller finalizes it.
  bool runSelect(const std::string& place, const std::string& sql);
  // Reads column (counted from 0) of the current row into value, a std::string,
  // int32_t or bool; the read text, or the NULL text for a NULL column, when it
  // cannot (either finalizes).
  template <typename Value>
  bool readColumn(const std::string& place, int column, Value& value);
  // Reads columns 0, 1, ... of the current row into values, in order.
  template <typename... Values>
  bool readColumns(const std::string& place, Values&... values) {
    int column = 0;
    return (readColumn(place, column++, values) && ...);
  }
  // Runs the SELECT sql and calls read_row on its first row, if there is one.
  // found is set once the SELECT has run: true only when read_row succeeded. The
  // statement is finalized on every path.
  bool selectRow(const std::string& place, const std::string& sql, bool& found,
                 const std::function<bool()>& read_row);
  // selectRow reading columns 0, 1, ... of the row into values.
  template <typename... Values>
  bool selectColumns(const std::string& place, const std::string& sql, bool& found,
                     Values&... values) {
    return selectRow(place, sql, found, [&] { return readColumns(place, values...); });
  }
  // Runs the SELECT sql and calls read_row on each of its rows in order; read_row
  // answers false, after appending its own text, to fail. The next-row text when a
  // row cannot be fetched. The statement is finalized on every path.
  bool selectEachRow(const std::string& place, const std::string& sql,
                     const std::function<bool()>& read_row);
  // selectEachRow appending column 0 of each row to values.
  template <typename Value>
  bool selectEachValue(const std::string& place, const std::string& sql,
                       std::list<Value>& values) {
    return selectEachRow(place, sql, [&] {
      Value value{};
      if (!readColumn(place, 0, value)) {
        return false;
      }
      values.push_back(value);
      return true;
    });
  }

  // Offers a constant that enumConstExists found to the constant cache, under the
  // name of its enumeration, which it looks up.
  bool cacheFoundEnumConst(id_d enum_id, const std::string& constant_name, int32_t value,
                           bool is_default);

  // The objects table of an object type: its lower-cased name and "_objects",
  // shortened by shortenName for reading or for creating.
  std::string objectsTableName(const std::string& object_type_name, bool reading);
  // requireIdentifier for an object type's name and each feature's retrieved name.
  bool requireIdentifiers(const std::string& place, const std::string& object_type_name,
                          const std::list<FeatureInfo>& features);

  // What one bulk creation wrote: the extent of the objects' monads, their
  // largest length (at most INT32_MAX) and the largest id_d.
  struct CreatedObjectsExtent {
    monad_m smallest_first = MAX_MONAD;
    monad_m largest_last = 0;
    int32_t largest_length = 0;
    id_d largest_id = 0;
    void add(id_d id, const SetOfMonads& monads);
  };
  // Brings min_m, max_m, the type's largest object length and the id_d sequence
  // up to what a bulk creation wrote; a step text for place when one fails.
  bool updateAfterCreateObjects(const std::string& place, const std::string& object_type_name,
                                eObjectRangeType range_type, const CreatedObjectsExtent& extent);

  // The range type and uniqueness of an object type that must exist; a step text
  // for place when it cannot be looked up or does not exist.
  bool requireObjectType(const std::string& place, const std::string& object_type_name,
                         eObjectRangeType& range_type, eMonadUniqueness& uniqueness);

  // The constants of an enumeration offered to the constant cache and, unless
  // result is null, appended to result in name order.
  bool readEnumConstants(const std::string& place, const std::string& bare_place, id_d enum_id,
                         std::list<EnumConstInfo>* result);

  // Retrieval into an Inst by overlap (stratadb_inst.cpp). FeaturePlan holds what
  // getFeatureVectors plans for a feature list.
  struct FeaturePlan;
  // Builds the object of the row the connection stands on in the Inst's arena, with
  // the values of the features read from first_column on, and adds it; the read
  // text for place when a value cannot be read.
  bool addObjectOfRow(const std::string& place, InstData* data, int count,
                      eObjectRangeType range_type, int first_column,
                      const std::list<FeatureInfo>& features, const FeaturePlan& plan, id_d id,
                      monad_m first, monad_m last, std::unique_ptr<SetOfMonads>& som);
  bool getObjectsHavingMonadsInStretch(const std::string& object_type_name, id_d object_type_id,
                                       eObjectRangeType range_type, monad_m first, monad_m last,
                                       const FastSetOfMonads& substrate, const SetOfMonads& all_m,
                                       const std::string& pre_query_string,
                                       const std::list<FeatureInfo>& features,
                                       const FeaturePlan& plan, int32_t largest_object_length,
                                       const std::string& monad_set_feature, Inst* result);
  bool getObjectsHavingMonadsInExec(const std::string& object_type_name, id_d object_type_id,
                                    const std::string& monad_condition, const std::string& head,
                                    const FastSetOfMonads& substrate, eObjectRangeType range_type,
                                    const std::list<FeatureInfo>& features,
                                    const FeaturePlan& plan,
                                    const std::string& monad_set_feature, Inst* result);
  bool getObjectsHavingMonadsInFromSingleUniqueMonadOT(const std::string& object_type_name,
                                                       id_d object_type_id,
                                                       const SetOfMonads& substrate,
                                                       const std::string& pre_query_string,
                                                       const std::list<FeatureInfo>& features,
                                                       Inst* result);
  bool getObjectsHavingMonadsInFromSingleUniqueMonadExec(const std::string& object_type_name,
                                                         id_d object_type_id,
                                                         const std::string& monad_condition,
                                                         const std::string& head,
                                                         const std::list<FeatureInfo>& features,
                                                         const FeaturePlan& plan, Inst* result);
  std::string makeObjectsHavingMonadsInHead(eObjectRangeType range_type,
                                            const std::string& columns,
                                            const std::string& pre_query_string,
                                            const std::string& from, bool more,
                                            const std::string& monad_set_feature);

  std::unique_ptr<StrataConnection> m_pConn;
  std::string m_local_error_message;
  std::unique_ptr<Table> m_pEnumCache;
  std::unique_ptr<EnumConstCache> m_pEnumConstCache;
  std::unique_ptr<Table> m_pFeatureCache;
  std::map<std::string, ObjectTypeCacheEntry> m_ObjectTypeCache;
  std::unique_ptr<StringSetCaches> m_pStringSetCaches;
  int32_t m_schema_version;
  eBackendKind m_backend_kind;
  int32_t m_max_identifier_length;
};

// A transaction that the calling operation began, if it could begin one. Unless
// committed, it aborts when it goes out of scope. Operations called inside another
// transaction begin none, and then neither commit nor abort.
class LocalTransaction {
 public:
  explicit LocalTransaction(StrataDB* db);
  ~LocalTransaction();
  LocalTransaction(const LocalTransaction&) = delete;
  LocalTransaction& operator=(const LocalTransaction&) = delete;

  bool began() const { return m_began; }
  // Commits a transaction this object began; on failure appends the step text
  // "commitTransaction" for place and answers false (nothing is aborted then).
  bool commit(const std::string& place);
  // Aborts a transaction this object began; nothing otherwise.
  void abort();

 private:
  StrataDB* m_db;
  bool m_began;
  bool m_done;
};

// Finalizes the connection's current statement when it goes out of scope, so that
// every return of an operation leaves no SELECT open behind it.
class StatementFinalizer {
 public:
  explicit StatementFinalizer(StrataDB* db) : m_db(db) {}
  ~StatementFinalizer() { m_db->finalize(); }
  StatementFinalizer(const StatementFinalizer&) = delete;
  StatementFinalizer& operator=(const StatementFinalizer&) = delete;

 private:
  StrataDB* m_db;
};

// "stf_" + the lower-cased feature name.
std::string encodeFeatureName(const std::string& feature_name);
std::string encodeFeatureNameForPrequeryString(const std::string& feature_name,
                                               const std::string& parameter_name,
                                               FEATURE_TYPE feature_type);
eObjectRangeType getRangeTypeFromFlags(int32_t flags);
eMonadUniqueness getUniquenessFromFlags(int32_t flags);
void getFeatureIndexName(const std::string& object_type_name, const std::string& feature_name,
                         std::string& table_name, std::string& index_name);

#endif  // STRATADB_H_
