#pragma once
#include <string>
#include <utility>

namespace Features::Towers::Data {

/// The id and level of the ingredient placed on a tower.
class IngredientInfo {
  public:
    IngredientInfo(std::string stringId, int level) : _stringId(std::move(stringId)), _level(level) {}

    const std::string& StringId() const { return _stringId; }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    void SetStringId(std::string stringId) { _stringId = std::move(stringId); }

  private:
    std::string _stringId;
    int _level;
};

} // namespace Features::Towers::Data
