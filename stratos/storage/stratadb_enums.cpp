// The storage layer: enumerations and their constants, in the catalogue tables
// enumerations and enumeration_constants, with the layer's two caches in front of
// them: the enumeration cache (id and stored name of every enumeration seen) and
// the constant cache. Enumeration names compare without regard to case, an exact
// spelling first.
//
// Every operation keeps only bits 16 to 30 of an enumeration id, so that a whole
// feature type code may stand for the id of its enumeration.
#include <list>
#include <string>

#include "stratadb_internal.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/enum_const_cache.h"
#include "stratos/storage/strata_utils.h"

namespace {

// The name and flag of the constant with value in an enumeration.
std::string constantByValueSQL(id_d enum_id, int32_t value) {
  return "SELECT enum_value_name, is_default\nFROM enumeration_constants\nWHERE enum_id = " +
         long2string(enum_id) + " AND value = " + long2string(value) + "\n";
}

// Offers a constant that enumConstExists found to the constant cache, under the
// name of its enumeration, which it looks up.
bool cacheFoundEnumConst(LayerOp& op, id_d enum_id, const std::string& constant_name, int32_t value,
                         bool is_default) {
  StrataDB& db = op.db();
  bool enum_exists = false;
  std::string enum_name;
  if (!db.enumExists(enum_id, enum_exists, enum_name)) {
    op.appendStepFailed("Getting name of enum using enumExists");
    return false;
  }
  if (!enum_exists) {
    op.appendFailure("Enum with id_d " + id_d2string(enum_id) + " did not exist.");
    return false;
  }
  // A constant whose value the cache gives to another one still (as while two
  // constants swap their values) is simply not cached.
  db.addEnumConstToCache(enum_id, enum_name, constant_name, value, is_default);
  return true;
}

// The constants of an enumeration offered to the constant cache and, unless
// result is null, appended to result in name order. bare_op names the operation
// without its class, as the texts of a failed enumeration lookup do.
bool readEnumConstants(LayerOp& op, LayerOp& bare_op, id_d enum_id,
                       std::list<EnumConstInfo>* result) {
  StrataDB& db = op.db();
  const id_d id = typeIDOf(enum_id);
  bool enum_exists = false;
  std::string enum_name;
  if (!db.enumExists(id, enum_exists, enum_name)) {
    bare_op.appendStepFailed("Getting enumeration name.");
    return false;
  }
  if (!enum_exists) {
    bare_op.appendFailure("Enum did not exist.");
    return false;
  }
  std::string sql =
      "SELECT enum_value_name, value, is_default\nFROM enumeration_constants\nWHERE enum_id = " +
      long2string(id);
  if (result != nullptr) {
    sql += "\nORDER BY enum_value_name";
  }
  return op.selectEachRow(sql, [&] {
    std::string name;
    int32_t value = 0;
    bool is_default = false;
    if (!op.readColumns(name, value, is_default)) {
      return false;
    }
    if (result != nullptr) {
      result->emplace_back(name, value, is_default);
    }
    // A constant whose value the cache holds already is simply not cached again.
    db.addEnumConstToCache(id, enum_name, name, value, is_default);
    return true;
  });
}

}  // namespace

bool StrataDB::createEnum(const std::string& enum_name, id_d& enum_id) {
  static const char kPlace[] = "StrataDB::createEnum";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  LocalTransaction transaction(this);
  id_d id = NIL;
  if (!getNextTypeID(id)) {
    op.appendStepFailed("getNextTypeID");
    return false;
  }
  if (!op.runCommand("INSERT INTO enumerations (enum_id, enum_name)\nVALUES ( " + long2string(id) +
                     ", " + escapeStringForSQL(enum_name) + " )")) {
    return false;
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  addEnumToCache(id, enum_name);
  enum_id = id;
  return true;
}

bool StrataDB::dropEnum(id_d enum_id) {
  static const char kPlace[] = "StrataDB::dropEnum";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const id_d id = typeIDOf(enum_id);
  LocalTransaction transaction(this);
  for (const char* table : {"enumeration_constants", "enumerations"}) {
    if (!op.runCommand(std::string("DELETE\nFROM ") + table +
                       "\nWHERE enum_id = " + long2string(id))) {
      return false;
    }
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  TableIterator row = m_pEnumCache->find(id_d2string(id), 1, true);
  if (row.hasNext()) {
    m_pEnumCache->erase(row);
  }
  m_pEnumConstCache->dropEnum(id);
  return true;
}

bool StrataDB::enumExists(id_d enum_id, bool& result, std::string& enum_name) {
  static const char kPlace[] = "StrataDB::enumExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const id_d id = typeIDOf(enum_id);
  TableIterator row = m_pEnumCache->find(id_d2string(id), 1, true);
  if (row.hasNext()) {
    enum_name = row.getColumn(2);
    result = true;
    return true;
  }
  const std::string sql = "SELECT enum_name\nFROM enumerations\nWHERE enum_id = " + long2string(id);
  std::string name;
  if (!op.selectColumns(sql, result, name)) {
    return false;
  }
  if (result) {
    enum_name = name;
    addEnumToCache(id, name);
  }
  return true;
}

bool StrataDB::enumExists(const std::string& enum_name, bool& result, id_d& enum_id) {
  static const char kPlace[] = "StrataDB::enumExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  // Names compare without regard to case, and the one spelt exactly as asked wins
  // (a database may hold two that differ only in case). The cache holds the names
  // as stored, so only an exact hit there settles it; any other goes to the table.
  TableIterator row = m_pEnumCache->find(enum_name, 2, false);
  if (row.hasNext()) {
    enum_id = string2id_d(row.getColumn(1));
    result = true;
    return true;
  }
  const std::string sql = "SELECT enum_id, enum_name\nFROM enumerations\nWHERE enum_name = " +
                          escapeStringForSQL(enum_name) + " COLLATE NOCASE\nORDER BY enum_id";
  result = false;
  id_d found_id = NIL;
  std::string found_name;
  bool exact = false;
  if (!op.selectEachRow(sql, [&] {
        id_d id = NIL;
        std::string name;
        if (!op.readColumns(id, name)) {
          return false;
        }
        // A backend whose NOCASE differs from ours may give rows that do not match.
        if (!exact && sameNameNoCase(name, enum_name)) {
          exact = name == enum_name;
          if (!result || exact) {
            found_id = id;
            found_name = name;
          }
          result = true;
        }
        return true;
      })) {
    result = false;
    return false;
  }
  if (result) {
    enum_id = found_id;
    addEnumToCache(found_id, found_name);
  }
  return true;
}

bool StrataDB::getEnumerations(std::list<std::string>& names) {
  if (!m_pConn) {
    return false;
  }
  return LayerOp(this, "StrataDB::getEnumerations")
      .selectEachValue("SELECT enum_name\nFROM enumerations", names);
}

bool StrataDB::getDefault(id_d enum_id, bool& result, std::string& default_constant_name) {
  static const char kPlace[] = "StrataDB::getDefault";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const id_d id = typeIDOf(enum_id);
  const EnumConstInfo* cached = m_pEnumConstCache->getDefault(id);
  if (cached != nullptr) {
    default_constant_name = cached->getName();
    result = true;
    return true;
  }
  const std::string sql =
      "SELECT enum_value_name\nFROM enumeration_constants\nWHERE enum_id = " + long2string(id) +
      "\n      AND is_default = " + escapeStringForSQL("Y");
  std::string name;
  if (!op.selectColumns(sql, result, name)) {
    return false;
  }
  if (result) {
    default_constant_name = name;
  }
  return true;
}

bool StrataDB::CreateEnumConst(id_d enum_id, const std::string& enum_name,
                               const EnumConstInfo& constant) {
  static const char kPlace[] = "StrataDB::CreateEnumConst";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const id_d id = typeIDOf(enum_id);
  const std::string sql =
      "INSERT INTO enumeration_constants (\n    enum_id,\n    enum_value_name,\n    value,\n"
      "    is_default\n)\nVALUES (\n    " +
      long2string(id) + ", " + escapeStringForSQL(constant.getName()) + ", " +
      long2string(constant.getValue()) + ", " +
      escapeStringForSQL(std::string(1, bool2char(constant.getIsDefault()))) + "\n)";
  if (!op.runCommand(sql)) {
    return false;
  }
  // The row is stored; a value that the cache gives to another constant still (as
  // while UPDATE ENUMERATION is half-way through its changes) leaves it uncached.
  addEnumConstToCache(id, enum_name, constant.getName(), constant.getValue(),
                      constant.getIsDefault());
  return true;
}

bool StrataDB::enumConstExists(int32_t value, id_d enum_id, bool& result,
                               std::string& constant_name, bool& is_default) {
  static const char kPlace[] = "StrataDB::enumConstExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const id_d id = typeIDOf(enum_id);
  result = false;
  const EnumConstInfo* cached = m_pEnumConstCache->find(id, value);
  if (cached != nullptr) {
    constant_name = cached->getName();
    is_default = cached->getIsDefault();
    result = true;
    return true;
  }
  std::string name;
  bool flag = false;
  bool found = false;
  if (!op.selectColumns(constantByValueSQL(id, value), found, name, flag)) {
    return false;
  }
  if (!found) {
    return true;
  }
  constant_name = name;
  is_default = flag;
  result = true;
  return cacheFoundEnumConst(op, id, name, value, flag);
}

bool StrataDB::enumConstExists(const std::string& constant_name, id_d enum_id, bool& result,
                               int32_t& value, bool& is_default) {
  static const char kPlace[] = "StrataDB::enumConstExists";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const id_d id = typeIDOf(enum_id);
  result = false;
  const EnumConstInfo* cached = m_pEnumConstCache->find(id, constant_name);
  if (cached != nullptr) {
    value = cached->getValue();
    is_default = cached->getIsDefault();
    result = true;
    return true;
  }
  const std::string sql =
      "SELECT enum_value_name, value, is_default\nFROM enumeration_constants\nWHERE enum_id = " +
      long2string(id) + " AND enum_value_name = " + escapeStringForSQL(constant_name) + "\n";
  int32_t found_value = 0;
  bool found_flag = false;
  // Names compare exactly; a backend whose text equality ignores case may give
  // rows that do not match.
  if (!op.selectEachRow(sql, [&] {
        std::string stored;
        int32_t row_value = 0;
        bool row_flag = false;
        if (!op.readColumns(stored, row_value, row_flag)) {
          return false;
        }
        if (!result && strcmp3(stored, constant_name) == 0) {
          result = true;
          found_value = row_value;
          found_flag = row_flag;
        }
        return true;
      })) {
    result = false;
    return false;
  }
  if (!result) {
    return true;
  }
  value = found_value;
  is_default = found_flag;
  return cacheFoundEnumConst(op, id, constant_name, found_value, found_flag);
}

bool StrataDB::getEnumConstNameFromValue(int32_t value, const std::string& enum_name,
                                         std::string& constant_name) {
  static const char kPlace[] = "StrataDB::getEnumConstNameFromValue";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  // The constant cache knows an enumeration by the one spelling it was first fed
  // with, so the enumeration is found as enumExists finds it (the exact spelling
  // first, from the enumeration cache when it is there) and its constants by id.
  bool enum_exists = false;
  id_d id = NIL;
  if (!enumExists(enum_name, enum_exists, id)) {
    appendLocalError(std::string(kPlace) + ": enumExists returned with DB error.\n");
    return false;
  }
  if (!enum_exists) {
    appendLocalError(std::string(kPlace) + ": enumeration did not exist\n");
    return false;
  }
  const EnumConstInfo* cached = m_pEnumConstCache->find(id, value);
  if (cached != nullptr) {
    constant_name = cached->getName();
    return true;
  }
  std::string name;
  bool flag = false;
  bool found = false;
  if (!op.selectColumns(constantByValueSQL(id, value), found, name, flag)) {
    return false;
  }
  if (!found) {
    appendLocalError(std::string(kPlace) + ": enumeration constant with value " +
                     long2string(value) + " did not exist\n");
    return false;
  }
  constant_name = name;
  // The name is found; a constant whose value the cache gives to another one
  // still (as while two constants swap their values) is simply not cached.
  addEnumConstToCache(id, enum_name, name, value, flag);
  return true;
}

bool StrataDB::dropEnumConst(id_d enum_id, const std::string& constant_name, int32_t value) {
  if (!m_pConn) {
    return false;
  }
  const id_d id = typeIDOf(enum_id);
  const std::string sql = "DELETE\nFROM enumeration_constants\nWHERE enum_id = " + long2string(id) +
                          " AND enum_value_name = " + escapeStringForSQL(constant_name) +
                          " AND value = " + long2string(value);
  if (!LayerOp(this, "StrataDB::dropEnumConst").runCommand(sql)) {
    return false;
  }
  // Forgetting is always safe: the next lookup reads the table.
  m_pEnumConstCache->dropEnumConst(id, constant_name);
  return true;
}

bool StrataDB::updateEnumConst(const std::string& constant_name, id_d enum_id, int32_t old_value,
                               int32_t new_value) {
  if (!m_pConn) {
    return false;
  }
  const id_d id = typeIDOf(enum_id);
  const std::string sql = "UPDATE enumeration_constants\nSET value = " + long2string(new_value) +
                          "\nWHERE enum_id = " + long2string(id) +
                          "\n      AND enum_value_name = " + escapeStringForSQL(constant_name) +
                          "\n      AND value = " + long2string(old_value);
  if (!LayerOp(this, "StrataDB::updateEnumConst").runCommand(sql)) {
    return false;
  }
  // The row changed only if it held the old value; the cached copy, which holds
  // the row's value, follows it only then.
  const EnumConstInfo* cached = m_pEnumConstCache->find(id, constant_name);
  if (cached != nullptr && cached->getValue() == old_value) {
    m_pEnumConstCache->updateEnumConst(id, constant_name, new_value);
  }
  return true;
}

bool StrataDB::setDefaultEnumConst(id_d enum_id, const std::string& constant_name) {
  static const char kPlace[] = "StrataDB::setDefaultEnumConst";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  const id_d id = typeIDOf(enum_id);
  LocalTransaction transaction(this);
  const std::string where = "\nWHERE enum_id = " + long2string(id);
  const std::string statements[] = {
      "UPDATE enumeration_constants\nSET is_default = " + escapeStringForSQL("N") + where,
      "UPDATE enumeration_constants\nSET is_default = " + escapeStringForSQL("Y") + where +
          "\n      AND enum_value_name = " + escapeStringForSQL(constant_name)};
  for (const std::string& sql : statements) {
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  if (!transaction.commit(kPlace)) {
    return false;
  }
  m_pEnumConstCache->setDefault(id, constant_name);
  return true;
}

bool StrataDB::getEnumConstants(id_d enum_id, std::list<EnumConstInfo>& result) {
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, "StrataDB::getEnumConstants");
  LayerOp bare_op(this, "getEnumConstants");
  return readEnumConstants(op, bare_op, enum_id, &result);
}

bool StrataDB::loadEnumConstantsIntoCache(id_d enum_id) {
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, "StrataDB::loadEnumConstantsIntoCache");
  LayerOp bare_op(this, "loadEnumConstantsIntoCache");
  return readEnumConstants(op, bare_op, enum_id, nullptr);
}
