#pragma once
// Marks the parent under which the views of one layer are created. The scene holds one per
// used layer, below the view factory's object.
#include "Features/ViewManagement/Data/ViewLayer.h"
#include "engine/Objects/Behaviour.h"

namespace Engine {
template <typename T> class FieldList;
}

namespace Features::ViewManagement::Impl {

class ViewContainer final : public Engine::Behaviour {
  public:
    Data::ViewLayer Layer() const { return _layer; }
    void SetLayer(Data::ViewLayer layer) { _layer = layer; }

    /// Authored: _layer.
    static void Describe(Engine::FieldList<ViewContainer>& fields);

  private:
    Data::ViewLayer _layer = Data::ViewLayer::MainView;
};

} // namespace Features::ViewManagement::Impl
