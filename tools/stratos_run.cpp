// stratos_run: runs a Sift script against a database from the command line, for
// tests, fixtures and the build.
//
//   stratos_run [--output xml|console|cxml|json|cjson] [--key-hex HEX] [--create]
//               DBPATH [SCRIPT]
//
// Runs SCRIPT (or standard input) on the SQLite 3 database DBPATH, opened with the
// key given in hexadecimal, with the results printed in the output kind (console
// text by default) and failing statements reported. --create first creates the
// database with the key. Exits 0 only when every statement compiled and ran, 1 when
// one did not, 2 for a bad command line. The key never appears in the output.
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "sift_scanner.h"
#include "stratadb.h"
#include "stratos_environment.h"
#include "stratos_exception.h"

namespace {

const char kUsage[] =
    "usage: stratos_run [--output xml|console|cxml|json|cjson] [--key-hex HEX] [--create] "
    "DBPATH [SCRIPT]\n";

struct Options {
  eOutputKind output = kOKConsole;
  std::string key;
  bool create = false;
  std::string database;
  std::string script;  // empty: standard input
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool decodeHex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2 != 0) {
    return false;
  }
  bytes.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = hexDigit(hex[i]);
    int low = hexDigit(hex[i + 1]);
    if (high < 0 || low < 0) {
      return false;
    }
    bytes.push_back(static_cast<char>((high << 4) | low));
  }
  return true;
}

// Fills options from the command line; false (with a message) when it is wrong.
bool parseArguments(int argc, char** argv, Options& options) {
  static const std::map<std::string, eOutputKind> kKinds = {
      {"xml", kOKXML}, {"console", kOKConsole}, {"cxml", kOKCompactXML},
      {"json", kOKJSON}, {"cjson", kOKCompactJSON}};
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--output" && i + 1 < argc) {
      auto kind = kKinds.find(argv[++i]);
      if (kind == kKinds.end()) {
        std::cerr << "stratos_run: unknown output kind " << argv[i] << "\n";
        return false;
      }
      options.output = kind->second;
    } else if (argument == "--key-hex" && i + 1 < argc) {
      if (!decodeHex(argv[++i], options.key)) {
        std::cerr << "stratos_run: the key is not hexadecimal\n";
        return false;
      }
    } else if (argument == "--create") {
      options.create = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      std::cerr << "stratos_run: unknown option " << argument << "\n";
      return false;
    } else if (positional == 0) {
      options.database = argument;
      ++positional;
    } else if (positional == 1) {
      options.script = argument;
      ++positional;
    } else {
      std::cerr << "stratos_run: too many arguments\n";
      return false;
    }
  }
  return positional >= 1;
}

bool readScript(const std::string& path, std::string& text) {
  if (path.empty()) {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

// Creates the database with the key through a front door of its own, which reports
// errors as console text and prints nothing on the standard output stream.
bool createDatabase(const Options& options) {
  StratosEnv creator(kOKConsole, kCSUTF8, "", "", options.key, options.database, kSQLite3);
  std::string text = "CREATE DATABASE " + siftQuoteString(options.database) + " WITH KEY " +
                     siftQuoteString(options.key) + " GO";
  bool compiler_ok = false;
  bool db_ok = creator.executeQuery(text, compiler_ok, false, true);
  return db_ok && compiler_ok;
}

int run(const Options& options) {
  std::string script;
  if (!readScript(options.script, script)) {
    std::cerr << "stratos_run: cannot read " << options.script << "\n";
    return 1;
  }
  if (options.create && !createDatabase(options)) {
    return 1;
  }
  StratosEnv env(options.output, kCSUTF8, "", "", options.key, options.database, kSQLite3);
  bool compiler_ok = false;
  bool db_ok = env.executeQuery(script, compiler_ok, true, true);
  return db_ok && compiler_ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseArguments(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    return run(options);
  } catch (const StratosException& e) {
    std::cout.flush();
    std::cerr << "stratos_run: " << e.what() << "\n";
    return 1;
  }
}
