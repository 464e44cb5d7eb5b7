// CheckedConnection: a real connection wrapped for tests so that the storage
// layer's rule of one statement at a time is enforced over real data. Every call
// goes to the wrapped connection; a statement (including a transaction's) that
// comes while a SELECT still stands on a row fails the running test, since on the
// real connection it would silently end that SELECT and lose its remaining rows.
// The SELECTs given are recorded.
#ifndef CHECKED_CONNECTION_H_
#define CHECKED_CONNECTION_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stratos/storage/conn.h"

class CheckedConnection : public StrataConnection {
 public:
  explicit CheckedConnection(std::unique_ptr<StrataConnection> inner) : m_inner(std::move(inner)) {}

  bool connectionOk() override { return m_inner->connectionOk(); }
  bool execSelect(const std::string& sql) override {
    check(sql);
    m_selects.push_back(sql);
    return forward(m_inner->execSelect(sql));
  }
  bool execCommand(const std::string& sql) override {
    check(sql);
    return forward(m_inner->execCommand(sql));
  }
  bool execStatement(const std::string& sql) override {
    check(sql);
    return forward(m_inner->execStatement(sql));
  }
  bool getRemoteErrorMessage(std::string& text) override {
    return m_inner->getRemoteErrorMessage(text);
  }
  bool beginTransaction() override {
    check("BEGIN");
    return forward(m_inner->beginTransaction());
  }
  bool commitTransaction() override {
    check("COMMIT");
    return forward(m_inner->commitTransaction());
  }
  bool abortTransaction() override {
    check("ROLLBACK");
    return forward(m_inner->abortTransaction());
  }
  bool getNextTuple(bool& more) override { return forward(m_inner->getNextTuple(more)); }
  bool hasRow() override { return m_inner->hasRow(); }
  bool accessTuple(int column, std::string& value) override {
    return m_inner->accessTuple(column, value);
  }
  bool accessTuple(int column, int32_t& value) override {
    return m_inner->accessTuple(column, value);
  }
  bool accessTuple(int column, bool& value) override { return m_inner->accessTuple(column, value); }
  bool accessTuples(int first_column, int count, int32_t* values) override {
    return m_inner->accessTuples(first_column, count, values);
  }
  void finalize() override { m_inner->finalize(); }
  bool useDatabase(const std::string& name, const std::string& key, bool create) override {
    return forward(m_inner->useDatabase(name, key, create));
  }
  bool vacuum(bool analyze) override {
    check("VACUUM");
    return forward(m_inner->vacuum(analyze));
  }
  bool getLastInsertRowID(id_d& id) override { return m_inner->getLastInsertRowID(id); }
  // Asked through a statement of its own, which leaves a SELECT standing on a row alone.
  bool getDataVersion(int64_t& version) override {
    return forward(m_inner->getDataVersion(version));
  }
  // Lookups beside the current statement leave a SELECT standing on a row alone.
  bool canSelectAside() const override { return m_inner->canSelectAside(); }
  bool selectPairsAside(const std::string& sql, const int32_t* key,
                        const std::function<bool(int32_t, const std::string&)>& row) override {
    return forward(m_inner->selectPairsAside(sql, key, row));
  }
  bool prepareCommand(const std::string& sql, uint64_t& ticket) override {
    check(sql);
    return forward(m_inner->prepareCommand(sql, ticket));
  }
  bool isPrepared(uint64_t ticket) const override { return m_inner->isPrepared(ticket); }
  bool bindInt(int index, int32_t value) override { return m_inner->bindInt(index, value); }
  bool bindText(int index, const std::string& value) override {
    return m_inner->bindText(index, value);
  }
  bool bindInts(int first_index, int count, const int32_t* values) override {
    return m_inner->bindInts(first_index, count, values);
  }
  bool runPrepared() override { return forward(m_inner->runPrepared()); }

  // The SELECTs given since the connection was made or the record cleared, in order.
  const std::vector<std::string>& selects() const { return m_selects; }
  void clearSelects() { m_selects.clear(); }

 private:
  void check(const std::string& sql) {
    if (m_inner->hasRow()) {
      ADD_FAILURE() << "A statement ran while a SELECT still stood on a row:\n" << sql;
    }
  }
  // Moves the wrapped connection's new error text into this connection's, where
  // the storage layer reads it.
  bool forward(bool result) {
    std::string text = m_inner->getErrorMessage();
    if (!text.empty()) {
      appendError(text);
      m_inner->clearError();
    }
    return result;
  }

  std::unique_ptr<StrataConnection> m_inner;
  std::vector<std::string> m_selects;
};

#endif  // CHECKED_CONNECTION_H_
