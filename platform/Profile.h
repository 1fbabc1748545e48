#pragma once
// Settings files: a "[Section]" line, then "key=value" lines. Section and key names match
// without regard to case, and only the first section of a name counts; a missing file or
// key gives the caller's default. A write creates the file, the section or the key as
// needed, keeps the value on one line, keeps the file's byte-order mark and line ends, and
// replaces the whole file at once, so that a failed write (false) leaves it as it was. A
// file that is there but cannot be read (one larger than any settings file, say) reads
// as missing, and is never written over.
#include <cstdint>
#include <string>

namespace plenk {

// No settings file is larger: a few keys of a few lines' worth.
inline constexpr std::uint64_t MaxSettingsBytes = 1024 * 1024;

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, const std::string& path);
// A present but empty or non-numeric value reads 0; leading digits are taken as far as they go.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int fallback,
                         const std::string& path);
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& path);

}  // namespace plenk
