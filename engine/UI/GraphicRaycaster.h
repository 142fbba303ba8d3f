#pragma once
// GraphicRaycaster: marks a canvas whose graphics the pointer can hit. Graphics answer the
// pointer only when their nearest canvas carries an enabled raycaster, so display-only canvases
// (health bars over units) never stand in the way.
#include "engine/Objects/Behaviour.h"

namespace Engine {

class GraphicRaycaster : public Behaviour {};

} // namespace Engine
