// The storage layer: retrieval of the objects of one object type into an Inst,
// by window (part_of, starts_in) and by overlap, with the feature plan that says
// which columns to select and the reading of one row's feature values.
//
// Every lookup a retrieval needs (range type, largest object length, the names of
// string sets) runs before its SELECT opens; while the rows are read, FROM SET
// strings come from the string-set caches, which look up a string they lack
// beside the SELECT, and the Inst keeps one copy per string that its values
// share. No other statement runs on the connection meanwhile.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>

#include "stratadb_internal.h"
#include "stratos/common/stratos_exception.h"
#include "stratos/storage/conn.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/string_list.h"
#include "stratos/storage/string_set_cache.h"

namespace {

bool isOwnMonads(const std::string& monad_set_feature) {
  static const char kMonads[] = "monads";
  if (monad_set_feature.size() != sizeof(kMonads) - 1) {
    return false;
  }
  for (size_t i = 0; i < monad_set_feature.size(); ++i) {
    // Only 'M' and 'm' give 'm' here, and so on: the name is all letters.
    if ((monad_set_feature[i] | 0x20) != kMonads[i]) {
      return false;
    }
  }
  return true;
}

// The columns of an object's own monads for its range type, as a SELECT lists them.
const char* ownMonadColumns(eObjectRangeType range_type) {
  switch (range_type) {
    case kSingleRangeObjects:
      return "OS.object_id_d, OS.first_monad, OS.last_monad";
    case kSingleMonadObjects:
      return "OS.object_id_d, OS.first_monad";
    default:
      return "OS.object_id_d, OS.monads";
  }
}

// Plans the columns of features for a retrieval from an object type (its name
// lower-cased), or finds the plan made before for the same list. Null, after the
// text of getFeatureVectors, when the features cannot be planned. A connection
// without lookups beside a SELECT has its string sets read whole as each plan is
// made, so its plans are made anew every time; so are those that read a table
// under a shortened name, which depends on the tables there are.
// known is the plan found before for the same list, if any.
std::shared_ptr<const FeaturePlan> planFeatures(LayerOp& op,
                                                const std::list<FeatureInfo>& features,
                                                const std::string& object_type_name,
                                                id_d object_type_id,
                                                eObjectRangeType range_type,
                                                std::shared_ptr<const FeaturePlan> known = nullptr) {
  FeaturePlanCache& plans = op.featurePlans();
  if (known) {
    return known;
  }
  std::shared_ptr<const FeaturePlan> found =
      plans.find(object_type_id, object_type_name, range_type, features);
  if (found) {
    return found;
  }
  std::shared_ptr<FeaturePlan> plan = std::make_shared<FeaturePlan>();
  if (!op.db().getFeatureVectors(features, object_type_name, object_type_id, range_type,
                                 plan->columns, plan->types, plan->column_names, plan->caches,
                                 plan->from)) {
    return nullptr;
  }
  plan->own_head.reserve(64 + plan->columns.size() + plan->from.size());
  plan->own_head.append("SELECT ")
      .append(ownMonadColumns(range_type))
      .append(plan->columns)
      .append("\nFROM ")
      .append(plan->from)
      .append("\n");
  if (op.conn().canSelectAside() && plan->from == object_type_name + "_objects OS") {
    plans.add(object_type_id, object_type_name, range_type, features, plan);
  }
  return plan;
}

// Writes the pieces one after another over text, whose memory is reused.
void assignPieces(std::string& text, std::initializer_list<std::string_view> pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) {
    size += piece.size();
  }
  text.resize(size);
  char* at = &text[0];
  for (std::string_view piece : pieces) {
    std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
  }
}

constexpr int kPartOf = 0;
constexpr int kStartsIn = 2;

// Destroys count values built in place; their memory stays with the arena.
void destroyValues(StrataValue* values, int count) {
  for (int i = 0; i < count; ++i) {
    values[i].~StrataValue();
  }
}

// Whether som, the monads of an object read as a set (last its last monad), has
// gaps: the object then keeps the set. A set without gaps is dropped, as the object
// carries the single range. Out of line, so that the reading of an object whose
// monads are a range stays small.
__attribute__((noinline)) bool keepSetWithGaps(std::unique_ptr<SetOfMonads>& som, monad_m last) {
  SOMConstIterator ranges = som->const_iterator();
  if (ranges.hasNext() && ranges.next().last() != last) {
    return true;
  }
  som.reset();
  return false;
}

// Reads the values of planned features from the row the connection stands on.
// How each feature is read is worked out once, when the reader is made. Values
// built for an Inst share the FROM SET strings, which the Inst keeps one copy of
// per string; values built without one own their strings.
class ValueReader {
 public:
  ValueReader(StrataDB& db, StrataConnection& conn, eObjectRangeType range_type,
              const std::list<FeatureInfo>& features, const std::vector<FEATURE_TYPE>& types,
              const std::vector<std::string>& column_names,
              const std::vector<StringSetCache*>& caches, InstData* shared_texts)
      : m_db(db), m_conn(conn), m_shared_texts(shared_texts), m_columns(types.size()) {
    std::list<FeatureInfo>::const_iterator feature = features.begin();
    for (size_t k = 0; k < types.size(); ++k, ++feature) {
      Column& column = m_columns[k];
      column.feature = &*feature;
      column.computed = feature->getIsComputed() && !feature->getIsSelf();
      const FEATURE_TYPE kind = featureKind(types[k]);
      switch (kind) {
        case kFeatureKindInteger:
        case kFeatureKindID_D:
        case kFeatureKindEnum:
          column.how = kNumber;
          column.kind =
              kind == kFeatureKindInteger ? kEVInt : (kind == kFeatureKindID_D ? kEVID_D : kEVEnum);
          break;
        case kFeatureKindString:
        case kFeatureKindASCII:
          column.how = (types[k] & kFeatureFromSet) != 0 && caches[k] != nullptr ? kFromSet : kText;
          column.cache = caches[k];
          break;
        case kFeatureKindListOfInteger:
        case kFeatureKindListOfID_D:
        case kFeatureKindListOfEnum:
          column.how = kList;
          column.kind = kind == kFeatureKindListOfID_D ? kEVListOfID_D : kEVListOfInteger;
          break;
        case kFeatureKindSetOfMonads:
          if (column_names[k] != "monads" || range_type == kMultipleRangeObjects) {
            column.how = kMonadsText;
          } else {
            column.how = range_type == kSingleMonadObjects ? kSingleMonad : kMonadRange;
          }
          break;
        default:
          STRATOS_THROW_AT(StratosException, "stratadb", 6450, "Unknown FEATURE_TYPE.");
      }
    }
    m_all_numbers = true;
    m_owns_nothing = true;
    for (const Column& column : m_columns) {
      m_all_numbers = m_all_numbers && (column.how == kNumber || column.how == kFromSet);
      m_owns_nothing = m_owns_nothing && (column.how == kNumber ||
                                          (column.how == kFromSet && m_shared_texts != nullptr));
    }
    if (m_all_numbers && m_columns.size() > kNumbersAtHand) {
      m_numbers.resize(m_columns.size());
    }
    m_plain_numbers = m_all_numbers && m_columns.size() <= kNumbersAtHand;
    for (size_t k = 0; m_plain_numbers && k < m_columns.size(); ++k) {
      m_plain_numbers = m_columns[k].how == kNumber && !m_columns[k].computed;
      m_kinds[k] = m_columns[k].kind;
    }
    m_kinds_end = m_kinds + (m_plain_numbers ? m_columns.size() : 0);
  }
  ValueReader(const ValueReader&) = delete;
  ValueReader& operator=(const ValueReader&) = delete;

  // Whether the values read own nothing (StrataValue::ownsNothing).
  bool ownsNothing() const { return m_owns_nothing; }

  // Builds the values in values, read from first_column on. False, after the
  // reader's text, when a column cannot be read or a string is not in its set;
  // the values built are then destroyed again.
  bool read(int first_column, StrataValue* values) {
    return m_all_numbers ? readNumbers(first_column, values) : readEach(first_column, values);
  }
  // Whether every column holds an integer, so that the values can be built from
  // the integers of the row read beforehand (build).
  bool allNumbers() const { return m_all_numbers; }
  // The kinds of the values when every column holds a number read as it is (at
  // most kNumbersAtHand of them), one per column; null otherwise.
  const eEVkind* plainKinds() const { return m_plain_numbers ? m_kinds : nullptr; }
  // read for a reader of allNumbers, from the row's integers, one per column.
  bool build(const int32_t* numbers, StrataValue* values) {
    if (m_plain_numbers) {
      buildPlainNumbers(numbers, values);
      return true;
    }
    return buildNumbers(numbers, values);
  }

 private:
  // read for columns of any kind, one by one; out of line, so that a row of
  // integers is read without its setup.
  __attribute__((noinline)) bool readEach(int first_column, StrataValue* values) {
    int column = first_column;
    int built = 0;
    bool read = true;
    try {
      for (Column& c : m_columns) {
        StrataValue* value = values + built;
        int32_t number = 0;
        switch (c.how) {
          case kNumber:
            read = m_conn.accessTuple(column, number);
            if (read) new (value) StrataValue(c.kind, number);
            break;
          case kFromSet: {
            read = m_conn.accessTuple(column, number);
            if (!read) break;
            const std::string* text = fromSet(c, number);
            if (text == nullptr) {
              m_db.appendLocalError(
                  "StrataDB::getFeatureValues: Getting string from set. failed.\n");
              destroyValues(values, built);
              return false;
            }
            if (m_shared_texts != nullptr) {
              new (value) StrataValue(StrataValue::SharedText(), text);
            } else {
              new (value) StrataValue(*text);
            }
            break;
          }
          case kText:
            read = m_conn.accessTuple(column, m_text);
            if (read) new (value) StrataValue(m_text);
            break;
          case kList:
            read = m_conn.accessTuple(column, m_text);
            if (read) new (value) StrataValue(c.kind, new IntegerList(m_text, " "));
            break;
          case kSingleMonad:
            read = m_conn.accessTuple(column, number);
            if (read) new (value) StrataValue(SetOfMonads(number, number));
            break;
          case kMonadRange: {
            monad_m last = 0;
            read = m_conn.accessTuple(column, number) && m_conn.accessTuple(column + 1, last);
            if (read) new (value) StrataValue(SetOfMonads(number, last));
            ++column;
            break;
          }
          case kMonadsText:
            read = m_conn.accessTuple(column, m_text);
            if (read) new (value) StrataValue(SetOfMonads(m_text));
            break;
        }
        if (!read) {
          break;
        }
        ++built;
        if (c.computed) {
          c.feature->changeIntoComputedValue(*value);
        }
        ++column;
      }
    } catch (...) {
      destroyValues(values, built);
      throw;
    }
    if (!read) {
      destroyValues(values, built);
      LayerOp(&m_db, "StrataDB::getFeatureValues").appendAccessTupleFailed();
      return false;
    }
    return true;
  }

  // read for columns that all hold integers, read at once.
  __attribute__((noinline)) bool readNumbers(int first_column, StrataValue* values) {
    int32_t at_hand[kNumbersAtHand];
    int32_t* const numbers = m_numbers.empty() ? at_hand : m_numbers.data();
    if (!m_conn.accessTuples(first_column, static_cast<int>(m_columns.size()), numbers)) {
      LayerOp(&m_db, "StrataDB::getFeatureValues").appendAccessTupleFailed();
      return false;
    }
    if (m_plain_numbers) {
      buildPlainNumbers(numbers, values);
      return true;
    }
    return buildNumbers(numbers, values);
  }

  // The values of a reader of m_plain_numbers from the row's integers.
  void buildPlainNumbers(const int32_t* number, StrataValue* value) const {
    for (const eEVkind* kind = m_kinds; kind != m_kinds_end; ++kind) {
      new (value++) StrataValue(*kind, *number++);
    }
  }

  // The values of a reader of m_all_numbers from the row's integers.
  bool buildNumbers(const int32_t* numbers, StrataValue* values) {
    StrataValue* value = values;
    const int32_t* number = numbers;
    try {
      for (Column& c : m_columns) {
        if (c.how == kNumber) {
          new (value) StrataValue(c.kind, *number);
        } else {
          const std::string* text = fromSet(c, *number);
          if (text == nullptr) {
            m_db.appendLocalError("StrataDB::getFeatureValues: Getting string from set. failed.\n");
            destroyValues(values, static_cast<int>(value - values));
            return false;
          }
          if (m_shared_texts != nullptr) {
            new (value) StrataValue(StrataValue::SharedText(), text);
          } else {
            new (value) StrataValue(*text);
          }
        }
        if (c.computed) {
          c.feature->changeIntoComputedValue(*value);
        }
        ++value;
        ++number;
      }
    } catch (...) {
      destroyValues(values, static_cast<int>(value - values));
      throw;
    }
    return true;
  }

  enum eHow {
    kNumber,       // an integer, enumeration constant or id_d
    kFromSet,      // the id_d of a string in its string set
    kText,         // a string as stored
    kList,         // a list of numbers as stored (" 1 2 ")
    kSingleMonad,  // the object's own single monad
    kMonadRange,   // the object's own first and last monad, two columns
    kMonadsText    // a set of monads in its compact form
  };

  struct Column {
    eHow how = kNumber;
    eEVkind kind = kEVInt;
    StringSetCache* cache = nullptr;
    const FeatureInfo* feature = nullptr;
    bool computed = false;  // replaced by the computed value it stands for
    // For FROM SET strings read for an Inst: the Inst's copies by id_d, the first
    // few in a short list, so that a retrieval of a few rows builds neither a table
    // nor a hash, then small ids in a table and the others hashed (tableSlot); and
    // how many there are.
    static constexpr size_t kFew = 8;
    struct Kept {
      id_d id;
      const std::string* text;
    } few[kFew];  // only the first kept are set
    std::vector<const std::string*> by_small_id;
    std::unordered_map<id_d, const std::string*> by_id;
    size_t kept = 0;
  };

  // The string of id in the column's set: the Inst's copy when values share their
  // strings, else the cache's own. Null when the set does not hold it.
  const std::string* fromSet(Column& c, id_d id) {
    if (id >= 0 && static_cast<size_t>(id) < c.by_small_id.size() &&
        c.by_small_id[static_cast<size_t>(id)] != nullptr) {
      return c.by_small_id[static_cast<size_t>(id)];
    }
    for (size_t i = 0; i < c.kept && i < Column::kFew; ++i) {
      if (c.few[i].id == id) {
        return c.few[i].text;
      }
    }
    return fromSetFirstTime(c, id);
  }

  // fromSet for an id_d that the column has not met yet, or that is hashed.
  const std::string* fromSetFirstTime(Column& c, id_d id) {
    if (m_shared_texts == nullptr) {
      return m_db.findStringSetText(*c.cache, id);
    }
    if (c.kept < Column::kFew) {
      const std::string* found = m_db.findStringSetText(*c.cache, id);
      if (found == nullptr) {
        return nullptr;
      }
      c.few[c.kept] = {id, m_shared_texts->keepText(*found)};
      return c.few[c.kept++].text;
    }
    auto hashed = c.by_id.find(id);
    if (hashed != c.by_id.end() && hashed->second != nullptr) {
      return hashed->second;
    }
    const std::string** slot = tableSlot(c, id);
    if (slot == nullptr) {
      slot = &c.by_id[id];
    }
    if (*slot == nullptr) {
      const std::string* found = m_db.findStringSetText(*c.cache, id);
      if (found != nullptr) {
        *slot = m_shared_texts->keepText(*found);
        ++c.kept;
      }
    }
    return *slot;
  }

  // The slot of id in the column's table, which grows to hold it only while it
  // stays within a few slots per string kept: a retrieval that meets a few strings
  // of a large set fills no large table. Null for an id_d to be hashed.
  static const std::string** tableSlot(Column& c, id_d id) {
    constexpr id_d kSmallIDs = 1 << 20;
    constexpr size_t kSlotsPerString = 16;
    constexpr size_t kSlotsAtFirst = 1024;
    if (id < 0 || id >= kSmallIDs) {
      return nullptr;
    }
    const size_t index = static_cast<size_t>(id);
    if (index >= c.by_small_id.size()) {
      if (index >= kSlotsAtFirst + kSlotsPerString * c.kept) {
        return nullptr;
      }
      c.by_small_id.resize(index + 1, nullptr);
    }
    return &c.by_small_id[index];
  }

  // The columns, the first few in place, so that a reader of few columns allocates
  // nothing. Each is default-initialized: its short list is set as it fills.
  class Columns {
   public:
    explicit Columns(size_t count)
        : m_count(count),
          m_at(count <= kInPlace ? reinterpret_cast<Column*>(m_in_place)
                                 : static_cast<Column*>(::operator new(count * sizeof(Column)))) {
      for (size_t k = 0; k < count; ++k) {
        new (m_at + k) Column;
      }
    }
    ~Columns() {
      for (size_t k = 0; k < m_count; ++k) {
        m_at[k].~Column();
      }
      if (m_at != reinterpret_cast<Column*>(m_in_place)) {
        ::operator delete(m_at);
      }
    }
    Columns(const Columns&) = delete;
    Columns& operator=(const Columns&) = delete;

    size_t size() const { return m_count; }
    Column& operator[](size_t k) { return m_at[k]; }
    Column* begin() { return m_at; }
    Column* end() { return m_at + m_count; }
    const Column* begin() const { return m_at; }
    const Column* end() const { return m_at + m_count; }

   private:
    static constexpr size_t kInPlace = 4;
    alignas(Column) unsigned char m_in_place[kInPlace * sizeof(Column)];
    size_t m_count;
    Column* m_at;
  };

  StrataDB& m_db;
  StrataConnection& m_conn;
  InstData* m_shared_texts;  // null when values own their strings
  Columns m_columns;
  bool m_all_numbers;              // every column holds an integer
  bool m_owns_nothing;             // no value read owns anything
  // The integers of the row, when all are and there are more than kNumbersAtHand;
  // fewer are read on the stack.
  static constexpr size_t kNumbersAtHand = 16;
  std::vector<int32_t> m_numbers;
  // Every column an integer read as it is, at most kNumbersAtHand of them; then
  // their kinds in m_kinds.
  bool m_plain_numbers;
  eEVkind m_kinds[kNumbersAtHand];
  const eEVkind* m_kinds_end;  // past the last kind of m_kinds in use
  std::string m_text;              // the text of the column read last
};

// Builds the objects of the rows of one retrieval in an Inst: each with the values
// of the planned features, read from first_column on.
class ObjectBuilder {
 public:
  ObjectBuilder(LayerOp& op, const std::list<FeatureInfo>& features, const FeaturePlan& plan,
                eObjectRangeType range_type, int first_column, Inst* result)
      : m_op(op),
        m_values(op.db(), op.conn(), range_type, features, plan.types, plan.column_names,
                 plan.caches, result->getData()),
        m_first_column(first_column),
        m_count(static_cast<int>(plan.column_names.size())),
        m_data(result->getData()) {}

  InstData* data() const { return m_data; }

  // The number of integer columns after the id_d and the monads that
  // addObjectOfRow can be given instead of reading the row: the features' columns
  // when every feature is read as an integer, else -1.
  int integerFeatureColumns() const { return m_values.allNumbers() ? m_count : -1; }

  // Builds and adds the objects of count rows of integers read at once, each of
  // monad_columns integers (the id_d, the first and, at last_column, the last
  // monad) followed by the features': those for which keep(row) holds, as
  // alone(row), which tests keep itself, adds them one by one. Runs of rows whose
  // features are numbers go into the Inst many at a time (InstData::appendRows).
  template <typename Keep, typename Alone>
  bool addObjectsOfRows(const int32_t* rows, int count, int monad_columns, int last_column,
                        Keep&& keep, Alone&& alone) {
    const int width = monad_columns + m_count;
    int taken = 0;
    if (const eEVkind* kinds = m_values.plainKinds()) {
      InstIntegerRows run{rows, count, width, last_column, monad_columns, kinds, m_count};
      // The row the Inst stops at goes alone, and the Inst takes the rest; once it
      // takes none (rows out of order, a chunk full), the rows go on one by one.
      while (taken < count) {
        run.rows = rows + static_cast<ptrdiff_t>(taken) * width;
        run.count = count - taken;
        const int took = m_data->appendRows(run, keep);
        taken += took;
        if (taken == count) {
          break;
        }
        if (!alone(rows + static_cast<ptrdiff_t>(taken) * width)) {
          return false;
        }
        ++taken;
        if (took == 0) {
          break;
        }
      }
    }
    for (; taken < count; ++taken) {
      if (!alone(rows + static_cast<ptrdiff_t>(taken) * width)) {
        return false;
      }
    }
    return true;
  }

  // Builds the object of the row the connection stands on, with its values, in
  // room the Inst gives, and adds it; the read text when a value cannot be read.
  // With numbers, the features' values are built from those integers (the row's,
  // read before), not read from the row.
  bool addObjectOfRow(id_d id, monad_m first, monad_m last, std::unique_ptr<SetOfMonads>& som,
                      const int32_t* numbers = nullptr) {
    const bool gaps = som && keepSetWithGaps(som, last);
    const InstObjectRoom room = m_data->placeObject(m_count, gaps);
    if (m_count > 0 && !(numbers != nullptr ? m_values.build(numbers, room.values)
                                             : m_values.read(m_first_column, room.values))) {
      m_op.appendAccessTupleFailed();
      return false;
    }
    m_data->addPlaced(room, id, first, last, som.release(), m_values.ownsNothing() && !gaps);
    return true;
  }

 private:
  LayerOp& m_op;
  ValueReader m_values;
  const int m_first_column;
  const int m_count;
  InstData* const m_data;
};

}  // namespace

// ---------------------------------------------------------------------------
// The feature plan and the values of one row

std::shared_ptr<const FeaturePlan> FeaturePlanCache::find(
    id_d object_type_id, const std::string& object_type_name, eObjectRangeType range_type,
    const std::list<FeatureInfo>& features) const {
  const auto type = m_types.find(object_type_id);
  if (type == m_types.end()) {
    return nullptr;
  }
  for (const Kept& kept : type->second) {
    if (kept.range_type != range_type || kept.features.size() != features.size() ||
        kept.object_type_name != object_type_name) {
      continue;
    }
    auto feature = features.begin();
    auto same = kept.features.begin();
    while (same != kept.features.end() && same->second == feature->getRetrievedType() &&
           same->first == feature->getRetrievedFeatureName()) {
      ++same;
      ++feature;
    }
    if (same == kept.features.end()) {
      return kept.plan;
    }
  }
  return nullptr;
}

void FeaturePlanCache::add(id_d object_type_id, const std::string& object_type_name,
                           eObjectRangeType range_type, const std::list<FeatureInfo>& features,
                           std::shared_ptr<const FeaturePlan> plan) {
  std::vector<Kept>& kept = m_types[object_type_id];
  if (kept.size() >= kPlansPerType) {
    kept.erase(kept.begin());
  }
  Kept entry{object_type_name, range_type, {}, std::move(plan)};
  for (const FeatureInfo& feature : features) {
    entry.features.emplace_back(feature.getRetrievedFeatureName(), feature.getRetrievedType());
  }
  kept.push_back(std::move(entry));
}

bool StrataDB::getFeatureVectors(const std::list<FeatureInfo>& features,
                                 const std::string& object_type_name, id_d object_type_id,
                                 eObjectRangeType range_type, std::string& columns,
                                 std::vector<FEATURE_TYPE>& types,
                                 std::vector<std::string>& column_names,
                                 std::vector<StringSetCache*>& caches, std::string& from) {
  static const std::string place = "StrataDB::getFeatureVectors";
  LayerOp op(this, place.c_str());  // static: outlives op
  if (!op.requireIdentifier(object_type_name)) {
    return false;
  }
  column_names.resize(features.size());
  caches.resize(features.size(), nullptr);
  from = op.objectsTableName(object_type_name, true) + " OS";
  size_t k = 0;
  for (const FeatureInfo& feature : features) {
    std::string name = str_tolower(feature.getRetrievedFeatureName());
    FEATURE_TYPE type = feature.getRetrievedType();
    if (name == "self") {
      columns += ", OS.object_id_d";
      column_names[k] = "object_id_d";
    } else if (name == "monads") {
      switch (range_type) {
        case kSingleRangeObjects:
          columns += ", OS.first_monad, OS.last_monad";
          break;
        case kSingleMonadObjects:
          columns += ", OS.first_monad";
          break;
        case kMultipleRangeObjects:
          columns += ", OS.monads";
          break;
        default:
          STRATOS_THROW_AT(StratosException, "stratadb", 6263,
                           "Logic error: Stratos has been extended with objectRangeType " +
                               long2string(range_type) +
                               " without changing this part of the code.");
      }
      column_names[k] = "monads";
    } else {
      if (!op.requireIdentifier(name)) {
        return false;
      }
      columns += ", OS." + encodeFeatureName(name);
      column_names[k] = name;
      if (isFromSetString(type)) {
        StringSetCache* cache =
            m_pStringSetCaches->getCache(object_type_id, encodeFeatureName(name));
        if (m_pConn && m_pConn->canSelectAside()) {
          // The rows' strings are looked up as they are met (findStringSetText).
          if (cache->getTableName().empty()) {
            cache->setTableName(shortenName(
                stringSetTableName(str_tolower(object_type_name), encodeFeatureName(name)), true));
          }
        } else if (!loadStringSetIntoCache(object_type_name, object_type_id, name)) {
          appendLocalError("StrataDB::getFeatureVectors: getting string set cache for " +
                           object_type_name + "." + name + " failed.\n");
          return false;
        } else {
          cache = m_pStringSetCaches->getCache(object_type_id, encodeFeatureName(name));
        }
        caches[k] = cache;
      }
    }
    types.push_back(type);
    ++k;
  }
  return true;
}

bool StrataDB::getFeatureValues(int count, eObjectRangeType range_type, int first_column,
                                const std::list<FeatureInfo>& features,
                                const std::vector<FEATURE_TYPE>& types,
                                const std::vector<std::string>& column_names,
                                const std::vector<StringSetCache*>& caches, StrataValue* values) {
  const std::vector<FEATURE_TYPE> planned(types.begin(), types.begin() + count);
  return ValueReader(*this, *m_pConn, range_type, features, planned, column_names, caches, nullptr)
      .read(first_column, values);
}

// ---------------------------------------------------------------------------
// getInst

bool StrataDB::getInst(const std::string& object_type_name, id_d object_type_id,
                       const SetOfMonads& substrate, const SetOfMonads& all_m,
                       const std::string& pre_query_string, StrataFFeatures*,
                       const std::list<FeatureInfo>& features, const std::string& monad_set_feature,
                       int monad_set_operation, Inst* result) {
  if (!m_pConn) {
    return false;
  }
  eObjectRangeType range_type = kMultipleRangeObjects;
  if (!getOTObjectRangeType(object_type_name, range_type)) {
    appendLocalError("StrataDB::getInst: getting range type of object type " + object_type_name +
                     " failed.\n");
    return false;
  }
  return getInst(object_type_name, object_type_id, substrate.first(), substrate.last(), all_m,
                 pre_query_string, features, monad_set_feature, range_type, monad_set_operation,
                 result);
}

bool StrataDB::getInst(const std::string& object_type_name, id_d object_type_id, monad_m Sm,
                       monad_m Sn, const SetOfMonads& all_m, const std::string& pre_query_string,
                       const std::list<FeatureInfo>& features, const std::string& monad_set_feature,
                       eObjectRangeType range_type, int monad_set_operation, Inst* result) {
  static const std::string place = "StrataDB::getInst";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, place);
  bool own = isOwnMonads(monad_set_feature);
  if (!own && !op.requireIdentifier(monad_set_feature)) {
    return false;
  }
  const std::shared_ptr<const FeaturePlan> plan =
      planFeatures(op, features, str_tolower(object_type_name), object_type_id, range_type);
  if (!plan) {
    appendLocalError(place + ": getting feature vectors failed.\n");
    return false;
  }

  std::string column = own ? "first_monad" : "first_monad_" + encodeFeatureName(monad_set_feature);
  std::string monad_condition =
      "OS." + column + ">=" + long2string(Sm) + " AND OS." + column + "<=" + long2string(Sn);

  // Without a monad condition the rows outside the window are dropped while reading.
  int64_t margin = (static_cast<int64_t>(all_m.last()) - all_m.first()) / 5;
  bool exact = Sm == all_m.first() && Sn == all_m.last();
  bool restrict = !(exact || (Sm <= all_m.first() + margin && Sn >= all_m.last() - margin));

  eObjectRangeType rt = kMultipleRangeObjects;
  if (!getOTObjectRangeType(object_type_name, rt)) {
    appendLocalError(place + ": getting range type of object type " + object_type_name +
                     " failed.\n");
    return false;
  }
  std::string monad_columns;
  if (!own) {
    monad_columns = "OS." + encodeFeatureName(monad_set_feature);
  } else if (rt == kSingleRangeObjects) {
    monad_columns = "OS.first_monad, OS.last_monad";
  } else if (rt == kSingleMonadObjects) {
    monad_columns = "OS.first_monad";
  } else {
    monad_columns = "OS.monads";
  }

  std::string sql =
      "SELECT OS.object_id_d, " + monad_columns + plan->columns + "\nFROM " + plan->from + "\n";
  if (!pre_query_string.empty()) {
    sql += "WHERE  (" + pre_query_string + ")";
    if (restrict) {
      sql += " AND \n" + monad_condition;
    }
  } else if (restrict) {
    sql += "WHERE " + monad_condition;
  }

  const bool read_range = own && rt != kMultipleRangeObjects;
  const bool test = !restrict && !exact;
  if (test && monad_set_operation != kPartOf && monad_set_operation != kStartsIn) {
    STRATOS_THROW_AT(StratosException, "stratadb", 7058,
                     "Unknown monad set operation in StrataDB::getInst.");
  }
  ObjectBuilder builder(op, features, *plan, rt, own && rt == kSingleRangeObjects ? 3 : 2, result);
  const auto retained = [&](monad_m first, monad_m last) {
    return !test || (monad_set_operation == kPartOf ? Sm <= first && last <= Sn
                                                    : Sm <= first && first <= Sn);
  };
  if (read_range) {
    // The id_d and the monads, then the features when they are integers.
    const int monad_columns = rt == kSingleRangeObjects ? 3 : 2;
    const int last_column = rt == kSingleRangeObjects ? 2 : 1;
    const auto read_row = [&](const int32_t* row, bool whole) {
      const monad_m first = row[1];
      const monad_m last = row[last_column];
      std::unique_ptr<SetOfMonads> none;
      return !retained(first, last) ||
             builder.addObjectOfRow(row[0], first, last, none,
                                    whole ? row + monad_columns : nullptr);
    };
    if (!op.selectEachIntRow(
            sql, monad_columns, builder.integerFeatureColumns(),
            [&](const int32_t* rows, int count, bool whole) {
              if (!whole) {
                return read_row(rows, false);
              }
              return builder.addObjectsOfRows(
                  rows, count, monad_columns, last_column,
                  [&](const int32_t* row) { return retained(row[1], row[last_column]); },
                  [&](const int32_t* row) { return read_row(row, true); });
            })) {
      return false;
    }
    result->freeze();
    return true;
  }
  std::string text;
  if (!op.selectEachRow(sql, [&] {
        id_d id = 0;
        monad_m first = 0;
        monad_m last = 0;
        std::unique_ptr<SetOfMonads> som;
        bool read = false;
        if (m_pConn->accessTuple(0, id)) {
          read = m_pConn->accessTuple(1, text);
          if (read) {
            som.reset(new SetOfMonads(text));
            first = som->first();
            last = som->last();
          }
        }
        if (!read) {
          op.appendAccessTupleFailed();
          return false;
        }
        // An object whose set of monads is empty (a set-of-monads feature left
        // empty) lies nowhere: it stands in no relation to any window.
        const bool placed = !som->isEmpty();
        return !placed || !retained(first, last) || builder.addObjectOfRow(id, first, last, som);
      })) {
    return false;
  }
  result->freeze();
  return true;
}

// ---------------------------------------------------------------------------
// Objects overlapping a substrate

namespace {

// The head of a SELECT of the objects of a type that overlap a substrate, up to
// its monad condition, in head: the id_d, the monads (the objects' own, or those of
// the monad-set feature), the planned columns, and the pre-query condition; more
// says that a monad condition follows. The plan is the one made for the range type
// of the objects.
void overlapSelectHead(const FeaturePlan& plan, const std::string& pre_query_string, bool more,
                       bool own, const std::string& monad_set_feature, std::string& head) {
  const bool condition = !pre_query_string.empty();
  const std::string_view where = more || condition ? "WHERE " : "";
  const std::string_view open = condition ? "(" : "";
  const std::string_view close = condition ? ")" : "";
  const std::string_view and_more = condition && more ? " AND " : "";
  if (own) {
    assignPieces(head, {plan.own_head, where, open, pre_query_string, close, and_more});
  } else {
    assignPieces(head, {"SELECT OS.object_id_d, OS.", encodeFeatureName(monad_set_feature),
                        plan.columns, "\nFROM ", plan.from, "\n", where, open, pre_query_string,
                        close, and_more});
  }
}

// The retrieval of the objects of one type that overlap a substrate: the
// substrate is walked in stretches (ranges joined across gaps narrower than the
// widest object), each read by one SELECT.
class OverlapRetrieval {
 public:
  OverlapRetrieval(StrataDB* db, eObjectRangeType range_type, const SetOfMonads& substrate,
                   const SetOfMonads& all_m, const std::string& pre_query_string,
                   const std::list<FeatureInfo>& features, const FeaturePlan& plan,
                   int32_t largest_object_length, const std::string& monad_set_feature,
                   Inst* result)
      : m_db(db),
        m_range_type(range_type),
        m_substrate(substrate),
        m_all_m(all_m),
        m_pre_query_string(pre_query_string),
        m_plan(plan),
        m_largest_object_length(largest_object_length),
        m_monad_set_feature(monad_set_feature),
        m_own(isOwnMonads(monad_set_feature)),
        m_exec(db, "StrataDB::getObjectsHavingMonadsInExec"),
        m_builder(m_exec, features, plan, range_type,
                  m_own && range_type == kSingleRangeObjects ? 3 : 2, result) {}

  // Reads the objects overlapping the stretch first..last.
  bool readStretch(monad_m first, monad_m last) {
    const bool restrict = !m_own || first != m_all_m.first() || last != m_all_m.last();
    std::string& sql = m_plan.select_text;
    overlapSelectHead(m_plan, m_pre_query_string, restrict, m_own, m_monad_set_feature, sql);
    if (!m_own) {
      sql.append("(first_monad_")
          .append(encodeFeatureName(m_monad_set_feature))
          .append("<=")
          .append(long2string(last))
          .append(")");
    } else if (restrict) {
      const int64_t lowest = std::max<int64_t>(
          static_cast<int64_t>(first) - m_largest_object_length + 1, m_all_m.first());
      sql.append("(first_monad<=")
          .append(long2string(last))
          .append(" AND first_monad>=")
          .append(long2string(static_cast<int32_t>(lowest)))
          .append(")");
    }
    if (!readRows(sql)) {
      m_db->appendLocalError(
          "StrataDB::getObjectsHavingMonadsIn: StrataDB::getObjectsHavingMonadsInExec() "
          "failed.\n");
      return false;
    }
    return true;
  }

 private:
  // Adds the objects of the rows of sql that overlap the substrate and are not
  // in the Inst yet: an object longer than the recorded largest length can reach
  // two stretches.
  bool readRows(const std::string& sql) {
    if (m_own && m_range_type != kMultipleRangeObjects) {
      // The id_d and the monads, then the features when they are integers.
      const bool single = m_range_type == kSingleMonadObjects;
      const int monad_columns = single ? 2 : 3;
      const int last_column = single ? 1 : 2;
      const auto overlaps = [this, single, last_column](const int32_t* row) {
        return single ? m_substrate.isMemberOf(row[1])
                      : m_substrate.overlap(row[1], row[last_column]);
      };
      const auto read_row = [&](const int32_t* row, bool whole) {
        if (!overlaps(row)) {
          return true;
        }
        std::unique_ptr<SetOfMonads> none;
        return m_builder.data()->getSkipList().exists(row[1], row[0]) ||
               m_builder.addObjectOfRow(row[0], row[1], row[last_column], none,
                                        whole ? row + monad_columns : nullptr);
      };
      // The rows the Inst takes at once come after every object it holds: none of
      // them is held already.
      return m_exec.selectEachIntRow(
          sql, monad_columns, m_builder.integerFeatureColumns(),
          [&](const int32_t* rows, int count, bool whole) {
            if (!whole) {
              return read_row(rows, false);
            }
            return m_builder.addObjectsOfRows(rows, count, monad_columns, last_column, overlaps,
                                              [&](const int32_t* row) { return read_row(row, true); });
          });
    }
    StrataConnection& conn = m_exec.conn();
    std::string text;
    return m_exec.selectEachRow(sql, [&] {
      id_d id = 0;
      monad_m first = 0;
      monad_m last = 0;
      std::unique_ptr<SetOfMonads> som;
      bool pass = false;
      bool read = conn.accessTuple(0, id);
      if (read && m_own && m_range_type == kSingleMonadObjects) {
        read = conn.accessTuple(1, first);
        last = first;
        pass = read && m_substrate.isMemberOf(first);
      } else if (read && m_own && m_range_type == kSingleRangeObjects) {
        read = conn.accessTuple(1, first) && conn.accessTuple(2, last);
        pass = read && m_substrate.overlap(first, last);
      } else if (read) {
        read = conn.accessTuple(1, text);
        if (read) {
          som.reset(new SetOfMonads(text));
          first = som->first();
          last = som->last();
          pass = overlap(*som, m_substrate);
        }
      }
      if (!read) {
        m_exec.appendAccessTupleFailed();
        return false;
      }
      return !pass || m_builder.data()->getSkipList().exists(first, id) ||
             m_builder.addObjectOfRow(id, first, last, som);
    });
  }

  StrataDB* m_db;
  const eObjectRangeType m_range_type;
  const FastSetOfMonads m_substrate;
  const SetOfMonads& m_all_m;
  const std::string& m_pre_query_string;
  const FeaturePlan& m_plan;
  const int32_t m_largest_object_length;
  const std::string& m_monad_set_feature;
  const bool m_own;
  LayerOp m_exec;  // the reading of one stretch's rows
  ObjectBuilder m_builder;
};

// The objects of a single-monad type with unique first monads that lie in the
// substrate, one SELECT per range of it. A range that covers every monad of the
// database (all_m) is read without a monad condition, which would only make the
// database test every row; the rows are tested against the range here instead.
// The name of the type is lower-cased.
// known is the plan found before for the features, if any.
bool readSingleMonadObjects(StrataDB* db, const std::string& object_type_name, id_d object_type_id,
                            const SetOfMonads& substrate, const SetOfMonads& all_m,
                            const std::string& pre_query_string,
                            const std::list<FeatureInfo>& features, Inst* result,
                            std::shared_ptr<const FeaturePlan> known) {
  LayerOp op(db, "StrataDB::getObjectsHavingMonadsInFromSingleUniqueMonadExec");
  const std::shared_ptr<const FeaturePlan> plan = planFeatures(
      op, features, object_type_name, object_type_id, kSingleMonadObjects, std::move(known));
  if (!plan) {
    db->appendLocalError(
        "getObjectsHavingMonadsInFromSingleUniqueMonadOT: getting feature vectors failed.\n");
    return false;
  }
  std::string head;  // made for the first range that needs a monad condition
  ObjectBuilder builder(op, features, *plan, kSingleMonadObjects, 2, result);
  std::string& sql = plan->select_text;
  for (SOMConstIterator it = substrate.const_iterator(); it.hasNext();) {
    const MonadSetElement& range = it.next();
    const bool everything =
        !all_m.isEmpty() && range.first() <= all_m.first() && range.last() >= all_m.last();
    if (!everything && head.empty()) {
      overlapSelectHead(*plan, pre_query_string, true, true, std::string(), head);
    }
    if (everything) {
      overlapSelectHead(*plan, pre_query_string, false, true, std::string(), sql);
    } else if (range.first() == range.last()) {
      sql.assign(head).append("(first_monad=").append(long2string(range.first())).append(")");
    } else {
      sql.assign(head)
          .append("(first_monad>=")
          .append(long2string(range.first()))
          .append(" AND first_monad<=")
          .append(long2string(range.last()))
          .append(")");
    }
    // The id_d and the monad, then the features when they are integers.
    const monad_m low = range.first();
    const monad_m high = range.last();
    const auto inside = [everything, low, high](const int32_t* row) {
      return !everything || (row[1] >= low && row[1] <= high);
    };
    const auto read_row = [&](const int32_t* row, bool whole) {
      std::unique_ptr<SetOfMonads> none;
      return !inside(row) ||
             builder.addObjectOfRow(row[0], row[1], row[1], none, whole ? row + 2 : nullptr);
    };
    if (!op.selectEachIntRow(sql, 2, builder.integerFeatureColumns(),
                             [&](const int32_t* rows, int count, bool whole) {
                               if (!whole) {
                                 return read_row(rows, false);
                               }
                               return builder.addObjectsOfRows(
                                   rows, count, 2, 1, inside,
                                   [&](const int32_t* row) { return read_row(row, true); });
                             })) {
      return false;
    }
  }
  result->freeze();
  return true;
}

}  // namespace

bool StrataDB::getObjectsHavingMonadsIn(std::string object_type_name, id_d object_type_id,
                                        eObjectRangeType range_type, const SetOfMonads& substrate,
                                        const SetOfMonads& all_m,
                                        const std::string& pre_query_string, StrataFFeatures*,
                                        const std::list<FeatureInfo>& features,
                                        const std::string& monad_set_feature, Inst* result) {
  static const std::string place = "StrataDB::getObjectsHavingMonadsIn";
  if (!m_pConn) {
    return false;
  }
  LayerOp op(this, place.c_str());  // static: outlives op
  const bool own = isOwnMonads(monad_set_feature);
  if (!op.requireIdentifier(object_type_name) ||
      (!own && !op.requireIdentifier(monad_set_feature))) {
    return false;
  }
  str_tolower(object_type_name);
  // A plan made before knows the type's uniqueness once a retrieval has looked it up.
  std::shared_ptr<const FeaturePlan> known =
      op.featurePlans().find(object_type_id, object_type_name, range_type, features);
  bool exists = known && known->uniqueness_known;
  eMonadUniqueness uniqueness = exists ? known->uniqueness : kNonUniqueMonads;
  if (!exists) {
    id_d found_id = 0;
    eObjectRangeType found_range_type = kMultipleRangeObjects;
    if (!objectTypeExists(object_type_name, exists, found_id, found_range_type, uniqueness)) {
      return false;
    }
    if (exists && known) {
      known->uniqueness = uniqueness;
      known->uniqueness_known = true;
    }
  }
  if (own && range_type == kSingleMonadObjects && uniqueness == kUniqueFirstMonads) {
    return readSingleMonadObjects(this, object_type_name, object_type_id, substrate, all_m,
                                  pre_query_string, features, result, std::move(known));
  }
  const std::string& name = object_type_name;
  int32_t largest = 1;
  if (own && !getLargestObjectLength(name, range_type, largest)) {
    appendLocalError(place + ": getting largest object length failed.\n");
    return false;
  }
  const std::shared_ptr<const FeaturePlan> plan =
      planFeatures(op, features, name, object_type_id, range_type, std::move(known));
  if (!plan) {
    appendLocalError(place + ": getting feature vectors failed.\n");
    return false;
  }
  int64_t width = own ? std::max<int64_t>(1600, largest)
                      : static_cast<int64_t>(substrate.last()) - substrate.first() + 1;
  width = std::min<int64_t>(std::max<int64_t>(width, 1), INT32_MAX);
  OverlapRetrieval retrieval(this, range_type, substrate, all_m, pre_query_string, features, *plan,
                             largest, monad_set_feature, result);
  const FastSetOfMonads stretches =
      FastSetOfMonads(substrate).fillGaps(static_cast<int32_t>(width));
  bool read = true;
  for (FastSOMConstIterator it = stretches.const_iterator(); read && it.hasNext();) {
    const MonadSetElement stretch = it.next();
    read = retrieval.readStretch(stretch.first(), stretch.last());
  }
  result->freeze();
  return read;
}
