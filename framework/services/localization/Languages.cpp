/*
 * Holds the fixed table of languages and answers lookups from it. FindLanguage searches by code,
 * and FontChainOf builds on it to list the fonts to try in turn.
 */
#include "framework/services/localization/Languages.h"

#include <algorithm>
#include <array>

namespace OrbPackage {
namespace {

constexpr std::string_view OwnFont = "Comfortaa";
constexpr std::string_view KoreanFont = "NanumSquareRound";
constexpr std::string_view ThaiFont = "Noto Sans Thai";
/// Han characters and kana, in both Chinese forms and in Japanese.
constexpr std::string_view HanFont = "WenQuanYi Micro Hei";

// The size is written out and must grow with the list: too small a number does not compile, and
// too large a one leaves blank entries at the end.
constexpr std::array<Language, 15> All{{
    {"korean", "한국어", KoreanFont},
    {"english", "English", ""},
    {"french", "Français", ""},
    {"german", "Deutsch", ""},
    {"indonesian", "Bahasa Indonesia", ""},
    {"italian", "Italiano", ""},
    {"japanese", "日本語", HanFont},
    {"portuguese", "Português", ""},
    {"russian", "Русский", ""},
    {"spanish", "Español", ""},
    {"thai", "ไทย", ThaiFont},
    {"turkish", "Türkçe", ""},
    {"vietnamese", "Tiếng Việt", ""},
    {"chSimple", "简体中文", HanFont},
    {"chTraditional", "繁體中文", HanFont},
}};

} // namespace

std::span<const Language> Languages()
{
    return All;
}

const Language* FindLanguage(std::string_view code)
{
    // Codes must match exactly, upper and lower case included.
    const auto found = std::ranges::find(All, code, &Language::code);
    // Points into the constant table, so it stays valid for the whole run.
    return found == All.end() ? nullptr : &*found;
}

std::vector<std::string> FontChainOf(std::string_view code)
{
    std::vector<std::string> chain{std::string(OwnFont)};
    // For "thai" the chain is OwnFont, then ThaiFont; for "french", whose font is empty, it is
    // OwnFont alone.
    if (const Language* language = FindLanguage(code); language && !language->font.empty())
        chain.emplace_back(language->font);
    return chain;
}

} // namespace OrbPackage
