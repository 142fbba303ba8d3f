#pragma once
// The opening arguments of a view: an ordered list of values whose number, order and exact
// types each view class fixes (an int is not a float; a list of a derived record is not a list
// of its base). Views read them with std::any_cast and reject what does not fit.
#include <any>
#include <type_traits>
#include <utility>
#include <vector>

namespace Features::ViewManagement {

using ViewArguments = std::vector<std::any>;

/// Packs `args` as they are (decayed). A single ViewArguments is taken as the list itself,
/// not as one argument, so callers can pass on a list they already hold.
template <typename... Args> ViewArguments MakeViewArguments(Args&&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_same_v<std::decay_t<Args>, ViewArguments> && ...)) {
        return ViewArguments(std::forward<Args>(args)...);
    } else {
        ViewArguments packed;
        packed.reserve(sizeof...(Args));
        (packed.emplace_back(std::forward<Args>(args)), ...);
        return packed;
    }
}

/// The argument at `index` when it holds exactly a T; nullptr when it is missing or of another type.
template <typename T> const T* ViewArgument(const ViewArguments& args, std::size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

} // namespace Features::ViewManagement
