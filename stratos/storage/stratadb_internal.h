// The storage layer's own machinery, shared by its sources and by nothing above
// them: LayerOp, through which an operation runs its statements and reads with the
// layer's fixed failure texts and reaches the layer's state; the guards that
// finalize a statement and abort a transaction on every early return; the feature
// cache; the pieces in which sets are asked for; and the layout of an object
// type's flags. The interface is stratadb.h.
#ifndef STRATADB_INTERNAL_H_
#define STRATADB_INTERNAL_H_

#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stratadb_sql.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/stratadb.h"

// An object type's flags: the range type in bits 0 to 2, the monad uniqueness in
// bits 3 to 6 as 8 (unique first monads), 16 (unique first and last) or 0.
constexpr int32_t kRangeTypeFlagsMask = 7;
constexpr int32_t kUniquenessFlagsMask = 0x78;

// A feature as the feature cache keeps it.
// Whether a and b are the same name without regard to the case of A-Z.
inline bool sameNameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  if (a == b) {  // names are mostly asked as they were written
    return true;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    x = x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x;
    y = y >= 'A' && y <= 'Z' ? static_cast<char>(y - 'A' + 'a') : y;
    if (x != y) {
      return false;
    }
  }
  return true;
}

struct CachedFeature {
  std::string name;  // without "stf_", as it was added
  FEATURE_TYPE type;
  std::string default_value;
  bool is_computed;
};

// The feature cache: the features of the object types the layer has seen, each
// type's in the order they were added, found by type and then by name without
// regard to case; the first of two names that differ only in case counts.
class FeatureCache {
 public:
  FeatureCache() = default;
  FeatureCache(const FeatureCache&) = delete;
  FeatureCache& operator=(const FeatureCache&) = delete;

  // The type's feature of that name, or null.
  const CachedFeature* find(id_d object_type_id, const std::string& name) const;
  // The type's features in the order added; null when the type has none here.
  const std::vector<CachedFeature>* featuresOf(id_d object_type_id) const;
  void append(id_d object_type_id, const CachedFeature& feature);
  // Removes the first feature of the name, if the type has one.
  void erase(id_d object_type_id, const std::string& name);
  void eraseType(id_d object_type_id);
  void clear() {
    m_last_features = nullptr;
    m_types.clear();
  }
  // The ids of the types that have features here, in ascending order.
  std::vector<id_d> typeIDs() const;

 private:
  struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
      return strcmp_nocase(a, b) < 0;
    }
  };
  struct TypeFeatures {
    std::vector<CachedFeature> features;
    std::map<std::string, size_t, NoCaseLess> by_name;  // index into features
  };

  std::map<id_d, TypeFeatures> m_types;
  // The feature found last, asked again first: statements ask about the same few
  // features. Forgotten whenever the cache changes.
  mutable id_d m_last_type = 0;
  mutable const TypeFeatures* m_last_features = nullptr;
  mutable size_t m_last_index = 0;
};

// What a retrieval selects for a list of features (StrataDB::getFeatureVectors):
// the columns after the id_d and the monads, each feature's type, column name and
// string-set cache (FROM SET strings only), and the table; own_head is the SELECT
// up to its WHERE for a retrieval that reads the objects' own monads.
struct FeaturePlan {
  std::string columns;
  std::vector<FEATURE_TYPE> types;
  std::vector<std::string> column_names;
  std::vector<StringSetCache*> caches;
  std::string from;
  std::string own_head;
  // What the retrievals made with the plan keep for the next ones (a plan serves
  // one retrieval at a time): whether the type's objects have unique first
  // monads, once a retrieval has looked it up, and the text of the last SELECT,
  // whose memory the next one is written into.
  mutable bool uniqueness_known = false;
  mutable eMonadUniqueness uniqueness = kNonUniqueMonads;
  mutable std::string select_text;
};

// The feature plans of the retrievals made, by object type, range type and
// feature list, for the next retrieval of the same list: working out a plan costs
// more than many a small SELECT. A plan names string-set caches, so the layer
// empties this cache whenever it empties those, and drops a type's plans with the
// type's features.
class FeaturePlanCache {
 public:
  // The plan made for the same list, or null.
  std::shared_ptr<const FeaturePlan> find(id_d object_type_id, const std::string& object_type_name,
                                          eObjectRangeType range_type,
                                          const std::list<FeatureInfo>& features) const;
  void add(id_d object_type_id, const std::string& object_type_name, eObjectRangeType range_type,
           const std::list<FeatureInfo>& features, std::shared_ptr<const FeaturePlan> plan);
  void eraseType(id_d object_type_id) { m_types.erase(object_type_id); }
  void clear() { m_types.clear(); }

 private:
  // How many plans a type keeps; the oldest goes first.
  static constexpr size_t kPlansPerType = 16;
  struct Kept {
    std::string object_type_name;
    eObjectRangeType range_type;
    std::vector<std::pair<std::string, FEATURE_TYPE>> features;  // retrieved name and type
    std::shared_ptr<const FeaturePlan> plan;
  };

  std::map<id_d, std::vector<Kept>> m_types;
};

// One running operation of the layer: the place that names it in failure texts
// ("StrataDB::createObject"), and the statements, reads and checks it runs on the
// layer's connection. Every operation that uses a cache makes one before it does:
// the outermost operation first empties the caches when another connection has
// changed the file since they were filled.
class LayerOp {
 public:
  // kNoCachesToCheck: an operation that runs on caches just emptied and fills
  // none, which need not ask whether another connection has changed the file.
  enum CacheCheck { kCheckCaches, kNoCachesToCheck };

  LayerOp(StrataDB* db, std::string place, CacheCheck check = kCheckCaches);
  // The same with a place that outlives the operation (a literal), not copied:
  // most operations end without a failure text to write it into.
  LayerOp(StrataDB* db, const char* place, CacheCheck check = kCheckCaches)
      : m_db(db), m_place_text(place) {
    if (m_db->m_operation_depth++ == 0 && check == kCheckCaches) {
      checkCaches();
    }
  }
  ~LayerOp() { --m_db->m_operation_depth; }
  LayerOp(const LayerOp&) = delete;
  LayerOp& operator=(const LayerOp&) = delete;

  StrataDB& db() const { return *m_db; }
  // REQUIRES: the layer has a connection.
  StrataConnection& conn() const { return *m_db->m_pConn; }
  FeaturePlanCache& featurePlans() const { return *m_db->m_pFeaturePlans; }
  // The layer's hook of that name, which callers outside the layer do not see.
  bool setObjectID_DSequencePast(id_d last_used) const {
    return m_db->setObjectID_DSequencePast(last_used);
  }

  // The fixed failure texts; each that ends a statement also finalizes it.
  void appendQueryFailed(const std::string& sql);
  void appendStepFailed(const std::string& step);
  void appendAccessTupleFailed();
  void appendNextTupleFailed();
  // Steps to the next row (more tells whether there is one); false, with the
  // failure appended, when the step fails.
  bool nextRow(bool& more) {
    if (!conn().getNextTuple(more)) {
      appendNextTupleFailed();
      return false;
    }
    return true;
  }
  void appendNullValue();
  // place + ": " + text + "\n".
  void appendFailure(const std::string& text);

  // A name that becomes part of a table, column or index name must be an
  // identifier: false, with a text, when it is not; no SQL may then run.
  bool requireIdentifier(const std::string& name);
  // requireIdentifier for an object type's name and each feature's retrieved name.
  bool requireIdentifiers(const std::string& object_type_name,
                          const std::list<FeatureInfo>& features);
  // The range type and uniqueness of an object type that must exist; a step text
  // when it cannot be looked up or does not exist.
  bool requireObjectType(const std::string& object_type_name, eObjectRangeType& range_type,
                         eMonadUniqueness& uniqueness);

  // The objects table of an object type: its lower-cased name and "_objects",
  // shortened for reading or for creating.
  std::string objectsTableName(const std::string& object_type_name, bool reading);

  // Statements and column reads (REQUIRES, each: a connection).
  //
  // Runs the command sql, which must be one statement; the query-failed text
  // when it is refused.
  bool runCommand(const std::string& sql);
  // Runs the SELECT sql, which then stands on its first row, if any; the
  // query-failed text when it is refused. The caller finalizes it.
  bool runSelect(const std::string& sql);
  // Reads column (counted from 0) of the current row into value, a std::string,
  // int32_t or bool; the read text, or the NULL text for a NULL column, when it
  // cannot (either finalizes).
  template <typename Value>
  bool readColumn(int column, Value& value);
  // Reads columns 0, 1, ... of the current row into values, in order.
  template <typename... Values>
  bool readColumns(Values&... values) {
    int column = 0;
    return (readColumn(column++, values) && ...);
  }
  // Runs the SELECT sql and reads column 0 of its first row into value. A SELECT
  // without rows gives the read text. The statement is finalized on every path.
  bool selectInteger(const std::string& sql, int32_t& value);
  // Runs the SELECT sql and calls read_row on its first row, if there is one.
  // found is set once the SELECT has run: true only when read_row succeeded. The
  // statement is finalized on every path.
  bool selectRow(const std::string& sql, bool& found, const std::function<bool()>& read_row);
  // selectRow reading columns 0, 1, ... of the row into values.
  template <typename... Values>
  bool selectColumns(const std::string& sql, bool& found, Values&... values) {
    return selectRow(sql, found, [&] { return readColumns(values...); });
  }
  // Runs the SELECT sql and calls read_row on each of its rows in order; read_row
  // answers false, after appending its own text, to fail. The next-row text when a
  // row cannot be fetched; the NULL text when read_row meets a NULL column it does
  // not catch itself. The statement is finalized on every path.
  template <typename ReadRow>
  bool selectEachRow(const std::string& sql, ReadRow&& read_row) {
    return runSelect(sql) && readEachRow(read_row);
  }
  // Calls read_row on the row the current SELECT stands on, if any, and on each
  // row after it, as selectEachRow does; the statement is finalized on every path.
  template <typename ReadRow>
  bool readEachRow(ReadRow&& read_row);
  // selectEachRow for rows that begin with monad_columns integer columns (an
  // object's id_d and monads) followed, when feature_columns is not negative, by
  // that many integer columns that read_rows needs too. read_rows(rows, count,
  // whole) is given the rows' integers: with whole, count rows read at once, each
  // of the integers of both kinds; without, one row of only the first
  // monad_columns, while the connection stands on it for read_rows to read the
  // rest. Rows are read one by one on the general paths, and where feature_columns
  // is negative; so is a row whose integers cannot all be read at once (a NULL
  // among them, say), which then fails as it would read alone.
  template <typename ReadRows>
  bool selectEachIntRow(const std::string& sql, int monad_columns, int feature_columns,
                        ReadRows&& read_rows) {
    return runSelect(sql) && readEachIntRow(monad_columns, feature_columns, read_rows);
  }
  // readEachRow for selectEachIntRow.
  template <typename ReadRows>
  bool readEachIntRow(int monad_columns, int feature_columns, ReadRows&& read_rows);
  // selectEachRow appending column 0 of each row to values.
  template <typename Value>
  bool selectEachValue(const std::string& sql, std::list<Value>& values) {
    return selectEachRow(sql, [&] {
      Value value{};
      if (!readColumn(0, value)) {
        return false;
      }
      values.push_back(value);
      return true;
    });
  }

 private:
  // Finalizes the connection's current statement, if there is a connection.
  void finalize();

  // For the outermost operation: refreshes the layer's caches unless they are held
  // for the transaction under way.
  void checkCaches();

  StrataDB* m_db;
  // The place: m_place_text when it is not null, m_place otherwise.
  const char* m_place_text;
  std::string m_place;
  std::string place() const { return m_place_text != nullptr ? m_place_text : m_place; }
};

// A transaction that the calling operation began, if it could begin one. Unless
// committed, it aborts when it goes out of scope. Operations called inside another
// transaction begin none, and then neither commit nor abort.
class LocalTransaction {
 public:
  explicit LocalTransaction(StrataDB* db);
  ~LocalTransaction();
  LocalTransaction(const LocalTransaction&) = delete;
  LocalTransaction& operator=(const LocalTransaction&) = delete;

  bool began() const { return m_began; }
  // Commits a transaction this object began; on failure appends the step text
  // "commitTransaction" for place and answers false (nothing is aborted then).
  bool commit(const std::string& place);
  // Aborts a transaction this object began; nothing otherwise.
  void abort();

 private:
  StrataDB* m_db;
  bool m_began;
  bool m_done;
};

// Finalizes the connection's current statement when it goes out of scope, so that
// every return of an operation leaves no SELECT open behind it.
class StatementFinalizer {
 public:
  explicit StatementFinalizer(StrataConnection& conn) : m_conn(conn) {}
  ~StatementFinalizer() { m_conn.finalize(); }
  StatementFinalizer(const StatementFinalizer&) = delete;
  StatementFinalizer& operator=(const StatementFinalizer&) = delete;

 private:
  StrataConnection& m_conn;
};

// A zero byte ends a string wherever the engine reads one back: no stored string
// may hold one. The text that refuses such a value of a feature.
inline bool holdsZeroByte(const std::string& text) {
  return std::memchr(text.data(), '\0', text.size()) != nullptr;
}
std::string zeroByteRefusal(const std::string& feature_name);

// A condition of one clause per range must stay far below what the engine takes
// in one statement: sets are asked for in pieces of at most this many ranges.
constexpr int kRangesPerPiece = 200;

// Calls visit with the ranges of monads in ascending order, in pieces of at most
// kRangesPerPiece ranges, until one call answers false; answers what the last
// call answered, or true for an empty set.
bool forEachPiece(const SetOfMonads& monads, const std::function<bool(const SetOfMonads&)>& visit);

template <typename ReadRow>
bool LayerOp::readEachRow(ReadRow&& read_row) {
  StatementFinalizer statement(conn());
  try {
    bool more = conn().hasRow();
    while (more) {
      if (!read_row() || !nextRow(more)) {
        return false;
      }
    }
  } catch (const StrataNULLValueException&) {
    appendNullValue();
    return false;
  }
  return true;
}

template <typename ReadRows>
bool LayerOp::readEachIntRow(int monad_columns, int feature_columns, ReadRows&& read_rows) {
  // Rows read at once fill at most this many integers; a row read alone, its
  // monad columns.
  constexpr int kIntegersAtOnce = 1024;
  const int whole = monad_columns + feature_columns;
  const bool at_once = feature_columns >= 0 && whole >= 1 && whole <= kIntegersAtOnce &&
                       monad_columns <= kIntegersAtOnce && !generalPathsOnly();
  std::vector<int32_t> alone_row;
  if (monad_columns > kIntegersAtOnce) {
    alone_row.resize(static_cast<size_t>(monad_columns));
  }
  StatementFinalizer statement(conn());
  int32_t rows_read[kIntegersAtOnce];
  try {
    while (conn().hasRow()) {
      bool alone = !at_once;
      if (at_once) {
        int rows = 0;
        bool fetched = true;
        try {
          fetched = conn().accessTupleRows(whole, rows_read, kIntegersAtOnce / whole, rows);
        } catch (const StrataNULLValueException&) {
          rows = 0;  // thrown only for the first row, which is then read alone
        }
        if (rows > 0 && !read_rows(static_cast<const int32_t*>(rows_read), rows, true)) {
          return false;
        }
        if (!fetched) {
          appendNextTupleFailed();
          return false;
        }
        alone = rows == 0;
      }
      if (alone && conn().hasRow()) {
        int32_t* row = alone_row.empty() ? rows_read : alone_row.data();
        if (!conn().accessTuples(0, monad_columns, row)) {
          appendAccessTupleFailed();
          return false;
        }
        if (!read_rows(static_cast<const int32_t*>(row), 1, false)) {
          return false;
        }
        bool more = false;
        if (!nextRow(more)) {
          return false;
        }
      }
    }
  } catch (const StrataNULLValueException&) {
    appendNullValue();
    return false;
  }
  return true;
}

// Calls visit with conditions on object_id_d that between them select the ids, the
// ids of each above those of the one before, until one call answers false; answers
// what the last call answered, or true for an empty set. Each is one that SQLite
// answers by the objects table's key, also under ORDER BY object_id_d: ranges of
// at most kIdsPerListedRange ids go, up to kRangesPerPiece ranges, into a list
// "object_id_d IN (a,b,...)", and a longer range alone into "object_id_d>=a AND
// object_id_d<=b". (Ranges joined by OR are read by a scan of the whole table in
// key order, which SQLite prefers to sorting what the key would find.)
constexpr int64_t kIdsPerListedRange = 64;
bool forEachIdCondition(const SetOfMonads& ids,
                        const std::function<bool(const std::string&)>& visit);

// The condition that an object of the range type lies within one range of monads.
std::string makeWithinMonadsCondition(const SetOfMonads& monads, eObjectRangeType range_type);

// What one bulk creation wrote: the extent of the objects' monads, their largest
// length (at most INT32_MAX) and the largest id_d.
struct CreatedObjectsExtent {
  monad_m smallest_first = MAX_MONAD;
  monad_m largest_last = 0;
  int32_t largest_length = 0;
  id_d largest_id = 0;
  void add(id_d id, monad_m first, monad_m last);
};
// Brings min_m, max_m, the type's largest object length and the id_d sequence up
// to what a bulk creation wrote; a step text when one fails.
bool updateAfterCreateObjects(LayerOp& op, const std::string& object_type_name,
                              eObjectRangeType range_type, const CreatedObjectsExtent& extent);

#endif  // STRATADB_INTERNAL_H_
