#pragma once
#include "Features/Towers/Ingredients/ATowerIngredient.h"
#include "engine/Assets/FieldList.h"

namespace Features::Towers::Ingredients {

/// An ingredient that acts only through its five lists.
class DefaultIngredient final : public ATowerIngredient {
  public:
    static void Describe(Engine::FieldList<DefaultIngredient>& fields) { fields.Inherit<ATowerIngredient>(); }

  protected:
    void OnIngredientSpawned() override {}
};

} // namespace Features::Towers::Ingredients
