// The SQLite 3 backend: adding a feature's columns to an objects table that may
// hold objects, and dropping them by rebuilding the table with its indices.
//
// The rebuild reads the CREATE texts of the table's indices from sqlite_master,
// which is part of the file: only texts of the shape this layer writes (names,
// parentheses and commas) are accepted, and each index is made anew from its
// parsed parts as one statement.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stratadb_internal.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/sqlite3stratadb.h"

namespace {

// The indices of an objects table by name (byte-wise ascending): whether the index
// is unique, and the text of its columns as its CREATE text gives them, each word
// followed by one blank ("(first_monad) ").
typedef std::map<std::string, std::pair<bool, std::string>> IndexMap;

// Erases every computed feature and every feature whose retrieved name is name.
void removeFeatureFromList(std::list<FeatureInfo>& features, const std::string& name) {
  for (auto it = features.begin(); it != features.end();) {
    if (it->getIsComputed() || strcmp_nocase(it->getRetrievedFeatureName(), name) == 0) {
      it = features.erase(it);
    } else {
      ++it;
    }
  }
}

// The column names of a column text such as "(stf_gender, stf_number) ", or false
// when the text is anything but a parenthesised, comma-separated list of names.
bool parseColumnText(const std::string& text, std::vector<std::string>& columns) {
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      compact += c;
    }
  }
  if (compact.size() < 2 || compact.front() != '(' || compact.back() != ')') {
    return false;
  }
  std::string inner = compact.substr(1, compact.size() - 2);
  size_t begin = 0;
  for (;;) {
    size_t comma = inner.find(',', begin);
    std::string column =
        inner.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    if (!is_identifier(column)) {
      return false;
    }
    columns.push_back(column);
    if (comma == std::string::npos) {
      return true;
    }
    begin = comma + 1;
  }
}

// Puts the index of a CREATE INDEX text into indices. False for any text that is
// not "CREATE [UNIQUE] INDEX <name> ON <table> (<column>, ...)".
bool parseIndexSQL(const std::string& sql, IndexMap& indices) {
  std::vector<std::string> words;
  split_string(strip(sql), " \t\n\r", words);
  size_t next = 0;
  auto word_is = [&](const char* keyword) {
    return next < words.size() && strcmp_nocase(words[next], keyword) == 0;
  };
  if (!word_is("CREATE")) {
    return false;
  }
  ++next;
  bool unique = false;
  if (word_is("UNIQUE")) {
    unique = true;
    ++next;
  }
  if (!word_is("INDEX")) {
    return false;
  }
  ++next;
  if (next >= words.size() || !is_identifier(words[next])) {
    return false;
  }
  const std::string name = words[next++];
  if (!word_is("ON")) {
    return false;
  }
  ++next;
  if (next >= words.size() || !is_identifier(words[next])) {
    return false;
  }
  ++next;
  std::string column_text;
  for (; next < words.size(); ++next) {
    column_text += words[next] + " ";
  }
  std::vector<std::string> columns;
  if (!parseColumnText(column_text, columns)) {
    return false;
  }
  indices[name] = std::make_pair(unique, column_text);
  return true;
}

// Erases every index with the feature's column among its columns; an index on a
// column whose name only begins like it stays.
void removeIndicesOnFeature(const std::string& feature_name, IndexMap& indices) {
  const std::string target = str_tolower(encodeFeatureName(feature_name));
  for (auto it = indices.begin(); it != indices.end();) {
    std::vector<std::string> columns;
    parseColumnText(it->second.second, columns);
    bool on_feature = false;
    for (const std::string& column : columns) {
      on_feature = on_feature || strcmp_nocase(column, target) == 0;
    }
    if (on_feature) {
      it = indices.erase(it);
    } else {
      ++it;
    }
  }
}

// The indices of the object type's objects table that have a CREATE text.
bool getIndices(StrataDB* db, const std::string& object_type_name, IndexMap& indices) {
  LayerOp op(db, "SQLite3StrataDB::getIndices");
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string table_name = op.objectsTableName(object_type_name, true);
  std::string sql =
      "SELECT sql\nFROM sqlite_master\nWHERE type='index' AND tbl_name!=name\n"
      "      AND tbl_name=" +
      db->escapeStringForSQL(table_name);
  return op.selectEachRow(sql, [&] {
    std::string create_text;
    try {
      if (!op.conn().accessTuple(0, create_text)) {
        op.appendAccessTupleFailed();
        return false;
      }
    } catch (const StrataNULLValueException&) {
      return true;  // an index that the engine made for a key
    }
    return parseIndexSQL(create_text, indices);
  });
}

// Creates every index of indices on the object type's objects table, in order.
bool createIndicesFromIndexMap(StrataDB* db, const std::string& object_type_name,
                               const IndexMap& indices) {
  LayerOp op(db, "SQLite3StrataDB::createIndicesFromIndexMap");
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  const std::string table_name = op.objectsTableName(object_type_name, true);
  for (const auto& index : indices) {
    std::vector<std::string> columns;
    if (!op.requireIdentifier(index.first) || !parseColumnText(index.second.second, columns)) {
      op.appendFailure("the index " + index.first + " has an unexpected form.");
      return false;
    }
    std::string sql = std::string("CREATE") + (index.second.first ? " UNIQUE " : " ") + "INDEX " +
                      db->getShortName(index.first) + "\n" + "ON " + table_name + "\n" +
                      index.second.second;
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool SQLite3StrataDB::addFeatureToOT_objects(const std::string& object_type_name,
                                             id_d object_type_id, eObjectRangeType,
                                             eMonadUniqueness, const FeatureInfo& feature) {
  static const char kPlace[] = "SQLite3StrataDB::addFeatureToOT_objects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name) ||
      !op.requireIdentifier(feature.getRetrievedFeatureName())) {
    return false;
  }
  const std::string table_name = op.objectsTableName(object_type_name, false);
  const std::string column_name = encodeFeatureName(feature.getRetrievedFeatureName());
  const std::string& default_value = feature.getDefaultValue();
  const FEATURE_TYPE type = feature.getRetrievedType();
  const FEATURE_TYPE kind = featureKind(type);

  // The literal of every kind but FROM SET strings, which need the set itself.
  std::string literal;
  std::string first_monad_default;
  switch (kind) {
    case kFeatureKindInteger:
    case kFeatureKindID_D: {
      int32_t number = 0;
      if (!parseSQLInteger(default_value, number)) {
        appendLocalError(std::string(kPlace) + ": The default value '" + default_value +
                         "' is not an integer.\n");
        return false;
      }
      literal = long2string(number);
      break;
    }
    case kFeatureKindString:
    case kFeatureKindASCII:
      if (!isFromSetString(type)) {
        literal = escapeStringForSQL(default_value);
      }
      break;
    case kFeatureKindEnum: {
      bool exists = false;
      int32_t value = 0;
      bool is_default = false;
      if (!enumConstExists(default_value, type, exists, value, is_default)) {
        appendLocalError(std::string(kPlace) +
                         ": Database error: Could not find enumeration constant with name '" +
                         default_value + "'.\n");
        return false;
      }
      if (!exists) {
        appendLocalError(std::string(kPlace) + ": Enum constant with name '" + default_value +
                         "' did not exist.\n");
        return false;
      }
      literal = long2string(value);
      break;
    }
    case kFeatureKindSetOfMonads: {
      SetOfMonads monads;
      monads.fromString(default_value);
      literal = escapeStringForSQL(monads.toCompactString());
      first_monad_default = long2string(monads.isEmpty() ? MAX_MONAD : monads.first());
      break;
    }
    case kFeatureKindListOfInteger:
    case kFeatureKindListOfID_D:
    case kFeatureKindListOfEnum:
      literal = "''";
      break;
    default:
      STRATOS_THROW(StratosException, "sqlite3stratadb", "Unknown FEATURE_TYPE");
  }

  LocalTransaction transaction(this);
  if (isFromSetString(type)) {
    // Every existing object holds the id_d of the default string in the set. The
    // set is normally there already (addFeature declares the feature first).
    bool exists = false;
    const std::string set_name =
        shortenName(stringSetTableName(str_tolower(object_type_name), column_name), false);
    if (!tableExists(set_name, exists)) {
      op.appendStepFailed("finding the string set " + set_name);
      return false;
    }
    if (!exists && !createStringSetTable(object_type_name, feature.getRetrievedFeatureName())) {
      op.appendStepFailed("creating the string set " + set_name);
      return false;
    }
    if (!getID_DFromStringSet(str_tolower(object_type_name), object_type_id, column_name,
                              escapeStringForSQL(default_value), default_value, true, literal)) {
      op.appendStepFailed("adding the default string to " + set_name);
      return false;
    }
  }

  const std::string prefix = "ALTER TABLE " + table_name + " ADD COLUMN ";
  std::vector<std::string> statements;
  statements.push_back(prefix + featureColumnDeclaration(feature) + " DEFAULT " + literal);
  std::string fill = "UPDATE " + table_name + " SET " + column_name + " = " + literal;
  if (kind == kFeatureKindSetOfMonads) {
    statements.push_back(prefix + " first_monad_" + column_name + " INT DEFAULT " +
                         first_monad_default);
    fill += ", first_monad_" + column_name + " = " + first_monad_default;
  }
  statements.push_back(fill);
  for (const std::string& sql : statements) {
    if (!op.runCommand(sql)) {
      return false;
    }
  }
  return transaction.commit(kPlace);
}

bool SQLite3StrataDB::dropFeatureFromOT_objects(const std::string& object_type_name,
                                                const std::string& feature_name,
                                                eObjectRangeType range_type,
                                                eMonadUniqueness uniqueness, id_d object_type_id) {
  static const char kPlace[] = "SQLite3StrataDB::dropFeatureFromOT_objects";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, kPlace);
  if (!op.requireIdentifier(object_type_name) || !op.requireIdentifier(feature_name)) {
    return false;
  }
  std::list<FeatureInfo> kept;
  if (!getFeaturesForObjectType(object_type_id, kept)) {
    op.appendStepFailed("Getting all features");
    return false;
  }
  removeFeatureFromList(kept, feature_name);
  removeFeatureFromList(kept, "self");
  removeFeatureFromList(kept, "monads");
  // The names come from the file: each must be a name before any statement runs.
  if (!op.requireIdentifiers(object_type_name, kept)) {
    return false;
  }

  const std::string type = str_tolower(object_type_name);
  const std::string backup = shortenName(type + "_objects_backup", false);
  const std::string objects = op.objectsTableName(type, false);

  const std::string create_backup = "CREATE TABLE " + backup +
                                    " (\n    object_id_d INTEGER PRIMARY KEY NOT NULL,\n"
                                    "    first_monad INT NOT NULL" +
                                    objectsTableColumns(range_type, kept) + "\n)\n";
  std::string columns = "SELECT object_id_d, first_monad";
  if (range_type != kSingleMonadObjects) {
    columns += ", last_monad";
  }
  if (range_type == kMultipleRangeObjects) {
    columns += ", monads";
  }
  columns += " ";
  for (const FeatureInfo& feature : kept) {
    const std::string column_name = encodeFeatureName(feature.getRetrievedFeatureName());
    columns += ", " + column_name;
    if (featureKind(feature.getRetrievedType()) == kFeatureKindSetOfMonads) {
      columns += ", first_monad_" + column_name;
    }
  }

  if (!op.runCommand(create_backup)) {
    return false;
  }
  std::string sql = "INSERT INTO " + backup + " " + columns + "\n   FROM " + objects;
  if (!op.runCommand(sql)) {
    return false;
  }
  IndexMap indices;
  if (!getIndices(this, object_type_name, indices)) {
    op.appendStepFailed("getting indices from object type name '" + object_type_name + "'");
    return false;
  }
  removeIndicesOnFeature(feature_name, indices);
  sql = "DROP TABLE " + objects;
  if (!op.runCommand(sql)) {
    return false;
  }
  if (!createObjectTypeOT_objects(object_type_name, range_type, uniqueness, kept)) {
    op.appendStepFailed("createObjectTypeOT_objects");
    return false;
  }
  sql = "INSERT INTO " + objects + " " + columns + "\n   FROM " + backup;
  if (!op.runCommand(sql)) {
    return false;
  }
  sql = "DROP TABLE " + backup;
  if (!op.runCommand(sql)) {
    return false;
  }
  if (!createIndicesFromIndexMap(this, object_type_name, indices)) {
    op.appendStepFailed("creating indices anew");
    return false;
  }
  return true;
}
