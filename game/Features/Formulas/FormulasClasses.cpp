#include "Features/Formulas/FormulasClasses.h"

#include "Features/Formulas/Impl/FormulaCalculator.h"
#include "Features/Formulas/Impl/FormulasService.h"
#include "engine/Assets/ClassRegistry.h"
#include "engine/Scripting/FormulaGraph.h"

namespace Features::Formulas {

void RegisterFormulasClasses() {
    // The engine does not register its formula graph asset; the game names it in content.
    Engine::ClassRegistry::Register<Engine::FormulaGraph>("FormulaGraph");
    Engine::ClassRegistry::Register<Impl::FormulaCalculator>("FormulaCalculator");
    Engine::ClassRegistry::Register<Impl::FormulasService>("FormulasService");
}

} // namespace Features::Formulas
