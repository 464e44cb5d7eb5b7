// The statements on named monad sets (CREATE, UPDATE and DROP MONAD SET, GET MONAD
// SETS), the stateless MONAD SET CALCULATION, GET MONADS (the monads of objects
// given by id_d), and INSERT and DELETE MONADS, which the language has but which
// always fail.
//
// The parser builds each statement and hands it the heap objects it made (names,
// written monad sets, calculation and id_d chains), which the statement owns.
#ifndef SIFT_MONADS_STATEMENTS_H_
#define SIFT_MONADS_STATEMENTS_H_

#include <list>
#include <memory>
#include <string>

#include "sift_object_type_statements.h"
#include "sift_statement_clauses.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/string_list.h"

// A statement about one named monad set, which must exist for UPDATE and DROP.
class MonadSetStatement : public Statement {
 public:
  // Takes over monad_set_name.
  MonadSetStatement(SiftExecEnv* env, std::string* monad_set_name, bool must_exist);
  ~MonadSetStatement() override;

  // When the set must exist, it is read into the stored set.
  bool symbol(bool& ok) override;

 protected:
  std::unique_ptr<std::string> m_pMonadSetName;
  bool m_must_exist;
  SetOfMonads m_stored;
};

// CREATE and UPDATE MONAD SET: a written set, or (UPDATE only) another stored set,
// gives the operand.
class CreateOrUpdateMonadSetStatement : public MonadSetStatement {
 public:
  // Takes over the name and the written set (not null).
  CreateOrUpdateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                                  SiftMonadSetElement* literal, bool must_exist);
  // Takes over both names; the named set must exist.
  CreateOrUpdateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                                  std::string* other_monad_set_name);
  ~CreateOrUpdateMonadSetStatement() override;

  void weed(bool& ok) override;
  bool symbol(bool& ok) override;
  // Evaluates the written set into the operand.
  bool monads(bool& ok) override;

 protected:
  std::unique_ptr<std::string> m_pOtherMonadSetName;
  std::unique_ptr<SiftMonadSetElement> m_pLiteral;
  SetOfMonads m_operand;
};

// Stores a set under the name; a name in use already is not refused, and the new
// set is stored beside the old one.
class CreateMonadSetStatement : public CreateOrUpdateMonadSetStatement {
 public:
  CreateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                          SiftMonadSetElement* literal);
  bool exec() override;
};

class UpdateMonadSetStatement : public CreateOrUpdateMonadSetStatement {
 public:
  // operation is kSOUnion, kSOIntersect, kSODifference or kSOReplace.
  UpdateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                          eSetOperation operation, std::string* other_monad_set_name);
  UpdateMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name,
                          eSetOperation operation, SiftMonadSetElement* literal);
  // Replaces the stored set by the result, in a transaction of its own unless one
  // runs already. Throws StratosException for another operation.
  bool exec() override;

 private:
  eSetOperation m_operation;
};

class DropMonadSetStatement : public MonadSetStatement {
 public:
  DropMonadSetStatement(SiftExecEnv* env, std::string* monad_set_name);
  bool exec() override;
};

// GET MONAD SETS: one row per range of each set ("monad_set_name", "mse_first",
// "mse_last"), the sets in the order of the names.
class GetMonadSetsStatement : public Statement {
 public:
  // Takes over names (written order), which is null for ALL.
  GetMonadSetsStatement(SiftExecEnv* env, StringList* names, bool all);
  ~GetMonadSetsStatement() override;

  // Every set named must exist; the sets are read here.
  bool symbol(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<StringList> m_pNames;
  bool m_all;
  std::list<std::string> m_names;
  std::list<SetOfMonads> m_sets;
};

// MONAD SET CALCULATION: the written sets combined strictly left to right; one row
// per range of the result ("mse_first", "mse_last").
class MonadSetCalculationStatement : public Statement {
 public:
  // Takes over the chain (the operand written last first), which must not be null.
  MonadSetCalculationStatement(SiftExecEnv* env, MonadSetChainElement* calculation);
  ~MonadSetCalculationStatement() override;

  void weed(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<MonadSetChainElement> m_pCalculation;
};

// GET MONADS: one row per range of each object's monads ("object_id_d", "mse_first",
// "mse_last"), the objects by ascending id_d.
class GetMonadsStatement : public ObjectTypeStatement {
 public:
  // Takes over the id_ds (not null) and the name.
  GetMonadsStatement(SiftExecEnv* env, ID_D* id_ds, std::string* object_type_name);
  ~GetMonadsStatement() override;

  // The object type must exist; a missing one has no text of its own.
  bool symbol(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<ID_D> m_pID_Ds;
};

// INSERT and DELETE MONADS: every stage refuses them as not implemented.
class MonadsStatement : public Statement {
 public:
  // Takes over the written set.
  MonadsStatement(SiftExecEnv* env, SiftMonadSetElement* literal);
  ~MonadsStatement() override;

  // The written set, its range written last first.
  const SiftMonadSetElement* getMonadSet() const { return m_pLiteral.get(); }

  void weed(bool& ok) override;
  bool symbol(bool& ok) override;
  bool exec() override;

 private:
  std::unique_ptr<SiftMonadSetElement> m_pLiteral;
};

class InsertMonadsStatement : public MonadsStatement {
 public:
  using MonadsStatement::MonadsStatement;
};

class DeleteMonadsStatement : public MonadsStatement {
 public:
  using MonadsStatement::MonadsStatement;
};

#endif  // SIFT_MONADS_STATEMENTS_H_
