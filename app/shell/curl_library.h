// libcurl, opened the first time the update check needs it instead of at the
// program's start: with the libraries it brings (TLS, Kerberos, LDAP ...) it added
// nearly half to the dynamic loader's work at every start, for a check that begins
// only after the home page is painted.
#ifndef SHELL_CURL_LIBRARY_H_
#define SHELL_CURL_LIBRARY_H_

#include <curl/curl.h>

// The calls of libcurl that the update check makes.
struct CurlLibrary {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_url) url;
  decltype(&::curl_url_set) url_set;
  decltype(&::curl_url_get) url_get;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_free) free;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_strerror) easy_strerror;
};

// libcurl, opened and set up (curl_global_init) at the first call from any thread;
// null when it cannot be opened, is missing a call or cannot be set up.
const CurlLibrary* curlLibrary();

#endif  // SHELL_CURL_LIBRARY_H_
