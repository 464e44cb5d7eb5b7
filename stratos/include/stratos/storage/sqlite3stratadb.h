// SQLite3StrataDB: the working backend of the storage layer, one Strata database
// per SQLite 3 file.
//
// It keeps every SQL text of StrataDB and overrides what SQLite 3 needs done
// differently: opening, creating and dropping a file, quoting strings, the
// character set, compaction, the id sequences, the column changes of an existing
// objects table, string-set inserts, bulk object creation and the monad index.
// The database name is the file's path; its rollback journal is the path followed
// by "-journal". The key is handed to the connection unchanged and never kept here.
//
// Files: sqlite3stratadb.cpp (files and values), sqlite3stratadb_sequences.cpp (id
// sequences and monad index), sqlite3stratadb_features.cpp (feature columns) and
// sqlite3stratadb_bulk.cpp (bulk creation and string-set rows).
#ifndef SQLITE3STRATADB_H_
#define SQLITE3STRATADB_H_

#include <list>
#include <memory>
#include <string>

#include "stratos/storage/stratadb.h"

class StrataConnection;

class SQLite3StrataDB : public StrataDB {
 public:
  // Opens database_name with key through a new SQLite 3 connection. A failed open
  // is not thrown: it shows in the error text and in the failures of later calls.
  SQLite3StrataDB(std::string database_name, std::string key);
  // The same over a ready connection, which the layer takes over.
  SQLite3StrataDB(std::unique_ptr<StrataConnection> connection, std::string database_name,
                  std::string key);
  ~SQLite3StrataDB() override;

  using StrataDB::createDatabase;
  using StrataDB::useDatabase;

  bool setNextObjectID_DIfNotHigher(id_d candidate) override;
  bool getNextID(int sequence, id_d& id) override;
  bool createDatabase(const std::string& name, eCharset charset, const std::string& key) override;
  bool dropDatabase(const std::string& name) override;
  bool canBeDatabaseName(const std::string& name, bool& result) override;
  bool useDatabase(const std::string& name, const std::string& key, bool create) override;
  bool addFeatureToOT_objects(const std::string& object_type_name, id_d object_type_id,
                              eObjectRangeType range_type, eMonadUniqueness uniqueness,
                              const FeatureInfo& feature) override;
  bool dropFeatureFromOT_objects(const std::string& object_type_name,
                                 const std::string& feature_name, eObjectRangeType range_type,
                                 eMonadUniqueness uniqueness, id_d object_type_id) override;
  bool addStringToStringSetTable(const std::string& object_type_name,
                                 const std::string& column_name, const std::string& literal,
                                 id_d& id) override;
  bool createObjects(const std::string& object_type_name, id_d object_type_id,
                     const std::list<FeatureInfo>& features, const std::list<InstObject*>& objects,
                     eObjectRangeType range_type, int32_t& object_count) override;
  bool vacuum(bool analyze) override;
  eCharset getDefaultCharset() override;
  bool canUseCharset(eCharset charset) override;
  // The text between single quotes, every single quote inside doubled.
  std::string escapeStringForSQL(const std::string& text) override;
  int32_t getMaxStringSetJoins() override;
  bool createMonadIndexOnOTObjects(const std::string& object_type_name, int unused) override;
  bool dropMonadIndexOnOTObjects(const std::string& object_type_name) override;
  bool createSequenceTables() override;

  // The INSERT of one object of bulk creation. object_type_name is lower-case.
  virtual bool createObjectsOT_objects(const std::string& object_type_name, id_d object_type_id,
                                       const InstObject* object, const SetOfMonads& monads,
                                       eObjectRangeType range_type,
                                       const std::list<FeatureInfo>& features);

  bool setObjectID_DSequencePast(id_d last_used) override;

 private:
  // Raises sequence 0, which holds the last object id_d drawn, to last_drawn
  // unless it stands there or higher already; place names the caller in texts.
  bool raiseObjectID_DSequence(const char* place, int64_t last_drawn);
};

#endif  // SQLITE3STRATADB_H_
