// Sheaves and flat sheaves printed as XML, JSON and console text, and the
// declarations of their XML form. Only what the query asked to retrieve is printed:
// a matched object that is not retrieved prints nothing, not even its inner sheaf.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "stratos/common/stratos_exception.h"
#include "stratos/query/sift_query.h"
#include "stratos/query/sift_query_clauses.h"
#include "stratos/query/sift_sheaf.h"
#include "stratos/storage/general_paths.h"
#include "stratos/storage/inst.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/strata_value.h"
#include "stratos/storage/string_func.h"
#include "stratos/storage/string_list.h"

namespace {

const char kSource[] = "sift_sheaf";

// The constant name of value, "" for a value the enumeration does not know.
std::string_view constantName(const FeatureRequest& request, int32_t value) {
  auto name = request.getEnumConstants().find(value);
  return name != request.getEnumConstants().end() ? std::string_view(name->second)
                                                  : std::string_view();
}

// Every element preceded by a blank, and a blank after the last; "" for none.
std::string delimitedList(const StrataValue* value, const FeatureRequest* constants) {
  const IntegerList* list = value->getIntegerList();
  if (list == nullptr) {
    return std::string();
  }
  if (constants == nullptr) {
    return list->getDelimitedString(" ");
  }
  std::string text;
  for (ParserListConstIterator<int32_t> it = list->const_iterator(); it.hasNext();) {
    text += ' ';
    text += constantName(*constants, it.next());
  }
  return text.empty() ? text : text + " ";
}

// The label of a feature's type in XML and JSON; null for a kind without one.
const char* labelOf(const FeatureRequest& request) {
  switch (featureKind(request.getType())) {
    case kFeatureKindInteger:
      return "integer";
    case kFeatureKindString:
    case kFeatureKindASCII:
      return "string";
    case kFeatureKindID_D:
      return "id_d";
    case kFeatureKindEnum:
      return "enum";
    case kFeatureKindSetOfMonads:
      return "set_of_monads";
    case kFeatureKindListOfInteger:
      return "list_of_integer";
    case kFeatureKindListOfID_D:
      return "list_of_id_d";
    case kFeatureKindListOfEnum:
      return "list_of_enum";
    default:
      return nullptr;
  }
}

// The same; a kind without one throws.
const char* featureLabel(const FeatureRequest& request, bool console) {
  const char* label = labelOf(request);
  if (label == nullptr) {
    if (console) {
      STRATOS_THROW(StratosException, kSource,
                    "At this point, we only know how to do integers and id_ds. This is "
                    "something else.");
    }
    STRATOS_THROW(StratosException, kSource, "Unknown FEATURE_TYPE.");
  }
  return label;
}

// A feature's value as text ("" for none); console text escapes strings and sets of
// monads. Strings and constant names are read where they are, not copied.
class ValueText {
 public:
  ValueText(const FeatureRequest& request, const StrataValue* value, bool console) {
    if (value == nullptr) {
      return;
    }
    switch (featureKind(request.getType())) {
      case kFeatureKindInteger:
      case kFeatureKindID_D: {
        const char* end = std::to_chars(m_digits, m_digits + sizeof m_digits, value->getInt()).ptr;
        m_text = std::string_view(m_digits, static_cast<size_t>(end - m_digits));
        break;
      }
      case kFeatureKindString:
      case kFeatureKindASCII:
        if (console) {
          own(string2hexescaped(value->getString()));
        } else {
          m_text = value->getString();
        }
        break;
      case kFeatureKindEnum:
        m_text = constantName(request, value->getInt());
        break;
      case kFeatureKindSetOfMonads:
        own(console ? string2hexescaped(value->getSOM().toString()) : value->getSOM().toString());
        break;
      case kFeatureKindListOfEnum:
        own(delimitedList(value, &request));
        break;
      default:
        own(delimitedList(value, nullptr));
        break;
    }
  }
  ValueText(const ValueText&) = delete;
  ValueText& operator=(const ValueText&) = delete;

  std::string_view text() const { return m_text; }

 private:
  void own(std::string text) {
    m_owned = std::move(text);
    m_text = m_owned;
  }

  char m_digits[16];
  std::string m_owned;
  std::string_view m_text;
};

// getObjectTypeName and getMarks without a copy.
std::string_view typeNameOf(const MatchedObject& mo) {
  return mo.isGapOrEmpty() ? std::string_view("pow_m")
                           : std::string_view(mo.getObjectBlock()->getObjectTypeName());
}

std::string_view marksOf(const MatchedObject& mo) {
  return mo.getCode() == kMOEmpty ? std::string_view()
                                  : std::string_view(mo.getObjectBlock()->getMark());
}

// ---- Printing by plan ----
//
// The matched objects of one block differ only in their id_d, their monads, their
// values and their inner sheaves: the rest of their text (tags, keys, names, the
// separators and indentation of the place they stand at) is the same for each. The
// writer makes that text once per block, in pieces between the parts each object
// has of its own, and every object is then the pieces with its own parts between.

// A constant piece of text, with the writer's place before and after it.
struct Piece {
  std::string text;
  StrataOutput::Place from;
  StrataOutput::Place to;
};

// Cuts what a writer like another one writes into pieces: each object's own parts
// are written too (with any value), so that the writer moves on as it would, and
// then dropped.
class PieceMaker {
 public:
  PieceMaker(const StrataOutput& like, StrataOutput::Place place)
      : m_writer(like, place, &m_text), m_from(place) {}
  PieceMaker(const PieceMaker&) = delete;
  PieceMaker& operator=(const PieceMaker&) = delete;

  StrataOutput* writer() { return &m_writer; }
  // What was written since the last cut, as one piece.
  void keep(std::vector<Piece>& pieces) {
    const StrataOutput::Place to = m_writer.getPlace();
    pieces.push_back(Piece{m_rest + take(), m_from, to});
    m_rest.clear();
    m_from = to;
  }
  // Cuts where the count values that write writes stand (in attribute values, which
  // a quote closes): a piece up to each value; the text after the last goes on
  // to the next cut. write(writer, values) is called with every value empty, and
  // then with each value "0" in turn by a writer from the same place: where the
  // texts part is where that value stands.
  template <class Write>
  void keepCut(std::vector<Piece>& pieces, int32_t count, const Write& write) {
    std::string_view values[2];
    const StrataOutput::Place from = m_writer.getPlace();
    const std::string before = m_rest + take();
    write(&m_writer, values);
    const std::string text = before + take();
    const StrataOutput::Place to = m_writer.getPlace();
    size_t start = 0;
    for (int32_t i = 0; i < count; ++i) {
      std::ostringstream other_text;
      {
        StrataOutput other(m_writer, from, &other_text);
        values[i] = "0";
        write(&other, values);
        values[i] = std::string_view();
      }
      const std::string other = before + other_text.str();
      const size_t cut = static_cast<size_t>(
          std::mismatch(text.begin(), text.end(), other.begin(), other.end()).first -
          text.begin());
      if (cut < start) {
        STRATOS_THROW(StratosException, kSource, "The values of a tag are out of order.");
      }
      pieces.push_back(Piece{text.substr(start, cut - start), m_from, to});
      m_from = to;
      start = cut;
    }
    m_rest = text.substr(start);
  }
  // Forgets what was written since the last cut, which kept all before it: an
  // object's own part.
  void drop() {
    if (!m_rest.empty()) {
      STRATOS_THROW(StratosException, kSource, "A piece was dropped before it was kept.");
    }
    take();
    m_from = m_writer.getPlace();
  }

 private:
  std::string take() {
    m_writer.flush();
    std::string text = m_text.str();
    m_text.str(std::string());
    return text;
  }

  std::ostringstream m_text;
  StrataOutput m_writer;
  StrataOutput::Place m_from;
  std::string m_rest;  // written before the last cut, after the last value it cut at
};

// What an object has of its own besides its id_d, and so which pieces it needs.
enum eShape : int32_t {
  kShapeOneRange = 1,    // monads of one range, written from first and last
  kShapeValues = 2,      // features
  kShapeInnerSheaf = 4,  // an inner sheaf printed (else the empty one)
};

// The pieces of the matched objects of one shape of one block (of its gaps or empty
// matches, one code), printed from one place: a piece before and after each part an
// object has of its own (its id_d, first and last monad or its set of monads, its
// values, its inner sheaf).
struct ObjectPlan {
  const ObjectBlockBase* block;
  int64_t code;  // 0 for objects, else the code of the gap or empty match
  int32_t shape;
  StrataOutput::Place place;
  std::vector<Piece> pieces;
  // The GET features; the first `labelled` have a label and pieces.
  std::vector<const FeatureRequest*> requests;
  size_t labelled = 0;
  // Set when every object of the plan can be written straight into the writer's
  // buffer (SheafPrinter::printQuick): its monads one range, no inner sheaf, and a
  // few values each written as a number or a text.
  bool quick = false;
  size_t piece_bytes = 0;       // the length of all pieces together
  std::vector<int32_t> kinds;  // of the requests, by featureKind
  // The pieces' texts again, each followed by kPadding bytes, so that they are
  // copied 16 bytes at a time, the first 32 whatever their length; where each
  // starts.
  std::string padded;
  std::vector<size_t> padded_at;
};

constexpr size_t kPadding = 32;

// The most values an object written straight into the buffer has.
constexpr size_t kQuickValues = 8;

// Prints sheaves, flat sheaves and matched objects as XML or JSON, making a plan for
// each kind of matched object it meets.
class SheafPrinter {
 public:
  SheafPrinter(StrataOutput* out, bool json)
      : m_out(out), m_json(json), m_general(generalPathsOnly()) {}
  SheafPrinter(const SheafPrinter&) = delete;
  SheafPrinter& operator=(const SheafPrinter&) = delete;

  void printSheaf(const Sheaf& sheaf);
  void printFlatSheaf(const FlatSheaf& flat);
  void printObject(const MatchedObject& mo, bool print_inner_sheaf);

 private:
  // The general way, which the plans and the quick printer stand in for: each part
  // of mo through the writer's own operations, in the order of the document.
  void printObjectGeneral(const MatchedObject& mo, bool print_inner_sheaf);
  void printStrawGeneral(const Straw& straw);
  // Writes mo by plan straight into the writer's buffer and returns true, or writes
  // nothing and returns false when a value needs escaping (or is too long).
  bool printQuick(const MatchedObject& mo, const ObjectPlan& plan);
  static void decideQuick(ObjectPlan& plan, bool json);
  // The plan last used when it fits mo, else planFrom.
  const ObjectPlan& planFor(const MatchedObject& mo, int32_t shape) {
    const ObjectPlan* last = m_last;
    if (last != nullptr && last->block == mo.getObjectBlock() && last->shape == shape &&
        last->code == (mo.isGapOrEmpty() ? mo.getCode() : 0) && last->place == m_out->getPlace()) {
      return *last;
    }
    return planFrom(mo, shape);
  }
  const ObjectPlan& planFrom(const MatchedObject& mo, int32_t shape);
  void makePlanJSON(const MatchedObject& mo, ObjectPlan& plan);
  void makePlanXML(const MatchedObject& mo, ObjectPlan& plan);
  // The text of what at the writer's place, made once for each place.
  enum eCommon { kStrawStart, kStrawEnd };
  const Piece& common(eCommon what) {
    const Piece* last = m_last_common[what];
    if (last != nullptr && last->from == m_out->getPlace()) {
      return *last;
    }
    return makeCommon(what);
  }
  const Piece& makeCommon(eCommon what);
  // Writes piece where the writer stands where the piece was made.
  void paste(const Piece& piece) {
    if (m_out->getPlace() != piece.from) {
      throwOutOfPlace();
    }
    m_out->outWritten(piece.text, piece.to);
  }
  [[noreturn]] static void throwOutOfPlace() {
    STRATOS_THROW(StratosException, kSource, "A matched object's text is out of place.");
  }
  void printNumber(int32_t value) {
    if (m_json) {
      m_out->printJSONLong(value);
    } else {
      m_out->outNumber(value);
    }
  }

  StrataOutput* m_out;
  bool m_json;
  bool m_general;  // everything through the writer's operations, without plans
  std::vector<std::unique_ptr<ObjectPlan>> m_plans;
  const ObjectPlan* m_last = nullptr;
  struct Common {
    eCommon what;
    Piece piece;
  };
  std::deque<Common> m_common;  // a deque: the pieces handed out stay where they are
  const Piece* m_last_common[2] = {nullptr, nullptr};  // the last handed out, by eCommon
};

const ObjectPlan& SheafPrinter::planFrom(const MatchedObject& mo, int32_t shape) {
  const ObjectBlockBase* block = mo.getObjectBlock();
  const int64_t code = mo.isGapOrEmpty() ? mo.getCode() : 0;
  const StrataOutput::Place place = m_out->getPlace();
  const auto fits = [&](const ObjectPlan& plan) {
    return plan.block == block && plan.code == code && plan.shape == shape &&
           plan.place == place;
  };
  if (m_last != nullptr && fits(*m_last)) {
    return *m_last;
  }
  for (const std::unique_ptr<ObjectPlan>& plan : m_plans) {
    if (fits(*plan)) {
      m_last = plan.get();
      return *plan;
    }
  }
  std::unique_ptr<ObjectPlan> plan(new ObjectPlan);
  plan->block = block;
  plan->code = code;
  plan->shape = shape;
  plan->place = place;
  if ((shape & kShapeValues) != 0) {
    for (int32_t i = 0; i < block->getRequestedFeatureCount(); ++i) {
      plan->requests.push_back(block->getFeatureRetrievalFeature(i));
    }
  }
  while (plan->labelled < plan->requests.size() &&
         labelOf(*plan->requests[plan->labelled]) != nullptr) {
    ++plan->labelled;
  }
  if (m_json) {
    makePlanJSON(mo, *plan);
  } else {
    makePlanXML(mo, *plan);
  }
  decideQuick(*plan, m_json);
  m_plans.push_back(std::move(plan));
  m_last = m_plans.back().get();
  return *m_last;
}

void SheafPrinter::makePlanJSON(const MatchedObject& mo, ObjectPlan& plan) {
  PieceMaker make(*m_out, plan.place);
  StrataOutput* out = make.writer();
  std::vector<Piece>& pieces = plan.pieces;
  out->startJSONObject();
  out->printJSONKey("object_type_name");
  out->printJSONString(typeNameOf(mo));
  out->printJSONKey("focus");
  out->printJSONBool(mo.getFocus());
  if (!marksOf(mo).empty()) {
    out->printJSONKey("marks");
    out->printJSONString(marksOf(mo));
  }
  out->printJSONKey("id_d");
  make.keep(pieces);
  out->printJSONNull();
  make.drop();
  out->printJSONKey("monad_set");
  if ((plan.shape & kShapeOneRange) != 0) {
    // One range as SetOfMonads prints it.
    out->startJSONList();
    out->startJSONObject();
    out->printJSONKey("first");
    make.keep(pieces);
    out->printJSONLong(1);
    make.drop();
    out->printJSONKey("last");
    make.keep(pieces);
    out->printJSONLong(1);
    make.drop();
    out->endJSONObject();
    out->endJSONList();
  } else {
    make.keep(pieces);
    SetOfMonads(1, 1).printJSON(out);
    make.drop();
  }
  if ((plan.shape & kShapeValues) != 0) {
    out->printJSONKey("features");
    out->startJSONList();
    for (size_t i = 0; i < plan.labelled; ++i) {
      const FeatureRequest& request = *plan.requests[i];
      out->startJSONObject();
      out->printJSONKey("feature_name");
      out->printJSONString(request.getHumanReadableName());
      out->printJSONKey("feature_type");
      out->printJSONString(labelOf(request));
      if (!request.getEnumName().empty()) {
        out->printJSONKey("enum_name");
        out->printJSONString(request.getEnumName());
      }
      out->printJSONKey("feature_value");
      make.keep(pieces);
      out->printJSONString("");
      make.drop();
      out->endJSONObject();
    }
    out->endJSONList();
  }
  if ((plan.shape & kShapeInnerSheaf) != 0) {
    make.keep(pieces);
    make.drop();
  } else {
    emptySheaf().printJSON(out);
  }
  out->endJSONObject();
  make.keep(pieces);
}

void SheafPrinter::makePlanXML(const MatchedObject& mo, ObjectPlan& plan) {
  PieceMaker make(*m_out, plan.place);
  StrataOutput* out = make.writer();
  std::vector<Piece>& pieces = plan.pieces;
  make.keepCut(pieces, 1, [&](StrataOutput* to, const std::string_view* values) {
    XMLAttribute attrs[4] = {{"object_type_name", typeNameOf(mo)},
                             {"focus", mo.getFocus() ? "true" : "false"}};
    int32_t count = 2;
    if (!marksOf(mo).empty()) {
      attrs[count++] = {"marks", marksOf(mo)};
    }
    attrs[count++] = {"id_d", values[0]};
    to->startTag("matched_object", attrs, count, true);
  });
  if ((plan.shape & kShapeOneRange) != 0) {
    // One range as SetOfMonads prints it.
    make.keepCut(pieces, 2, [](StrataOutput* to, const std::string_view* values) {
      to->startTag("monad_set", true);
      const XMLAttribute range[] = {{"first", values[0]}, {"last", values[1]}};
      to->emptyTag("mse", range, 2, true);
      to->endTag("monad_set", true);
    });
  } else {
    make.keep(pieces);
    SetOfMonads(1, 1).printXML(out);
    make.drop();
  }
  if ((plan.shape & kShapeValues) != 0) {
    out->startTag("features", true);
    for (size_t i = 0; i < plan.labelled; ++i) {
      const FeatureRequest& request = *plan.requests[i];
      const std::string name = request.getHumanReadableName();
      XMLAttribute feature[3] = {{"feature_name", name}, {"type", labelOf(request)}};
      int32_t count = 2;
      if (!request.getEnumName().empty()) {
        feature[count++] = {"enum_name", request.getEnumName()};
      }
      out->newline();
      out->startTag("feature", feature, count, false);
      make.keep(pieces);
      make.drop();
      out->endTag("feature", false);
    }
    out->endTag("features", true);
  }
  if ((plan.shape & kShapeInnerSheaf) != 0) {
    make.keep(pieces);
    make.drop();
  } else {
    emptySheaf().printXML(out);
  }
  out->endTag("matched_object", true);
  make.keep(pieces);
}

// Between two pieces an object writes one value, after which the writer stands
// where it stood but with a value written (in JSON); the pieces must agree.
void SheafPrinter::decideQuick(ObjectPlan& plan, bool json) {
  if (plan.code != 0 || plan.shape != (kShapeOneRange | kShapeValues) ||
      plan.labelled != plan.requests.size() || plan.requests.size() > kQuickValues ||
      plan.pieces.size() != 4 + plan.requests.size()) {
    return;
  }
  for (const FeatureRequest* request : plan.requests) {
    const int32_t kind = static_cast<int32_t>(featureKind(request->getType()));
    if (kind != kFeatureKindInteger && kind != kFeatureKindID_D && kind != kFeatureKindString &&
        kind != kFeatureKindASCII && kind != kFeatureKindEnum) {
      return;
    }
    plan.kinds.push_back(kind);
  }
  plan.piece_bytes = plan.pieces.front().text.size();
  for (size_t i = 1; i < plan.pieces.size(); ++i) {
    StrataOutput::Place after = plan.pieces[i - 1].to;
    if (json) {
      after.value_written = true;
    }
    if (plan.pieces[i].from != after) {
      return;
    }
    plan.piece_bytes += plan.pieces[i].text.size();
  }
  for (const Piece& piece : plan.pieces) {
    plan.padded_at.push_back(plan.padded.size());
    plan.padded += piece.text;
    plan.padded.append(kPadding, '\0');
  }
  plan.quick = true;
}

bool SheafPrinter::printQuick(const MatchedObject& mo, const ObjectPlan& plan) {
  const id_d id = mo.getID_D();
  if (id == NIL) {
    return false;
  }
  const size_t count = plan.requests.size();
  constexpr size_t kDigits = 11;  // "-" and the 10 digits of an int32_t
  char digits[kQuickValues][kDigits];
  struct Text {
    const char* data;
    size_t size;
  } texts[kQuickValues];  // only the first count set
  // Each copy may write up to kPadding bytes past its end, which the next one
  // overwrites.
  size_t size = plan.piece_bytes + 3 * StrataOutput::kNumberRoom + kPadding +
                (m_json ? 2 * count : 0);
  for (size_t i = 0; i < count; ++i) {
    const StrataValue* value = mo.getStrataValue(static_cast<int32_t>(i));
    std::string_view text;
    if (value != nullptr) {
      switch (plan.kinds[i]) {
        case kFeatureKindInteger:
        case kFeatureKindID_D: {
          const char* end = std::to_chars(digits[i], digits[i] + kDigits, value->getInt()).ptr;
          text = std::string_view(digits[i], static_cast<size_t>(end - digits[i]));
          break;
        }
        case kFeatureKindEnum:
          text = constantName(*plan.requests[i], value->getInt());
          break;
        default:
          text = value->getString();
          break;
      }
      if (!StrataOutput::isPlain(text, m_json)) {
        return false;
      }
      size += text.size();
    }
    texts[i] = Text{text.data(), text.size()};
  }
  const Piece* piece = plan.pieces.data();
  if (m_out->getPlace() != piece->from) {
    throwOutOfPlace();
  }
  char* to = m_out->room(size);
  if (to == nullptr) {
    return false;
  }
  // An empty text may have no data at all (a value without a constant name).
  const auto copy = [&to](std::string_view text) {
    if (!text.empty()) {
      std::memcpy(to, text.data(), text.size());
      to += text.size();
    }
  };
  const auto number = [&to](int32_t value) { to = StrataOutput::writeNumber(to, value); };
  const char* padded = plan.padded.data();
  const size_t* padded_at = plan.padded_at.data();
  const auto paste = [&](const Piece& piece) {
    const char* from = padded + *padded_at++;
    const size_t length = piece.text.size();
    std::memcpy(to, from, 16);
    std::memcpy(to + 16, from + 16, 16);
    for (size_t at = 32; at < length; at += 16) {
      std::memcpy(to + at, from + at, 16);
    }
    to += length;
  };
  paste(*piece++);
  number(id);
  paste(*piece++);
  number(mo.getFirst());
  paste(*piece++);
  number(mo.getLast());
  paste(*piece++);
  for (size_t i = 0; i < count; ++i) {
    if (m_json) {
      *to++ = '"';
      copy(std::string_view(texts[i].data, texts[i].size));
      *to++ = '"';
    } else {
      copy(std::string_view(texts[i].data, texts[i].size));
    }
    paste(*piece++);
  }
  m_out->wrote(to, plan.pieces.back().to);
  return true;
}

void SheafPrinter::printObjectGeneral(const MatchedObject& mo, bool print_inner_sheaf) {
  const bool inner = (print_inner_sheaf || mo.isGapOrEmpty()) && !mo.sheafIsEmpty();
  const SetOfMonads monads = mo.getMonads();
  const ObjectBlockBase* block = mo.getObjectBlock();
  const int32_t features = mo.hasValues() ? block->getRequestedFeatureCount() : 0;
  if (m_json) {
    m_out->startJSONObject();
    m_out->printJSONKey("object_type_name");
    m_out->printJSONString(typeNameOf(mo));
    m_out->printJSONKey("focus");
    m_out->printJSONBool(mo.getFocus());
    if (!marksOf(mo).empty()) {
      m_out->printJSONKey("marks");
      m_out->printJSONString(marksOf(mo));
    }
    m_out->printJSONKey("id_d");
    if (mo.isGapOrEmpty()) {
      m_out->printJSONNull();
    } else {
      m_out->printJSONId_d(mo.getID_D());
    }
    m_out->printJSONKey("monad_set");
    monads.printJSON(m_out);
    if (mo.hasValues()) {
      m_out->printJSONKey("features");
      m_out->startJSONList();
      for (int32_t i = 0; i < features; ++i) {
        const FeatureRequest& request = *block->getFeatureRetrievalFeature(i);
        const char* label = featureLabel(request, false);
        m_out->startJSONObject();
        m_out->printJSONKey("feature_name");
        m_out->printJSONString(request.getHumanReadableName());
        m_out->printJSONKey("feature_type");
        m_out->printJSONString(label);
        if (!request.getEnumName().empty()) {
          m_out->printJSONKey("enum_name");
          m_out->printJSONString(request.getEnumName());
        }
        m_out->printJSONKey("feature_value");
        m_out->printJSONString(ValueText(request, mo.getStrataValue(i), false).text());
        m_out->endJSONObject();
      }
      m_out->endJSONList();
    }
    printSheaf(inner ? *mo.getSheaf() : emptySheaf());
    m_out->endJSONObject();
    return;
  }
  const std::string id =
      mo.isGapOrEmpty() || mo.getID_D() == NIL ? std::string("nil") : long2string(mo.getID_D());
  XMLAttribute attrs[4] = {{"object_type_name", typeNameOf(mo)},
                           {"focus", mo.getFocus() ? "true" : "false"}};
  int32_t count = 2;
  if (!marksOf(mo).empty()) {
    attrs[count++] = {"marks", marksOf(mo)};
  }
  attrs[count++] = {"id_d", id};
  m_out->startTag("matched_object", attrs, count, true);
  monads.printXML(m_out);
  if (mo.hasValues()) {
    m_out->startTag("features", true);
    for (int32_t i = 0; i < features; ++i) {
      const FeatureRequest& request = *block->getFeatureRetrievalFeature(i);
      const std::string name = request.getHumanReadableName();
      XMLAttribute feature[3] = {{"feature_name", name}, {"type", featureLabel(request, false)}};
      int32_t attributes = 2;
      if (!request.getEnumName().empty()) {
        feature[attributes++] = {"enum_name", request.getEnumName()};
      }
      m_out->newline();
      m_out->startTag("feature", feature, attributes, false);
      m_out->printXMLCharData(ValueText(request, mo.getStrataValue(i), false).text());
      m_out->endTag("feature", false);
    }
    m_out->endTag("features", true);
  }
  printSheaf(inner ? *mo.getSheaf() : emptySheaf());
  m_out->endTag("matched_object", true);
}

void SheafPrinter::printStrawGeneral(const Straw& straw) {
  if (m_json) {
    m_out->startJSONObject();
    m_out->printJSONKey("matched_objects");
    m_out->startJSONList();
  } else {
    m_out->startTag("straw", true);
  }
  for (LListConstIterator<MatchedObject> mo = straw.const_iterator(); mo.hasNext();) {
    printObject(*mo.next(), true);
  }
  if (m_json) {
    m_out->endJSONList();
    m_out->endJSONObject();
  } else {
    m_out->endTag("straw", true);
  }
}

// The pieces in order, each object's own parts between them.
void SheafPrinter::printObject(const MatchedObject& mo, bool print_inner_sheaf) {
  if (!mo.getRetrieved()) {
    return;
  }
  if (m_general) {
    printObjectGeneral(mo, print_inner_sheaf);
    return;
  }
  const bool inner = (print_inner_sheaf || mo.isGapOrEmpty()) && !mo.sheafIsEmpty();
  const int32_t shape = (mo.isOneRange() ? kShapeOneRange : 0) |
                        (mo.hasValues() ? kShapeValues : 0) | (inner ? kShapeInnerSheaf : 0);
  const ObjectPlan& plan = planFor(mo, shape);
  if (plan.quick && printQuick(mo, plan)) {
    return;
  }
  const Piece* piece = plan.pieces.data();
  paste(*piece++);
  if (m_json) {
    if (mo.isGapOrEmpty()) {
      m_out->printJSONNull();
    } else {
      m_out->printJSONId_d(mo.getID_D());
    }
  } else if (!mo.isGapOrEmpty() && mo.getID_D() != NIL) {
    m_out->outNumber(mo.getID_D());
  } else {
    m_out->outString("nil");
  }
  paste(*piece++);
  if ((shape & kShapeOneRange) != 0) {
    printNumber(mo.getFirst());
    paste(*piece++);
    printNumber(mo.getLast());
    paste(*piece++);
  } else {
    if (m_json) {
      mo.getMonads().printJSON(m_out);
    } else {
      mo.getMonads().printXML(m_out);
    }
    paste(*piece++);
  }
  for (size_t i = 0; i < plan.requests.size(); ++i) {
    const FeatureRequest& request = *plan.requests[i];
    if (i == plan.labelled) {
      featureLabel(request, false);  // throws: the kind has no label
    }
    const ValueText value(request, mo.getStrataValue(static_cast<int32_t>(i)), false);
    if (m_json) {
      m_out->printJSONString(value.text());
    } else {
      m_out->printXMLCharData(value.text());
    }
    paste(*piece++);
  }
  if (inner) {
    printSheaf(*mo.getSheaf());
    paste(*piece++);
  }
}

const Piece& SheafPrinter::makeCommon(eCommon what) {
  const StrataOutput::Place place = m_out->getPlace();
  const Piece*& last = m_last_common[what];
  if (last != nullptr && last->from == place) {
    return *last;
  }
  for (const Common& made : m_common) {
    if (made.what == what && made.piece.from == place) {
      last = &made.piece;
      return made.piece;
    }
  }
  PieceMaker make(*m_out, place);
  StrataOutput* out = make.writer();
  switch (what) {
    case kStrawStart:
      if (m_json) {
        out->startJSONObject();
        out->printJSONKey("matched_objects");
        out->startJSONList();
      } else {
        out->startTag("straw", true);
      }
      break;
    case kStrawEnd:
      if (m_json) {
        out->endJSONList();
        out->endJSONObject();
      } else {
        out->endTag("straw", true);
      }
      break;
  }
  std::vector<Piece> pieces;
  make.keep(pieces);
  m_common.push_back(Common{what, std::move(pieces.front())});
  last = &m_common.back().piece;
  return *last;
}

void SheafPrinter::printSheaf(const Sheaf& sheaf) {
  if (m_json) {
    if (!sheaf.hasStraws()) {
      return;
    }
    m_out->printJSONKey("sheaf");
    m_out->startJSONObject();
    m_out->printJSONKey("straws");
    m_out->startJSONList();
  } else {
    if (sheaf.isFail()) {
      return;
    }
    m_out->startTag("sheaf", true);
  }
  for (LListConstIterator<Straw> straws = sheaf.const_iterator(); straws.hasNext();) {
    const Straw* straw = straws.next();
    if (m_general) {
      printStrawGeneral(*straw);
      continue;
    }
    paste(common(kStrawStart));
    for (LListConstIterator<MatchedObject> mo = straw->const_iterator(); mo.hasNext();) {
      printObject(*mo.next(), true);
    }
    paste(common(kStrawEnd));
  }
  if (m_json) {
    m_out->endJSONList();
    m_out->endJSONObject();
  } else {
    m_out->endTag("sheaf", true);
  }
}

void SheafPrinter::printFlatSheaf(const FlatSheaf& flat) {
  if (flat.isFail()) {
    return;
  }
  if (m_json) {
    m_out->printJSONKey("flatsheaf");
    m_out->startJSONObject();
    m_out->printJSONKey("straws");
    m_out->startJSONList();
  } else {
    m_out->startTag("flatsheaf", true);
  }
  for (FlatSheafConstIterator straws = flat.const_iterator(); straws.hasNext();) {
    const FlatStraw* straw = straws.next();
    if (m_json) {
      m_out->startJSONObject();
      m_out->printJSONKey("object_type_name");
      m_out->printJSONString(straw->getObjectTypeName());
      m_out->printJSONKey("matched_objects");
      m_out->startJSONList();
    } else {
      const XMLAttribute attrs[] = {{"object_type_name", straw->getObjectTypeName()}};
      m_out->startTag("flatstraw", attrs, 1, true);
    }
    for (FlatStrawConstIterator mo = straw->const_iterator(); mo.hasNext();) {
      printObject(*mo.next(), false);
    }
    if (m_json) {
      m_out->endJSONList();
      m_out->endJSONObject();
    } else {
      m_out->endTag("flatstraw", true);
    }
  }
  if (m_json) {
    m_out->endJSONList();
    m_out->endJSONObject();
  } else {
    m_out->endTag("flatsheaf", true);
  }
}

}  // namespace

// ---- Matched objects ----

const Sheaf& MatchedObject::sheafToPrint(bool print_inner_sheaf) const {
  return print_inner_sheaf && !sheafIsEmpty() ? *getSheaf() : emptySheaf();
}

void MatchedObject::printXML(StrataOutput* out, bool print_inner_sheaf) const {
  SheafPrinter(out, false).printObject(*this, print_inner_sheaf);
}

void MatchedObject::printJSON(StrataOutput* out, bool print_inner_sheaf) const {
  SheafPrinter(out, true).printObject(*this, print_inner_sheaf);
}

void MatchedObject::printConsole(StrataOutput* out, bool print_inner_sheaf) const {
  if (!getRetrieved()) {
    return;
  }
  std::string text = isGapOrEmpty() ? std::string("[ pow_m")
                                    : "[ " + getObjectTypeName() + " " + long2string(getID_D());
  if (const SetOfMonads* monads = monadSet()) {
    text += monads->toString();
  } else {
    text += " { " + long2string(m_first);
    if (m_first != m_last) {
      text += "-" + long2string(m_last);
    }
    text += " } ";
  }
  text += getFocus() ? "true " : "false ";
  if (!getMarks().empty()) {
    text += getMarks() + " ";
  }
  if (!isGapOrEmpty() && featureCount() > 0) {
    text += "(";
    for (int32_t i = 0; i < featureCount(); ++i) {
      const FeatureRequest& request = *getObjectBlock()->getFeatureRetrievalFeature(i);
      if (i > 0) {
        text += ",";
      }
      featureLabel(request, true);
      text += request.getHumanReadableName() + "=\"";
      text += ValueText(request, getStrataValue(i), true).text();
      text += "\"";
    }
    text += ")";
  }
  out->outString(text);
  sheafToPrint(print_inner_sheaf).printConsole(out);
  out->outString(" ]\n");
}

// ---- Sheaves ----

void Sheaf::printXML(StrataOutput* out) const { SheafPrinter(out, false).printSheaf(*this); }

void Sheaf::printJSON(StrataOutput* out) const { SheafPrinter(out, true).printSheaf(*this); }

void Sheaf::printConsole(StrataOutput* out) const {
  if (isFail()) {
    out->outString(" // \n");
    return;
  }
  if (!hasStraws()) {
    out->outString(" //  <  > \n");
    return;
  }
  out->outString(" // ");
  out->outString(" < ");
  for (LListConstIterator<Straw> straws = const_iterator(); straws.hasNext();) {
    out->outString(" < ");
    for (LListConstIterator<MatchedObject> mo = straws.next()->const_iterator(); mo.hasNext();) {
      mo.next()->printConsole(out, true);
    }
    out->outString(" > \n");
  }
  out->outString(" > \n");
}

void Sheaf::printDTD(StrataOutput* out) {
  static const char* const kLines[] = {
      "  <!ELEMENT sheaf (straw)* >",
      "  <!ELEMENT straw (matched_object)* >",
      "  <!ELEMENT matched_object (monad_set, (features)?, (sheaf)?) >",
      "  <!ELEMENT monad_set (mse)+ >",
      "  <!ELEMENT mse EMPTY>",
      "  <!ELEMENT features (feature)+ >",
      "  <!ELEMENT feature (#PCDATA) >",
      "  <!ATTLIST sheaf >",
      "  <!ATTLIST straw >",
      "  <!ATTLIST matched_object ",
      "            object_type_name CDATA #REQUIRED ",
      "            focus (false | true) #REQUIRED",
      "            marks (CDATA) #IMPLIED",
      "            id_d CDATA \"nil\"",
      "  >",
      "  <!ATTLIST monad_set >",
      "  <!ATTLIST mse",
      "            first CDATA #REQUIRED",
      "            last  CDATA #REQUIRED",
      "  >",
      "  <!ATTLIST feature",
      "            feature_name CDATA #REQUIRED",
      ("            feature_type (string|integer|id_d|enum|list_of_integer|list_of_id_d|"
       "list_of_enum) #REQUIRED"),
      "            enum_type CDATA #IMPLIED ",
      "  >",
  };
  for (const char* line : kLines) {
    out->outString(line);
    out->newline();
  }
}

// ---- Flat sheaves ----

void FlatSheaf::printXML(StrataOutput* out) const {
  SheafPrinter(out, false).printFlatSheaf(*this);
}

void FlatSheaf::printJSON(StrataOutput* out) const {
  SheafPrinter(out, true).printFlatSheaf(*this);
}

void FlatSheaf::printConsole(StrataOutput* out) const {
  if (m_bFailed) {
    out->outString(" // \n");
    return;
  }
  out->outString(" // < ");
  for (FlatSheafConstIterator straws = const_iterator(); straws.hasNext();) {
    out->outString(" < ");
    for (FlatStrawConstIterator mo = straws.next()->const_iterator(); mo.hasNext();) {
      mo.next()->printConsole(out, false);
    }
    out->outString(" > \n");
  }
  out->outString(" >\n");
}

void FlatSheaf::printDTD(StrataOutput* out) {
  static const char* const kLines[] = {
      "  <!ELEMENT flatsheaf (flatstraw)* >",
      "  <!ELEMENT flatstraw (matched_object)* >",
      "  <!ATTLIST flatstraw",
      "      object_type_name CDATA #REQUIRED >",
  };
  for (const char* line : kLines) {
    out->outString(line);
    out->newline();
  }
}
