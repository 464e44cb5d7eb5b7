// Reading the Latin sources: lines and fields, then each file into its part of the
// model. Structure errors are reported here; what the parts mean together (tags,
// forms, ids, catalogue) is checked by the builder.
#include "latin_sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Cuts blanks, tabs and carriage returns from both ends. The last matters because getline leaves
// one at the end of each line of a file with CRLF line ends.
std::string trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  // A text of nothing but blanks must return here, since substr would throw for a begin of npos.
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Whether the "|" at position stands between blanks (or at an end of the line).
bool isSeparator(const std::string& text, size_t position) {
  // Position 0 is tested first so that text[position - 1] is not read before the start of the
  // line; the other side is guarded in the same way.
  bool before = position == 0 || isBlank(text[position - 1]);
  bool after = position + 1 >= text.size() || isBlank(text[position + 1]);
  return before && after;
}

void addError(std::vector<std::string>& errors, const SourceLine& line, const std::string& text) {
  errors.push_back(line.where() + ": " + text);
}

// Callers index fields by fixed numbers only after this has returned true. The message quotes
// fields[0], which exists because splitSourceLines gives every line at least one field, though it
// may be empty.
bool wantFields(const SourceLine& line, size_t count, std::vector<std::string>& errors) {
  if (line.fields.size() == count) return true;
  addError(errors, line, "'" + line.fields[0] + "' needs " + std::to_string(count) +
                             " fields, not " + std::to_string(line.fields.size()));
  return false;
}

// A paradigm row of a conjugation (regular: stem kind and endings) or of an
// irregular lemma (whole forms).
bool readParadigmRow(const SourceLine& line, bool regular, ParadigmRow& row,
                     std::vector<std::string>& errors) {
  // The row is filled step by step, so after a false return it may be half set and the callers
  // drop it. A row whose first field is neither keyword is a plain row of forms.
  row.where = line.where();
  if (line.fields[0] == "compound") {
    // compound | tag | stem | oblique | table | forms of sum (regular)
    // compound | tag | stem | table | forms of sum (irregular)
    row.compound = true;
    if (!wantFields(line, regular ? 6 : 5, errors)) return false;
    row.tag = line.fields[1];
    row.stem = line.fields[2];
    if (regular) row.oblique = line.fields[3];
    // The irregular layout has no oblique field, so the table and the forms of sum each move one
    // place to the left.
    row.table = line.fields[regular ? 4 : 3];
    row.forms = splitWords(line.fields[regular ? 5 : 4]);
    // The count is of words: a blank field gives 0 and is refused here, so a compound row that
    // passes has something to join to its nominatives.
    if (row.forms.size() != 1 && row.forms.size() != 6) {
      addError(errors, line, "a compound row needs one form of sum or six, not " +
                                 std::to_string(row.forms.size()));
      return false;
    }
    return true;
  }
  if (line.fields[0] == "decline") {
    row.declined = true;
    if (regular) {
      if (!wantFields(line, 6, errors)) return false;
      row.tag = line.fields[1];
      row.stem = line.fields[2];
      row.oblique = line.fields[3];
      row.table = line.fields[4];
      row.nominative = line.fields[5];
    } else {
      // The nominative may be left out of an irregular row; row.nominative then stays empty.
      if (line.fields.size() != 4 && line.fields.size() != 5) {
        addError(errors, line, "'decline' needs a tag, a stem, a table and maybe a nominative");
        return false;
      }
      row.tag = line.fields[1];
      row.stem = line.fields[2];
      row.table = line.fields[3];
      if (line.fields.size() == 5) row.nominative = line.fields[4];
    }
    return true;
  }
  if (regular) {
    if (!wantFields(line, 3, errors)) return false;
    row.tag = line.fields[0];
    row.stem = line.fields[1];
    row.forms = splitWords(line.fields[2]);
  } else {
    if (!wantFields(line, 2, errors)) return false;
    row.tag = line.fields[0];
    row.forms = splitWords(line.fields[1]);
  }
  // Only a blank field ends up here. A "-", which marks a missing form, is a word like any other
  // and passes.
  if (row.forms.empty()) {
    addError(errors, line, "the row of " + row.tag + " has no form");
    return false;
  }
  return true;
}

// "100-259 7000": closed ranges, ascending within each, and maybe an open last one.
bool readFormIdRanges(const std::string& text, std::vector<std::pair<int, int>>& ranges) {
  // "100-259 7000" becomes (100, 259) and (7000, 0): a word without a dash leaves last at 0, the
  // mark of an open range. Whether the ranges of one or several lemmas overlap is not checked
  // here.
  std::vector<std::string> words = splitWords(text);
  ranges.clear();
  for (size_t i = 0; i < words.size(); ++i) {
    size_t dash = words[i].find('-');
    int first = 0;
    int last = 0;
    if (dash == std::string::npos) {
      // An open range has no end, so nothing could follow it: "7000 100-259" is refused, while the
      // reverse order is accepted.
      if (i + 1 != words.size() || !parseDecimal(words[i], first)) return false;
    } else if (!parseDecimal(words[i].substr(0, dash), first) ||
               !parseDecimal(words[i].substr(dash + 1), last) || last < first) {
      return false;
    }
    ranges.emplace_back(first, last);
  }
  return !ranges.empty();
}

}  // namespace

bool readLatinSourceFolder(const std::string& folder, LatinSourceTexts& texts,
                           std::string& error) {
  std::error_code code;
  // The error code overload reports a missing or unreadable folder through code instead of
  // throwing. Subfolders are not entered.
  std::filesystem::directory_iterator it(folder, code);
  if (code) {
    error = "cannot read the folder " + folder + ": " + code.message();
    return false;
  }
  for (const auto& entry : it) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // Tests the input stream and not content: inserting an empty file sets the fail bit of content
    // only, so an empty source is accepted as an empty text. Files read before a failure stay in
    // texts.
    if (!in) {
      error = "cannot read " + entry.path().string();
      return false;
    }
    texts[entry.path().filename().string()] = content.str();
  }
  return true;
}

// As empty pieces are dropped, the position of a piece is not the position of its field: "a,,b"
// gives two pieces, with b at index 1.
std::vector<std::string> splitTrimmed(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // The test is <= so that start may equal the size after a closing delimiter; that last piece is
  // empty and dropped. Without a further delimiter, end is the size and start passes it, which
  // ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(delimiter, start);
    if (end == std::string::npos) end = text.size();
    std::string piece = trim(text.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

std::vector<SourceLine> splitSourceLines(const std::string& file, const std::string& text) {
  std::vector<SourceLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so that where() gives the line number an
    // editor shows.
    ++number;
    // A comment is a whole line whose first character that is not a blank is "#".
    std::string content = raw;
    if (trim(content).empty() || trim(content)[0] == '#') continue;
    SourceLine line;
    line.file = file;
    line.number = number;
    // Only blanks count as indentation, not tabs. The readers tell a heading (0) from the rows
    // below it by this number, and the catalogue derives its levels from it.
    line.indent = static_cast<int>(content.find_first_not_of(' '));
    // Fields are separated by a "|" between blanks, so that a "|" inside a field
    // (the alternatives of an expression) is kept. Empty fields are kept too: a
    // declined row may have an empty ending.
    size_t start = 0;
    size_t search = 0;
    while (true) {
      size_t end = content.find('|', search);
      // search moves past a "|" that belongs to the field while start stays, so the field goes on
      // growing: "x | a|b" gives "x" and "a|b".
      if (end != std::string::npos && !isSeparator(content, end)) {
        search = end + 1;
        continue;
      }
      line.fields.push_back(trim(content.substr(start, end - start)));
      // The field is stored before this test, so the rest of the line counts as a field even when
      // it is empty: "pos | N | noun |" has four fields, the last one empty.
      if (end == std::string::npos) break;
      start = search = end + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

bool parseDecimal(const std::string& text, int& value) {
  // Nine digits at most keep the value at 999999999 or less, which fits a 32-bit int, so the loop
  // needs no overflow check. "0" is accepted, "07" is not.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
  // A text such as "12a" leaves 12 in value when it fails, so value counts only after a true
  // return.
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The pointer leads into parts and holds only until that vector changes; the other lookups return
// pointers of the same kind.
const PartOfSpeech* TagVocabulary::findPart(const std::string& code) const {
  for (const PartOfSpeech& part : parts) {
    if (part.code == code) return &part;
  }
  return nullptr;
}

const TagCategory* TagVocabulary::findCategory(const std::string& name) const {
  for (const TagCategory& category : categories) {
    if (category.name == name) return &category;
  }
  return nullptr;
}

const PartOfSpeech* TagVocabulary::partOfTag(const std::string& tag) const {
  const PartOfSpeech* best = nullptr;
  for (const PartOfSpeech& part : parts) {
    // The longest code wins so that one code may begin another: with "A" and "AB", the tag "ABS"
    // belongs to "AB" whatever their written order. A tag shorter than a code cannot equal it.
    if (tag.compare(0, part.code.size(), part.code) == 0 &&
        (best == nullptr || part.code.size() > best->code.size())) {
      best = &part;
    }
  }
  return best;
}

// Adds the widths of the categories to the code: a code of 1 character with categories of widths 1
// and 2 gives 4. A category name that is not in the vocabulary adds nothing, and width() looks at
// a category's first value only.
size_t TagVocabulary::tagLength(const PartOfSpeech& part) const {
  size_t length = part.code.size();
  for (const std::string& name : part.categories) {
    const TagCategory* category = findCategory(name);
    if (category != nullptr) length += category->width();
  }
  return length;
}

void readTagVocabulary(const std::vector<SourceLine>& lines, TagVocabulary& out,
                       std::vector<std::string>& errors) {
  // The category that indented lines add to, or null. It points into out.categories, which may
  // move its elements when it grows; line by line it is reset before a push_back and set again
  // after it.
  TagCategory* current = nullptr;
  for (const SourceLine& line : lines) {
    const std::string& kind = line.fields[0];
    if (line.indent > 0) {
      if (current == nullptr) {
        addError(errors, line, "a value outside a category");
      } else if (wantFields(line, 2, errors)) {
        current->values.emplace_back(line.fields[0], line.fields[1]);
      }
      continue;
    }
    // Reset before the entry is read, so the values below a "pos" line or a faulty category are
    // reported and not added to the category before.
    current = nullptr;
    if (kind == "pos") {
      // The categories field must be present even for a part of speech without any; it is then
      // left empty and splitWords returns no names.
      if (!wantFields(line, 4, errors)) continue;
      out.parts.push_back({line.fields[1], line.fields[2], splitWords(line.fields[3])});
    } else if (kind == "category") {
      if (!wantFields(line, 3, errors)) continue;
      out.categories.push_back({line.fields[1], line.fields[2], {}});
      current = &out.categories.back();
    } else {
      addError(errors, line, "unknown entry '" + kind + "'");
    }
  }
}

void readDeclensions(const std::vector<SourceLine>& lines,
                     std::map<std::string, DeclensionTable>& out,
                     std::vector<std::string>& errors) {
  // Points into a std::map, whose elements stay in place when others are inserted.
  DeclensionTable* current = nullptr;
  for (const SourceLine& line : lines) {
    if (line.indent > 0) {
      if (current == nullptr) {
        addError(errors, line, "a row outside a declension");
      } else if (wantFields(line, 2, errors)) {
        std::vector<std::string> endings = splitWords(line.fields[1]);
        // A row with another count is dropped whole, so each stored row has exactly six endings
        // and can be indexed by case.
        if (endings.size() != 6) {
          addError(errors, line, "a declension row needs six endings, not " +
                                     std::to_string(endings.size()));
        } else {
          current->rows.emplace_back(line.fields[0], endings);
        }
      }
      continue;
    }
    current = nullptr;
    if (line.fields[0] != "declension") {
      addError(errors, line, "unknown entry '" + line.fields[0] + "'");
    } else if (wantFields(line, 3, errors)) {
      if (out.count(line.fields[1]) != 0) {
        addError(errors, line, "declension '" + line.fields[1] + "' is defined twice");
        // current is null at this point, so the first table stays as it is and the rows of the
        // second are each reported as outside a declension.
        continue;
      }
      current = &out[line.fields[1]];
      current->name = line.fields[1];
      current->stem_ending = line.fields[2];
      current->where = line.where();
    }
  }
}

void readConjugations(const std::vector<SourceLine>& lines,
                      std::map<std::string, Conjugation>& out, std::vector<std::string>& errors) {
  Conjugation* current = nullptr;
  for (const SourceLine& line : lines) {
    if (line.indent > 0) {
      ParadigmRow row;
      if (current == nullptr) {
        // Also reached by the rows below a heading that was refused, so one bad heading can bring
        // several messages.
        addError(errors, line, "a row outside a conjugation");
      } else if (readParadigmRow(line, true, row, errors)) {
        current->rows.push_back(row);
      }
      continue;
    }
    current = nullptr;
    if (line.fields[0] != "conjugation") {
      addError(errors, line, "unknown entry '" + line.fields[0] + "'");
    } else if (wantFields(line, 2, errors)) {
      current = &out[line.fields[1]];
      current->name = line.fields[1];
    }
  }
}

void readLemmas(const std::vector<SourceLine>& lines, std::vector<LemmaSource>& out,
                std::vector<std::string>& errors) {
  for (const SourceLine& line : lines) {
    // The fields are key, lemma id, form ids, class with flags, principal parts and gloss. A line
    // that fails at one of them adds no lemma, so the first bad field is the only one reported for
    // it.
    if (!wantFields(line, 6, errors)) continue;
    LemmaSource lemma;
    lemma.where = line.where();
    lemma.key = line.fields[0];
    if (!parseDecimal(line.fields[1], lemma.id)) {
      addError(errors, line, "the lemma id '" + line.fields[1] + "' is not an integer");
      continue;
    }
    if (!readFormIdRanges(line.fields[2], lemma.form_ids)) {
      addError(errors, line, "the form ids '" + line.fields[2] +
                                 "' are not ranges 'first-last' and a last 'first'");
      continue;
    }
    std::vector<std::string> cls = splitWords(line.fields[3]);
    if (cls.empty()) {
      addError(errors, line, "the lemma " + lemma.key + " has no class");
      continue;
    }
    lemma.cls = cls[0];
    lemma.flags.assign(cls.begin() + 1, cls.end());
    // Groups are split before parts: "a, b; c" becomes {{a, b}, {c}}. A group holding only commas
    // remains as an empty list, which display() allows for.
    for (const std::string& group : splitTrimmed(line.fields[4], ';')) {
      lemma.parts.push_back(splitTrimmed(group, ','));
    }
    lemma.gloss = line.fields[5];
    out.push_back(lemma);
  }
}

void readIrregulars(const std::vector<SourceLine>& lines,
                    std::map<std::string, IrregularEntry>& out,
                    std::vector<std::string>& errors) {
  IrregularEntry* current = nullptr;
  for (const SourceLine& line : lines) {
    if (line.indent == 0) {
      // Cleared on every unindented line, so rows after an unknown or repeated entry cannot slip
      // into the lemma before it.
      current = nullptr;
      if (line.fields[0] != "lemma") {
        addError(errors, line, "unknown entry '" + line.fields[0] + "'");
      } else if (wantFields(line, 2, errors)) {
        if (out.count(line.fields[1]) != 0) {
          addError(errors, line, "the lemma " + line.fields[1] + " has two entries");
          continue;
        }
        current = &out[line.fields[1]];
        current->key = line.fields[1];
        current->where = line.where();
      }
      continue;
    }
    if (current == nullptr) {
      addError(errors, line, "a row outside a lemma");
      continue;
    }
    if (line.fields[0] == "pin") {
      int id = 0;
      if (!wantFields(line, 3, errors)) continue;
      if (!parseDecimal(line.fields[1], id)) {
        addError(errors, line, "the form id '" + line.fields[1] + "' is not an integer");
        continue;
      }
      // Only the shape is checked here; whether the lemma has such a form cannot be known until
      // its forms are generated.
      current->pins.emplace_back(id, line.fields[2]);
    } else if (line.fields[0] == "replace") {
      if (!wantFields(line, 3, errors)) continue;
      ParadigmRow row;
      row.tag = line.fields[1];
      // The field is taken whole and not split into words, so a replacement is one form even when
      // it contains a blank, unlike the forms of an ordinary row.
      row.forms = {line.fields[2]};
      row.where = line.where();
      current->replacements.push_back(row);
    } else {
      ParadigmRow row;
      if (readParadigmRow(line, false, row, errors)) current->rows.push_back(row);
    }
  }
}

void readCatalogue(const std::vector<SourceLine>& lines, std::vector<CatalogueNode>& out,
                   std::vector<std::string>& errors) {
  // The open nodes from the top down; a line's indentation says how many of them
  // are its ancestors (two blanks a level).
  std::vector<CatalogueNode*> open;
  for (const SourceLine& line : lines) {
    if (line.indent % 2 != 0) {
      addError(errors, line, "indentation must be a multiple of two blanks");
      continue;
    }
    size_t level = static_cast<size_t>(line.indent / 2);
    // A level equal to the number of open nodes makes the line a child of the last one. With two
    // nodes open, an indentation of 4 is level 2 and fits, while 6 is level 3 and is refused.
    if (level > open.size()) {
      addError(errors, line, "this line is indented deeper than the node above it");
      continue;
    }
    // Only ever shortens the list, given the check above, so no null pointers come in. It closes
    // the nodes that are not ancestors of this line; this holds even if the line is then refused,
    // and lines nested below a refused node are reported as too deep.
    open.resize(level);
    const std::string& kind = line.fields[0];
    if (kind == "exercise") {
      if (!wantFields(line, 4, errors)) continue;
      if (open.empty() || !open.back()->quiz) {
        addError(errors, line, "an exercise must stand directly in a quiz");
        continue;
      }
      open.back()->exercises.push_back({line.fields[1], line.fields[2], line.fields[3],
                                        line.where()});
      continue;
    }
    if (kind != "group" && kind != "quiz") {
      addError(errors, line, "unknown entry '" + kind + "'");
      continue;
    }
    if (!wantFields(line, 3, errors)) continue;
    if (!open.empty() && open.back()->quiz) {
      addError(errors, line, "a quiz holds exercises only");
      continue;
    }
    CatalogueNode node;
    node.quiz = kind == "quiz";
    node.anchor = line.fields[1];
    node.description = line.fields[2];
    node.depth = static_cast<int>(level);
    // Built from the parent's own accumulated text, so a quiz "Present" in a group "Verbs" gets
    // "Verbs: Present", and deeper levels add one piece each.
    node.accumulated =
        open.empty() ? node.description : open.back()->accumulated + ": " + node.description;
    node.where = line.where();
    std::vector<CatalogueNode>& siblings = open.empty() ? out : open.back()->children;
    // Growing this vector may move the siblings, but none of them is open any more: resize has
    // left only ancestors, which lie in other vectors. Pushing to it without closing them first
    // would leave dangling pointers in open.
    siblings.push_back(node);
    // Must be the address of the stored copy, as node is gone after this round and children added
    // to it would be lost.
    open.push_back(&siblings.back());
  }
}

void readPictureNames(const std::vector<SourceLine>& lines, std::vector<PictureSource>& out,
                      std::vector<std::string>& errors) {
  for (const SourceLine& line : lines) {
    // Other lines are passed over without a message, so this reader takes the names from a file
    // that also holds entries it does not know. Fields after the name are ignored too.
    if (line.indent > 0 || line.fields[0] != "picture") continue;
    if (line.fields.size() < 2 || line.fields[1].empty()) {
      addError(errors, line, "a picture needs a name");
      continue;
    }
    out.push_back({line.fields[1], line.where()});
  }
}
