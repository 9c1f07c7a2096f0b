#pragma once

#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"

#include <optional>

// Components that keep something as it should be, whatever else changes it.

namespace OrbPackage {

/// Does the same in each of the three updates that it takes.
class KeeperUpdatable : public UpdatableMonobehaviour {
protected:
    virtual void Keep() = 0;

private:
    void OnUpdate(float, float, float, float) final { Keep(); }
    void OnFixedUpdate(float, float, float, float) final { Keep(); }
    void OnLateUpdate(float, float, float, float) final { Keep(); }
};

/// Without a target, it keeps its own object at the scale that this starts with.
class LocalScaleFixUpdatable final : public KeeperUpdatable {
public:
    static void Describe(Engine::TypeBuilder<LocalScaleFixUpdatable>& type);

private:
    void Keep() override;

    Engine::Handle<Engine::SceneObject> _target;
    Engine::Vec3 _initScale{1};
};

/// Keeps `_trans`, or its own object, at the world position of `_targetTrans`.
class PostionLinkUpdatable final : public KeeperUpdatable {
public:
    static void Describe(Engine::TypeBuilder<PostionLinkUpdatable>& type);

private:
    void Keep() override;

    Engine::Handle<Engine::SceneObject> _targetTrans;
    Engine::Handle<Engine::SceneObject> _trans;
};

/// Keeps the toasts at an element of the current screen.
class ToasterAnchor final : public KeeperUpdatable {
public:
    static void Describe(Engine::TypeBuilder<ToasterAnchor>& type);

    Engine::Handle<Engine::SceneObject> target;

private:
    void Keep() override;
};

/// Keeps labels showing the text of another.
class QuillTextTextMatch final : public KeeperUpdatable {
public:
    static void Describe(Engine::TypeBuilder<QuillTextTextMatch>& type);

private:
    void DoOnEnable() override;
    void Keep() override;

    Engine::Handle<Engine::Label> _srcText;
    std::vector<Engine::Handle<Engine::Label>> _targetTexts;
    std::optional<std::string> _oldText;
};

/// A place among siblings. From the last, index 1 is the very last.
struct SiblingPlace {
    int Resolve(const Engine::SceneObject& object) const;

    int index = 0;
    bool fromLast = true;
};

/// Takes its place when it is enabled.
class Sibling final : public Engine::Component, public SiblingPlace {
public:
    static void Describe(Engine::TypeBuilder<Sibling>& type);

private:
    void OnEnabled() override { Owner().SetSiblingIndex(Resolve(Owner())); }
};

/// Also returns to that same index in every frame.
class SiblingUpdatable final : public KeeperUpdatable, public SiblingPlace {
public:
    static void Describe(Engine::TypeBuilder<SiblingUpdatable>& type);

private:
    void DoOnEnable() override;
    void Keep() override;

    int _siblingIndex = 0;
};

} // namespace OrbPackage
