#pragma once
// RectMask2D: clips the graphics below it to its own rectangle, for drawing and for the pointer.
#include "engine/Objects/Behaviour.h"

namespace Engine {

class RectMask2D : public Behaviour {};

} // namespace Engine
