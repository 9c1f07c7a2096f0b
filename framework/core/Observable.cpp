/*
 * Describes an observable by its value alone, with a shorthand for writing it bare.
 */
#include "framework/core/Observable.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

template <class T>
void Observable<T>::Describe(Engine::TypeBuilder<Observable>& type)
{
    type.Field("_value", &Observable::_value);
    type.Shorthand("_value");
}

// The body of Describe is visible only here, so each value type in use needs its own line.
template class Observable<bool>;
template class Observable<int>;
template class Observable<std::int64_t>;
template class Observable<float>;
template class Observable<double>;
template class Observable<std::string>;
template class Observable<Engine::Vec2>;

} // namespace OrbPackage
