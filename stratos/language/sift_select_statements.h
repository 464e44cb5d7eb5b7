// The topographic SELECT: the statement that matches a query pattern against the
// monad sequence and answers with a sheaf, or a flat sheaf for RETURNING FLAT
// SHEAF. QueryBase holds what a topographic query needs besides the statement
// plumbing (the IN clause, the maximum range, what to return, the query tree) and
// runs the five stages for it; SelectStatement is the statement the parser builds,
// whose stages forward to its QueryBase part.
#ifndef SIFT_SELECT_STATEMENTS_H_
#define SIFT_SELECT_STATEMENTS_H_

#include <cstdint>
#include <memory>
#include <string>

#include "stratos/query/sift_query_clauses.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/query/sift_statement.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/string_list.h"

class MaxRange;
class SiftExecEnv;
class SiftMonadSetElement;
class SiftResult;
class Topograph;

// What a SELECT returns.
enum eSheafReturnKind : int32_t { kFullSheaf = 0, kFlatSheaf = 1 };

// The RETURNING clause as the parser records it.
class ReturningClause : public PooledNode {
 public:
  // kFullSheaf (object_type_names null) or kFlatSheaf with the names after ON in
  // written order (empty for every object type); takes over the list.
  ReturningClause(eSheafReturnKind kind, StringList* object_type_names)
      : m_kind(kind), m_pObjectTypeNames(object_type_names) {}

  eSheafReturnKind getKind() const { return m_kind; }
  // Null for a full sheaf.
  const StringList* getObjectTypeNames() const { return m_pObjectTypeNames.get(); }

 private:
  eSheafReturnKind m_kind;
  std::unique_ptr<StringList> m_pObjectTypeNames;
};

// SELECT FOCUS is 0, SELECT ALL 1; both select the same.
enum eFocusSpec : int32_t { kSelectFocus = 0, kSelectAll = 1 };

class QueryBase : public PooledNode {
 public:
  // The form with a written IN set (the parser gives 1 to 2100000000 for IN ALL and
  // for no IN clause). Takes over every pointer, none of which may be null.
  QueryBase(eFocusSpec focus_spec, SiftMonadSetElement* in_monad_set, MaxRange* max_range,
            ReturningClause* returning, Topograph* topograph);
  // The form IN monad_set_name, a stored monad set.
  QueryBase(eFocusSpec focus_spec, std::string* monad_set_name, MaxRange* max_range,
            ReturningClause* returning, Topograph* topograph);
  virtual ~QueryBase();
  QueryBase(const QueryBase&) = delete;
  QueryBase& operator=(const QueryBase&) = delete;

  // The statement stages for the query; env is the statement's environment.
  virtual void weed(SiftExecEnv* env, bool& ok);
  // Loads the named IN set and resolves the flat sheaf's object types and the tree.
  virtual bool symbol(SiftExecEnv* env, bool& ok);
  virtual bool type(SiftExecEnv* env, bool& ok);
  // Makes the substrate: the IN set, confined to the database's monads unless a
  // top-level object block relates a set-of-monads feature of its own.
  virtual bool monads(SiftExecEnv* env, bool& ok);
  // Runs the retrieval into a new result (a failed sheaf for an empty substrate);
  // false, and no result, when fetching the objects failed. Caller owns the result.
  virtual bool exec(SiftExecEnv* env, SiftResult*& result);

  eFocusSpec getFocusSpec() const { return m_focusSpec; }
  // Empty until symbol and monads have filled it.
  const SetOfMonads& getSubstrate() const { return m_substrate; }
  Topograph* getTopograph() const { return m_pTopograph.get(); }

 private:
  eFocusSpec m_focusSpec;
  std::unique_ptr<SiftMonadSetElement> m_pInMonadSet;  // null in the named form
  std::unique_ptr<MaxRange> m_pMaxRange;
  std::unique_ptr<ReturningClause> m_pReturning;
  std::unique_ptr<Topograph> m_pTopograph;
  SetOfMonads m_substrate;
  std::unique_ptr<std::string> m_pMonadSetName;  // null in the written form
  FlatObjectTypes m_flatObjectTypes;
};

class SelectStatement : public Statement, public QueryBase {
 public:
  // The two forms of QueryBase; env is not owned.
  SelectStatement(SiftExecEnv* env, eFocusSpec focus_spec, SiftMonadSetElement* in_monad_set,
                  MaxRange* max_range, ReturningClause* returning, Topograph* topograph);
  SelectStatement(SiftExecEnv* env, eFocusSpec focus_spec, std::string* monad_set_name,
                  MaxRange* max_range, ReturningClause* returning, Topograph* topograph);
  ~SelectStatement() override;

  // The stages of the statement; QueryBase's stages of the query, which these
  // call, stay in view beside them.
  using QueryBase::exec;
  using QueryBase::monads;
  using QueryBase::symbol;
  using QueryBase::type;
  using QueryBase::weed;
  void weed(bool& ok) override;
  bool symbol(bool& ok) override;
  bool type(bool& ok) override;
  bool monads(bool& ok) override;
  bool exec() override;
  bool onlyReads() const override { return true; }
};

#endif  // SIFT_SELECT_STATEMENTS_H_
