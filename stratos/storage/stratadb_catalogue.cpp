// The storage layer: creating, opening, initialising and dropping a database, the
// catalogue schema that initialisation writes, the schema version, the test for an
// existing table, and drawing ids from the three id sequences.
//
// SQLite keeps every CREATE text in the file, so the texts below are part of the
// file format and must not change by a single byte.
#include <iostream>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/strata_utils.h"

namespace {

// Meant for one row, with dummy_id 0: createSchemaVersionTable inserts it, and getSchemaVersion
// and setSchemaVersion address it by that id.
const char kCreateSchemaVersion[] =
    "CREATE TABLE schema_version (\n"
    "    dummy_id INTEGER PRIMARY KEY NOT NULL,\n"
    "    schema_version INT NOT NULL"
    "\n)";

// The table puts no unique constraint on enum_name, so it accepts names that are equal or differ
// only in case; lookups by name have to choose among such rows.
const char kCreateEnumerations[] =
    "CREATE TABLE enumerations (\n"
    "    enum_id INTEGER PRIMARY KEY NOT NULL,\n"
    "    enum_name VARCHAR(512)  NOT NULL"
    "\n)";

// The key makes a constant's name unique within its enumeration. The value is not covered by it,
// so two constants can hold the same value for a while, as when their values are swapped.
// is_default holds Y or N.
const char kCreateEnumerationConstants[] =
    "CREATE TABLE enumeration_constants (\n"
    "    enum_id INT NOT NULL,\n"
    "    enum_value_name VARCHAR(512)  NOT NULL,\n"
    "    value INT NOT NULL,\n"
    "    is_default CHAR(1) NOT NULL,\n"
    "    PRIMARY KEY (enum_id, enum_value_name)\n"
    ")";

// The two defaults of 0 let a row be inserted with just its id and name.
const char kCreateObjectTypes[] =
    "CREATE TABLE object_types (\n"
    "    object_type_id INTEGER PRIMARY KEY NOT NULL,\n"
    "    object_type_name VARCHAR(512)  NOT NULL,\n"
    "    object_type_flags INT NOT NULL DEFAULT 0,\n"
    "    largest_object_length INT NOT NULL DEFAULT 0"
    "\n)";

// The key lets different object types use the same feature name, but one type cannot have it
// twice.
const char kCreateFeatures[] =
    "CREATE TABLE features (\n"
    "    object_type_id INT NOT NULL,\n"
    "    feature_name VARCHAR(512)  NOT NULL,\n"
    "    feature_type_id INT NOT NULL,\n"
    "    default_value TEXT NOT NULL,\n"
    "    computed CHAR(1) NOT NULL DEFAULT 'N',\n"
    "    PRIMARY KEY (object_type_id, feature_name)\n"
    ")";

const char kCreateMonadSets[] =
    "CREATE TABLE monad_sets (\n"
    "   monad_set_id INTEGER PRIMARY KEY NOT NULL,\n"
    "   monad_set_name VARCHAR(512)  NOT NULL"
    "\n)";

// A monad set takes one row per range, and the key keeps two ranges of one set from starting at
// the same monad.
const char kCreateMonadSetsMonads[] =
    "CREATE TABLE monad_sets_monads (\n"
    "   monad_set_id INT NOT NULL,\n"
    "   mse_first INT NOT NULL,\n"
    "   mse_last INT NOT NULL,\n"
    "   PRIMARY KEY (monad_set_id, mse_first)\n"
    ")";

// Type ids keep their number in bits 16 to 30; a larger number would no longer
// survive kTypeIDMask, which every reader of a type id applies.
constexpr id_d kLargestTypeNumber = kTypeIDMask >> kTypeIDShift;

}  // namespace

// The first argument of getNextID picks the sequence: 0 for object ids, 1 for type ids and 2 for
// other ids.
bool StrataDB::getNextObjectID_D(id_d& id) {
  if (!m_pConn) {
    return false;
  }
  return getNextID(0, id);
}

// Draws a plain number and shifts it into the type bits: 1 becomes 65536, and 32767 becomes
// 2147418112. On failure id is left as the caller had it.
bool StrataDB::getNextTypeID(id_d& id) {
  if (!m_pConn) {
    return false;
  }
  id_d number = 0;
  if (!getNextID(1, number)) {
    return false;
  }
  // Checked before the shift, since a number above the limit would lose its high bits under the
  // mask and could then equal the id of another type.
  if (number < 1 || number > kLargestTypeNumber) {
    appendLocalError("StrataDB::getNextTypeID: The type id sequence stands at " +
                     long2string(number) + ", outside 1 to 32767; no more type ids.\n");
    return false;
  }
  id = number << kTypeIDShift;
  return true;
}

bool StrataDB::getNextOtherID(id_d& id) {
  if (!m_pConn) {
    return false;
  }
  return getNextID(2, id);
}

// The base class has no sequence storage, so this and getNextID fail until a backend overrides
// them.
bool StrataDB::setNextObjectID_DIfNotHigher(id_d) { return false; }

bool StrataDB::setObjectID_DSequencePast(id_d last_used) {
  // The comparison comes first so that the addition is skipped at INT32_MAX, where it would not
  // fit in 32 bits. For a last used id of 41 the sequence is asked to go on from 42.
  return last_used < INT32_MAX && setNextObjectID_DIfNotHigher(last_used + 1);
}

bool StrataDB::getNextID(int, id_d&) { return false; }

bool StrataDB::createDatabase(const std::string& name, const std::string& key) {
  return createDatabase(name, getDefaultCharset(), key);
}

bool StrataDB::createDatabase(const std::string&, eCharset, const std::string&) { return false; }

// Opens the named database, refuses one that already has its tables, then writes the whole schema.
// The sequence tables come from a hook that fails in the base class, so a backend must supply it
// for this to succeed.
bool StrataDB::initializeDatabase(const std::string& name, const std::string& key) {
  static const char kPlace[] = "StrataDB::initializeDatabase";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  // The third argument says that the database is being initialised: the schema_version table does
  // not exist yet, so the version must not be read from it.
  if (!useDatabase(name, key, true)) {
    op.appendStepFailed("useDatabase");
    return false;
  }
  bool initialized = false;
  if (!dbIsInitialized(initialized)) {
    return false;
  }
  if (initialized) {
    appendLocalError(std::string(kPlace) + ": Database was initialized already\n");
    return false;
  }

  // Begins after the checks, so that it covers the schema statements alone; the commit is reached
  // only when each of them has succeeded.
  LocalTransaction transaction(this);
  if (!createSchemaVersionTable(kCurrentSchemaVersion)) {
    op.appendStepFailed("createSchemaVersionTable");
    return false;
  }
  if (!createSequenceTables()) {
    op.appendStepFailed("createSequenceTables");
    return false;
  }
  for (const char* sql :
       {kCreateEnumerations, kCreateEnumerationConstants, kCreateObjectTypes, kCreateFeatures}) {
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  if (!createMin_max_m_table()) {
    op.appendStepFailed("Creating min_m/max_m table");
    return false;
  }
  for (const char* sql : {kCreateMonadSets, kCreateMonadSetsMonads}) {
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  return transaction.commit(kPlace);
}

bool StrataDB::dropDatabase(const std::string& name) {
  static const char kPlace[] = "StrataDB::dropDatabase";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  std::string normalized;
  normalizeDatabaseName(name, normalized);
  // The name goes into the DROP statement without quotes, so it is checked in its normalised form,
  // the one that is used.
  if (!op.requireIdentifier(normalized)) {
    return false;
  }
  // Moves the connection to another database first, because a server such as PostgreSQL refuses to
  // drop the one that is in use.
  if (!useDatabase("strata", "")) {
    op.appendStepFailed("useDatabase 'strata'");
    return false;
  }
  const std::string sql = "DROP DATABASE " + normalized;
  return op.runCommand(sql);
}

// The return value repeats result, so false means that the name is not an identifier, not that a
// lookup failed.
bool StrataDB::canBeDatabaseName(const std::string& name, bool& result) {
  result = is_identifier(name);
  return result;
}

bool StrataDB::useDatabase(const std::string& name, const std::string& key) {
  return useDatabase(name, key, false);
}

bool StrataDB::useDatabase(const std::string& name, const std::string&, bool initializing) {
  // Cached entries describe the database used until now and would give wrong answers in the next
  // one, so they go before anything is read.
  clearCaches();
  // For strata, in any case of letters, and for a database being initialised the version is taken
  // as current without a query. Other databases must have a readable schema_version row.
  if (initializing || strcmp_nocase(name, "strata") == 0) {
    m_schema_version = kCurrentSchemaVersion;
    return true;
  }
  return getSchemaVersion(m_schema_version);
}

// Takes the presence of object_types as the sign of an initialised database. The answer passes
// through a local variable, so result stays false when the test itself fails.
bool StrataDB::dbIsInitialized(bool& result) {
  result = false;
  if (!m_pConn) {
    return false;
  }
  bool exists = false;
  if (!tableExists("object_types", exists)) {
    return false;
  }
  result = exists;
  return true;
}

bool StrataDB::getSchemaVersion(int32_t& version) {
  if (!m_pConn) {
    return false;
  }
  return LayerOp(this, "StrataDB::getSchemaVersion")
      .selectInteger(
          "SELECT schema_version\n"
          "FROM schema_version\n"
          "WHERE dummy_id = 0",
          version);
}

bool StrataDB::setSchemaVersion(int32_t version) {
  if (!m_pConn) {
    return false;
  }
  const std::string sql = "UPDATE schema_version\nSET schema_version = " + long2string(version) +
                          "\nWHERE dummy_id = 0";
  return LayerOp(this, "StrataDB::setSchemaVersion").runCommand(sql);
}

bool StrataDB::createSchemaVersionTable(int32_t version) {
  static const char kPlace[] = "StrataDB::createSchemaVersionTable";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const std::string insert = "INSERT INTO schema_version (dummy_id, schema_version)\nVALUES ( 0, " +
                             long2string(version) + " )";
  // The table has to exist before its row can be inserted, so the order of the two statements
  // matters.
  for (const std::string& sql : {std::string(kCreateSchemaVersion), insert}) {
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  return true;
}

bool StrataDB::tableExists(std::string table_name, bool& result) {
  static const char kPlace[] = "StrataDB::tableExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  // A failed SELECT is read below as a missing table, so a broken connection has to be ruled out
  // first or it would look like an absent table.
  if (!m_pConn->connectionOk()) {
    op.appendStepFailed("connectionOk()");
    return false;
  }
  if (!op.requireIdentifier(table_name)) {
    return false;
  }
  // A table that cannot be selected from counts as absent; the database's reason
  // stays in the connection's error text.
  if (!m_pConn->execSelect("SELECT *\nFROM " + table_name + "\nLIMIT 1")) {
    result = false;
    // Closes the failed statement before the connection is used again.
    m_pConn->finalize();
    return true;
  }
  result = true;
  // The row's content does not matter, and an empty table counts as existing too. If reading
  // fails, result is already true, so callers must look at the return value first.
  if (!op.readEachRow([] { return true; })) {
    std::cerr << "StrataDB::tableExists: getNextTuple returned error." << std::endl;
    return false;
  }
  return true;
}

bool StrataDB::vacuum(bool) { return false; }

// Fails in the base class, which makes initializeDatabase stop before it creates the other
// catalogue tables.
bool StrataDB::createSequenceTables() { return false; }
