// WrittenObjects: the objects of one CREATE OBJECTS statement as the parser reads
// them, kept compactly, and the statement's checks over them stage by stage.
//
// A script may hold millions of objects in one statement, so nothing here is a heap
// node per object or per assignment: objects and assignments are fixed-size records
// in blocks, feature names and enumeration constants are stored once and referred
// to by number, string values lie back to back in large blocks, and a written set
// of one range is kept as its two monads. Only the rare values (lists, sets of
// monads) and written sets of more than one range keep the clause objects they
// were parsed into. A feature that an object leaves unassigned takes the type's
// stored default, which is made and checked once for all objects.
//
// The checks give the texts, in the order, that the object specifications' own
// checks give (sift_statement_clauses.h); the writing hands the objects to the
// storage layer in batches of instance objects that are made and freed in turn.
#ifndef SIFT_WRITTEN_OBJECTS_H_
#define SIFT_WRITTEN_OBJECTS_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "sift_statement_clauses.h"
#include "stratos/common/stratos_types.h"
#include "stratos/language/sift_scanner.h"

class InstObject;
class SiftExecEnv;
struct Token;

// A value as the parser hands it to WrittenObjects::addAssignment: a number, the
// token of a string or an identifier, or any other expression. Plain data, so that
// the parse engine can hold it; freed with deleteWrittenValue unless handed over.
struct WrittenValue {
  enum eKind : int32_t { kValueNumber = 0, kValueString = 1, kValueIdentifier = 2, kValueOther = 3 };
  eKind kind;
  int32_t number;          // kValueNumber
  Token* token;            // kValueString, kValueIdentifier: owned
  Expression* expression;  // kValueOther: owned
};

WrittenValue writtenNumber(int32_t number);
// kValueString or kValueIdentifier; takes over token.
WrittenValue writtenToken(WrittenValue::eKind kind, Token* token);
// Takes over expression.
WrittenValue writtenExpression(Expression* expression);
void deleteWrittenValue(WrittenValue& value);

// The head of one object as the parser reads it: its written set and id_d.
struct WrittenObjectHead {
  SiftMonadSetElement* monads;  // owned
  id_d id;                      // NIL when none was written
};

class WrittenObjects {
 public:
  WrittenObjects();
  ~WrittenObjects();
  WrittenObjects(const WrittenObjects&) = delete;
  WrittenObjects& operator=(const WrittenObjects&) = delete;

  // ---- Building, in written order ----
  //
  // Starts the next object with its written set (null: none written); id NIL when
  // no id_d was written. Takes the set over when it returns, not when it throws,
  // so that the parse engine still frees it then.
  void addObject(SiftMonadSetElement* monads, id_d id);
  // Adds an assignment to the object started last (REQUIRES: one was): name is the
  // token of the feature's name (a token without text names the feature
  // "monads"), which is lower-cased. Takes name and value over when it returns,
  // not when it throws.
  void addAssignment(Token* name, WrittenValue value);
  // The same with the name as text and the value as an expression, taken over.
  void addAssignment(const std::string& name, Expression* value);
  // Takes over a chain of object specifications (the object written last first)
  // and deletes it.
  void addChain(ObjectSpecNoOT* head);
  // Reads the plain objects (see SiftPlainObject) that follow at the scanner's
  // reading position, as the parser would add them, and adds them; stops before
  // the first other object, and before anything else.
  void readPlainObjects(SiftScanner* scanner);

  int64_t size() const { return static_cast<int64_t>(m_objects.size()); }

  // ---- The statement's stages, over the objects in written order ----
  //
  // Each object's assignments (no read-only feature; a set of monads is built),
  // then its written set (positive, monotonic); stops at the first that fails.
  void weed(SiftExecEnv* env, bool& ok);
  // Gives each written feature name its index in features (-1 when missing).
  void resolveFeatureIndices(const FeatureEnv& features);
  // Every assigned feature must exist on the object type: at the first object with
  // missing features, each is reported (the one assigned last first). The stored
  // defaults of the features that objects leave unassigned are made.
  bool symbol(SiftExecEnv* env, const std::string& object_type_name, const FeatureEnv& features,
              bool& ok);
  // Each value must fit its feature's declared type; enumeration constants are
  // resolved. An object's assignments come first, then the defaults it takes.
  bool type(SiftExecEnv* env, const FeatureEnv& features, bool& ok);
  // Builds each written set, which must suit the object type's range type.
  bool monads(SiftExecEnv* env, eObjectRangeType range_type, bool& ok);
  // Gives each object written without an id_d the id_d of the object sequence
  // that creating the objects one at a time in written order would give it (see
  // drawUnnumbered), and makes sure that no two objects share an id_d
  // and that no written id_d is one an object has already (false with a text
  // then); the sequence ends up past every id_d of the statement.
  bool drawID_Ds(SiftExecEnv* env);
  // Hands the objects, in written order, to write in batches: each batch a list of
  // instance objects with one value per feature of features, which live until
  // write returns. Stops at the first batch that write refuses; false then.
  // REQUIRES: the stages above have passed and the id_ds are drawn.
  bool writeInBatches(const FeatureEnv& features,
                      const std::function<bool(const std::list<InstObject*>&)>& write);

 private:
  // One object: its id_d, its set (first..last, or the number of a set kept apart
  // in first when kSetApart is set in count) and its number of assignments, which
  // follow those of the object before it.
  struct Object {
    id_d id;
    monad_m first;
    monad_m last;
    uint32_t count;
  };
  static constexpr uint32_t kSetApart = 0x80000000u;
  static constexpr uint32_t kCountMask = 0x7FFFFFFFu;

  // A written set of more than one range, and the set built from it.
  struct SetApart {
    std::unique_ptr<SiftMonadSetElement> elements;  // null: none written, or built
    SetOfMonads monads;
  };

  enum eAssignmentKind : uint32_t {
    kAssignedNumber = 0,      // payload: the number
    kAssignedString = 1,      // payload: where the text store keeps the string
    kAssignedIdentifier = 2,  // payload: the number of the identifier
    kAssignedConstant = 3,    // an identifier resolved; payload: the constant's value
    kAssignedOther = 4        // payload: the number of the expression
  };
  static constexpr uint32_t kKindBits = 3;
  static constexpr uint32_t kMaxNames = 1u << (32 - kKindBits);
  struct Assignment {
    uint32_t name_kind;  // the number of the feature name, then the kind in the low bits
    uint32_t payload;
    uint32_t name() const { return name_kind >> kKindBits; }
    uint32_t kind() const { return name_kind & ((1u << kKindBits) - 1); }
    int32_t number() const { return static_cast<int32_t>(payload); }
    void resolve(int32_t value) {
      name_kind = (name() << kKindBits) | kAssignedConstant;
      payload = static_cast<uint32_t>(value);
    }
  };

  // Memory in blocks of kBlockBytes or a multiple, each at a large-page boundary,
  // asked to be backed by large pages and made present as it is made: the
  // statement's records and texts run to hundreds of megabytes, written once, where
  // a page fault for every 4 KB would cost more than the writing. Blocks never move.
  class Blocks {
   public:
    static constexpr size_t kBlockBytes = size_t{1} << 21;
    // A new block of at least bytes. Throws std::bad_alloc.
    char* add(size_t bytes);
    char* operator[](size_t i) const { return m_blocks[i].get(); }
    char* back() const { return m_blocks.back().get(); }
    size_t size() const { return m_blocks.size(); }

   private:
    struct Release {
      void operator()(char* block) const;
    };
    std::vector<std::unique_ptr<char, Release>> m_blocks;
  };

  // Records of a plain type, numbered from 0, in blocks.
  template <class T>
  class Records {
   public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](size_t i) { return at(i); }
    const T& operator[](size_t i) const { return at(i); }
    T& back() { return at(m_size - 1); }
    void push_back(const T& record) {
      if (m_size == m_blocks.size() * kPerBlock) {
        m_blocks.add(Blocks::kBlockBytes);
      }
      new (&at(m_size)) T(record);
      ++m_size;
    }

   private:
    static constexpr size_t kPerBlock = Blocks::kBlockBytes / sizeof(T);
    T& at(size_t i) const {
      return reinterpret_cast<T*>(m_blocks[i / kPerBlock])[i % kPerBlock];
    }
    Blocks m_blocks;
    size_t m_size = 0;
  };

  // Names and identifiers, each stored once and numbered in order of appearance.
  class Names {
   public:
    uint32_t find(const char* text, size_t length);
    const std::string& at(uint32_t number) const { return m_names[number]; }
    size_t size() const { return m_names.size(); }

   private:
    std::vector<std::string> m_names;
    std::unordered_map<std::string, uint32_t> m_numbers;
  };

  // Strings, each as its length (4 bytes) and its bytes, at a multiple of 4 bytes
  // in blocks; a string is found by the number of its block and its place in it,
  // in units of 4 bytes, as one 32-bit number. A string longer than a block has a
  // block of its own.
  class TextStore {
   public:
    uint32_t add(const char* text, size_t length);
    const char* bytes(uint32_t stored) const { return at(stored) + sizeof(uint32_t); }
    size_t length(uint32_t stored) const;

   private:
    static constexpr uint32_t kPlaceBits = 19;  // a block of kBlockBytes holds 2^19 units
    static_assert(Blocks::kBlockBytes == size_t{4} << kPlaceBits, "a place names any unit");
    const char* at(uint32_t stored) const {
      return m_blocks[stored >> kPlaceBits] + 4 * static_cast<size_t>(stored & ((1u << kPlaceBits) - 1));
    }
    Blocks m_blocks;
    uint32_t m_used = 0;  // units of the last block in use
    uint32_t m_room = 0;  // units of the last block
  };

  // Gives the unnumbered objects (at least one) the id_ds that creating the objects
  // one at a time in written order would draw: each past every id_d written before
  // it in the statement, passing over those written after it (written, ascending).
  bool drawUnnumbered(SiftExecEnv* env, const std::vector<id_d>& written);
  // The id_ds drawUnnumbered gives when the sequence's next is first_drawn, given
  // to the objects when give is set: the largest, or the first past INT32_MAX
  // that an object would need (nothing given then).
  int64_t giveUnnumbered(id_d first_drawn, const std::vector<id_d>& written, bool give);
  // drawUnnumbered with one draw per object, until the sequence runs out; next is
  // the id_d drawn first.
  bool drawOneByOne(SiftExecEnv* env, id_d next, const std::vector<id_d>& written);
  void addAssignmentRecord(uint32_t name, uint32_t kind, uint32_t payload);
  void addPlainObject(const SiftPlainObject& object);
  // The number of the expression added last.
  uint32_t expressionNumber() const;
  uint32_t nameNumber(const char* text, size_t length);
  // The number of the name at this position in the object before, when text is
  // that name (names are kept lower-cased): then the position moves on.
  bool recentName(const char* text, size_t length, uint32_t* number);
  // Adds the record of value; takes over its expression, not its token.
  void addValue(uint32_t name, const WrittenValue& value);
  std::string valueText(const Assignment& assignment) const;
  // The set of the object, built in the monads stage.
  const SetOfMonads& setOf(const Object& object) const;
  // Marks in m_assigned the features the object at first (with count assignments)
  // assigns; false when it assigns every feature.
  bool markAssigned(size_t first, uint32_t count, uint32_t stamp, size_t features);
  bool typeAssignment(SiftExecEnv* env, const FeatureEnv& features, Assignment& assignment,
                      bool& ok);

  Records<Object> m_objects;
  Records<Assignment> m_assignments;
  std::deque<SetApart> m_sets;
  std::vector<std::unique_ptr<Expression>> m_expressions;
  Names m_names;
  Names m_identifiers;
  TextStore m_texts;
  // The names of the last object's assignments by position, to find a name again
  // without a lookup.
  std::vector<uint32_t> m_recent_names;
  uint32_t m_position = 0;
  // Reused by readPlainObjects: the object read, and a name lower-cased.
  SiftPlainObject m_plain;
  std::string m_lowered;

  // By name number: the feature's index, and whether assigning it is refused
  // (0 unknown, 1 allowed, 2 refused).
  std::vector<int32_t> m_feature_of_name;
  std::vector<unsigned char> m_read_only;
  // By feature index: the default a missing assignment takes, and whether its type
  // check has passed.
  std::vector<std::unique_ptr<Expression>> m_defaults;
  std::vector<bool> m_default_checked;
  // By feature index: the stamp of the last object that assigns it.
  std::vector<uint32_t> m_assigned;
  // Resolved enumeration constants: feature index and identifier number to value.
  std::unordered_map<uint64_t, int32_t> m_constants;
};

#endif  // SIFT_WRITTEN_OBJECTS_H_
