// Statement: the root of every Sift statement class. It fixes the five stage
// operations that the pipeline calls in order (weed, symbol, type, monads, exec)
// and owns the statement's result.
//
// Contract of the stages: the bool reference is the compiler flag, left true on
// success and set false on a compiler error; the returned bool is the database
// success, false on a database error. A failing check appends its message to the
// environment's error text before it returns.
#ifndef SIFT_STATEMENT_H_
#define SIFT_STATEMENT_H_

class SiftExecEnv;
class SiftResult;

class Statement {
 public:
  // env is not owned and must outlive the statement.
  explicit Statement(SiftExecEnv* env);
  // Deletes the result unless setOwnsResult(false) handed it away.
  virtual ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The base stages find nothing to check and nothing to do.
  virtual void weed(bool& ok);
  virtual bool symbol(bool& ok);
  virtual bool type(bool& ok);
  virtual bool monads(bool& ok);
  virtual bool exec();
  // Whether the statement only reads the database; the pipeline then runs its
  // stages after weed in one read transaction, unless one is open.
  virtual bool onlyReads() const { return false; }

  // Null until exec made one.
  SiftResult* getResult() const { return m_pResult; }
  // Cleared by whoever takes the result's contents before the statement is deleted.
  void setOwnsResult(bool bOwnsResult) { m_bOwnsResult = bOwnsResult; }

 protected:
  bool m_bOwnsResult;
  SiftResult* m_pResult;  // owned while m_bOwnsResult
  SiftExecEnv* m_pEnv;
};

#endif  // SIFT_STATEMENT_H_
