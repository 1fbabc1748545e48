#include "platform/Settings.h"

#include "platform/Profile.h"

namespace plenk {

std::string ReadSetting(const char* key, const char* fallback) {
    return GetPrivateProfileString(SettingsSection, key, fallback, SettingsPath);
}

int ReadSettingInt(const char* key, int fallback) { return GetPrivateProfileInt(SettingsSection, key, fallback, SettingsPath); }

}  // namespace plenk
