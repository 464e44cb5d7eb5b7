// The catalogue SELECT statements. Each exec asks the storage layer for a list or a
// number and fills a new result table with it; a storage failure ends exec with
// false and the storage layer's text.
#include "sift_catalogue_statements.h"

#include <list>

#include "sift_statement_support.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// A table of one column with a row per name.
SiftResult* nameTable(const char* caption, const std::list<std::string>& names) {
  SiftResult* result = newResultTable({{caption, kTCString}});
  for (const std::string& name : names) {
    // The braces make a list of one cell, so each name becomes a row of its own. With no names the
    // table keeps its header and has no rows.
    result->appendRow({name});
  }
  return result;
}

// A table of one monad_m column with one row.
SiftResult* monadTable(const char* caption, monad_m monad) {
  SiftResult* result = newResultTable({{caption, kTCMonad_m}});
  // On a table without rows, append starts the first row itself, so no newline or startNewRow is
  // needed before it.
  result->append(long2string(monad));
  return result;
}

// Console output shows defaults between single quotes; XML and JSON do not. Without
// a writer there is no document around the table either.
bool quotesDefaults(const StrataOutput* out) {
  if (out == nullptr) {
    return true;
  }
  switch (out->getOutputKind()) {
    case kOKXML:
    case kOKCompactXML:
    case kOKJSON:
    case kOKCompactJSON:
      return false;
    // Any output kind other than the four above gets the quotes, so a kind added later is quoted
    // too unless it is listed here.
    default:
      return true;
  }
}

}  // namespace

bool SelectObjectTypesStatement::exec() {
  std::list<std::string> names;
  if (!m_pEnv->m_pDB->getObjectTypes(names)) {
    return false;
  }
  // The table is made only once the query has succeeded; on the early return above, m_pResult is
  // left as it was.
  m_pResult = nameTable("object type", names);
  return true;
}

bool SelectFeaturesStatement::symbol(bool& ok) {
  if (!symbolObjectTypeExists(ok)) {
    return false;
  }
  if (!ok) {
    // A missing object type is reported through ok and this message while the method still returns
    // true; false is kept for a check that could not be carried out.
    appendError(m_pEnv, "Object type name '" + *m_pObjectTypeName + "' does not exist.\n");
  }
  return true;
}

bool SelectFeaturesStatement::exec() {
  StrataDB* db = m_pEnv->m_pDB;
  std::list<FeatureInfo> features;
  if (!db->getFeaturesForObjectType(m_object_type_id, features)) {
    return false;
  }
  // Cells are matched to columns by position alone, so the rows appended below must keep this
  // order.
  m_pResult = newResultTable({{"feature name", kTCString},
                              {"type", kTCString},
                              {"default", kTCString},
                              {"computed", kTCBool}});
  // The output kind is the same for the whole table, so it is asked once, before the loop.
  const bool quote = quotesDefaults(m_pEnv->m_pOut);
  for (const FeatureInfo& feature : features) {
    std::string type;
    // The outcome is held until the row is in the table, so a feature whose type cannot be named
    // still gets its row before exec ends with false.
    const bool typed = db->featureTypeToString(feature.getType(), type);
    // A default of abc shows as 'abc' on the console and as abc in XML or JSON; an empty default
    // shows as '' on the console, which keeps it visible.
    m_pResult->appendRow({feature.getHumanReadableFeatureName(), type,
                          quote ? "'" + feature.getDefaultValue() + "'" : feature.getDefaultValue(),
                          bool2string(feature.getIsComputed())});
    if (!typed) {
      return false;
    }
  }
  return true;
}

bool SelectEnumerationsStatement::exec() {
  std::list<std::string> names;
  if (!m_pEnv->m_pDB->getEnumerations(names)) {
    return false;
  }
  m_pResult = nameTable("enum name", names);
  return true;
}

// exec passes m_enum_id on without checking it, so it relies on this step having succeeded first.
bool SelectEnumerationConstantsStatement::symbol(bool& ok) {
  return symbolEnumerationExists(ok, true);
}

bool SelectEnumerationConstantsStatement::exec() {
  std::list<EnumConstInfo> constants;
  if (!m_pEnv->m_pDB->getEnumConstants(m_enum_id, constants)) {
    return false;
  }
  m_pResult = newResultTable(
      {{"enum const", kTCString}, {"value", kTCInteger}, {"default", kTCBool}});
  for (const EnumConstInfo& constant : constants) {
    m_pResult->appendRow({constant.getName(), long2string(constant.getValue()),
                          bool2string(constant.getIsDefault())});
  }
  return true;
}

bool SelectObjectTypesUsingEnumerationStatement::symbol(bool& ok) {
  return symbolEnumerationExists(ok, true);
}

bool SelectObjectTypesUsingEnumerationStatement::exec() {
  std::list<std::string> names;
  if (!m_pEnv->m_pDB->getObjectTypesUsingEnumeration(m_enum_id, names)) {
    return false;
  }
  m_pResult = nameTable("object type name", names);
  return true;
}

bool SelectMinMStatement::exec() {
  // The zero is only a starting value: when getMin_m fails, exec returns before it could reach a
  // table.
  monad_m min_m = 0;
  if (!m_pEnv->m_pDB->getMin_m(min_m)) {
    return false;
  }
  m_pResult = monadTable("min_m", min_m);
  return true;
}

bool SelectMaxMStatement::exec() {
  monad_m max_m = 0;
  if (!m_pEnv->m_pDB->getMax_m(max_m)) {
    return false;
  }
  m_pResult = monadTable("max_m", max_m);
  return true;
}

bool SelectMonadSetsStatement::exec() {
  std::list<std::string> names;
  if (!m_pEnv->m_pDB->selectMonadSets(names)) {
    // The other exec methods here add no text of their own on failure; this one appends a line
    // naming what could not be read.
    appendError(m_pEnv, "Could not get monad set names.\n");
    return false;
  }
  m_pResult = nameTable("monad_set_name", names);
  return true;
}
