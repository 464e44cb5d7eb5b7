// The scripted connection: rule matching, the rows of a SELECT, column reads and
// transactions as the SQLite 3 connection runs them.
#include "scripted_connection.h"

#include <gtest/gtest.h>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/strata_utils.h"
#include "stratos/storage/string_func.h"

// Rules are tried in the order they were added, so a broad fragment added early hides a later,
// narrower one until its uses run out. A negative uses never runs out.
void ScriptedConnection::refuse(const std::string& fragment, const std::string& error,
                                int uses) {
  m_rules.push_back(Rule{fragment, kRefuse, error, Rows(), uses});
}

void ScriptedConnection::answer(const std::string& fragment, const Rows& rows, int uses) {
  m_rules.push_back(Rule{fragment, kAnswer, std::string(), rows, uses});
}

// The rows are delivered as usual and the step past the last one fails, without an error text.
void ScriptedConnection::failStepAfter(const std::string& fragment, const Rows& rows, int uses) {
  m_rules.push_back(Rule{fragment, kFailStepAfter, std::string(), rows, uses});
}

// The rules, the run count and the prepared statement stay, so runPrepared goes on counting from
// earlier runs.
void ScriptedConnection::clearRecord() {
  m_statements.clear();
  m_overlaps.clear();
  m_opened_names.clear();
  m_given_keys.clear();
  m_runs.clear();
}

// Common entry of execSelect, execCommand and prepareCommand: it records the statement, ends the
// previous one and uses up one use of the first matching rule, whatever its kind. Null means no
// rule applies.
const ScriptedConnection::Rule* ScriptedConnection::take(const std::string& sql) {
  m_statements.push_back(sql);
  if (m_has_row) {
    m_overlaps.push_back(sql);
    if (m_fail_on_overlap) {
      ADD_FAILURE() << "A statement ran while a SELECT still stood on a row:\n" << sql;
    }
  }
  // Must follow the overlap check, since it clears m_has_row. It also voids the current ticket,
  // even if the new statement is then refused.
  finalize();
  for (Rule& rule : m_rules) {
    if (rule.uses != 0 && sql.find(rule.fragment) != std::string::npos) {
      if (rule.uses > 0) {
        --rule.uses;
      }
      return &rule;
    }
  }
  return nullptr;
}

bool ScriptedConnection::execSelect(const std::string& sql) {
  const Rule* rule = take(sql);
  if (rule != nullptr && rule->kind == kRefuse) {
    appendError(rule->error);
    return false;
  }
  // Without a rule the rows stay empty after take, and the SELECT succeeds with no rows.
  if (rule != nullptr) {
    m_rows = rule->rows;
    m_fail_last_step = rule->kind == kFailStepAfter;
  }
  m_row_index = 0;
  m_has_row = !m_rows.empty();
  // With no rows the first step is also the last, so a kFailStepAfter rule fails here instead of
  // in getNextTuple.
  return m_has_row || !m_fail_last_step;
}

bool ScriptedConnection::execCommand(const std::string& sql) {
  const Rule* rule = take(sql);
  if (rule != nullptr && rule->kind == kRefuse) {
    appendError(rule->error);
    return false;
  }
  return true;
}

bool ScriptedConnection::getRemoteErrorMessage(std::string& text) {
  if (!m_remote_error) {
    return false;
  }
  text = *m_remote_error;
  return true;
}

bool ScriptedConnection::beginTransaction() {
  if (m_in_transaction) {
    return false;
  }
  m_in_transaction = execCommand("BEGIN");
  return m_in_transaction;
}

bool ScriptedConnection::commitTransaction() {
  if (!m_in_transaction) {
    appendError("commitTransaction: No transaction in progress.");
    return false;
  }
  // Cleared before COMMIT runs, so a refused COMMIT still leaves no transaction in progress.
  m_in_transaction = false;
  return execCommand("COMMIT");
}

bool ScriptedConnection::abortTransaction() {
  if (!m_in_transaction) {
    appendError("abortTransaction: No transaction in progress.");
    return false;
  }
  m_in_transaction = false;
  return execCommand("ROLLBACK");
}

// execSelect already stands on the first row. With two rows, the first call gives more = true, the
// second more = false and still returns true unless the last step is to fail; a third returns
// false.
bool ScriptedConnection::getNextTuple(bool& more) {
  more = false;
  if (!m_has_row) {
    return false;
  }
  ++m_row_index;
  m_has_row = m_row_index < m_rows.size();
  more = m_has_row;
  return m_has_row || !m_fail_last_step;
}

const ScriptedConnection::Cell* ScriptedConnection::cell(int column) const {
  if (!m_has_row || column < 0) {
    return nullptr;
  }
  const Row& row = m_rows[m_row_index];
  if (static_cast<size_t>(column) >= row.size()) {
    return nullptr;
  }
  return &row[static_cast<size_t>(column)];
}

bool ScriptedConnection::accessTuple(int column, std::string& value) {
  const Cell* c = cell(column);
  if (c == nullptr) {
    return false;
  }
  // A null pointer means no such cell and returns false; a cell without a value is SQL NULL and
  // throws.
  if (!*c) {
    throw StrataNULLValueException();
  }
  value = **c;
  return true;
}

bool ScriptedConnection::accessTuple(int column, int32_t& value) {
  const Cell* c = cell(column);
  if (c == nullptr) {
    return false;
  }
  if (!*c) {
    throw StrataNULLValueException();
  }
  value = string2long(**c);
  return true;
}

bool ScriptedConnection::accessTuple(int column, bool& value) {
  const Cell* c = cell(column);
  if (c == nullptr) {
    return false;
  }
  // An empty text has no first character to convert, so it counts as NULL here.
  if (!*c || (*c)->empty()) {
    throw StrataNULLValueException();
  }
  value = char2bool((**c)[0]);
  return true;
}

// m_last_ticket is kept, so a voided ticket does not match a later statement.
void ScriptedConnection::finalize() {
  m_prepared_ticket = 0;
  m_rows.clear();
  m_row_index = 0;
  m_has_row = false;
  m_fail_last_step = false;
}

bool ScriptedConnection::useDatabase(const std::string& name, const std::string& key, bool) {
  // The COMMIT goes through take and is recorded; its result does not affect the return value.
  if (m_in_transaction) {
    commitTransaction();
  }
  finalize();
  m_opened_names.push_back(name);
  m_given_keys.push_back(key);
  return m_use_database_result;
}

bool ScriptedConnection::vacuum(bool analyze) {
  if (!execCommand("VACUUM")) {
    return false;
  }
  return !analyze || execCommand("ANALYZE");
}

bool ScriptedConnection::getDataVersion(int64_t& version) {
  ++m_data_version_questions;
  version = m_data_version;
  return m_data_version_set;
}

bool ScriptedConnection::getLastInsertRowID(id_d& id) {
  id = m_last_insert_row_id;
  return m_last_insert_row_id_ok;
}

bool ScriptedConnection::prepareCommand(const std::string& sql, uint64_t& ticket) {
  ticket = 0;
  const Rule* rule = take(sql);
  if (rule != nullptr && rule->kind == kRefuse) {
    appendError(rule->error);
    return false;
  }
  m_prepared_sql = sql;
  m_parameters.clear();
  m_prepared_ticket = ++m_last_ticket;
  ticket = m_prepared_ticket;
  return true;
}

bool ScriptedConnection::isPrepared(uint64_t ticket) const {
  return ticket != 0 && ticket == m_prepared_ticket;
}

// Indexes start at 1: binding 3 first grows the list to three and fills slot 2, leaving the first
// two at their default.
bool ScriptedConnection::bind(int index, const std::string& value) {
  if (m_prepared_ticket == 0 || index < 1) {
    return false;
  }
  if (m_parameters.size() < static_cast<size_t>(index)) {
    m_parameters.resize(static_cast<size_t>(index));
  }
  m_parameters[static_cast<size_t>(index) - 1] = value;
  return true;
}

bool ScriptedConnection::bindInt(int index, int32_t value) {
  return bind(index, long2string(value));
}

// The quotes tell text from integers in the recorded runs: text 5 is kept as '5', integer 5 as 5.
bool ScriptedConnection::bindText(int index, const std::string& value) {
  return bind(index, "'" + value + "'");
}

// Bypasses take, so rules and the overlap check do not apply, and the ticket and parameters remain
// for another run.
bool ScriptedConnection::runPrepared() {
  if (m_prepared_ticket == 0) {
    return false;
  }
  m_runs.push_back(PreparedRun{m_prepared_sql, m_parameters});
  // The run is recorded even when refused. Counting from 0 with m_refuse_runs_from at 2, two runs
  // pass and the third is refused.
  if (m_run_count++ >= m_refuse_runs_from) {
    appendError(m_run_error);
    return false;
  }
  return true;
}
