#pragma once

// Notes on fields for authoring tools. The running game reads none of them.

namespace Engine {
class TypeInfo;
}

namespace OrbPackage {

/// Where a tool should look for the component that fills a field.
struct InjectComponentAttribute {
    /// Bits, which may be combined.
    struct Options {
        static constexpr int GameObjectOnly = 1;
        static constexpr int GameObjectAndChildren = 2;
        static constexpr int GameObjectAndParents = 4;
        static constexpr int SearchAll = GameObjectAndChildren | GameObjectAndParents;
        static constexpr int AllowDisabled = 8;
    };
    enum class Order { ChildrenFirst = 1, ParentsFirst = 2 };

    bool SearchChildren() const { return options & Options::GameObjectAndChildren; }
    bool SearchParents() const { return options & Options::GameObjectAndParents; }
    bool SearchAll() const { return SearchChildren() && SearchParents(); }
    bool AllowDisabled() const { return options & Options::AllowDisabled; }

    int options = Options::GameObjectOnly;
    Order SearchOrder = Order::ChildrenFirst;
};

/// The field takes only objects of this type.
struct TypeConstraintAttribute {
    const Engine::TypeInfo* type = nullptr;
};

struct HideInNormalInspector {};

} // namespace OrbPackage
