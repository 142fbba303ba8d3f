#pragma once
// One declared variable of a formula graph, as authored: a name and its starting value.
#include <string>

namespace Engine {

template <typename T>
class FieldList;

struct FormulaVariable {
    std::string name;
    float value = 0.0f;

    static void Describe(FieldList<FormulaVariable>& fields);
};

} // namespace Engine
