// CREATE, UPDATE and DROP MONAD SET, GET MONAD SETS, MONAD SET CALCULATION, GET
// MONADS, and INSERT and DELETE MONADS. The written sets are checked and evaluated
// by their clause classes; the stored sets live in the storage layer's monad set
// tables.
#include "sift_monads_statements.h"

#include "sift_statement_support.h"
#include "sift_statement_transaction.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_result.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

namespace {

// Takes each statement through stages: weed checks what was written, symbol looks up names and
// reads stored sets, monads evaluates a written set, and exec changes the database or fills the
// result table. Values pass between stages in members: exec of an UPDATE reads m_stored, left by
// symbol, and m_operand, left by symbol or monads, so the stages must run in order. In symbol, a
// false return means the database failed, while true with ok set to false means that the statement
// names something that does not exist. INSERT and DELETE MONADS share the interface but refuse at
// each stage defined here.
const char kSource[] = "sift_monads_statements";
const char kNotImplemented[] = "Not implemented yet.\n";

std::string doesNotExist(const std::string& monad_set_name) {
  return "monad set with name '" + monad_set_name + "' does not exist.\n";
}

std::string checkFailed(const std::string& monad_set_name) {
  return "DB error checking existence of monad set with name '" + monad_set_name + "'.\n";
}

// Adds a row per maximal range of monads: the leading cells, first, last.
void appendRanges(SiftResult* result, const std::list<std::string>& leading,
                  const SetOfMonads& monads) {
  // A set of 1, 2, 3 and 7 gives two rows, 1 to 3 and 7 to 7. An empty set gives no row at all, so
  // the leading cells do not show up either.
  SOMConstIterator it = monads.const_iterator();
  while (it.hasNext()) {
    const MonadSetElement& range = it.next();
    // Each range starts from a new copy of the leading cells; appending to a shared list would
    // carry the bounds of one range into the next row.
    std::list<std::string> row(leading);
    row.push_back(long2string(range.first()));
    row.push_back(long2string(range.last()));
    result->appendRow(row);
  }
}

}  // namespace

// ---- MonadSetStatement ----

MonadSetStatement::MonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                                     bool must_exist)
    : Statement(env), m_pMonadSetName(monad_set_name), m_must_exist(must_exist) {}

MonadSetStatement::~MonadSetStatement() = default;

bool MonadSetStatement::symbol(bool& ok) {
  ok = true;
  // CREATE passes false, so it does no lookup here and m_stored stays empty.
  if (!m_must_exist) {
    return true;
  }
  // One call answers two questions: the return value says whether the query worked, and ok whether
  // the set exists. When it does, its monads arrive in m_stored for exec to work on.
  if (!m_pEnv->m_pDB->monadSetExists(*m_pMonadSetName, ok, m_stored)) {
    appendError(m_pEnv, checkFailed(*m_pMonadSetName));
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, doesNotExist(*m_pMonadSetName));
  }
  return true;
}

// ---- CREATE and UPDATE MONAD SET ----

CreateOrUpdateMonadSetStatement::CreateOrUpdateMonadSetStatement(SiftExecEnv* env,
                                                                 std::string* monad_set_name,
                                                                 SiftMonadSetElement* literal,
                                                                 bool must_exist)
    : MonadSetStatement(env, monad_set_name, must_exist), m_pLiteral(literal) {}

// The form with another set's name is for UPDATE, hence the fixed true. m_pLiteral stays null,
// which is how the later stages tell the two forms apart.
CreateOrUpdateMonadSetStatement::CreateOrUpdateMonadSetStatement(
    SiftExecEnv* env, std::string* monad_set_name, std::string* other_monad_set_name)
    : MonadSetStatement(env, monad_set_name, true), m_pOtherMonadSetName(other_monad_set_name) {}

CreateOrUpdateMonadSetStatement::~CreateOrUpdateMonadSetStatement() = default;

void CreateOrUpdateMonadSetStatement::weed(bool& ok) {
  ok = true;
  // Without a written set the operand is a name, and checking that is left to symbol.
  if (m_pLiteral) {
    SiftMonadSetElement::weed(m_pLiteral.get(), m_pEnv, true, ok);
  }
}

bool CreateOrUpdateMonadSetStatement::symbol(bool& ok) {
  if (!MonadSetStatement::symbol(ok)) {
    return false;
  }
  // A missing target ends the check before the operand is looked up, so a statement with two
  // unknown names reports the target alone. With a written operand there is no second name to look
  // up.
  if (!ok || !m_pOtherMonadSetName) {
    return true;
  }
  // Each constructor fills one of the two operand sources. Both being set would mean a broken
  // object, not a user error, so it throws instead of setting ok.
  if (m_pLiteral) {
    STRATOS_THROW(StratosException, kSource,
                  "We cannot have both an other monad set name and an other monad set");
  }
  // The other set is read straight into m_operand, which leaves monads() nothing to do for this
  // form.
  if (!m_pEnv->m_pDB->monadSetExists(*m_pOtherMonadSetName, ok, m_operand)) {
    appendError(m_pEnv, checkFailed(*m_pOtherMonadSetName));
    return false;
  }
  if (!ok) {
    appendError(m_pEnv, doesNotExist(*m_pOtherMonadSetName));
  }
  return true;
}

bool CreateOrUpdateMonadSetStatement::monads(bool& ok) {
  if (m_pLiteral) {
    if (m_pOtherMonadSetName) {
      STRATOS_THROW(StratosException, kSource,
                    "We cannot have both an other monad set name and an other monad set");
    }
    // This adds to m_operand and does not clear it first, so the stage should run once per
    // statement.
    m_pLiteral->addToSetOfMonads(m_operand);
  }
  ok = true;
  return true;
}

CreateMonadSetStatement::CreateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                                                 SiftMonadSetElement* literal)
    : CreateOrUpdateMonadSetStatement(env, monad_set_name, literal, false) {}

bool CreateMonadSetStatement::exec() {
  // The operand is stored as monads() left it; m_stored plays no part in a CREATE.
  if (!m_pEnv->m_pDB->createMonadSet(*m_pMonadSetName, m_operand)) {
    appendError(m_pEnv, "DB error creating monad set with name '" + *m_pMonadSetName + "'\n");
    return false;
  }
  return true;
}

UpdateMonadSetStatement::UpdateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                                                 eSetOperation operation,
                                                 std::string* other_monad_set_name)
    : CreateOrUpdateMonadSetStatement(env, monad_set_name, other_monad_set_name),
      m_operation(operation) {}

UpdateMonadSetStatement::UpdateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                                                 eSetOperation operation,
                                                 SiftMonadSetElement* literal)
    : CreateOrUpdateMonadSetStatement(env, monad_set_name, literal, true),
      m_operation(operation) {}

bool UpdateMonadSetStatement::exec() {
  // The result is worked out on a copy before the database is touched. With 1 to 10 stored and 5
  // to 15 as operand, union gives 1 to 15, intersection 5 to 10, difference 1 to 4 and replacement
  // 5 to 15.
  SetOfMonads result(m_stored);
  switch (m_operation) {
    case kSOUnion:
      result.unionWith(m_operand);
      break;
    case kSOIntersect:
      result = SetOfMonads::intersect(result, m_operand);
      break;
    case kSODifference:
      result.difference(m_operand);
      break;
    case kSOReplace:
      result = m_operand;
      break;
    // Both throws come before the transaction starts, so an unusable operation leaves the stored
    // set as it was.
    case kSONone:
      STRATOS_THROW(StratosException, kSource, "KSONone found");
    default:
      STRATOS_THROW(StratosException, kSource, "Unknown kind");
  }
  // Dropping and recreating must count as one change; if the second step failed on its own, the
  // name and its old monads would be lost.
  StatementTransaction transaction(m_pEnv->m_pDB);
  // The old set has to go first, because createMonadSet does not replace a set that already has
  // the name.
  if (!m_pEnv->m_pDB->dropMonadSet(*m_pMonadSetName)) {
    transaction.abort();
    appendError(m_pEnv, "Could not drop monad set with name '" + *m_pMonadSetName + "'\n");
    return false;
  }
  if (!m_pEnv->m_pDB->createMonadSet(*m_pMonadSetName, result)) {
    transaction.abort();
    appendError(m_pEnv, "Could not recreate monad set with name '" + *m_pMonadSetName + "'\n");
    return false;
  }
  if (!transaction.commit()) {
    appendError(m_pEnv, "UpdateMonadSetStatement::exec: Could not commit transaction.");
    return false;
  }
  return true;
}

DropMonadSetStatement::DropMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name)
    : MonadSetStatement(env, monad_set_name, true) {}

bool DropMonadSetStatement::exec() { return m_pEnv->m_pDB->dropMonadSet(*m_pMonadSetName); }

// ---- GET MONAD SETS ----

GetMonadSetsStatement::GetMonadSetsStatement(SiftExecEnv* env, StringList* names, bool all)
    : Statement(env), m_pNames(names), m_all(all) {}

GetMonadSetsStatement::~GetMonadSetsStatement() = default;

bool GetMonadSetsStatement::symbol(bool& ok) {
  StrataDB* db = m_pEnv->m_pDB;
  // ALL takes the names in the order the storage layer lists them; otherwise the written order is
  // kept, and a name written twice is read and shown twice.
  if (m_all) {
    if (!db->selectMonadSets(m_names)) {
      appendError(m_pEnv, "Could not get monad set names.\n");
      return false;
    }
  } else if (m_pNames) {
    ParserListConstIterator<std::string> it = m_pNames->const_iterator();
    while (it.hasNext()) {
      m_names.push_back(it.next());
    }
  }
  // Pushes one set per name, so m_names and m_sets run parallel, which exec depends on.
  for (const std::string& name : m_names) {
    SetOfMonads monads;
    if (!db->monadSetExists(name, ok, monads)) {
      appendError(m_pEnv, "DB error getting monad set with name '" + name + "'.\n");
      return false;
    }
    if (!ok) {
      appendError(m_pEnv, doesNotExist(name));
      // Stops at the first missing name. m_sets is then shorter than m_names, so exec must not
      // follow.
      return true;
    }
    m_sets.push_back(monads);
  }
  // Needed when the loop has no names to visit, for instance ALL in a database without monad sets;
  // ok would otherwise keep the caller's value.
  ok = true;
  return true;
}

bool GetMonadSetsStatement::exec() {
  m_pResult = newResultTable(
      {{"monad_set_name", kTCString}, {"mse_first", kTCMonad_m}, {"mse_last", kTCMonad_m}});
  // Walks the sets in step with the names without checking for the end, which holds because a
  // successful symbol stage pushed one set for each name.
  std::list<SetOfMonads>::const_iterator set = m_sets.begin();
  for (const std::string& name : m_names) {
    // A set without monads adds no row, so its name is absent from the table although the set
    // exists.
    appendRanges(m_pResult, {name}, *set);
    ++set;
  }
  return true;
}

// ---- MONAD SET CALCULATION ----

MonadSetCalculationStatement::MonadSetCalculationStatement(SiftExecEnv* env,
                                                           MonadSetChainElement* calculation)
    : Statement(env), m_pCalculation(calculation) {}

MonadSetCalculationStatement::~MonadSetCalculationStatement() = default;

void MonadSetCalculationStatement::weed(bool& ok) {
  ok = true;
  m_pCalculation->weed(m_pEnv, ok);
}

bool MonadSetCalculationStatement::exec() {
  SetOfMonads value;
  // The chain does the combining and leaves the outcome in value, which starts empty.
  m_pCalculation->exec(value);
  m_pResult = newResultTable({{"mse_first", kTCMonad_m}, {"mse_last", kTCMonad_m}});
  // There is no name to show, so the leading cells are empty and each row holds just the two
  // bounds.
  appendRanges(m_pResult, {}, value);
  return true;
}

// ---- GET MONADS ----

GetMonadsStatement::GetMonadsStatement(SiftExecEnv* env, ID_D* id_ds,
                                       std::string* object_type_name)
    : ObjectTypeStatement(env, object_type_name), m_pID_Ds(id_ds) {}

GetMonadsStatement::~GetMonadsStatement() = default;

bool GetMonadsStatement::symbol(bool& ok) { return symbolObjectTypeExists(ok); }

bool GetMonadsStatement::exec() {
  // The id_ds are gathered as a set of numbers, so 7, 3, 3 is asked for as 3 and 7, without the
  // repeat and in ascending order.
  SetOfMonads id_ds;
  m_pID_Ds->addToSetOfMonads(id_ds);
  // The table must exist before the call, since the storage layer writes the rows into it
  // directly.
  m_pResult = newResultTable(
      {{"object_id_d", kTCID_D}, {"mse_first", kTCMonad_m}, {"mse_last", kTCMonad_m}});
  return m_pEnv->m_pDB->getMonadsFromID_Ds(id_ds, *m_pObjectTypeName, m_object_range_type,
                                            m_pResult);
}

// ---- INSERT and DELETE MONADS ----

MonadsStatement::MonadsStatement(SiftExecEnv* env, SiftMonadSetElement* literal)
    : Statement(env), m_pLiteral(literal) {}

MonadsStatement::~MonadsStatement() = default;

void MonadsStatement::weed(bool& ok) {
  // weed has no return value, so clearing ok is its way to stop the statement; symbol and exec
  // return false instead.
  appendError(m_pEnv, kNotImplemented);
  ok = false;
}

bool MonadsStatement::symbol(bool&) {
  appendError(m_pEnv, kNotImplemented);
  return false;
}

bool MonadsStatement::exec() {
  appendError(m_pEnv, kNotImplemented);
  return false;
}
