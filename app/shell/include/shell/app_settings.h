// The program's settings: the toolkit's file configuration under the application
// name, in the XDG layout ($XDG_CONFIG_HOME, else ~/.config, then
// InflectaLatinApp/InflectaLatinApp.conf).
#ifndef APP_SETTINGS_H_
#define APP_SETTINGS_H_

#include <wx/confbase.h>

// The toolkit's application name; the settings are stored under it.
extern const char kApplicationName[];

// The toolkit's global configuration object, made on first use as described above.
// Owned by the toolkit.
wxConfigBase* getAppSettings();

#endif  // APP_SETTINGS_H_
