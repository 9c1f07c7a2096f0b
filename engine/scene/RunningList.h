#pragma once

#include "engine/base/Handle.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The enabled components of one class, for a system that steps them all. They may come and go
/// during a walk, which also visits the newcomers.
template <class T>
class RunningList {
public:
    void Add(T* item) { _items.push_back(item); }

    void Remove(T* item)
    {
        const auto found = std::ranges::find(_items, item, &Handle<T>::Get);
        if (found != _items.end())
            *found = nullptr;
    }

    template <class Visit>
    void ForEach(Visit visit)
    {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (T* item = _items[i])
                visit(*item);
        }
        std::erase_if(_items, [](const Handle<T>& item) { return !item; });
    }

private:
    std::vector<Handle<T>> _items;
};

} // namespace Engine
