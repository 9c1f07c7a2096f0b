#include "framework/core/data/Pref.h"

#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/services/Preferences.h"

namespace OrbPackage {
namespace {

/// By language, or by language and region where the script depends on the region.
const std::map<std::string_view, std::string_view> LanguageNames = {
    {"fr", "french"},           {"de", "german"},
    {"id", "indonesian"},       {"it", "italian"},
    {"ja", "japanese"},         {"ko", "korean"},
    {"pt", "portuguese"},       {"ru", "russian"},
    {"es", "spanish"},          {"th", "thai"},
    {"tr", "turkish"},          {"vi", "vietnamese"},
    {"zh_CN", "chSimple"},      {"zh_SG", "chSimple"},
    {"zh_TW", "chTraditional"}, {"zh_HK", "chTraditional"},
    {"zh_MO", "chTraditional"},
};

} // namespace

void PrefBase::OnLoad()
{
    const auto sets = Engine::Content::LoadFolder<PrefBase>("Pref");
    for (PrefBase* set : sets)
        set->Init();
    for (PrefBase* set : sets)
        set->OnInitEnd();
}

std::string PrefBase::GetDefaultLanguage()
{
    const std::string locale = Engine::SystemLanguage();
    auto found = LanguageNames.find(locale);
    if (found == LanguageNames.end())
        found = LanguageNames.find(Engine::Text::SplitOnce(locale, "_").first);
    return std::string(found == LanguageNames.end() ? "english" : found->second);
}

} // namespace OrbPackage
