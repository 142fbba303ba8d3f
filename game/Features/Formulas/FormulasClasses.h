#pragma once

namespace Features::Formulas {

/// Registers the formula calculator, the formulas service and the engine's formula graph
/// asset with the class registry. Harmless to call twice.
void RegisterFormulasClasses();

} // namespace Features::Formulas
