#pragma once
// Ranges of authored values, for the checks a settings object makes once its fields are read
// (ScriptableObject::OnLoaded). Each failure is a ContentError naming the field; the reader
// puts the file and the object in front. A duration, count or health that is infinite, NaN or
// negative, or a list left empty, starts a broken game (a wave that never ends, an instant
// win), so such values fail at load instead.
#include <cmath>
#include <string>
#include <string_view>

#include "engine/Platform/Errors.h"

namespace Engine::ContentChecks {

[[noreturn]] inline void Fail(const std::string& field, std::string_view problem) {
    throw ContentError("field '" + field + "': " + std::string(problem));
}


inline void FiniteNotNegative(float value, const std::string& field) {
    if (!std::isfinite(value) || value < 0.0f) {
        Fail(field, "must be a finite number of 0 or more");
    }
}

inline void FinitePositive(float value, const std::string& field) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Fail(field, "must be a finite number above 0");
    }
}

inline void NotNegative(int value, const std::string& field) {
    if (value < 0) {
        Fail(field, "must be 0 or more");
    }
}

/// "_list[3]" for the item at `index` of the field.
inline std::string Item(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

} // namespace Engine::ContentChecks
