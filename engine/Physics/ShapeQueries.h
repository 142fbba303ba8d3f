#pragma once
// Exact tests between collider volumes (spheres, oriented boxes, capsules) and rays.
// Touching counts as overlapping. Directions passed in are unit vectors.
#include "engine/Math/Vector3.h"
#include "engine/Physics/ColliderShape.h"

namespace Engine::ShapeQueries {

/// Whether the two volumes share at least one point.
bool Overlap(const ColliderShape& a, const ColliderShape& b);

/// The first point where the ray enters the volume within maxDistance. A volume that already
/// contains the origin is not hit (as a ray cast from inside a collider does not see it).
bool Raycast(const ColliderShape& shape, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
             Vector3& normal);

/// A sphere of `radius` swept from origin: the distance travelled when it first touches the
/// volume, and the volume's normal there. A volume the sphere touches at the start is not hit.
bool SphereCast(const ColliderShape& shape, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                float& distance, Vector3& normal);

/// Squared distance between a point and the volume; 0 inside.
float SqrDistance(const ColliderShape& shape, Vector3 point);

} // namespace Engine::ShapeQueries
