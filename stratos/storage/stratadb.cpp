// The storage layer's frame: construction, the error texts and their fixed forms,
// transactions, the caches, and the values that differ by backend.
#include "stratadb.h"

#include "conn.h"
#include "enum_const_cache.h"
#include "string_set_cache.h"
#include "stratos_exception.h"

StrataDB::StrataDB(eBackendKind backend_kind)
    : m_pEnumCache(new Table()),
      m_pEnumConstCache(new EnumConstCache()),
      m_pFeatureCache(new Table()),
      m_pStringSetCaches(new StringSetCaches()),
      m_schema_version(kCurrentSchemaVersion),
      m_backend_kind(backend_kind),
      m_max_identifier_length(63) {}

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
  std::string text = m_local_error_message + "\n";
  if (m_pConn) {
    text += m_pConn->getErrorMessage();
  }
  return text;
}

std::string StrataDB::errorMessage() {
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

void StrataDB::appendQueryFailed(const std::string& place, const std::string& sql) {
  m_local_error_message += place + ": Query '\n" + sql + "\n' failed.\n";
  finalize();
}

void StrataDB::appendStepFailed(const std::string& place, const std::string& step) {
  m_local_error_message += place + ": " + step + " failed.\n";
}

void StrataDB::appendAccessTupleFailed(const std::string& place) {
  m_local_error_message += place + ": accessTuple() failed.\n";
  finalize();
}

void StrataDB::appendNextTupleFailed(const std::string& place) {
  m_local_error_message += place + ": getNextTuple() failed.\n";
  finalize();
}

void StrataDB::appendNullValue(const std::string& place) {
  m_local_error_message += place + ": NULL VALUE EXCEPTION.\n";
  finalize();
}

void StrataDB::finalize() {
  if (m_pConn) {
    m_pConn->finalize();
  }
}

bool StrataDB::requireIdentifier(const std::string& place, const std::string& name) {
  if (is_identifier(name)) {
    return true;
  }
  m_local_error_message +=
      place + ": '" + name + "' is not a name that a table, column or index can carry.\n";
  return false;
}

bool StrataDB::requireIdentifiers(const std::string& place, const std::string& object_type_name,
                                  const std::list<FeatureInfo>& features) {
  if (!requireIdentifier(place, object_type_name)) {
    return false;
  }
  for (const FeatureInfo& feature : features) {
    if (!requireIdentifier(place, feature.getRetrievedFeatureName())) {
      return false;
    }
  }
  return true;
}

bool StrataDB::selectInteger(const std::string& place, const std::string& sql, int32_t& value) {
  if (!runSelect(place, sql)) {
    return false;
  }
  StatementFinalizer statement(this);
  return readColumn(place, 0, value);
}

bool StrataDB::runCommand(const std::string& place, const std::string& sql) {
  if (!m_pConn->execCommand(sql)) {
    appendQueryFailed(place, sql);
    return false;
  }
  return true;
}

bool StrataDB::runSelect(const std::string& place, const std::string& sql) {
  if (!m_pConn->execSelect(sql)) {
    appendQueryFailed(place, sql);
    return false;
  }
  return true;
}

template <typename Value>
bool StrataDB::readColumn(const std::string& place, int column, Value& value) {
  try {
    if (!m_pConn->accessTuple(column, value)) {
      appendAccessTupleFailed(place);
      return false;
    }
  } catch (const StrataNULLValueException&) {
    appendNullValue(place);
    return false;
  }
  return true;
}

template bool StrataDB::readColumn(const std::string&, int, std::string&);
template bool StrataDB::readColumn(const std::string&, int, int32_t&);
template bool StrataDB::readColumn(const std::string&, int, bool&);

bool StrataDB::selectRow(const std::string& place, const std::string& sql, bool& found,
                         const std::function<bool()>& read_row) {
  if (!runSelect(place, sql)) {
    return false;
  }
  StatementFinalizer statement(this);
  found = false;
  if (m_pConn->hasRow()) {
    if (!read_row()) {
      return false;
    }
    found = true;
  }
  return true;
}

bool StrataDB::selectEachRow(const std::string& place, const std::string& sql,
                             const std::function<bool()>& read_row) {
  if (!runSelect(place, sql)) {
    return false;
  }
  StatementFinalizer statement(this);
  bool more = m_pConn->hasRow();
  while (more) {
    if (!read_row()) {
      return false;
    }
    if (!m_pConn->getNextTuple(more)) {
      appendNextTupleFailed(place);
      return false;
    }
  }
  return true;
}

void StrataDB::clearCaches() {
  m_pEnumCache->clear();
  m_pFeatureCache->clear();
  m_pEnumConstCache->clear();
  m_pStringSetCaches->clear();
  m_ObjectTypeCache.clear();
}

void StrataDB::addEnumToCache(id_d enum_id, const std::string& enum_name) {
  m_pEnumCache->newline();
  m_pEnumCache->append(id_d2string(enum_id));
  m_pEnumCache->append(enum_name);
}

bool StrataDB::addEnumConstToCache(id_d enum_id, const std::string& enum_name,
                                   const std::string& const_name, int32_t value,
                                   bool is_default) {
  return m_pEnumConstCache->addEnumConst(enum_id & 0x7FFF0000, enum_name,
                                         EnumConstInfo(const_name, value, is_default));
}

bool StrataDB::beginTransaction() { return m_pConn ? m_pConn->beginTransaction() : false; }

bool StrataDB::commitTransaction() { return m_pConn ? m_pConn->commitTransaction() : false; }

bool StrataDB::abortTransaction() {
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
  return m_backend_kind == kMySQL ? std::string(" BINARY ") : std::string();
}

LocalTransaction::LocalTransaction(StrataDB* db)
    : m_db(db), m_began(db->beginTransaction()), m_done(false) {}

LocalTransaction::~LocalTransaction() { abort(); }

bool LocalTransaction::commit(const std::string& place) {
  if (!m_began || m_done) {
    m_done = true;
    return true;
  }
  m_done = true;
  if (!m_db->commitTransaction()) {
    m_db->appendStepFailed(place, "commitTransaction");
    return false;
  }
  return true;
}

void LocalTransaction::abort() {
  if (m_began && !m_done) {
    m_done = true;
    m_db->abortTransaction();
  }
}
