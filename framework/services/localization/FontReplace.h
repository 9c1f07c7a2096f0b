#pragma once

#include "engine/content/Enum.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizedComponent.h"

#include <optional>

namespace Engine {
class TextBlock;
} // namespace Engine

namespace OrbPackage {

/// Gives the object's label the font, size and line spacing of the selected language. The
/// component's own options come before those of the language, and those before what was authored.
class FontReplace : public LocalizedComponent {
public:
    /// On a canvas and in the world; the last two take an option's `fontAsset`, not its `font`.
    enum class TextType { TextType, TextMeshType, QuillGUI, Quill };

    static void Describe(Engine::TypeBuilder<FontReplace>& type);

    FontReplace() : LocalizedComponent(FirstApplied::WhenEnabled) {}
    void OnLocalize() override;

    TextType textType = TextType::TextType;
    /// The language for which the label was authored.
    std::string defaultLanCode = "english";
    std::vector<LocalOption> opt;

protected:
    virtual Engine::TextBlock* FindLabel() const;

private:
    struct Look {
        std::string font;
        Engine::Handle<Engine::Material> material;
        float size = 0;
        float lineSpacing = 0;
    };

    void NoteInitialLook(const Engine::TextBlock& label);
    Look LookFor(const LocalOption& own, const LocalOption& global) const;
    void Show(Engine::TextBlock& label, const Look& look) const;

    /// Noted before the first change of look.
    const Look& Initial() const
    {
        ENGINE_ASSERT(_initial);
        return *_initial;
    }

    std::optional<Look> _initial;
};
ENGINE_ENUM(FontReplace::TextType, TextType, TextMeshType, QuillGUI, Quill)

/// The same, only for a label in the world.
class FontReplaceTextMesh final : public FontReplace {
private:
    Engine::TextBlock* FindLabel() const override;
};

} // namespace OrbPackage
