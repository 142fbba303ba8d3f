/*
 * Ties a formula variable's two members to their keys in the settings file.
 */
#include "engine/Scripting/FormulaVariable.h"

#include "engine/Assets/FieldList.h"

namespace Engine {

void FormulaVariable::Describe(FieldList<FormulaVariable>& fields) {
    fields.Field("name", &FormulaVariable::name).Field("value", &FormulaVariable::value);
}

} // namespace Engine
