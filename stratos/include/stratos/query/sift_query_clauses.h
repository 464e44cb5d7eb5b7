// The clauses that the query tree shares with the statements: written monad sets,
// with the part of a class that carries one (every block of a query is such a
// part), and the features a query asks for, from the parser's GET list to the chain
// of requests that the stages resolve and the retrieval fills.
//
// Ownership: a constructor takes over the heap strings and objects it is handed.
// Chains (sift_chain.h) own their rest, except where a class says otherwise; every
// chain is freed and walked with loops.
//
// Checks take the environment and the compiler flag; a compiler error appends its
// message to the environment's error text and clears the flag; the bool they return
// is false only on a database failure.
#ifndef SIFT_QUERY_CLAUSES_H_
#define SIFT_QUERY_CLAUSES_H_

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stratos/common/stratos_types.h"
#include "stratos/storage/infos.h"
#include "stratos/storage/monads.h"
#include "stratos/storage/table.h"
#include "stratos/storage/token.h"

class InstObject;
class MatchedObject;

// A base of the classes of the query tree and its clauses: their objects come from
// the slab pool (sift_slab_pool.h). A statement makes a few dozen of them and frees
// them all when it goes, a pattern the general heap serves poorly; the blocks a
// thread frees are kept for its next nodes of the same size (a Recycler).
struct PooledNode {
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size) noexcept;
};

// A standard allocator over the same pool, for the containers that the nodes hold:
// they are made and freed with the statement, as the nodes are.
template <class T>
struct PoolAllocator {
  typedef T value_type;
  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(PooledNode::operator new(n * sizeof(T))); }
  void deallocate(T* block, size_t n) noexcept { PooledNode::operator delete(block, n * sizeof(T)); }
};

template <class T, class U>
bool operator==(const PoolAllocator<T>&, const PoolAllocator<U>&) noexcept {
  return true;
}
template <class T, class U>
bool operator!=(const PoolAllocator<T>&, const PoolAllocator<U>&) noexcept {
  return false;
}

// A text the parser took out of a token record (or any heap string handed over),
// owned; freed by releaseTokenString, which keeps it for the thread's next token.
typedef std::unique_ptr<std::string, TokenStringRelease> TakenText;

class SiftExecEnv;
class SiftObject;
class StrataValue;

// ---- Written monad sets ----

// One range of a written monad set. The element marked head (the first of the chain
// the parser hands over, written last) owns the elements after it; any other element
// owns nothing but itself.
// Adds the ranges to out in ascending order of their first monads, so that each one
// extends or follows the last range of the set: a written list in any order costs a
// sort, never a walk over the set per range. The ranges come back sorted.
void addRangesInOrder(std::vector<std::pair<monad_m, monad_m>>& ranges, SetOfMonads& out);

class SiftMonadSetElement : public PooledNode {
 public:
  SiftMonadSetElement(monad_m first, monad_m last, SiftMonadSetElement* next, bool is_head);
  SiftMonadSetElement(monad_m monad, SiftMonadSetElement* next, bool is_head);
  virtual ~SiftMonadSetElement();
  SiftMonadSetElement(const SiftMonadSetElement&) = delete;
  SiftMonadSetElement& operator=(const SiftMonadSetElement&) = delete;

  monad_m first() const { return m_first; }
  monad_m last() const { return m_last; }
  SiftMonadSetElement* getNext() const { return m_next; }
  // Puts this element in front of the set so far, whose head it becomes: it takes
  // the head flag and with it the set. REQUIRES: no next yet; rest is a head.
  void becomeHeadOf(SiftMonadSetElement* rest) {
    rest->m_is_head = false;
    m_next = rest;
    m_is_head = true;
  }
  bool isHead() const { return m_is_head; }

  // Adds every range of the chain from this element on. Throws BadMonadsException
  // for a range with first > last.
  void addToSetOfMonads(SetOfMonads& out) const;

  // The checks visit the chain from elements (the range written last) on and stop at
  // the first range that fails. Every monad must be at least 1.
  static void weedPositive(const SiftMonadSetElement* elements, SiftExecEnv* env, bool& ok);
  // Every range must have first <= last.
  static void weedMonotonic(const SiftMonadSetElement* elements, SiftExecEnv* env, bool& ok);
  // weedPositive when check_positive, then weedMonotonic when ok is (still) true.
  static void weed(const SiftMonadSetElement* elements, SiftExecEnv* env, bool check_positive,
                   bool& ok);

 private:
  monad_m m_first;
  monad_m m_last;
  SiftMonadSetElement* m_next;  // owned by the head
  bool m_is_head;
};

// The part of a class that carries a written monad set.
class ByMonads : public PooledNode {
 public:
  // elements may be null (no written set).
  explicit ByMonads(SiftMonadSetElement* elements);
  virtual ~ByMonads();
  ByMonads(const ByMonads&) = delete;
  ByMonads& operator=(const ByMonads&) = delete;

  // Positivity, then monotonicity of the written set.
  virtual void weed(SiftExecEnv* env, bool& ok);
  // Monotonicity, when ok arrives true.
  virtual void weedMonotonic(SiftExecEnv* env, bool& ok);
  // Builds the set from the written ranges; sets ok.
  virtual bool monads(SiftExecEnv* env, bool& ok);

  // Appends the id_ds of the objects of the type that have monads in the set; false
  // on a database failure.
  bool getObjectIDDs(SiftExecEnv* env, const std::string& object_type_name,
                     eObjectRangeType range_type, std::list<id_d>& result);

  const SiftMonadSetElement* getElements() const { return m_pElements.get(); }
  const SetOfMonads& getMonads() const { return m_monads; }

 protected:
  std::unique_ptr<SiftMonadSetElement> m_pElements;
  SetOfMonads m_monads;
};

// ---- Requested features of queries ----

// One item of the parser's GET feature list; a chain, newest item first, that owns
// its rest.
class FeatureListItem : public PooledNode {
 public:
  // parameter may be null (none written).
  FeatureListItem(std::string* name, std::string* parameter, FeatureListItem* next);
  ~FeatureListItem();
  FeatureListItem(const FeatureListItem&) = delete;
  FeatureListItem& operator=(const FeatureListItem&) = delete;

  FeatureListItem* getNext() const { return m_next; }
  // Links the chain so far behind this item. REQUIRES: no next yet.
  void setNext(FeatureListItem* next) { m_next = next; }
  const std::string& getName() const { return *m_pName; }
  // The empty text when none was written.
  std::string getParameter() const { return m_pParameter ? *m_pParameter : std::string(); }

 private:
  FeatureListItem* m_next;  // owned
  std::unique_ptr<std::string> m_pName;
  std::unique_ptr<std::string> m_pParameter;
};

// One feature a query wants back. Requests form chains in written order (the head
// written first) that own their rest. The symbol stage resolves a request against
// the object type, the type stage gives it a result column type; its index numbers
// it in its chain, its object index places it among the retrieved features.
class FeatureRequest : public PooledNode {
 public:
  // The object index before the request is registered with a retrieved-object
  // description.
  static constexpr int32_t kNoObjectIndex = 0xFFFF;

  // A null parameter becomes the empty text.
  FeatureRequest(std::string* name, std::string* parameter, FeatureRequest* next);
  // Copies the request and the rest of its chain.
  FeatureRequest(const FeatureRequest& other);
  FeatureRequest& operator=(const FeatureRequest&) = delete;
  virtual ~FeatureRequest();

  FeatureRequest* getNext() const { return m_next; }
  const std::string& getName() const { return *m_pName; }
  const std::string& getParameter() const { return *m_pParameter; }
  const FeatureInfo& getFeatureInfo() const { return m_feature_info; }
  // The code the storage layer reports for the feature read from the database.
  FEATURE_TYPE getFeatureTypeCode() const { return m_feature_type_code; }
  // The type as queries see it (integer for a computed monad feature).
  FEATURE_TYPE getType() const { return m_type; }
  bool getIsComputed() const { return m_computed; }
  eTCType getColumnType() const { return m_column_type; }
  const std::string& getEnumName() const { return m_enum_name; }
  int32_t getIndex() const { return m_index; }
  int32_t getObjectIndex() const { return m_object_index; }
  int32_t getCount() const { return m_count; }
  void setCount(int32_t count) { m_count = count; }
  // Value to constant name, for enumeration-valued features.
  const std::map<int32_t, std::string>& getEnumConstants() const { return m_enum_constants; }

  // This request gets index first, each following one the next number.
  void setIndexes(int32_t first);
  // start plus the number of requests after this one.
  int32_t getChainLength(int32_t start) const;
  // The index of the first request of the chain named name (ignoring case), or -1.
  int32_t getIndexOfFeature(const std::string& name) const;
  // Appends, in chain order, each request's record; each readable name.
  void getFeatureInfos(std::list<FeatureInfo>& out) const;
  void getHumanReadableNames(std::vector<std::string>& out) const;
  std::string getHumanReadableName() const { return m_feature_info.getHumanReadableFeatureName(); }
  // One column per request, in chain order.
  void addTableHeaders(Table* table) const;

  // Finds nothing to report.
  void weed(SiftExecEnv* env, bool& ok);
  // Resolves each request of the chain against the object type: record, type code,
  // computed flag and, for enumeration kinds, the constants. A missing feature is a
  // compiler error that stops the walk.
  bool symbol(SiftExecEnv* env, id_d object_type_id, bool& ok);
  // Gives each request its result column type and enumeration name. An enumeration
  // that no longer exists is a compiler error.
  bool type(SiftExecEnv* env, bool& ok);
  // Registers each request of the chain with the retrieved-object description and
  // keeps the index it gets there as object index.
  void addToSiftObject(SiftExecEnv* env, SiftObject* object);
  // Stores a copy of the retrieved value at this request's object index in mo, at
  // this request's index; the rest of the chain follows when all is set. values are
  // those of the retrieved-feature map. Throws StratosException for a missing value.
  void addValuesToMatchedObject(MatchedObject* mo,
                                const std::vector<std::unique_ptr<StrataValue>>& values,
                                bool all);
  // The same with the values of the fetched object itself, which follow the
  // retrieved-feature map.
  void addValuesToMatchedObject(MatchedObject* mo, const InstObject& object, bool all);

 private:
  struct OneItem {};
  // Copies other's own fields, without its rest.
  FeatureRequest(const FeatureRequest& other, OneItem);

  FeatureRequest* m_next;  // owned
  std::unique_ptr<std::string> m_pName;
  std::unique_ptr<std::string> m_pParameter;
  FeatureInfo m_feature_info;
  FEATURE_TYPE m_feature_type_code;
  FEATURE_TYPE m_type;
  bool m_computed;
  eTCType m_column_type;
  std::string m_enum_name;
  int32_t m_index;
  uint16_t m_object_index;
  std::map<int32_t, std::string> m_enum_constants;
  int32_t m_count;
};

// The parser's feature list (newest first) as a chain of requests in written order,
// indexed from 0. The items stay the caller's. Null for a null list.
FeatureRequest* makeFeatureRequestChain(const FeatureListItem* items);

#endif  // SIFT_QUERY_CLAUSES_H_
