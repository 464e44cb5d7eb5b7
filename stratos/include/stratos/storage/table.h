// Result tables: a header of typed columns and rows of text cells, with row and
// cell iterators, lookup by cell value, and the console, DTD, XML and JSON forms.
//
// Statements return their results in tables; the storage layer keeps its caches in
// tables, searches them with Table::find and prunes them with Table::erase.
#ifndef TABLE_H_
#define TABLE_H_

#include <cstdint>
#include <list>
#include <string>

class StrataOutput;

// The type of a column.
enum eTCType : int32_t {
  kTCString = 0,
  kTCInteger = 1,
  kTCID_D = 2,
  kTCMonad_m = 3,
  kTCBool = 4,
  kTCEnum = 5,  // carries the name of its enumeration
  kTCListOfInteger = 6,
  kTCListOfID_D = 7,
  kTCListOfEnum = 8,  // carries the name of its enumeration
  kTCSetOfMonads = 9
};

// The name of a column type ("string", "list_of_id_d", ...). A code outside the
// enumeration is reported on the standard error stream and throws TableException.
std::string TCT2String(eTCType tc_type);

// The cells of one row, in column order.
class TableRow : public std::list<std::string> {
 public:
  using std::list<std::string>::list;
  TableRow() = default;
  TableRow(const TableRow&) = default;
  TableRow(TableRow&&) = default;
  TableRow& operator=(const TableRow&) = default;
  TableRow& operator=(TableRow&&) = default;
  virtual ~TableRow();

  // A copy of the cell in column n, counted from 1. Throws TableColumnException
  // for n < 1 or n past the last cell.
  std::string getColumn(int32_t n) const;
};

class Table;

// A position among the rows of a table; a plain value, copied freely. It stays
// valid while the row it stands on is not erased.
class TableIterator {
 public:
  TableIterator();  // no mother table: every operation throws TableException
  TableIterator(Table* mother, std::list<TableRow>::iterator current);

  bool hasNext() const;
  // The current row; moves to the next. REQUIRES: hasNext().
  TableRow& next();
  // REQUIRES: hasNext().
  TableRow& current() const;
  // A copy of the cell in column n (from 1) of the current row.
  std::string getColumn(int32_t n) const;

 private:
  friend class Table;
  void checkMother() const;

  Table* m_pMotherTable;
  std::list<TableRow>::iterator m_current;
};

// A position among the cells of one row. It stays valid while the row is unchanged.
class TableRowIterator {
 public:
  TableRowIterator();  // no mother row: every operation throws TableRowException
  // At the first cell; a null mother is no mother.
  explicit TableRowIterator(const TableRow* mother);

  bool hasNext() const;
  // A copy of the current cell; moves to the next.
  std::string next();
  // A copy of the current cell. REQUIRES: hasNext().
  std::string current() const;

 private:
  void checkMother() const;

  const TableRow* m_pMotherRow;
  TableRow::const_iterator m_current;
};

// The header, the column types and the enumeration names always hold one entry per
// column; rows may hold fewer or more cells than there are columns.
class Table {
 public:
  Table();
  Table(const Table&) = default;
  Table& operator=(const Table&) = default;
  virtual ~Table();

  // Adds a column; enum_name is the empty text for non-enumeration columns.
  void appendHeader(const std::string& caption, eTCType tc_type, const std::string& enum_name);
  // Starts a new row, unless the table has no row yet.
  void newline();
  // Adds a cell to the last row, starting the first row when there is none.
  void append(const std::string& cell);
  void startNewRow();
  void appendRow(const std::list<std::string>& cells);
  // Removes every row; the columns stay.
  void clear();
  // Removes the row it stands on. REQUIRES: it is of this table and not at the end.
  // Only iterators on that row are invalidated.
  void erase(const TableIterator& it);

  TableIterator iterator();

  // The first row whose cell in the given column (from 1) equals text, compared
  // with strcmp_nocase when ignore_case is set and with strcmp3 otherwise; the end
  // iterator when no row matches. Rows too short to have the column never match.
  TableIterator find(const std::string& text, int32_t column, bool ignore_case);
  TableIterator find(const std::string& text1, int32_t column1, const std::string& text2,
                     int32_t column2, bool ignore_case);

  void printConsole(StrataOutput* out) const;
  // The lines of the XML form's document type declaration.
  void printDTD(StrataOutput* out) const;
  void printXML(StrataOutput* out) const;
  // The member "table"; the caller supplies the enclosing object.
  void printJSON(StrataOutput* out) const;

 private:
  friend class TableIterator;

  std::list<TableRow> m_rows;
  TableRow m_header;
  std::list<eTCType> m_column_types;
  TableRow m_enum_names;
};

#endif  // TABLE_H_
