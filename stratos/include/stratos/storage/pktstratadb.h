// PKTStrataDB and PKT2StrataDB: the packed-table backends, kinds 5 and 6.
//
// These backends are not part of this system. The classes exist so that the front
// door can construct them for their kinds; every operation that would need the
// backend appends one line saying that it is not present and fails, and a few
// (transactions, compaction, sequences, the character set) give fixed answers.
// Nothing is stored or read, and there is no connection.
#ifndef PKTSTRATADB_H_
#define PKTSTRATADB_H_

#include <list>
#include <set>
#include <string>
#include <vector>

#include "stratos/storage/stratadb.h"

// What the two backends share; they differ only in kind and name.
class PackedTableStrataDB : public StrataDB {
 public:
  using StrataDB::createDatabase;
  using StrataDB::getObjectsHavingMonadsIn;
  using StrataDB::useDatabase;

  // Fixed answers: false for the id sequences and canBeDatabaseName (whose flag
  // becomes false); true for transactions, vacuum, table locks, the monad index and
  // the sequence tables; ISO-8859-1 as character set; text unchanged by quoting; no
  // string-set joins. Every other operation here appends the not-present line and
  // fails.
  bool getNextObjectID_D(id_d& id) override;
  // A false answer means that id holds no new id, so a caller has to test the return value before
  // it uses id. Since the answer is fixed, a loop that retries until it gets true would not end on
  // these backends.
  bool getNextTypeID(id_d& id) override;
  bool getNextOtherID(id_d& id) override;
  // The candidate comes in by value and nothing is handed back but the bool, so the return value
  // is the caller's one sign that the sequence was not moved.
  bool setNextObjectID_DIfNotHigher(id_d candidate) override;
  // The id calls give their fixed answer without the not-present line. A caller that reports the
  // collected error text after a false from here has no line from this class to show.
  bool getNextID(int sequence, id_d& id) override;
  // An override hides the base's other overloads of the same name. The using-declarations at the
  // top of the class bring them back for createDatabase, useDatabase and getObjectsHavingMonadsIn;
  // without them a call through this class with another argument list would not compile.
  bool createDatabase(const std::string& name, eCharset charset, const std::string& key) override;
  bool initializeDatabase(const std::string& name, const std::string& key) override;
  bool dropDatabase(const std::string& name) override;
  // The one fixed answer that is false in both places: the return value and the flag. A caller
  // that looks at the flag alone therefore still refuses the name.
  bool canBeDatabaseName(const std::string& name, bool& result) override;
  bool useDatabase(const std::string& name, const std::string& key, bool initializing) override;
  // The return value tells whether the question could be answered, and result carries the answer.
  // After a false return, result must not be read: here it means that there is no backend to ask,
  // not that a database was found uninitialized. The other calls with a result flag follow the
  // same split.
  bool dbIsInitialized(bool& result) override;
  bool getSchemaVersion(int32_t& version) override;
  bool setSchemaVersion(int32_t version) override;
  bool createSchemaVersionTable(int32_t version) override;
  // object_type_id is an output and has meaning after a true return. As the call fails on these
  // backends, a caller must not go on to create features or objects under that id.
  bool createObjectType(const std::string& object_type_name, const std::list<FeatureInfo>& features,
                        eObjectRangeType range_type, eMonadUniqueness uniqueness,
                        id_d& object_type_id) override;
  bool createObjectTypeOT_objects(const std::string& object_type_name, eObjectRangeType range_type,
                                  eMonadUniqueness uniqueness,
                                  const std::list<FeatureInfo>& features) override;
  bool dropObjectType(const std::string& object_type_name, id_d object_type_id) override;
  // Lookup by id, which gives back the name; the overload below goes the other way. The type of
  // the first argument picks between them, and both deliver range_type and uniqueness as further
  // outputs.
  bool objectTypeExists(id_d object_type_id, bool& result, std::string& object_type_name,
                        eObjectRangeType& range_type, eMonadUniqueness& uniqueness) override;
  bool objectTypeExists(const std::string& object_type_name, bool& result, id_d& object_type_id,
                        eObjectRangeType& range_type, eMonadUniqueness& uniqueness) override;
  bool getLargestObjectLength(const std::string& object_type_name, eObjectRangeType range_type,
                              int32_t& length) override;
  bool getLargestObjectLengthFromOT_objects(const std::string& object_type_name,
                                            eObjectRangeType range_type, int32_t& length) override;
  bool setLargestObjectLength(const std::string& object_type_name, int32_t length,
                              eObjectRangeType range_type, bool force) override;
  bool createEnum(const std::string& enum_name, id_d& enum_id) override;
  bool dropEnum(id_d enum_id) override;
  // The enumeration lookups mirror each other: this one takes the id and fills in the name, the
  // next takes the name and fills in the id.
  bool enumExists(id_d enum_id, bool& result, std::string& enum_name) override;
  bool enumExists(const std::string& enum_name, bool& result, id_d& enum_id) override;
  bool getDefault(id_d enum_id, bool& result, std::string& default_constant_name) override;
  // The capital C belongs to the name of the base's virtual method. With override in place,
  // respelling it in this class alone stops the build instead of quietly adding a second method.
  bool CreateEnumConst(id_d enum_id, const std::string& enum_name,
                       const EnumConstInfo& constant) override;
  // In both overloads the key to look up comes first and enum_id second. The fourth argument is
  // the other half of the constant: its name when looking up by value, its value when looking up
  // by name.
  bool enumConstExists(int32_t value, id_d enum_id, bool& result, std::string& constant_name,
                       bool& is_default) override;
  bool enumConstExists(const std::string& constant_name, id_d enum_id, bool& result, int32_t& value,
                       bool& is_default) override;
  bool getEnumConstNameFromValue(int32_t value, const std::string& enum_name,
                                 std::string& constant_name) override;
  bool dropEnumConst(id_d enum_id, const std::string& constant_name, int32_t value) override;
  bool updateEnumConst(const std::string& constant_name, id_d enum_id, int32_t old_value,
                       int32_t new_value) override;
  bool setDefaultEnumConst(id_d enum_id, const std::string& constant_name) override;
  bool createFeature(const std::string& object_type_name, id_d object_type_id,
                     const FeatureInfo& feature) override;
  bool addFeature(const std::string& object_type_name, id_d object_type_id,
                  const FeatureInfo& feature) override;
  bool dropFeature(const std::string& object_type_name, const std::string& feature_name,
                   FEATURE_TYPE feature_type, id_d object_type_id) override;
  bool addFeatureToOT_objects(const std::string& object_type_name, id_d object_type_id,
                              eObjectRangeType range_type, eMonadUniqueness uniqueness,
                              const FeatureInfo& feature) override;
  bool dropFeatureFromOT_objects(const std::string& object_type_name,
                                 const std::string& feature_name, eObjectRangeType range_type,
                                 eMonadUniqueness uniqueness, id_d object_type_id) override;
  bool featureExists(const std::string& feature_name, id_d object_type_id, bool& result,
                     FEATURE_TYPE& feature_type, std::string& default_value,
                     bool& is_computed) override;
  bool loadStringSetIntoCache(const std::string& object_type_name, id_d object_type_id,
                              const std::string& feature_name) override;
  bool getID_DFromStringSet(const std::string& object_type_name, id_d object_type_id,
                            const std::string& column_name, const std::string& literal,
                            const std::string& text, bool create, std::string& id_text) override;
  bool createStringSetTable(const std::string& object_type_name,
                            const std::string& feature_name) override;
  bool dropStringSetTable(const std::string& object_type_name,
                          const std::string& feature_name) override;
  bool addStringToStringSetTable(const std::string& object_type_name,
                                 const std::string& column_name, const std::string& literal,
                                 id_d& id) override;
  bool createIndicesOnStringSetTable(const std::string& object_type_name,
                                     const std::string& feature_name) override;
  bool dropIndicesOnStringSetTable(const std::string& object_type_name,
                                   const std::string& feature_name) override;
  bool getStringSetStrings(const std::string& object_type_name, id_d object_type_id,
                           const std::string& feature_name, Table* result) override;
  bool createMonadSetFromRange(const std::string& monad_set_name, monad_m first,
                               monad_m last) override;
  // table_name is taken by value, and that is part of the signature being overridden. Changing it
  // to a const reference here alone would leave no matching virtual in the base, and override
  // would reject it.
  bool tableExists(std::string table_name, bool& result) override;
  bool createMin_max_m_table() override;
  bool setMin_max_m_fromObjectTypes(bool verbose) override;
  bool setMin_max_m_fromObjectType(const std::string& object_type_name, bool verbose) override;
  bool setMax_m(monad_m m, bool force) override;
  bool setMin_m(monad_m m, bool force) override;
  bool getMin_m(monad_m& m) override;
  bool getMax_m(monad_m& m) override;
  bool getAll_m_1(SetOfMonads& all_m_1) override;
  bool getObjectsHavingMonadsIn(std::string object_type_name, const SetOfMonads& monads,
                                eObjectRangeType range_type, Table& result) override;
  // seen is a non-const reference next to the result table, so it can carry ids from one call to
  // the next. A caller that wants an independent answer has to start with a set of its own.
  bool getObjectsHavingMonadsInMonadSet(std::string object_type_name, const SetOfMonads& monads,
                                        std::set<id_d>& seen, eObjectRangeType range_type,
                                        Table& result) override;
  bool getObjectsStartingAtSm(const std::string& object_type_name, monad_m Sm,
                              std::list<id_d>& result) override;
  bool getSOMForObject(const std::string& object_type_name, id_d object_id,
                       eObjectRangeType range_type, SetOfMonads& monads) override;
  bool getMonadsFromID_D(id_d object_id, id_d object_type_id, SetOfMonads& monads) override;
  // The object ids travel as a SetOfMonads, which stores them as ranges. Ids 3, 4, 5 and 9 become
  // the two ranges 3..5 and 9..9, and an id given twice counts once.
  bool getMonadsFromID_Ds(const SetOfMonads& object_ids, const std::string& object_type_name,
                          eObjectRangeType range_type, Table* result) override;
  bool getObjectTypes(std::list<std::string>& names) override;
  bool getFeaturesForObjectType(id_d object_type_id, std::list<FeatureInfo>& result) override;
  bool getEnumerations(std::list<std::string>& names) override;
  bool getEnumConstants(id_d enum_id, std::list<EnumConstInfo>& result) override;
  bool loadEnumConstantsIntoCache(id_d enum_id) override;
  bool getObjectTypesUsingEnumeration(id_d enum_id, std::list<std::string>& names) override;
  bool getObjectsWithinMonads(const SetOfMonads& monads, const std::string& object_type_name,
                              eObjectRangeType range_type, std::list<id_d>& result) override;
  bool objectID_DExistsInType(id_d object_id, const std::string& object_type_name,
                              bool& result) override;
  bool objectID_DExists(id_d object_id, bool& result, id_d& object_type_id) override;
  bool createObject(id_d object_id, const std::string& object_type_name, id_d object_type_id,
                    const SetOfMonads& monads, eObjectRangeType range_type,
                    const std::list<FeatureInfo>& features) override;
  bool updateObject(id_d object_id, const std::string& object_type_name, id_d object_type_id,
                    const std::list<FeatureInfo>& features) override;
  bool dropObject(id_d object_id, id_d object_type_id, const std::string& object_type_name,
                  eObjectRangeType range_type) override;
  bool dropObjectsInMonads(const SetOfMonads& monads, const std::string& object_type_name,
                           id_d object_type_id, eObjectRangeType range_type,
                           std::list<id_d>& dropped_ids) override;
  // The const applies to the list, not to the objects its pointers lead to. object_count is an
  // output and, like the other outputs, counts for nothing after a false return.
  bool createObjects(const std::string& object_type_name, id_d object_type_id,
                     const std::list<FeatureInfo>& features, const std::list<InstObject*>& objects,
                     eObjectRangeType range_type, int32_t& object_count) override;
  // Locking and unlocking succeed although creating objects fails, so a true from here does not
  // show that a batch can be stored. The failure comes from a later call, such as
  // createObjectsFlushBatch.
  bool lockTablesForCreateObjects(const std::string& object_type_name,
                                  const std::list<FeatureInfo>& features) override;
  bool unlockTablesForCreateObjects(const std::string& object_type_name) override;
  // With no return value, this call and createObjectsAppendSeparator cannot tell their caller of a
  // failure. The first answer that can be tested is the bool of createObjectsFlushBatch, so it
  // must not be ignored.
  void createObjectsAppendObject(std::string object_type_name, id_d object_type_id,
                                 const InstObject* object, const SetOfMonads& monads,
                                 const std::list<FeatureInfo>& features,
                                 eObjectRangeType range_type, std::string& batch) override;
  bool createObjectsFlushBatch(const std::string& object_type_name, const std::string& batch,
                               eObjectRangeType range_type,
                               const std::list<FeatureInfo>& features) override;
  void createObjectsAppendSeparator(std::string& batch) override;
  bool vacuum(bool analyze) override;
  // The factories of restriction nodes answer null and leave their arguments to
  // the caller.
  StrataFFactor* newStrataFFactor(StrataComparison* comparison) override;
  // The newStrataFFactor overloads differ in the pointer type alone, so a bare nullptr argument
  // would be ambiguous. A caller has to test the result for null before it builds on it.
  StrataFFactor* newStrataFFactor(StrataFFeatures* features) override;
  StrataFFactor* newStrataFFactor(StrataFFactor* negated) override;
  // After the null answer, previous and factor are both still the caller's to free. Writing the
  // result straight over the variable that holds previous would lose the chain built so far.
  StrataFTerm* newStrataFTerm(StrataFTerm* previous, StrataFFactor* factor) override;
  StrataFFeatures* newStrataFFeatures(StrataFFeatures* previous, StrataFTerm* term) override;
  bool insertMonadRange(monad_m first, monad_m last) override;
  bool insertMonads(const std::string& object_type_name, monad_m first, monad_m last) override;
  bool selectMonadSets(std::list<std::string>& names) override;
  // Existence and content come from one call: monads is the set's content and is worth reading
  // when the call returned true and result is true as well.
  bool monadSetExists(const std::string& monad_set_name, bool& result,
                      SetOfMonads& monads) override;
  bool createMonadSet(const std::string& monad_set_name, const SetOfMonads& monads) override;
  bool dropMonadSet(const std::string& monad_set_name) override;
  // A true from the transaction calls does not prove that a backend is there. A caller that
  // begins, creates an object and aborts sees true, false, true, so it must check the operation in
  // the middle.
  bool beginTransaction() override;
  bool commitTransaction() override;
  bool abortTransaction() override;
  eCharset getDefaultCharset() override;
  std::string escapeStringForSQL(const std::string& text) override;
  int32_t getMaxStringSetJoins() override;
  // The two overloads are told apart by the element type of columns; here a number goes with each
  // column name. An empty braced list would fit both and be ambiguous, so pass a typed list.
  bool createIndex(const std::string& index_name, const std::string& table_name,
                   const std::list<std::pair<std::string, uint32_t>>& columns) override;
  bool createIndex(const std::string& index_name, const std::string& table_name,
                   const std::list<std::string>& columns) override;
  bool createIndicesOnOTObjects(const std::string& object_type_name) override;
  // The int has to stay, though it is named unused: it is part of the base's signature. The monad
  // index calls answer true while the general index calls around them fail, so the two groups must
  // be checked separately.
  bool createMonadIndexOnOTObjects(const std::string& object_type_name, int unused) override;
  bool dropIndex(const std::string& index_name, const std::string& table_name) override;
  bool dropIndicesOnOTObjects(const std::string& object_type_name) override;
  bool dropMonadIndexOnOTObjects(const std::string& object_type_name) override;
  // Answers true although getNextID goes on answering false, so success here does not mean that
  // ids can be drawn afterwards.
  bool createSequenceTables() override;

 protected:
  // The kind is fixed here by the derived class. className is still pure while this constructor
  // runs, so an operation that reports itself as not present must not be called from its body.
  explicit PackedTableStrataDB(eBackendKind backend_kind) : StrataDB(backend_kind) {}

  // "PKTStrataDB" or "PKT2StrataDB".
  virtual const char* className() const = 0;

 private:
  // Appends "<class>::<operation>: ..." saying that the backend is not present; false.
  bool notPresent(const char* operation);
};

// A concrete backend adds just its constructor and its name; the behaviour sits in the shared
// base, so a change there reaches both kinds.
class PKTStrataDB : public PackedTableStrataDB {
 public:
  // Neither argument is used.
  PKTStrataDB(std::string database_name, std::string key);

 protected:
  // A string literal lives as long as the program, so the pointer may be kept and must not be
  // freed.
  const char* className() const override { return "PKTStrataDB"; }
};

class PKT2StrataDB : public PackedTableStrataDB {
 public:
  // Neither argument is used.
  PKT2StrataDB(std::string database_name, std::string key);

 protected:
  // This name goes in front of the operation in error lines, and it is what tells the two backends
  // apart there, so it must stay different from the one in PKTStrataDB.
  const char* className() const override { return "PKT2StrataDB"; }
};

#endif  // PKTSTRATADB_H_
