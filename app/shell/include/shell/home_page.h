// The home page: the greeting, the Latin catalogue's picture button, the quick
// first quiz "Dip your toes" and the link to the statistics page.
#ifndef SHELL_HOME_PAGE_H_
#define SHELL_HOME_PAGE_H_

#include <string>

// The page text (UTF-8), every placeholder of its template filled.
std::string makeHomePage();

#endif  // SHELL_HOME_PAGE_H_
