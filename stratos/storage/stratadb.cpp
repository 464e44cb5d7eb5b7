// The storage layer's frame: construction, the error texts and their fixed forms,
// transactions, the caches, and the values that differ by backend.
#include "stratos/storage/stratadb.h"

#include <utility>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/string_set_cache.h"

// Runs the part of the storage layer that backends have in common: it keeps the caches, gathers
// error text and opens and closes transactions on the connection. LayerOp serves a single
// operation; its failing steps add a line with the operation's place to the shared local message.
// Cached data is trusted as long as the connection's data version equals the one last seen, and a
// different version empties the caches. Inside a transaction begun with a known version that check
// is skipped until the transaction ends. LocalTransaction rolls back on destruction unless it was
// finished before.
StrataDB::StrataDB(eBackendKind backend_kind)
    : m_pEnumCache(new Table()),
      m_pEnumConstCache(new EnumConstCache()),
      m_pFeatureCache(new FeatureCache()),
      m_pStringSetCaches(new StringSetCaches()),
      m_pFeaturePlans(new FeaturePlanCache()),
      m_schema_version(kCurrentSchemaVersion),
      m_backend_kind(backend_kind),
      m_max_identifier_length(63),
      m_data_version(0),
      m_data_version_known(false),
      m_caches_held(false),
      m_min_m(0),
      m_max_m(0),
      m_min_m_known(false),
      m_max_m_known(false),
      m_operation_depth(0) {}

StrataDB::~StrataDB() {
  // The connection goes first: it commits a running transaction as it closes.
  m_pConn.reset();
}

void StrataDB::appendLocalError(const std::string& text) { m_local_error_message += text; }

void StrataDB::clearLocalError() {
  m_local_error_message.clear();
  if (m_pConn) {
    m_pConn->clearError();
  }
}

std::string StrataDB::getLocalError() const {
  // The line break keeps the layer's own text apart from the connection's message that may follow.
  std::string text = m_local_error_message + "\n";
  if (m_pConn) {
    text += m_pConn->getErrorMessage();
  }
  return text;
}

std::string StrataDB::errorMessage() {
  // Without a connection the result is empty even if local text has been gathered; getLocalError
  // still returns that text.
  if (!m_pConn) {
    return std::string();
  }
  std::string remote;
  m_pConn->getRemoteErrorMessage(remote);
  std::string local = getLocalError();
  if (remote.empty() && local.empty()) {
    return std::string();
  }
  std::string text = "Remote error message:\n" + remote;
  if (!remote.empty()) {
    text += "\n";
  }
  text += "---------------------\nLocal error message:\n" + local;
  if (!local.empty()) {
    text += "\n";
  }
  text += "---------------------\n";
  return text;
}

// Delegates with a null place and then keeps the text itself, so a place put together at run time
// does not depend on the caller's string.
LayerOp::LayerOp(StrataDB* db, std::string place, CacheCheck check)
    : LayerOp(db, static_cast<const char*>(nullptr), check) {
  m_place = std::move(place);
}

void LayerOp::checkCaches() {
  // The flag alone is not enough: the connection is also asked whether its transaction is still
  // running. If either says no, the data version is looked at again.
  if (!(m_db->m_caches_held && m_db->m_pConn && m_db->m_pConn->inTransaction())) {
    m_db->refreshCaches();
  }
}

void LayerOp::finalize() {
  if (m_db->m_pConn) {
    m_db->m_pConn->finalize();
  }
}

// Ends the statement as well as recording the failure, so the caller can simply return false.
// appendStepFailed and appendFailure record text and leave the statement alone.
void LayerOp::appendQueryFailed(const std::string& sql) {
  m_db->m_local_error_message += place() + ": Query '\n" + sql + "\n' failed.\n";
  finalize();
}

void LayerOp::appendStepFailed(const std::string& step) {
  m_db->m_local_error_message += place() + ": " + step + " failed.\n";
}

void LayerOp::appendAccessTupleFailed() {
  m_db->m_local_error_message += place() + ": accessTuple() failed.\n";
  finalize();
}

void LayerOp::appendNextTupleFailed() {
  m_db->m_local_error_message += place() + ": getNextTuple() failed.\n";
  finalize();
}

void LayerOp::appendNullValue() {
  m_db->m_local_error_message += place() + ": NULL VALUE EXCEPTION.\n";
  finalize();
}

void LayerOp::appendFailure(const std::string& text) {
  m_db->m_local_error_message += place() + ": " + text + "\n";
}

// Names are pasted into SQL text as they are, for instance by way of objectsTableName, so this
// test has to come before the statement is built.
bool LayerOp::requireIdentifier(const std::string& name) {
  if (is_identifier(name)) {
    return true;
  }
  appendFailure("'" + name + "' is not a name that a table, column or index can carry.");
  return false;
}

bool LayerOp::requireIdentifiers(const std::string& object_type_name,
                                 const std::list<FeatureInfo>& features) {
  if (!requireIdentifier(object_type_name)) {
    return false;
  }
  // Stops at the first name refused, so the message names one culprit even when several features
  // would fail.
  for (const FeatureInfo& feature : features) {
    if (!requireIdentifier(feature.getRetrievedFeatureName())) {
      return false;
    }
  }
  return true;
}

// False covers both a failed lookup and a type that does not exist; the message tells them apart.
// Use range_type and uniqueness after a true result.
bool LayerOp::requireObjectType(const std::string& object_type_name, eObjectRangeType& range_type,
                                eMonadUniqueness& uniqueness) {
  bool exists = false;
  id_d object_type_id;
  if (!m_db->objectTypeExists(object_type_name, exists, object_type_id, range_type, uniqueness)) {
    appendStepFailed("checking whether " + object_type_name + " existed");
    return false;
  }
  if (!exists) {
    appendStepFailed(": object type " + object_type_name + " did not exist");
    return false;
  }
  return true;
}

std::string LayerOp::objectsTableName(const std::string& object_type_name, bool reading) {
  // For the object type Word the name passed to shortenName is word_objects.
  return m_db->shortenName(str_tolower(object_type_name) + "_objects", reading);
}

bool LayerOp::runCommand(const std::string& sql) {
  if (!conn().execStatement(sql)) {
    appendQueryFailed(sql);
    return false;
  }
  return true;
}

bool LayerOp::runSelect(const std::string& sql) {
  if (!conn().execSelect(sql)) {
    appendQueryFailed(sql);
    return false;
  }
  return true;
}

// Brings the two ways a read can fail, a false return and the exception for NULL, down to one
// false result with a message recorded and the statement ended.
template <typename Value>
bool LayerOp::readColumn(int column, Value& value) {
  try {
    if (!conn().accessTuple(column, value)) {
      appendAccessTupleFailed();
      return false;
    }
  } catch (const StrataNULLValueException&) {
    appendNullValue();
    return false;
  }
  return true;
}

// The template's body is in this source file, so a value type used from another source file needs
// its own line here, or linking fails.
template bool LayerOp::readColumn(int, std::string&);
template bool LayerOp::readColumn(int, int32_t&);
template bool LayerOp::readColumn(int, bool&);

bool LayerOp::selectInteger(const std::string& sql, int32_t& value) {
  if (!runSelect(sql)) {
    return false;
  }
  StatementFinalizer statement(conn());
  return readColumn(0, value);
}

bool LayerOp::selectRow(const std::string& sql, bool& found,
                        const std::function<bool()>& read_row) {
  if (!runSelect(sql)) {
    return false;
  }
  StatementFinalizer statement(conn());
  // No row is not an error: the result is true with found false. found turns true after read_row
  // has succeeded, and it is left untouched when the select itself fails.
  found = false;
  if (conn().hasRow()) {
    if (!read_row()) {
      return false;
    }
    found = true;
  }
  return true;
}

void StrataDB::clearCaches() {
  m_pEnumCache->clear();
  m_pFeatureCache->clear();
  m_pEnumConstCache->clear();
  m_pStringSetCaches->clear();
  m_pFeaturePlans->clear();
  m_pLastObjectType = nullptr;
  m_ObjectTypeCache.clear();
  // With the version forgotten, the next one reported is taken as the new starting point instead
  // of being compared with an old one.
  m_data_version_known = false;
  m_caches_held = false;
  m_min_m_known = false;
  m_max_m_known = false;
}

void StrataDB::refreshCaches() {
  int64_t version = 0;
  const bool known = m_pConn && m_pConn->getDataVersion(version);
  takeDataVersion(known, version);
}

void StrataDB::takeDataVersion(bool known, int64_t version) {
  if (!known) {
    // A connection that could tell before and cannot now leaves nothing proven.
    if (m_data_version_known) {
      clearCaches();
    }
    return;
  }
  // If 7 was recorded and 8 arrives, the caches are emptied. The first version ever reported has
  // nothing to be compared with and leaves them as they are.
  if (m_data_version_known && version != m_data_version) {
    clearCaches();
  }
  // Must follow clearCaches, which lowers the known flag; the other way round the new version
  // would be forgotten at once.
  m_data_version = version;
  m_data_version_known = true;
}

void StrataDB::addEnumToCache(id_d enum_id, const std::string& enum_name) {
  // One row per enumeration, which a drop removes.
  if (m_pEnumCache->find(id_d2string(enum_id), 1, false).hasNext()) {
    return;
  }
  m_pEnumCache->newline();
  m_pEnumCache->append(id_d2string(enum_id));
  m_pEnumCache->append(enum_name);
}

bool StrataDB::addEnumConstToCache(id_d enum_id, const std::string& enum_name,
                                   const std::string& const_name, int32_t value, bool is_default) {
  // typeIDOf is also what StrataValue::getAsString applies before it looks a constant up, so
  // storing and finding use the same form of the id.
  return m_pEnumConstCache->addEnumConst(typeIDOf(enum_id), enum_name,
                                         EnumConstInfo(const_name, value, is_default));
}

bool StrataDB::beginTransaction() {
  if (!m_pConn || !m_pConn->beginTransaction()) {
    return false;
  }
  // Asked after the transaction has begun, so that a change committed by another connection just
  // before the start is still noticed.
  refreshCaches();
  // Where the version cannot be told, the caches are not held and each check goes back to the
  // connection.
  m_caches_held = m_data_version_known;
  return true;
}

bool StrataDB::beginReadTransaction() {
  if (!m_pConn) {
    return beginTransaction();
  }
  int64_t version = 0;
  bool known = false;
  // The connection reports the version as part of starting to read, so no separate refreshCaches
  // call is needed.
  if (!m_pConn->beginReading(version, known)) {
    return false;
  }
  takeDataVersion(known, version);
  m_caches_held = m_data_version_known;
  return true;
}

bool StrataDB::endReadTransaction() {
  if (!m_pConn) {
    return commitTransaction();
  }
  // Dropped before the connection is asked to end, so checks resume even if ending fails.
  m_caches_held = false;
  return m_pConn->endReading();
}

bool StrataDB::commitTransaction() {
  m_caches_held = false;
  return m_pConn ? m_pConn->commitTransaction() : false;
}

bool StrataDB::abortTransaction() {
  m_caches_held = false;
  if (!m_pConn) {
    return false;
  }
  bool result = m_pConn->abortTransaction();
  // The caches took every change at once; after a rollback they may describe
  // things the tables no longer hold, or hold under ids that will be drawn again.
  clearCaches();
  return result;
}

bool StrataDB::connectionOk() { return m_pConn ? m_pConn->connectionOk() : false; }

eCharset StrataDB::getDefaultCharset() { return kCSISO_8859_1; }

bool StrataDB::canUseCharset(eCharset) { return true; }

std::string StrataDB::getEmptyString(int32_t) { return std::string(); }

std::string StrataDB::escapeStringForSQL(const std::string&) {
  STRATOS_THROW_AT(StratosException, "stratadb", 11594,
                   "StrataDB::escapeStringForSQL() should be overridden in descendant class, "
                   "and not called directly!");
}

int32_t StrataDB::getMaxStringSetJoins() { return 0; }

std::string StrataDB::getBINARYPrefix() const {
  // In MySQL, BINARY makes a string comparison go byte by byte, and so by case. The blanks on both
  // sides let the word be put straight between two parts of a statement.
  return m_backend_kind == kMySQL ? std::string(" BINARY ") : std::string();
}

LocalTransaction::LocalTransaction(StrataDB* db)
    : m_db(db), m_began(db->beginTransaction()), m_done(false) {}

LocalTransaction::~LocalTransaction() { abort(); }

bool LocalTransaction::commit(const std::string& place) {
  // If no transaction was begun here there is nothing to commit, and that counts as success. So
  // does a repeated call.
  if (!m_began || m_done) {
    m_done = true;
    return true;
  }
  // Set before the attempt, so after a failed commit the destructor does not call
  // abortTransaction.
  m_done = true;
  if (!m_db->commitTransaction()) {
    m_db->appendLocalError(place + ": commitTransaction failed.\n");
    return false;
  }
  return true;
}

void LocalTransaction::abort() {
  // Makes abort harmless after a commit or an earlier abort, and keeps it away from a transaction
  // that this object did not begin.
  if (m_began && !m_done) {
    m_done = true;
    m_db->abortTransaction();
  }
}
