#pragma once

#include "engine/ui/AnchoredRect.h"

#include <functional>

namespace OrbPackage {

/// Keeps interface elements for reuse under an anchor, which should be inactive: they are not.
struct UISpawnPool {
    static void Describe(Engine::TypeBuilder<UISpawnPool>& type);

    /// The first kept element that is a T, or else a new copy.
    template <class T>
    T* Spawn(const T* original, Engine::SceneObject* parent, Engine::Vec2 pos = {}) const
    {
        T* element = nullptr;
        for (int i = 0; !element && i < poolAnchor->ChildCount(); ++i)
            if (!poolAnchor->Child(i)->IsDestroyed())
                element = poolAnchor->Child(i)->template Get<T>();
        if (!element)
            element = Engine::Instantiate(original, parent);
        Place(element->Owner(), parent, pos);
        return element;
    }

    void Despawn(Engine::SceneObject* target) const { target->SetParent(poolAnchor); }

    Engine::Handle<Engine::SceneObject> poolAnchor;

private:
    static void Place(Engine::SceneObject& element, Engine::SceneObject* parent, Engine::Vec2 pos);
};

enum class ListAxis { X, Y };
ENGINE_ENUM(ListAxis, X, Y)

/// Where elements wait while they lie outside the band between the two anchors. The container is
/// inactive, and lies and moves as the parent of the visible elements does.
struct HideElement {
    static void Describe(Engine::TypeBuilder<HideElement>& type);

    Engine::Handle<Engine::SceneObject> hideCanvas;
    Engine::Handle<Engine::SceneObject> minAnchor;
    Engine::Handle<Engine::SceneObject> maxAnchor;
};

/// A list or grid of copies of one template, as a field of a screen. It reuses its elements, lays
/// them out from the top left, where their anchors and pivots belong, and sizes the contents.
class UIElementList {
public:
    template <class T>
    using Visitor = std::type_identity_t<std::function<void(int index, T* element)>>;

    static void Describe(Engine::TypeBuilder<UIElementList>& type);

    /// `addCallback` fills each element, new or not. `removeCallback` sees those that are left
    /// over, unless the list becomes empty.
    template <class T>
    void UpdateList(const T* original, int count, const Visitor<T>& addCallback = {},
                    const Visitor<T>& removeCallback = {})
    {
        const auto spawn = [&](Engine::SceneObject* parent) {
            return &spawnPool.Spawn(original, parent)->Owner();
        };
        Fill(count, spawn, ForObjects<T>(addCallback), ForObjects<T>(removeCallback));
    }

    /// An index outside the elements hides the frame.
    template <class T>
    void UpdateSelectMark(int index, const std::function<void(T*)>& selectCallback = {})
    {
        if (const Engine::SceneObject* element = Mark(index); element && selectCallback)
            selectCallback(element->Get<T>());
    }

    /// Call it while the list scrolls.
    void HideOffScreenUI();
    bool IsVisible(const Engine::AnchoredRect* r) const;

    /// The visible elements, and after them the hidden ones. Null past the end.
    int ChildCount() const;
    Engine::SceneObject* GetChild(int num) const;

    UISpawnPool spawnPool;
    Engine::Handle<Engine::AnchoredRect> contentsRect;
    /// The parent of the visible elements. Unless authored, the contents.
    Engine::Handle<Engine::AnchoredRect> elementRect;
    HideElement hideElement;
    /// The way that the list grows.
    ListAxis axis = ListAxis::Y;
    /// 0 switches the list off.
    int elementNumInLine = 1;
    /// Up to this many full lines, the contents are centred.
    int rectToCenterCount = 0;
    Engine::Vec2 spacing;
    /// Added to coordinates at both ends, so negative for room in a list that grows downwards.
    float margin = 0;
    /// Shown while the list is empty.
    Engine::Handle<Engine::SceneObject> noExistMark;
    Engine::Handle<Engine::AnchoredRect> selectMark;
    /// The elements, in order.
    std::vector<Engine::Handle<Engine::AnchoredRect>> transList;

private:
    using Spawner = std::function<Engine::SceneObject*(Engine::SceneObject* parent)>;
    using ObjectVisitor = Visitor<Engine::SceneObject>;

    template <class T>
    static ObjectVisitor ForObjects(const Visitor<T>& visit)
    {
        return [&visit](int index, Engine::SceneObject* element) {
            if (visit)
                visit(index, element->Get<T>());
        };
    }

    Engine::SceneObject& Shown() const
    {
        return (elementRect ? elementRect : contentsRect)->Owner();
    }
    void Fill(int count, const Spawner& spawn, const ObjectVisitor& add,
              const ObjectVisitor& remove);
    /// Gives the corner opposite the top left one.
    Engine::Vec2 Arrange() const;
    Engine::Vec2 FirstPosition() const;
    Engine::Vec2 NextLine(Engine::Vec2 position, float thickness) const;
    void FitContents(Engine::Vec2 extent) const;
    Engine::SceneObject* Mark(int index);
    void PutMarkAway() const;

    bool _isLaidOut = false;
    /// The contents' horizontal world scale, which sizes elements in the off-screen test; taken
    /// by each hiding pass.
    float _uiScale = 1;
};

} // namespace OrbPackage
