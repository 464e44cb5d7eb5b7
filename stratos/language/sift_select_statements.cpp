// The topographic SELECT: QueryBase runs the query tree's compile stages, makes the
// substrate, and hands the tree to the retrieval; SelectStatement forwards the
// pipeline's stages to it.
#include "sift_select_statements.h"

#include <set>
#include <utility>

#include "sift_statement_clauses.h"
#include "sift_statement_support.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_R.h"
#include "stratos/query/sift_execution_environment.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_result.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/stratadb.h"
#include "stratos/storage/string_func.h"

// ---- QueryBase ----

QueryBase::QueryBase(eFocusSpec focus_spec, SiftMonadSetElement* in_monad_set,
                     MaxRange* max_range, ReturningClause* returning, Topograph* topograph)
    : m_focusSpec(focus_spec), m_pInMonadSet(in_monad_set), m_pMaxRange(max_range),
      m_pReturning(returning), m_pTopograph(topograph) {}

// m_pInMonadSet stays null in this form. The monads stage then adds no written set and works on
// what symbol has loaded into m_substrate.
QueryBase::QueryBase(eFocusSpec focus_spec, std::string* monad_set_name, MaxRange* max_range,
                     ReturningClause* returning, Topograph* topograph)
    : m_focusSpec(focus_spec), m_pMaxRange(max_range), m_pReturning(returning),
      m_pTopograph(topograph), m_pMonadSetName(monad_set_name) {}

// Defined here because the header only forward-declares MaxRange, Topograph and
// SiftMonadSetElement, and unique_ptr needs the complete types to delete them.
QueryBase::~QueryBase() = default;

// Stops at the first part that fails, so the query tree is weeded only after the IN set and the
// maximum range have passed.
void QueryBase::weed(SiftExecEnv* env, bool& ok) {
  // A reversed range in the IN set would throw when the substrate is built.
  ok = true;
  SiftMonadSetElement::weedMonotonic(m_pInMonadSet.get(), env, ok);
  if (!ok) {
    return;
  }
  m_pMaxRange->weed(env, ok);
  if (ok) {
    m_pTopograph->weed(env, ok);
  }
}

// A false return stands for a database error and ends the stage at once. An error in the query
// itself normally returns true with ok false, as for a named monad set that does not exist.
bool QueryBase::symbol(SiftExecEnv* env, bool& ok) {
  ok = true;
  if (!m_pMaxRange->symbol(env, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  StrataDB* db = env->m_pDB;
  if (m_pMonadSetName) {
    const std::string& name = *m_pMonadSetName;
    // ok doubles as the existence flag here, and the stored monads go straight into m_substrate,
    // where the monads stage expects them.
    if (!db->monadSetExists(name, ok, m_substrate)) {
      appendError(env, "Database error getting arbitrary monad set '" + name + "'.");
      return false;
    }
    if (!ok) {
      appendError(env, "Arbitrary monad set '" + name + "' does not exist.");
      return true;
    }
  }
  // The kind has to be tested before the list is touched, since getObjectTypeNames gives null for
  // a full sheaf.
  if (m_pReturning->getKind() == kFlatSheaf) {
    for (ParserListConstIterator<std::string> it = m_pReturning->getObjectTypeNames()->const_iterator();
         it.hasNext();) {
      const std::string name = it.next();
      bool exists = false;
      id_d id = NIL;
      eObjectRangeType range_type = kMultipleRangeObjects;
      eMonadUniquenessType uniqueness = kNonUniqueMonads;
      if (!db->objectTypeExists(name, exists, id, range_type, uniqueness)) {
        appendError(env, "DB error checking existence of object type name '" + name +
                             "' in flat sheaf list.\n");
        return false;
      }
      if (!exists) {
        // Reported as a database error: the flag stays set.
        appendError(env, "Object type name '" + name + "' in flat sheaf list does not exist.\n");
        return false;
      }
      // The ids are kept in written order for flattenSheaf in exec. If no names follow ON, the
      // list stays empty, which stands for every object type.
      m_flatObjectTypes.emplace_back(id, name);
    }
  }
  return m_pTopograph->symbol(env, ok);
}

bool QueryBase::type(SiftExecEnv* env, bool& ok) {
  if (!m_pMaxRange->type(env, ok)) {
    return false;
  }
  if (!ok) {
    return true;
  }
  return m_pTopograph->type(env, kMultipleRangeObjects, ok);
}

// Completes m_substrate and cuts it to the database's monads when the tree uses only those. With
// monads 1-500 in the database and IN {100-600}, the substrate becomes 100-500; if usesOnlyMonads
// is false, it stays 100-600.
bool QueryBase::monads(SiftExecEnv* env, bool& ok) {
  // Without an IN clause (and with IN ALL) the written set is 1..MAX_MONAD, from which
  // the set of all monads, when it is cut, comes out whole: it is then taken as it is.
  const bool whole_range = m_pInMonadSet != nullptr && m_substrate.isEmpty() &&
                           m_pInMonadSet->getNext() == nullptr && m_pInMonadSet->first() == 1 &&
                           m_pInMonadSet->last() == MAX_MONAD;
  // Does nothing in the named form. For the whole range the call is put off, so that 1..MAX_MONAD
  // is built only on the paths that need it.
  auto addWrittenSet = [this] {
    if (m_pInMonadSet) {
      m_pInMonadSet->addToSetOfMonads(m_substrate);
    }
  };
  if (!whole_range) {
    addWrittenSet();
  }
  bool database_has_monads = false;
  try {
    if (!env->updateAll_m_1()) {
      // The postponed set is added even on failure, so m_substrate holds the written set here
      // whichever IN clause was used.
      if (whole_range) {
        addWrittenSet();
      }
      return false;
    }
    database_has_monads = !env->m_all_m_1.isEmpty();
  } catch (const BadMonadsException&) {
    // Bad monads count as a database without monads: the substrate is emptied below and exec makes
    // a failed sheaf without a retrieval.
    database_has_monads = false;
  }
  if (database_has_monads) {
    if (m_pTopograph->usesOnlyMonads()) {
      // Copying gives the same set as the intersection only if no monad lies below 1. All monads
      // at 1-500 come out of a cut with 1..MAX_MONAD unchanged, but a set that starts at 0 would
      // lose that monad, so it takes the other branch.
      if (whole_range && env->m_all_m_1.first() >= 1) {
        m_substrate = env->m_all_m_1;
      } else {
        if (whole_range) {
          addWrittenSet();
        }
        m_substrate = SetOfMonads::intersect(m_substrate, env->m_all_m_1);
      }
    } else if (whole_range) {
      // No cut is made for this tree, so the substrate has to be the full written range and not
      // just the database's own monads.
      addWrittenSet();
    }
  } else {
    // This also discards a written or stored IN set that was already in the substrate.
    m_substrate.clear();
  }
  // This is the only step that is given ok; the failures above are told by the return value alone.
  return m_pMaxRange->monads(env, ok);
}

// result is assigned only on success, so after a false return the caller's pointer still has its
// former value.
bool QueryBase::exec(SiftExecEnv* env, SiftResult*& result) {
  bool ok = true;
  // Has to come before R_query, which is given the value from getMaxRange.
  m_pMaxRange->exec(env, ok);
  std::unique_ptr<SiftResult> made;
  // An empty substrate has nothing to search, so R_query is skipped. The answer is still a result
  // object, and the stage counts as a success.
  if (m_substrate.isEmpty()) {
    env->setOBBVec(nullptr);
    made.reset(new SiftResult(new Sheaf(true), env));
  } else {
    Sheaf* sheaf = R_query(env, m_pTopograph.get(), m_substrate, m_pMaxRange->getMaxRange(),
                           nullptr);
    if (sheaf == nullptr) {
      return false;
    }
    made.reset(new SiftResult(sheaf, env));
  }
  // Applies to both paths, so a failed sheaf is flattened as well when a flat one was asked for.
  if (m_pReturning->getKind() == kFlatSheaf) {
    made->flattenSheaf(m_flatObjectTypes);
  }
  // Until this point made owns the result and frees it if flattening throws; from here on it is
  // the caller's.
  result = made.release();
  return true;
}

// ---- SelectStatement ----

SelectStatement::SelectStatement(SiftExecEnv* env, eFocusSpec focus_spec,
                                 SiftMonadSetElement* in_monad_set, MaxRange* max_range,
                                 ReturningClause* returning, Topograph* topograph)
    : Statement(env), QueryBase(focus_spec, in_monad_set, max_range, returning, topograph) {}

SelectStatement::SelectStatement(SiftExecEnv* env, eFocusSpec focus_spec,
                                 std::string* monad_set_name, MaxRange* max_range,
                                 ReturningClause* returning, Topograph* topograph)
    : Statement(env), QueryBase(focus_spec, monad_set_name, max_range, returning, topograph) {}

SelectStatement::~SelectStatement() = default;

// The qualified name calls QueryBase's own version directly, without virtual dispatch, and
// supplies the environment held by the Statement part.
void SelectStatement::weed(bool& ok) { QueryBase::weed(m_pEnv, ok); }

bool SelectStatement::symbol(bool& ok) { return QueryBase::symbol(m_pEnv, ok); }

bool SelectStatement::type(bool& ok) { return QueryBase::type(m_pEnv, ok); }

bool SelectStatement::monads(bool& ok) { return QueryBase::monads(m_pEnv, ok); }

// The result lands in m_pResult of the Statement part, which keeps its former value if the
// retrieval fails.
bool SelectStatement::exec() { return QueryBase::exec(m_pEnv, m_pResult); }
