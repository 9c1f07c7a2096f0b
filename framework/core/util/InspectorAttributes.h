#pragma once

// Notes on fields for authoring tools. The running game reads none of them.

namespace Engine {
class TypeInfo;
}

namespace OrbPackage {

/// Where a tool should look for the component that fills a field.
struct InjectComponentAttribute {
    enum Options {
        GameObjectOnly = 1,
        GameObjectAndChildren = 2,
        GameObjectAndParents = 4,
        SearchAll = GameObjectAndChildren | GameObjectAndParents,
        AllowDisabled = 8,
    };
    enum class Order { ChildrenFirst = 1, ParentsFirst = 2 };

    bool SearchesChildren() const { return options & GameObjectAndChildren; }
    bool SearchesParents() const { return options & GameObjectAndParents; }
    bool SearchesAll() const { return SearchesChildren() && SearchesParents(); }
    bool AllowsDisabled() const { return options & AllowDisabled; }

    int options = GameObjectOnly;
    Order searchOrder = Order::ChildrenFirst;
};

/// The field takes only objects of this type.
struct TypeConstraintAttribute {
    const Engine::TypeInfo* type = nullptr;
};

struct HideInNormalInspector {};

} // namespace OrbPackage
