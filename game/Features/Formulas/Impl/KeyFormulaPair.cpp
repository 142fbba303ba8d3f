/*
 * Exposes the pair's private key and formula to the field list under their authored names.
 */
#include "Features/Formulas/Impl/KeyFormulaPair.h"

#include "engine/Assets/FieldList.h"

namespace Features::Formulas::Impl {

void KeyFormulaPair::Describe(Engine::FieldList<KeyFormulaPair>& fields) {
    fields.Field("_key", &KeyFormulaPair::_key).Field("_formula", &KeyFormulaPair::_formula);
}

} // namespace Features::Formulas::Impl
