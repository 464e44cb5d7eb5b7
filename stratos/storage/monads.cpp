// Sets of monads: range merging and removal, the set algebra, the map-keyed fast
// form, the monad and range iterators, the text forms and the output forms.
#include "stratos/storage/monads.h"

#include <algorithm>
#include <charconv>

#include "stratos/storage/strata_output.h"
#include "stratos/storage/string_func.h"

namespace {

// Whether a range ending at last leaves a gap before a range starting at first
// (first >= last + 2), tested without overflow.
bool gapBetween(monad_m last, monad_m first) {
  // The sum is taken in 64 bits because last + 1 would overflow when last is the largest 32-bit
  // value. With last 3, a first of 4 only touches and gives false, while 5 leaves monad 4
  // uncovered and gives true.
  return static_cast<int64_t>(first) > static_cast<int64_t>(last) + 1;
}

// Writes a 32-bit number in base 64, most significant group first, leading zero
// groups left out, so that 0 is written as nothing.
void appendBase64(uint32_t value, std::string& out) {
  // Six groups cover 32 bits: the top one holds the 2 bits left over from five groups of 6. The
  // value 64 gives digit 1 at shift 6 and digit 0 at shift 0, so it is written as "10"; the inner
  // zero is kept because started is set by then.
  static const int kShifts[] = {30, 24, 18, 12, 6, 0};
  bool started = false;
  for (int shift : kShifts) {
    uint32_t digit = (value >> shift) & 63u;
    if (digit != 0 || started) {
      // Digits take the characters 48 to 111, which leaves 'y' (121) and 'z' (122) free as
      // separators in the compact text.
      out += static_cast<char>(48 + digit);
      started = true;
    }
  }
}

void throwBadMonads(monad_m first, monad_m last) {
  STRATOS_THROW(BadMonadsException, "monads",
                "first > last: " + long2string(first) + " > " + long2string(last));
}

}  // namespace

// Rejecting first > last here lets the set code count on each constructed range holding at least
// one monad. The sets later write m_first and m_last directly, past this check, so such writes
// must keep the order themselves.
MonadSetElement::MonadSetElement(monad_m first, monad_m last) : m_first(first), m_last(last) {
  if (first > last) {
    throwBadMonads(first, last);
  }
}

void MonadSetElement::printXML(StrataOutput* pOut) const {
  // A signed 32-bit number needs at most 11 characters, so 16 are enough. std::to_chars writes no
  // terminating null, which is why the lengths are worked out from the returned end pointers.
  char first[16];
  char last[16];
  const char* first_end = std::to_chars(first, first + sizeof first, m_first).ptr;
  const char* last_end = std::to_chars(last, last + sizeof last, m_last).ptr;
  const XMLAttribute attributes[] = {
      {"first", std::string_view(first, static_cast<size_t>(first_end - first))},
      {"last", std::string_view(last, static_cast<size_t>(last_end - last))}};
  // The attribute values are views into the two local buffers, so they are valid only until this
  // method returns.
  pOut->emptyTag("mse", attributes, 2, true);
}

void MonadSetElement::printJSON(StrataOutput* pOut) const {
  pOut->startJSONObject();  // writes its own comma
  pOut->printJSONKey("first");
  pOut->printJSONLong(m_first);
  pOut->printJSONKey("last");
  pOut->printJSONLong(m_last);
  pOut->endJSONObject();
}

// ---------------------------------------------------------------------------
// SetOfMonads

SetOfMonads::SetOfMonads(monad_m first, monad_m last) : m_first(MAX_MONAD), m_last(0) {
  addMSE(MonadSetElement(first, last));
}

SetOfMonads::SetOfMonads(const std::string& compact) : m_first(MAX_MONAD), m_last(0) {
  fromCompactString(compact);
}

// The map yields its ranges in ascending order with gaps between them, so after the first one
// addMSE takes its append branch each time and the copy is linear.
SetOfMonads::SetOfMonads(const FastSetOfMonads& other) : m_first(MAX_MONAD), m_last(0) {
  FastSOMConstIterator it = other.const_iterator();
  while (it.hasNext()) {
    addMSE(it.next());
  }
}

// MAX_MONAD and 0 are the bounds that stand for the empty set; they have to be reset together with
// the list, since several methods test the bounds before looking at the ranges.
void SetOfMonads::clear() {
  m_ranges.clear();
  m_first = MAX_MONAD;
  m_last = 0;
}

void SetOfMonads::assignRange(monad_m first, monad_m last) {
  // Built before anything is changed, so a reversed range throws and leaves the set as it was.
  const MonadSetElement range(first, last);
  // Equal addresses of the first and last elements mean the list holds exactly one node, which is
  // then overwritten in place instead of being freed and allocated again.
  if (!m_ranges.isEmpty() && &m_ranges.first() == &m_ranges.last()) {
    m_ranges.first() = range;
  } else {
    m_ranges.clear();
    m_ranges.append(range);
  }
  m_first = first;
  m_last = last;
}

void SetOfMonads::add(monad_m monad) { addMSE(MonadSetElement(monad, monad)); }

void SetOfMonads::add(monad_m first, monad_m last) { addMSE(MonadSetElement(first, last)); }

// The bounds of an empty set (MAX_MONAD and 0) are not taken into the new bounds, so
// that a first range above MAX_MONAD or below 0 gets its own bounds.
void SetOfMonads::addMSE(const MonadSetElement& range) {
  monad_m f = range.m_first;
  monad_m l = range.m_last;
  if (m_ranges.isEmpty()) {
    m_ranges.append(range);
    m_first = f;
    m_last = l;
    return;
  }
  if (gapBetween(m_last, f)) {
    m_ranges.append(range);
  } else if (f >= m_ranges.last().m_first) {
    // As f is at or after the start of the last range and leaves no gap behind it, no earlier
    // range can be involved and growing the tail is enough.
    MonadSetElement& tail = m_ranges.last();
    tail.m_first = std::min(tail.m_first, f);
    tail.m_last = std::max(tail.m_last, l);
  } else if (static_cast<int64_t>(l) == static_cast<int64_t>(m_first) - 1) {
    m_ranges.first().m_first = f;
  } else {
    // Merge every range that overlaps or touches the working range f..l, then put
    // the result before the first range that lies after it with a gap.
    LVlistIterator<MonadSetElement> it = m_ranges.iterator();
    // Adding 5-11 to { 1-3, 10-12, 20-22 } skips 1-3, since 4 is missing between them, absorbs
    // 10-12 so that the working range becomes 5-12, stops at 20-22 and inserts 5-12 before it.
    while (it.hasNext()) {
      const MonadSetElement& current = it.current();
      if (gapBetween(l, current.m_first)) {
        break;
      }
      if (gapBetween(current.m_last, f)) {
        it.next();
        continue;
      }
      // Both bounds must be taken before the erase, because current refers into the node being
      // removed. The widened l is what the next range is tested against.
      f = std::min(f, current.m_first);
      l = std::max(l, current.m_last);
      it = m_ranges.erase(it);
    }
    m_ranges.insertBefore(it, MonadSetElement(f, l));
  }
  m_first = std::min(m_first, range.m_first);
  m_last = std::max(m_last, range.m_last);
}

// Cuts first..last out of the set. A range inside it is erased, one that sticks out on one side is
// trimmed, and one that sticks out on both sides is split. Monads that are not in the set are
// ignored, but a reversed range throws even when the set is empty.
void SetOfMonads::removeMSE(monad_m first, monad_m last) {
  if (first > last) {
    throwBadMonads(first, last);
  }
  if (m_ranges.isEmpty()) {
    return;
  }
  LVlistIterator<MonadSetElement> it = m_ranges.iterator();
  while (it.hasNext()) {
    MonadSetElement& current = it.current();
    if (current.m_last < first) {
      it.next();
      continue;
    }
    if (current.m_first > last) {
      break;
    }
    bool starts_before = current.m_first < first;
    bool ends_after = current.m_last > last;
    if (!starts_before && !ends_after) {
      it = m_ranges.erase(it);
    } else if (starts_before && ends_after) {
      // Removing 4-6 from { 1-10 } shortens the range to 1-3 and inserts 7-10 after it. The old
      // end has to be saved first, as the next line overwrites it. No later range can be affected,
      // since this one already reached past last.
      monad_m old_last = current.m_last;
      current.m_last = first - 1;
      it.next();
      m_ranges.insertBefore(it, MonadSetElement(last + 1, old_last));
      break;
    } else if (starts_before) {
      current.m_last = first - 1;
      it.next();
    } else {
      current.m_first = last + 1;
      it.next();
    }
  }
  // The loop may have erased or trimmed the outermost ranges, so the bounds are read again from
  // the list.
  updateBounds();
}

// Needed after code that edits m_ranges directly, as removeMSE and getGaps do; addMSE keeps the
// bounds itself.
void SetOfMonads::updateBounds() {
  if (m_ranges.isEmpty()) {
    m_first = MAX_MONAD;
    m_last = 0;
  } else {
    m_first = m_ranges.first().m_first;
    m_last = m_ranges.last().m_last;
  }
}

void SetOfMonads::unionWith(const SetOfMonads& other) {
  for (const LVlistNode<MonadSetElement>* node = other.m_ranges.head; node != nullptr;
       node = node->next) {
    addMSE(node->value);
  }
}

// Each removal walks this set from its head and renews the bounds, so the cost grows with the
// product of the two range counts.
void SetOfMonads::difference(const SetOfMonads& other) {
  for (const LVlistNode<MonadSetElement>* node = other.m_ranges.head; node != nullptr;
       node = node->next) {
    removeMSE(node->value.m_first, node->value.m_last);
  }
}

bool SetOfMonads::isMemberOf(monad_m monad) const {
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head; node != nullptr;
       node = node->next) {
    // Ranges ascend, so once one starts after the monad no later one can hold it.
    if (node->value.m_first > monad) {
      return false;
    }
    if (node->value.m_last >= monad) {
      return true;
    }
  }
  return false;
}

// Looks up a monad starting from where the previous lookup stopped, so a series of ascending
// lookups passes over the list only once. The hint must be an iterator over this same set.
bool SetOfMonads::isMemberOf(monad_m monad, SOMConstIterator& hint) const {
  if (monad > m_last) {
    hint = SOMConstIterator(&m_ranges, nullptr);
    return false;
  }
  // The hint only moves forward, so when it is used up or stands on a range that starts after the
  // monad, the search begins again at the head.
  if (!hint.hasNext() || hint.current().m_first > monad) {
    hint = m_ranges.const_iterator();
  }
  while (hint.hasNext() && hint.current().m_last < monad) {
    hint.next();
  }
  return hint.hasNext() && hint.current().m_first <= monad;
}

int32_t SetOfMonads::getCardinality() const {
  int64_t count = 0;
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head; node != nullptr;
       node = node->next) {
    count += static_cast<int64_t>(node->value.m_last) - node->value.m_first + 1;
  }
  // The count is summed in 64 bits and only its low 32 bits are returned, so a set with more
  // monads than int32_t can hold gives a wrapped value.
  return static_cast<int32_t>(static_cast<uint32_t>(count));
}

// Tells whether a gap starts exactly at Sm and, if so, sets m to the last monad of that gap. In {
// 1-3, 7 }, Sm = 4 gives m = 6, while Sm = 5 lies inside the gap and gives false. m is left
// untouched when the result is false.
bool SetOfMonads::gapExists(monad_m Sm, monad_m& m) const {
  if (Sm < m_first || Sm > m_last) {
    return false;
  }
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head; node != nullptr;
       node = node->next) {
    if (static_cast<int64_t>(Sm) == static_cast<int64_t>(node->value.m_last) + 1) {
      // Sm <= m_last, so a range follows this one.
      m = node->next->value.m_first - 1;
      return true;
    }
    if (Sm < node->value.m_last) {
      return false;
    }
  }
  return false;
}

// Finds the first range whose last monad is at or after m, walking from the hint in whichever
// direction is needed. The hint is left on the range found, or on the last range when none reaches
// m; in that case the returned iterator is at the end.
SOMConstIterator SetOfMonads::rangeReaching(monad_m m, SOMConstIterator& hint) const {
  const LVlistNode<MonadSetElement>* node = hint.hasNext() ? hint.node() : m_ranges.head;
  if (node == nullptr) {
    return SOMConstIterator(&m_ranges, nullptr);
  }
  // Back while the range before reaches m too, then on while this one does not.
  while (node->previous != nullptr && node->previous->value.m_last >= m) {
    node = node->previous;
  }
  while (node->value.m_last < m && node->next != nullptr) {
    node = node->next;
  }
  hint = SOMConstIterator(&m_ranges, node);
  return SOMConstIterator(&m_ranges, node->value.m_last >= m ? node : nullptr);
}

bool SetOfMonads::gapExists(monad_m Sm, monad_m& m, SOMConstIterator& hint) const {
  // A gap begins after a range, so never at the first monad.
  if (Sm <= m_first || Sm > m_last) {
    return false;
  }
  // Sm - 1 is below m_last, so some range reaches it and the iterator can be read without a test.
  // A gap starts at Sm only if that range ends exactly at Sm - 1: in { 1-3, 7 }, Sm = 5 asks for 4
  // and gets the range 7, so there is no match.
  const SOMConstIterator before = rangeReaching(Sm - 1, hint);
  if (before.current().m_last != Sm - 1) {
    return false;
  }
  // Sm <= m_last, so a range follows this one.
  m = before.node()->next->value.m_first - 1;
  return true;
}

SetOfMonads SetOfMonads::getGaps() const {
  SetOfMonads gaps;
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head;
       node != nullptr && node->next != nullptr; node = node->next) {
    // Appending directly is enough, because the gaps come in order and a whole range separates
    // each from the next. { 1-3, 7, 10-12 } gives { 4-6, 8-9 }. Append leaves the bounds alone,
    // hence the update after the loop.
    gaps.m_ranges.append(MonadSetElement(node->value.m_last + 1, node->next->value.m_first - 1));
  }
  gaps.updateBounds();
  return gaps;
}

// Joins neighbours whose distance, next first minus previous last, is at most n, which means gaps
// of fewer than n monads. With n = 3, { 1-3, 6-7, 11 } has distances 3 and 4 and becomes { 1-7, 11
// }.
SetOfMonads SetOfMonads::fillGaps(int32_t n) const {
  SetOfMonads filled;
  const LVlistNode<MonadSetElement>* node = m_ranges.head;
  if (node == nullptr) {
    return filled;
  }
  filled.addMSE(node->value);
  for (const LVlistNode<MonadSetElement>* previous = node; previous->next != nullptr;
       previous = previous->next) {
    const MonadSetElement& next = previous->next->value;
    if (static_cast<int64_t>(next.m_first) - previous->value.m_last > n) {
      filled.addMSE(next);
    } else {
      // Starting at the previous range's last monad makes the added range overlap the tail of
      // filled, so addMSE extends that tail across the gap.
      filled.addMSE(MonadSetElement(previous->value.m_last, next.m_last));
    }
  }
  return filled;
}

SetOfMonads SetOfMonads::intersect(const SetOfMonads& a, const SetOfMonads& b) {
  SetOfMonads result;
  const LVlistNode<MonadSetElement>* x = a.m_ranges.head;
  const LVlistNode<MonadSetElement>* y = b.m_ranges.head;
  while (x != nullptr && y != nullptr) {
    if (x->value.m_last < y->value.m_first) {
      x = x->next;
    } else if (x->value.m_first > y->value.m_last) {
      y = y->next;
    } else {
      result.addMSE(MonadSetElement(std::max(x->value.m_first, y->value.m_first),
                                    std::min(x->value.m_last, y->value.m_last)));
      // The range that ends first cannot meet anything further on, so it is the one to leave
      // behind; the other may still overlap the next range. For { 1-5, 8-9 } and { 4-8 } this
      // gives 4-5, then 8.
      if (x->value.m_last <= y->value.m_last) {
        x = x->next;
      } else {
        y = y->next;
      }
    }
  }
  return result;
}

bool SetOfMonads::overlap(const SetOfMonads& a, const SetOfMonads& b) {
  const LVlistNode<MonadSetElement>* x = a.m_ranges.head;
  const LVlistNode<MonadSetElement>* y = b.m_ranges.head;
  while (x != nullptr && y != nullptr) {
    if (x->value.overlap(y->value)) {
      return true;
    }
    // The two ranges are known to be disjoint here, so x ending at or after the start of y means
    // that y lies wholly before x and can be dropped.
    if (x->value.m_last >= y->value.m_first) {
      y = y->next;
    } else {
      x = x->next;
    }
  }
  return false;
}

bool SetOfMonads::part_of(const SetOfMonads& other) const {
  if (m_ranges.isEmpty()) {
    return true;
  }
  if (m_first < other.m_first || m_last > other.m_last) {
    return false;
  }
  // With a single range in other, lying within its bounds is already the full answer.
  if (other.m_ranges.head == other.m_ranges.tail) {
    return true;
  }
  const LVlistNode<MonadSetElement>* x = m_ranges.head;
  const LVlistNode<MonadSetElement>* y = other.m_ranges.head;
  while (x != nullptr) {
    // y moves on only when x starts after its end, so an x that starts before y lies at least
    // partly in a gap of other, or before its first range.
    if (y == nullptr || x->value.m_first < y->value.m_first) {
      return false;
    }
    if (x->value.m_first <= y->value.m_last) {
      // Neighbouring ranges of other never touch, so a range of this set has to fit into one of
      // them whole.
      if (x->value.m_last > y->value.m_last) {
        return false;
      }
      x = x->next;
    } else {
      y = y->next;
    }
  }
  return true;
}

bool SetOfMonads::starts_in(const SetOfMonads& other) const { return other.isMemberOf(m_first); }

// Comparing range by range is valid because addMSE merges ranges that touch, so equal sets have
// equal lists. The bounds are compared first as a quick way out.
bool SetOfMonads::operator==(const SetOfMonads& other) const {
  if (m_first != other.m_first || m_last != other.m_last) {
    return false;
  }
  const LVlistNode<MonadSetElement>* x = m_ranges.head;
  const LVlistNode<MonadSetElement>* y = other.m_ranges.head;
  while (x != nullptr && y != nullptr) {
    if (!(x->value == y->value)) {
      return false;
    }
    x = x->next;
    y = y->next;
  }
  return x == nullptr && y == nullptr;
}

// Adds the monads in ascending order to the end of the list, keeping what it already holds, with
// one element for each monad rather than for each range.
void SetOfMonads::getMonadList(std::list<monad_m>& monads) const {
  SOMConstMonadIterator it(*this);
  while (it.hasNext()) {
    monads.push_back(it.next());
  }
}

// Each range as its distance from the previous range's last monad (from 0 for the
// first), then "z" and last - first when it holds more than one monad; ranges
// separated by "y". Distances and lengths are taken in 32 bits.
std::string SetOfMonads::toCompactString() const {
  // { 1-3, 7 } becomes "1z2y4": distance 1 from 0, length 2, then distance 4 from 3 to 7.
  std::string out;
  uint32_t previous_last = 0;
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head; node != nullptr;
       node = node->next) {
    uint32_t first = static_cast<uint32_t>(node->value.m_first);
    uint32_t last = static_cast<uint32_t>(node->value.m_last);
    if (node != m_ranges.head) {
      out += 'y';
    }
    appendBase64(first - previous_last, out);
    if (last != first) {
      out += 'z';
      appendBase64(last - first, out);
    }
    previous_last = last;
  }
  return out;
}

// The empty text is the empty set, as the database stores it; any other text ends
// with an item, so "" and "y" differ. All sums wrap in 32 bits.
void SetOfMonads::fromCompactString(const std::string& compact) {
  if (compact.empty()) {
    return;
  }
  uint32_t base = 0;
  uint32_t accumulator = 0;
  uint32_t pending_first = 0;
  bool after_z = false;
  size_t index = 0;
  while (true) {
    bool at_end = index == compact.size();
    // The end of the text is handled as one more 'y', so the last item is added by the same branch
    // as the others.
    char c = at_end ? 'y' : compact[index];
    if (c == 'z') {
      // In "1z2y4" the 'z' fixes the first monad at 1 and moves the base there, the 2 then makes
      // the end 3, and the final 4 is counted from 3 and gives 7.
      pending_first = base + accumulator;
      base = pending_first;
      accumulator = 0;
      after_z = true;
    } else if (c == 'y') {
      uint32_t end = base + accumulator;
      monad_m first = static_cast<monad_m>(after_z ? pending_first : end);
      addMSE(MonadSetElement(first, static_cast<monad_m>(end)));
      base = end;
      accumulator = 0;
      after_z = false;
    } else {
      // The cast through unsigned char keeps bytes above 127 from being sign-extended before 48 is
      // subtracted.
      accumulator = accumulator * 64u + (static_cast<uint32_t>(static_cast<unsigned char>(c)) - 48u);
    }
    if (at_end) {
      break;
    }
    ++index;
  }
}

std::string SetOfMonads::toString() const {
  std::string out(" { ");
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head; node != nullptr;
       node = node->next) {
    if (node != m_ranges.head) {
      out += ", ";
    }
    out += long2string(node->value.m_first);
    if (node->value.m_last != node->value.m_first) {
      out += '-';
      out += long2string(node->value.m_last);
    }
  }
  out += " } ";
  return out;
}

// States: 0 before "{", 1 after "{" or ",", 2 after "-", 3 after "}". Numbers are
// unsigned decimal and wrap in 32 bits; every byte that is not a digit, "{", ",",
// "-" or "}" is skipped.
void SetOfMonads::fromString(const std::string& text) {
  clear();
  int state = 0;
  uint32_t numbers[2] = {0, 0};
  bool present[2] = {false, false};
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (state == 1 || state == 2) {
        int which = state - 1;
        numbers[which] = numbers[which] * 10u + static_cast<uint32_t>(c - '0');
        present[which] = true;
      }
    } else if (c == '{') {
      state = 1;
    } else if (c == '-') {
      state = 2;
    } else if (c == ',' || c == '}') {
      // An item is added only when a comma or closing brace ends it, so a number at the end of
      // unclosed text is dropped. A reversed pair such as 5-3 throws from add, and the ranges read
      // before it stay in the set.
      if (state == 2 && present[0] && present[1]) {
        add(static_cast<monad_m>(numbers[0]), static_cast<monad_m>(numbers[1]));
      } else if (state == 1 && present[0]) {
        add(static_cast<monad_m>(numbers[0]));
      }
      if (c == ',') {
        numbers[0] = numbers[1] = 0;
        present[0] = present[1] = false;
        state = 1;
      } else {
        state = 3;
      }
    }
  }
}

void SetOfMonads::printXML(StrataOutput* pOut) const {
  pOut->startTag("monad_set", true);
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head; node != nullptr;
       node = node->next) {
    node->value.printXML(pOut);
  }
  pOut->endTag("monad_set", true);
}

void SetOfMonads::printJSON(StrataOutput* pOut) const {
  pOut->startJSONList();
  for (const LVlistNode<MonadSetElement>* node = m_ranges.head; node != nullptr;
       node = node->next) {
    node->value.printJSON(pOut);
  }
  pOut->endJSONList();
}

// ---------------------------------------------------------------------------
// FastSetOfMonads

FastSetOfMonads::FastSetOfMonads(const SetOfMonads& other)
    : m_first(other.first()), m_last(other.last()) {
  SOMConstIterator it = other.const_iterator();
  while (it.hasNext()) {
    const MonadSetElement& range = it.next();
    // The source ranges ascend and are already merged, so each belongs at the end of the map and
    // the hint saves the search. The key must equal the range's m_first, which the lookups depend
    // on.
    m_ranges.emplace_hint(m_ranges.end(), range.m_first, range);
  }
}

void FastSetOfMonads::clear() {
  m_ranges.clear();
  m_first = MAX_MONAD;
  m_last = 0;
}

void FastSetOfMonads::add(monad_m first, monad_m last) { addMSE(MonadSetElement(first, last)); }

// Empty bounds are not taken into the new bounds, as in SetOfMonads::addMSE.
void FastSetOfMonads::addMSE(const MonadSetElement& range) {
  monad_m f = range.m_first;
  monad_m l = range.m_last;
  if (m_ranges.empty()) {
    m_ranges.emplace(f, range);
    m_first = f;
    m_last = l;
    return;
  }
  if (gapBetween(m_last, f)) {
    m_ranges.emplace_hint(m_ranges.end(), f, range);
  } else if (f >= m_ranges.rbegin()->second.m_first) {
    // f..l overlaps or touches the last range, which keeps its key.
    MonadSetElement& tail = m_ranges.rbegin()->second;
    tail.m_last = std::max(tail.m_last, l);
  } else if (static_cast<int64_t>(l) == static_cast<int64_t>(m_first) - 1) {
    // A map key cannot be changed in place, so moving the start of the first range down means
    // erasing the entry and inserting it under f. Its end is saved first because the erase
    // destroys it.
    monad_m head_last = m_ranges.begin()->second.m_last;
    m_ranges.erase(m_ranges.begin());
    m_ranges.emplace_hint(m_ranges.begin(), f, MonadSetElement(f, head_last));
  } else if (gapBetween(l, m_first)) {
    // f..l lies wholly before the first range with a gap, so nothing is merged.
    m_ranges.emplace_hint(m_ranges.begin(), f, range);
  } else {
    // The entry before the first key >= f is the only one left of f that can
    // touch f..l. When it does, it keeps its key and grows in place; otherwise f..l
    // becomes a new entry. Entries it then reaches are merged into it and erased.
    RangeMap::iterator it = m_ranges.lower_bound(f);
    if (it != m_ranges.begin()) {
      --it;
      if (gapBetween(it->second.m_last, f)) {
        ++it;
      }
    }
    RangeMap::iterator merged;
    if (it != m_ranges.end() && it->second.m_first <= f) {
      // True for a range on the left that touches f..l as well as for one whose key is f itself.
      // The post-increment leaves it on the following entry, where the merging loop starts.
      merged = it++;
    } else {
      merged = m_ranges.emplace_hint(it, f, range);
    }
    MonadSetElement& target = merged->second;
    target.m_last = std::max(target.m_last, l);
    // Adding 5-19 to { 1-3, 10-12, 20-22 } creates 5-19, swallows 10-12, then also 20-22 because
    // it touches 19, which gives { 1-3, 5-22 }. The end of the target grows along the way, so it
    // must be read anew on each pass.
    while (it != m_ranges.end() && !gapBetween(target.m_last, it->second.m_first)) {
      target.m_last = std::max(target.m_last, it->second.m_last);
      it = m_ranges.erase(it);
    }
  }
  m_first = std::min(m_first, range.m_first);
  m_last = std::max(m_last, range.m_last);
  // Checks that the bounds still match the outermost ranges. By this point the map has already
  // been changed, so the exception does not undo the addition.
  if (m_first != m_ranges.begin()->second.m_first ||
      m_last != m_ranges.rbegin()->second.m_last) {
    STRATOS_THROW(StratosException, "monads", "First and last not set correctly");
  }
}

void FastSetOfMonads::unionWith(const FastSetOfMonads& other) {
  for (const RangeMap::value_type& entry : other.m_ranges) {
    addMSE(entry.second);
  }
}

bool FastSetOfMonads::isMemberOf(monad_m monad) const {
  if (m_ranges.empty()) {
    return false;
  }
  RangeMap::const_iterator it = m_ranges.lower_bound(monad);
  if (it != m_ranges.end() && it->second.m_first == monad) {
    return true;
  }
  if (it == m_ranges.begin()) {
    return false;
  }
  // No range starts at monad itself, so only the nearest one that starts before it can contain it.
  --it;
  return it->second.m_first <= monad && monad <= it->second.m_last;
}

bool FastSetOfMonads::overlap(monad_m first, monad_m last) const {
  if (m_ranges.empty() || m_first > last || m_last < first) {
    return false;
  }
  if (first > last) {
    throwBadMonads(first, last);
  }
  // Either a range starts within first..last, or the one just before first has to reach into it.
  // For { 1-5, 20 } and 4-8, the first key from 4 on is 20, which is too far, but 1-5 reaches 4.
  RangeMap::const_iterator it = m_ranges.lower_bound(first);
  if (it != m_ranges.end() && it->second.m_first <= last) {
    return true;
  }
  if (it == m_ranges.begin()) {
    return false;
  }
  --it;
  return it->second.m_last >= first;
}

FastSetOfMonads FastSetOfMonads::fillGaps(int32_t n) const {
  FastSetOfMonads filled;
  // Points into this set's own map, which the loop does not change, so it stays valid from one
  // pass to the next. The distance rule is the same as in SetOfMonads::fillGaps.
  const MonadSetElement* previous = nullptr;
  for (const RangeMap::value_type& entry : m_ranges) {
    const MonadSetElement& range = entry.second;
    if (previous == nullptr || static_cast<int64_t>(range.m_first) - previous->m_last > n) {
      filled.addMSE(range);
    } else {
      filled.addMSE(MonadSetElement(previous->m_last, range.m_last));
    }
    previous = &range;
  }
  return filled;
}

FastSOMConstIterator FastSetOfMonads::const_iterator() const { return FastSOMConstIterator(*this); }

// Walks the ranges of s and looks each one up in the map of t, so it costs one logarithmic search
// for each range of s within the bounds of t.
bool overlap(const SetOfMonads& s, const FastSetOfMonads& t) {
  if (s.isEmpty() || t.isEmpty()) {
    return false;
  }
  SOMConstIterator it = s.const_iterator();
  while (it.hasNext()) {
    const MonadSetElement& r = it.next();
    if (r.first() > t.m_last) {
      // Later ranges of s start even further on, so none of them can meet t.
      break;
    }
    if (r.last() < t.m_first) {
      continue;
    }
    FastSetOfMonads::RangeMap::const_iterator found = t.m_ranges.lower_bound(r.first());
    if (found != t.m_ranges.end() && found->second.first() <= r.last()) {
      return true;
    }
    if (found != t.m_ranges.begin()) {
      --found;
      if (found->second.overlap(r)) {
        return true;
      }
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Iterators

SOMConstMonadIterator::SOMConstMonadIterator(const SetOfMonads& mother)
    : m_pMother(&mother), m_current(mother.m_ranges.head), m_monad(mother.first()) {}

// The iterator keeps a pointer to a node of the set, so the set must outlive it and that node must
// not be erased while it is in use.
monad_m SOMConstMonadIterator::current() const {
  if (!hasNext()) {
    STRATOS_THROW(StratosException, "monads", "hasNext() is false");
  }
  return m_monad;
}

monad_m SOMConstMonadIterator::next() {
  if (!hasNext()) {
    STRATOS_THROW(StratosException, "monads", "hasNext() is false");
  }
  monad_m result = m_monad;
  // Steps within a range until its last monad, then goes to the next node. For { 1-3, 7 } it
  // returns 1, 2, 3 and 7, after which the node is null and m_monad is MAX_MONAD. The increment
  // cannot overflow, as m_monad is below the range's end.
  if (m_monad < m_current->value.last()) {
    ++m_monad;
  } else {
    m_current = m_current->next;
    m_monad = m_current != nullptr ? m_current->value.first() : MAX_MONAD;
  }
  return result;
}

MonadSetElement FastSOMConstIterator::next() {
  if (!hasNext()) {
    STRATOS_THROW(StratosException, "monads", "m_hint has hit end of mother");
  }
  // The range is copied before the iterator moves on, so the caller gets a value that does not
  // depend on the map entry.
  MonadSetElement range = m_hint->second;
  ++m_hint;
  return range;
}
