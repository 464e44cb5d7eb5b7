// ScriptedConnection: a StrataConnection for tests that answers from a script
// instead of a database, so that the storage layer's error paths that a healthy
// SQLite file cannot provoke (a refused statement, a NULL cell, a failed commit, a
// failed step) can be driven, and that records every statement it is given.
//
// A script is a list of rules, tried in the order they were added; the first rule
// whose fragment occurs in a statement's text, and that has uses left, answers it.
// A statement that no rule answers succeeds: a command runs, a SELECT has no rows.
// Transactions, VACUUM and ANALYZE run as the statements "BEGIN", "COMMIT",
// "ROLLBACK", "VACUUM" and "ANALYZE", so rules refuse them like any other.
//
// A prepared command is recorded among the statements when it is prepared; a rule
// that refuses it makes the preparation fail. Each run is recorded with its bound
// parameters and may be refused by refuseRunsFrom.
//
// The storage layer runs one statement at a time: it finalizes a SELECT before it
// runs the next statement. A statement that comes while a SELECT still stands on a
// row is recorded as an overlap and, unless allowOverlaps() was called, fails the
// running test.
#ifndef SCRIPTED_CONNECTION_H_
#define SCRIPTED_CONNECTION_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stratos/storage/conn.h"

class ScriptedConnection : public StrataConnection {
 public:
  typedef std::optional<std::string> Cell;  // std::nullopt is a NULL
  typedef std::vector<Cell> Row;
  typedef std::vector<Row> Rows;

  // A rule with this many uses never runs out.
  static constexpr int kAlways = -1;

  ScriptedConnection() = default;
  ~ScriptedConnection() override = default;

  // The statement fails; error is appended to the connection's error text.
  void refuse(const std::string& fragment, const std::string& error = "scripted refusal",
              int uses = kAlways);
  // A SELECT answers rows (a command just succeeds). A row with fewer cells than
  // a column asked for makes that read fail.
  void answer(const std::string& fragment, const Rows& rows, int uses = kAlways);
  // Like answer, but the step after the last row fails (with no rows, the first).
  void failStepAfter(const std::string& fragment, const Rows& rows, int uses = kAlways);

  // Whether useDatabase succeeds; true unless set.
  void setUseDatabaseResult(bool result) { m_use_database_result = result; }
  void setConnectionOk(bool ok) { m_connection_ok = ok; }
  // What getRemoteErrorMessage answers; none unless set.
  void setRemoteError(const std::string& text) { m_remote_error = text; }
  void setLastInsertRowID(id_d id) { m_last_insert_row_id = id; }
  // getLastInsertRowID then fails.
  void refuseLastInsertRowID() { m_last_insert_row_id_ok = false; }
  // What getDataVersion answers from now on; until set, it cannot tell.
  void setDataVersion(int64_t version) {
    m_data_version = version;
    m_data_version_set = true;
  }
  // getDataVersion then cannot tell any more.
  void loseDataVersion() { m_data_version_set = false; }
  // How often getDataVersion has been asked.
  int dataVersionQuestions() const { return m_data_version_questions; }
  // Overlapping statements are then only recorded.
  void allowOverlaps() { m_fail_on_overlap = false; }
  // Runs of prepared commands fail from the run numbered first (counted from 0 over
  // the connection's life) on; error is appended to the connection's error text.
  void refuseRunsFrom(size_t first, const std::string& error = "scripted refusal") {
    m_refuse_runs_from = first;
    m_run_error = error;
  }

  // One run of a prepared command: its text and the parameters bound at that
  // moment, integers in decimal and texts between single quotes.
  struct PreparedRun {
    std::string sql;
    std::vector<std::string> parameters;
  };

  // Every statement in the order given, including "BEGIN", "COMMIT" and "ROLLBACK".
  const std::vector<std::string>& statements() const { return m_statements; }
  // The statements that came while a SELECT still stood on a row.
  const std::vector<std::string>& overlaps() const { return m_overlaps; }
  // Every run of a prepared command, refused ones too.
  const std::vector<PreparedRun>& preparedRuns() const { return m_runs; }
  // The names and keys that useDatabase was given, in order.
  const std::vector<std::string>& openedNames() const { return m_opened_names; }
  const std::vector<std::string>& givenKeys() const { return m_given_keys; }
  bool inTransaction() const override { return m_in_transaction; }
  // Forgets the statements, overlaps, opened names and runs recorded so far.
  void clearRecord();

  bool connectionOk() override { return m_connection_ok; }
  bool execSelect(const std::string& sql) override;
  bool execCommand(const std::string& sql) override;
  // The same as execCommand: the script answers texts, not statements.
  bool execStatement(const std::string& sql) override { return execCommand(sql); }
  bool getRemoteErrorMessage(std::string& text) override;
  bool beginTransaction() override;
  bool commitTransaction() override;
  bool abortTransaction() override;
  bool getNextTuple(bool& more) override;
  bool hasRow() override { return m_has_row; }
  bool accessTuple(int column, std::string& value) override;
  bool accessTuple(int column, int32_t& value) override;
  bool accessTuple(int column, bool& value) override;
  void finalize() override;
  bool useDatabase(const std::string& name, const std::string& key, bool create) override;
  bool vacuum(bool analyze) override;
  bool getLastInsertRowID(id_d& id) override;
  bool getDataVersion(int64_t& version) override;
  bool prepareCommand(const std::string& sql, uint64_t& ticket) override;
  bool isPrepared(uint64_t ticket) const override;
  bool bindInt(int index, int32_t value) override;
  bool bindText(int index, const std::string& value) override;
  bool runPrepared() override;

 private:
  bool bind(int index, const std::string& value);

  enum eRuleKind { kRefuse, kAnswer, kFailStepAfter };
  struct Rule {
    std::string fragment;
    eRuleKind kind;
    std::string error;
    Rows rows;
    int uses;
  };

  // Records sql, notes an overlap, and finds the rule that answers it (or null).
  const Rule* take(const std::string& sql);
  // The cell of the current row for column; null when there is no such cell.
  const Cell* cell(int column) const;

  std::vector<Rule> m_rules;
  std::vector<std::string> m_statements;
  std::vector<std::string> m_overlaps;
  std::vector<std::string> m_opened_names;
  std::vector<std::string> m_given_keys;
  std::optional<std::string> m_remote_error;
  Rows m_rows;             // the rows of the current SELECT
  size_t m_row_index = 0;  // the row it stands on
  bool m_has_row = false;
  bool m_fail_last_step = false;
  bool m_in_transaction = false;
  bool m_use_database_result = true;
  bool m_connection_ok = true;
  bool m_fail_on_overlap = true;
  id_d m_last_insert_row_id = 0;
  bool m_last_insert_row_id_ok = true;
  int64_t m_data_version = 0;
  bool m_data_version_set = false;
  int m_data_version_questions = 0;
  std::string m_prepared_sql;
  std::vector<std::string> m_parameters;  // of the prepared command
  uint64_t m_prepared_ticket = 0;         // 0 when no command is prepared
  uint64_t m_last_ticket = 0;
  std::vector<PreparedRun> m_runs;
  size_t m_run_count = 0;  // over the connection's life
  size_t m_refuse_runs_from = SIZE_MAX;
  std::string m_run_error;
};

#endif  // SCRIPTED_CONNECTION_H_
