#pragma once
// TypeKey: a process-wide identity per C++ type, compared as a pointer (no name compare).

#include <type_traits>

namespace engine {

using TypeKey = const void*;

template <class T>
struct TypeKeyHolder {
    static constexpr char key = 0;
};

template <class T>
constexpr TypeKey KeyOf() {
    return &TypeKeyHolder<std::remove_cv_t<T>>::key;
}

}  // namespace engine
