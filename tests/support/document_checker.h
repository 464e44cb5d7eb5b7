// Test helpers for documents that a checker script reads: texts written as
// hexadecimal lines, and the run of the script with python3 over a folder.
#ifndef DOCUMENT_CHECKER_H_
#define DOCUMENT_CHECKER_H_

#include <cstdio>
#include <string>

// The bytes as lower-case hexadecimal digits, two per byte.
inline std::string hexOf(const std::string& bytes) {
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (char c : bytes) {
    unsigned char byte = static_cast<unsigned char>(c);
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xF];
  }
  return hex;
}

// Runs python3 (at python3) with the checker script on folder and answers what the
// script printed on both output streams; status receives pclose's exit status, or
// -1 when the script could not be started.
inline std::string runChecker(const std::string& python3, const std::string& checker,
                              const std::string& folder, int& status) {
  const std::string command = python3 + " " + checker + " " + folder + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return std::string();
  }
  std::string report;
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
    report.append(buffer, read);
  }
  status = pclose(pipe);
  return report;
}

#endif  // DOCUMENT_CHECKER_H_
