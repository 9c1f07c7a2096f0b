#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace OrbPackage {

/// Base of the components that depend on the language. They apply it whenever they are enabled,
/// and whenever it changes while they are.
class LocalizedComponent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalizedComponent>& type);

    virtual void OnLocalize() = 0;

protected:
    enum class FirstApplied { WhenEnabled, WhenStarted };

    /// Waiting for the start lets the code that made the object fill in the fields first.
    explicit LocalizedComponent(FirstApplied first = FirstApplied::WhenStarted)
        : _awaitsStart(first == FirstApplied::WhenStarted)
    {}

    /// Writes into every label of the object.
    void ShowText(const std::string& text) const;
    /// Gives an empty key the text that the object's label has.
    void TakeKeyFromLabel(std::string& key) const;

private:
    void OnEnabled() final;
    void OnStarted() final;
    void OnDisabled() final;

    bool _awaitsStart;
};

/// Shows the sprite whose name is the prefix followed by the language, or else the prefix alone.
class LocalImage final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalImage>& type);
    void OnLocalize() override;

private:
    Engine::Handle<Engine::Image> _img;
    Engine::Handle<Engine::SpriteAtlas> _atlas;
    std::string _defaultLanguege = "english";
    std::string _spritePrefixName;
    bool _setNativeSize = false;
};

/// Gives the object's renderer another mesh in the languages that have one.
class LocalMeshReplace final : public LocalizedComponent {
public:
    struct LocalMesh {
        static void Describe(Engine::TypeBuilder<LocalMesh>& type);

        std::string lanCode;
        Engine::Handle<Engine::Mesh> mesh;
    };

    static void Describe(Engine::TypeBuilder<LocalMeshReplace>& type);

    LocalMeshReplace() : LocalizedComponent(FirstApplied::WhenEnabled) {}
    void OnLocalize() override;

    std::string defaultLanCode = "english";
    std::vector<LocalMesh> localMesh;

private:
    void OnCreated() override;

    Engine::Handle<Engine::Mesh> defaultMesh;
    Engine::Handle<Engine::MeshRenderer> _mesh;
};

// The components that put texts from the table into their object's label.

/// Shows one text: `Localize: ok`. An empty key or text changes nothing.
class Localize final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<Localize>& type);
    void OnLocalize() override;

    std::string key;
    bool toUpper = false;
};

/// Shows a text as the {0} of a fixed pattern. Without a key, the label's own text is the key.
class LocalizeFormat final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalizeFormat>& type);
    void OnLocalize() override;

    std::string key;
    std::string formatString;
};

/// Shows a text that is a pattern, with a fixed {0}. Without a key, the label's text is the key.
class LocalizeFormatInverse final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalizeFormatInverse>& type);
    void OnLocalize() override;

    std::string key;
    std::string argString;
};

/// Shows several texts with `linkString` between them.
class LocalizeLink final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalizeLink>& type);
    void OnLocalize() override;

    std::vector<std::string> key;
    std::string linkString;
    bool toUpper = false;
};

} // namespace OrbPackage
