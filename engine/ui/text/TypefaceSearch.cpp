/*
 * Finds the typeface for a character or a family and keeps every answer. A character tries the
 * requested family, then the language's families, then the game's, and at last whatever Fontconfig
 * ranks closest. The families and characters remembered are pointers into one map of opened files,
 * so different questions can share a face.
 */
#include "engine/ui/text/Typeface.h"

#include <fontconfig/fontconfig.h>

namespace Engine {
namespace {

/// Latin, Cyrillic and Vietnamese; Korean; Thai; Chinese and Japanese; then what is left.
const std::vector<std::string> GameFamilies{"Comfortaa", "NanumSquareRound", "Noto Sans Thai",
                                            "WenQuanYi Micro Hei", "Noto Sans"};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct Catalogue {
    std::vector<std::string> languageFamilies;
    // Owns the faces. Entries are not erased, and a map does not move its elements as it grows, so
    // references handed out and the pointers below stay valid.
    std::map<std::pair<std::string, int>, Typeface> byFile;
    std::unordered_map<std::string, Typeface*> byFamily;
    std::unordered_map<char32_t, Typeface*> byCharacter;
};

Catalogue catalogue;

Pattern BoldPattern()
{
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    return pattern;
}

Typeface& OpenBestMatch(const Pattern& pattern)
{
    // Fills in the properties that the pattern leaves open, which matching relies on.
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("No font is installed; ./play installs those that the game uses");
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The path belongs to the match, so it is copied before the match is released.
    const std::string file = reinterpret_cast<const char*>(path);
    // The face is built in place, and only if this file and index are new.
    return catalogue.byFile.try_emplace({file, index}, file, index).first->second;
}

} // namespace

Typeface& Typeface::OfFamily(const std::string& family)
{
    // If opening throws, the entry stays null and the next call tries again. Matching gives the
    // nearest font, so a family that is not installed yields some other family's face, and callers
    // test for the character themselves.
    Typeface*& face = catalogue.byFamily[family];
    if (!face) {
        const Pattern pattern = BoldPattern();
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.c_str()));
        face = &OpenBestMatch(pattern);
    }
    return *face;
}

namespace {

Typeface& Search(char32_t character)
{
    const std::array<const std::vector<std::string>*, 2> chains{&catalogue.languageFamilies,
                                                                &GameFamilies};
    for (const auto* families : chains) {
        for (const std::string& family : *families)
            if (Typeface& face = Typeface::OfFamily(family); face.Has(character))
                return face;
    }
    const Pattern pattern = BoldPattern();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
    // The pattern holds its own reference to the set.
    FcCharSetDestroy(wanted);
    // This too is a nearest match: when no installed font has the character, the face returned
    // lacks it.
    return OpenBestMatch(pattern);
}

} // namespace

void Typeface::SetLanguageFamilies(std::vector<std::string> families)
{
    if (families == catalogue.languageFamilies)
        return;
    catalogue.languageFamilies = std::move(families);
    // These answers depend on the order of the language's families. Families and files do not, so
    // their entries stay.
    catalogue.byCharacter.clear();
}

Typeface& Typeface::For(char32_t character, const std::string& family)
{
    if (!family.empty() && OfFamily(family).Has(character))
        return OfFamily(family);
    // Keyed by character alone, so an answer from the requested family must not be stored here; it
    // would leak into texts that use other families.
    Typeface*& face = catalogue.byCharacter[character];
    if (!face)
        face = &Search(character);
    return *face;
}

} // namespace Engine
