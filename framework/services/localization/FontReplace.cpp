/*
 * Restyles a label whenever the language is applied. The first run records the authored look;
 * later ones either restore it or build a new look from the component's own option and the
 * language's global one. Sizes and spacings are worked out from that record, not from the label's
 * present state, so repeated changes do not add up. A derived class changes only which label is
 * found.
 */
#include "framework/services/localization/FontReplace.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/WorldLabel.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage {
namespace {

// Picks the first value above 0 in order of precedence: own 0 and global 0.8 give 0.8, while 0 for
// both gives the fallback.
float FirstPositive(float own, float global, float otherwise)
{
    if (own > 0)
        return own;
    return global > 0 ? global : otherwise;
}

bool IsRich(FontReplace::TextType type)
{
    return type == FontReplace::TextType::QuillGUI || type == FontReplace::TextType::Quill;
}

} // namespace

void FontReplace::Describe(Engine::TypeBuilder<FontReplace>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("textType", &FontReplace::textType);
    type.Field("defaultLanCode", &FontReplace::defaultLanCode);
    type.Field("opt", &FontReplace::opt);
}

void FontReplace::OnLocalize()
{
    Engine::TextBlock* label = FindLabel();
    if (!label)
        return;
    // Done once only; a later call would record a look that this component had set itself.
    if (!_initial)
        NoteInitialLook(*label);

    const LocalOption own = LocalOption::Find(opt, Localization::language());
    const LocalOption& global = Localization::currentOption;
    // The authored language comes first, so it gets its recorded look back even if an option
    // exists for it.
    if (Localization::language() == defaultLanCode)
        Show(*label, Initial());
    else if (!own.IsNull() || !global.IsNull())
        Show(*label, LookFor(own, global));
}

Engine::TextBlock* FontReplace::FindLabel() const
{
    return Owner().Get<Engine::TextBlock>();
}

void FontReplace::NoteInitialLook(const Engine::TextBlock& label)
{
    // The material stays null for a label on a canvas, as only one in the world has its material
    // recorded and set.
    _initial = Look{label.Font(), nullptr, label.FontSize(), label.LineSpacing()};
    if (const auto* inWorld = dynamic_cast<const Engine::WorldLabel*>(&label)) {
        _initial->material = inWorld->SharedMaterial();
        // Corrects the authored type to where the label really is, and keeps whether it counts as
        // rich.
        textType = IsRich(textType) ? TextType::Quill : TextType::TextMeshType;
    } else {
        textType = IsRich(textType) ? TextType::QuillGUI : TextType::TextType;
    }
}

FontReplace::Look FontReplace::LookFor(const LocalOption& own, const LocalOption& global) const
{
    // A pointer to the member, so that own and global option are read from the same field below.
    const auto font = IsRich(textType) ? &LocalOption::fontAsset : &LocalOption::font;
    const float scale = FirstPositive(own.defaultFontScale, global.defaultFontScale, 1);
    // The size is rounded down to a whole number: an authored 30 at a scale of 0.85 gives 25.5 and
    // is shown at 25.
    return {
        .font = (own.*font).empty() ? global.*font : own.*font,
        .material = IsRich(textType) ? own.fontMat : global.fontMat,
        .size = std::floor(Initial().size * scale),
        .lineSpacing =
            FirstPositive(own.defaultLineSpacing, global.defaultLineSpacing, Initial().lineSpacing),
    };
}

void FontReplace::Show(Engine::TextBlock& label, const Look& look) const
{
    label.SetFont(look.font);
    label.SetFontSize(look.size);
    label.SetLineSpacing(look.lineSpacing);
    // A look without a material falls back to the authored one, so the material of the language
    // before does not linger.
    if (auto* inWorld = dynamic_cast<Engine::WorldLabel*>(&label))
        inWorld->SetSharedMaterial(look.material ? look.material : Initial().material);
}

// Looks for the narrower type, so on an object without a world label this finds nothing and
// OnLocalize leaves it alone.
Engine::TextBlock* FontReplaceTextMesh::FindLabel() const
{
    return Owner().Get<Engine::WorldLabel>();
}

} // namespace OrbPackage
