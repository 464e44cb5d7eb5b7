// Result tables: building, iterating, lookup and the four printed forms.
#include "stratos/storage/table.h"

#include <iostream>
#include <utility>
#include <vector>

#include "stratos/common/stratos_exception.h"
#include "stratos/storage/strata_output.h"
#include "stratos/storage/string_func.h"

namespace {

// The cell in column n (from 1), or null when the row has no such cell.
const std::string* cellAt(const TableRow& row, int32_t n) {
  // Columns count from 1, so 0 and negative numbers name no cell. The row is walked from its
  // start, and the cost grows with n.
  if (n < 1) {
    return nullptr;
  }
  int32_t column = 1;
  for (const std::string& cell : row) {
    if (column == n) {
      return &cell;
    }
    ++column;
  }
  return nullptr;
}

bool cellEquals(const TableRow& row, int32_t column, const std::string& text, bool ignore_case) {
  const std::string* cell = cellAt(row, column);
  // A missing cell equals nothing, not even empty text, so short rows are passed over in a search.
  if (cell == nullptr) {
    return false;
  }
  return (ignore_case ? strcmp_nocase(*cell, text) : strcmp3(*cell, text)) == 0;
}

// These two kinds have an enum name worth printing; for the others the printers leave the name
// out.
bool isEnumKind(eTCType tc_type) { return tc_type == kTCEnum || tc_type == kTCListOfEnum; }

void outRuleLine(StrataOutput* out, const std::vector<size_t>& widths) {
  std::string line("+");
  for (size_t width : widths) {
    // The 2 stands for the blank on each side of a cell, so that the rule lines up with
    // outCellLine: a width of 3 gives "+-----+".
    line += std::string(width + 2, '-');
    line += '+';
  }
  out->outString(line);
  out->newline();
}

// REQUIRES: widths holds at least one entry per cell, each no less than its cell.
void outCellLine(StrataOutput* out, const std::list<std::string>& cells,
                 const std::vector<size_t>& widths) {
  std::string line("|");
  size_t column = 0;
  for (const std::string& cell : cells) {
    line += ' ';
    line += cell;
    // The sizes are unsigned, so a width below the cell's size would wrap to a huge count. A cell
    // of 2 in a width of 5 gets 4 blanks, the last being the right margin.
    line += std::string(widths[column] - cell.size() + 1, ' ');
    line += '|';
    ++column;
  }
  out->outString(line);
  out->newline();
}

}  // namespace

std::string TCT2String(eTCType tc_type) {
  // Each case returns, so only a value outside the listed kinds gets past the switch, to be
  // written to the error stream and thrown. A new kind needs its case here, or printing a table
  // that uses it will throw.
  switch (tc_type) {
    case kTCString: return "string";
    case kTCInteger: return "integer";
    case kTCID_D: return "id_d";
    case kTCMonad_m: return "monad_m";
    case kTCBool: return "bool";
    case kTCEnum: return "enum";
    case kTCListOfInteger: return "list_of_integer";
    case kTCListOfID_D: return "list_of_id_d";
    case kTCListOfEnum: return "list_of_enum";
    case kTCSetOfMonads: return "set_of_monads";
  }
  std::cerr << "tc_type = " << long2string(tc_type) << std::endl;
  STRATOS_THROW(TableException, "table",
                "table: TCT2String(tc_type): tc_type unknown. Please contact the author of "
                "Stratos.");
}

TableRow::~TableRow() = default;

std::string TableRow::getColumn(int32_t n) const {
  const std::string* cell = cellAt(*this, n);
  if (cell == nullptr) {
    throw TableColumnException();
  }
  return *cell;
}

// An iterator made this way belongs to no table, and using it throws through checkMother until a
// real one is assigned to it.
TableIterator::TableIterator() : m_pMotherTable(nullptr), m_current() {}

TableIterator::TableIterator(Table* mother, std::list<TableRow>::iterator current)
    : m_pMotherTable(mother), m_current(current) {}

void TableIterator::checkMother() const {
  if (m_pMotherTable == nullptr) {
    STRATOS_THROW(TableException, "table", "No mother table.");
  }
}

bool TableIterator::hasNext() const {
  checkMother();
  // The end is asked of the table each time, so rows appended during an iteration are still
  // reached.
  return m_current != m_pMotherTable->m_rows.end();
}

// Reading past the end would dereference the list's end; it throws instead.
TableRow& TableIterator::current() const {
  if (!hasNext()) {
    STRATOS_THROW(TableException, "table", "No current row.");
  }
  return *m_current;
}

TableRow& TableIterator::next() {
  // The row is taken before the step, so next returns the row just passed. The reference stays
  // good after the step because list elements do not move; it ends when the row is erased.
  TableRow& row = current();
  ++m_current;
  return row;
}

std::string TableIterator::getColumn(int32_t n) const { return current().getColumn(n); }

TableRowIterator::TableRowIterator() : m_pMotherRow(nullptr), m_current() {}

TableRowIterator::TableRowIterator(const TableRow* mother)
    : m_pMotherRow(mother),
      m_current(mother == nullptr ? TableRow::const_iterator() : mother->begin()) {}

void TableRowIterator::checkMother() const {
  if (m_pMotherRow == nullptr) {
    STRATOS_THROW(TableRowException, "table", "No mother table row.");
  }
}

bool TableRowIterator::hasNext() const {
  checkMother();
  return m_current != m_pMotherRow->end();
}

std::string TableRowIterator::current() const {
  if (!hasNext()) {
    STRATOS_THROW(TableRowException, "table", "No more elements left.");
  }
  return *m_current;
}

std::string TableRowIterator::next() {
  // The cell is copied before the step; current throws at the end of the row, so m_current never
  // moves past it.
  std::string cell = current();
  ++m_current;
  return cell;
}

Table::Table() = default;

Table::~Table() = default;

// The three lists grow together and keep one entry per column. The printers step through them side
// by side without checking their lengths, so nothing may be added to one alone.
void Table::appendHeader(const std::string& caption, eTCType tc_type,
                         const std::string& enum_name) {
  m_header.push_back(caption);
  m_column_types.push_back(tc_type);
  m_enum_names.push_back(enum_name);
}

void Table::newline() {
  // In an empty table this does nothing, since append opens the first row itself; a leading
  // newline thus leaves no blank row. Two calls in a row later on do leave an empty one.
  if (!m_rows.empty()) {
    startNewRow();
  }
}

void Table::append(const std::string& cell) {
  if (m_rows.empty()) {
    startNewRow();
  }
  m_rows.back().push_back(cell);
}

void Table::startNewRow() { m_rows.emplace_back(); }

void Table::appendRow(const std::list<std::string>& cells) {
  m_rows.emplace_back(cells.begin(), cells.end());
}

// Only the rows go. Captions, types and enum names stay, so the table can be filled again under
// the same header.
void Table::clear() { m_rows.clear(); }

void Table::erase(const TableIterator& it) {
  // This test must come first, because comparing or erasing with an iterator of another list is
  // undefined.
  if (it.m_pMotherTable != this) {
    STRATOS_THROW(TableException, "table", "The iterator is not of this table.");
  }
  if (it.m_current == m_rows.end()) {
    STRATOS_THROW(TableException, "table", "No current row.");
  }
  // After this, it and its copies point to a row that is gone and must not be used again.
  // Iterators at other rows stay valid, so a loop should step on with next before it erases the
  // row behind.
  m_rows.erase(it.m_current);
}

TableIterator Table::iterator() { return TableIterator(this, m_rows.begin()); }

TableIterator Table::find(const std::string& text, int32_t column, bool ignore_case) {
  // The rows are searched in order and the first match wins. Without one, the iterator returned
  // stands at the end and its hasNext is false.
  for (auto row = m_rows.begin(); row != m_rows.end(); ++row) {
    if (cellEquals(*row, column, text, ignore_case)) {
      return TableIterator(this, row);
    }
  }
  return TableIterator(this, m_rows.end());
}

TableIterator Table::find(const std::string& text1, int32_t column1, const std::string& text2,
                          int32_t column2, bool ignore_case) {
  for (auto row = m_rows.begin(); row != m_rows.end(); ++row) {
    // Both cells must match in the same row; if either column is missing, the row does not count.
    if (cellEquals(*row, column1, text1, ignore_case) &&
        cellEquals(*row, column2, text2, ignore_case)) {
      return TableIterator(this, row);
    }
  }
  return TableIterator(this, m_rows.end());
}

void Table::printConsole(StrataOutput* out) const {
  std::list<std::string> header_texts;
  auto type = m_column_types.begin();
  auto enum_name = m_enum_names.begin();
  for (const std::string& caption : m_header) {
    std::string text = caption + " : " + TCT2String(*type);
    if (isEnumKind(*type)) {
      text += "(" + *enum_name + ")";
    }
    // Escaping comes before the widths are measured, as an escaped text can be longer than the
    // original.
    header_texts.push_back(consoleText(text));
    ++type;
    ++enum_name;
  }

  // Cells as the console shows them: control bytes escaped.
  std::list<std::list<std::string>> rows;
  for (const TableRow& row : m_rows) {
    rows.emplace_back();
    for (const std::string& cell : row) {
      rows.back().push_back(consoleText(cell));
    }
  }

  std::vector<size_t> widths;
  for (const std::string& text : header_texts) {
    widths.push_back(text.size());
  }
  for (const std::list<std::string>& row : rows) {
    size_t column = 0;
    for (const std::string& cell : row) {
      // A row may have more cells than the header has captions. column goes up by one per cell, so
      // it can reach the size of widths but not pass it, and each extra cell adds one entry. With
      // two captions and a row of three cells, the third cell sets the third width.
      if (column == widths.size()) {
        widths.push_back(cell.size());
      } else if (cell.size() > widths[column]) {
        widths[column] = cell.size();
      }
      ++column;
    }
  }

  // Every cell has been measured by now, which meets the requirement of outCellLine. A row with
  // fewer cells than there are widths simply ends early.
  outRuleLine(out, widths);
  outCellLine(out, header_texts, widths);
  outRuleLine(out, widths);
  for (const std::list<std::string>& row : rows) {
    outCellLine(out, row, widths);
  }
  outRuleLine(out, widths);
}

void Table::printDTD(StrataOutput* out) const {
  static const char* const kLines[] = {
      "  <!ELEMENT table (theader, trow*) >",
      "  <!ELEMENT theader (theadercolumn)* >",
      "  <!ELEMENT theadercolumn (tcaption, ttype) >",
      "  <!ELEMENT tcaption (#PCDATA)* >",
      "  <!ELEMENT ttype EMPTY >",
      "  <!ELEMENT trow (tcolumn)* >",
      "  <!ELEMENT tcolumn (#PCDATA)* >",
      "  <!ATTLIST table >",
      "  <!ATTLIST theader >",
      "  <!ATTLIST theadercolumn >",
      "  <!ATTLIST tcaption >",
      "  <!ATTLIST ttype ",
      ("     type (bool|string|integer|id_d|enum|list_of_integer|list_of_id_d|list_of_enum|"
       "set_of_monads) #REQUIRED"),
      "     enum_type CDATA #IMPLIED >",
      "  <!ATTLIST trow >",
      "  <!ATTLIST tcolumn >",
  };
  for (const char* line : kLines) {
    out->outString(line);
    out->newline();
  }
}

void Table::printXML(StrataOutput* out) const {
  out->startTag("table", true);

  out->startTag("theader", true);
  auto type = m_column_types.begin();
  auto enum_name = m_enum_names.begin();
  for (const std::string& caption : m_header) {
    out->startTag("theadercolumn", true);
    out->startTag("tcaption", false);
    out->printXMLCharData(caption);
    out->endTag("tcaption", false);
    // The list is built anew for each column, so an enum_type from one column cannot carry over to
    // the next. The attribute is left out for other kinds, which the DTD allows by #IMPLIED.
    XMLAttributeList attributes;
    attributes.append(std::make_pair(std::string("type"), TCT2String(*type)));
    if (isEnumKind(*type)) {
      attributes.append(std::make_pair(std::string("enum_type"), *enum_name));
    }
    out->emptyTag("ttype", &attributes, false);
    out->endTag("theadercolumn", false);
    ++type;
    ++enum_name;
  }
  out->endTag("theader", true);

  for (const TableRow& row : m_rows) {
    out->startTag("trow", true);
    for (const std::string& cell : row) {
      out->startTag("tcolumn", true);
      out->printXMLCharData(cell);
      out->endTag("tcolumn", false);
    }
    out->endTag("trow", true);
  }

  out->endTag("table", true);
}

void Table::printJSON(StrataOutput* out) const {
  // The output starts with a key, not a brace, so the caller must have a JSON object open around
  // it.
  out->printJSONKey("table");
  out->startJSONObject();

  out->printJSONKey("theader");
  out->startJSONList();
  auto type = m_column_types.begin();
  auto enum_name = m_enum_names.begin();
  for (const std::string& caption : m_header) {
    out->startJSONObject();
    out->printJSONKey("tcaption");
    out->printJSONString(caption);
    out->printJSONKey("ttype");
    out->printJSONString(TCT2String(*type));
    // The key is present for enum kinds only, so a reader of the output must not expect it in each
    // header entry.
    if (isEnumKind(*type)) {
      out->printJSONKey("enum_type");
      out->printJSONString(*enum_name);
    }
    out->endJSONObject();
    ++type;
    ++enum_name;
  }
  out->endJSONList();

  out->printJSONKey("trows");
  out->startJSONList();
  for (const TableRow& row : m_rows) {
    // Each row is an object whose one key, tcolumns, holds the list of cells. Cells are written as
    // strings whatever the column's type, and an empty row still gives an object with an empty
    // list.
    out->startJSONObject();
    out->printJSONKey("tcolumns");
    out->startJSONList();
    for (const std::string& cell : row) {
      out->printJSONSeparator();
      out->printJSONString(cell);
    }
    out->endJSONList();
    out->endJSONObject();
  }
  out->endJSONList();

  out->endJSONObject();
}
