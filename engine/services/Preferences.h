#pragma once

#include <string>
#include <string_view>

/// Small settings by name, kept in the storage folder (or only in memory while there is none).
///
/// Every change is written at once. A missing key, a key that holds another type and a damaged file
/// all give the fallback; a failed write is logged. Keys are case-sensitive. Main thread only.
namespace Engine::Preferences {

int Int(std::string_view key, int fallback = 0);
float Float(std::string_view key, float fallback = 0);
std::string String(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Reads the file again, as a new run would. A change of the storage folder does so by itself.
void Reload();

} // namespace Engine::Preferences

namespace Engine {

/// The user's language and region as the device names them, such as "ko_KR"; may be empty.
std::string SystemLanguage();

} // namespace Engine
