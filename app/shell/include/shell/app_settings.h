// The program's settings: the toolkit's file configuration under the application
// name, in the XDG layout ($XDG_CONFIG_HOME, else ~/.config, then
// InflectaLatinApp/InflectaLatinApp.conf).
#ifndef APP_SETTINGS_H_
#define APP_SETTINGS_H_

#include <wx/confbase.h>

// The toolkit's application name; the settings are stored under it.
extern const char kApplicationName[];

// The suffix of the name under which a damaged settings file is kept.
extern const char kDamagedSettingsSuffix[];

// The toolkit's global configuration object, made on first use as described above.
// Owned by the toolkit. Settings that cannot be read or written never reach the
// learner as an error: the first such trouble is told once on standard error and the
// program goes on with the settings in memory. A settings file that cannot be read
// as settings is renamed with kDamagedSettingsSuffix and the settings start anew.
wxConfigBase* getAppSettings();

// Writes the settings to their file; false (told once on standard error) when they
// cannot be written.
bool flushAppSettings();

// Writes the settings a last time and deletes the configuration object, so that
// nothing is left to write or to report once the windows are gone.
void closeAppSettings();

#endif  // APP_SETTINGS_H_
