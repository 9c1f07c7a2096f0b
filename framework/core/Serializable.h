#pragma once

#include "engine/base/Object.h"

#include <memory>

namespace OrbPackage {

/// A record that can be the body of a save file. Only registered subclasses of this are ever
/// constructed because a file names them.
///
/// What is saved is what Describe lists, in that order; `State` is left out. A field may be a
/// bool, int, std::int64_t, float, double, string, enumeration, DateTime or described record, or
///
///     std::vector<T>                  a list, or an array when `.Tagged(SaveAs::Array)`
///     std::map<std::string, T>        a dictionary
///     std::optional<int>              a boxed number, or nothing
///     std::shared_ptr<T>, unique_ptr  a class instance, or nothing
class Serializable : public Engine::Object {
public:
    using DescribedRoot = Serializable;
    static void Describe(Engine::TypeBuilder<Serializable>&) {}
};

/// Tags for distinctions that the save format makes and C++ does not.
namespace SaveAs {

/// On a field: an array rather than a list.
inline constexpr char Array[] = "array";
/// On a record that is held by value, through `type.Tag`: a class rather than a value record.
inline constexpr char Class[] = "class";

} // namespace SaveAs
} // namespace OrbPackage
