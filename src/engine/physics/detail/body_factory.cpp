/*
 * Turns checked settings into a BodyState that owns a finished Bullet object and is already in its
 * world. Each maker validates its input first, then takes a state from newState, fills in the
 * shape and the object, and ends in placed, which links the object to its state and attaches it.
 * Bad input goes through reject, which logs the reason and gives null, so a refused body uses up
 * no serial. Static meshes also install a contact callback that corrects the normals at inner
 * triangle edges.
 */
#include "engine/physics/detail/body_factory.h"

#include <cmath>
#include <string>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/detail/body_state.h"
#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_state.h"

namespace engine::detail {
namespace {

// During a mesh contact Bullet's wrapper holds the single triangle being tested, not the whole
// mesh, so the triangle type is what marks the mesh side.
bool isMeshTriangle(const btCollisionObjectWrapper* w) {
  return w->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

// Contacts on a mesh take the normal of the face they are on, not of the edge between two faces,
// so a chassis sliding over a ramp's diagonal is not kicked into the air. Bullet's helper expects
// the mesh as the second body; when it is the first, the point is turned round for it.
bool smoothMeshContact(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                       const btCollisionObjectWrapper* b, int partB, int indexB) {
  if (isMeshTriangle(b)) {
    btAdjustInternalEdgeContacts(cp, b, a, partB, indexB);
  } else if (isMeshTriangle(a)) {
    // Swapping the bodies swaps the A and B points and negates the normal, which runs from B
    // towards A: a normal of (0, -1, 0) becomes (0, 1, 0) for the helper and is negated again on
    // the way back. The helper corrects the point on its second body, which is A here, so that
    // point is copied back into the A fields.
    btManifoldPoint turned = cp;
    turned.m_localPointA = cp.m_localPointB;
    turned.m_localPointB = cp.m_localPointA;
    turned.m_positionWorldOnA = cp.m_positionWorldOnB;
    turned.m_positionWorldOnB = cp.m_positionWorldOnA;
    turned.m_normalWorldOnB = -cp.m_normalWorldOnB;
    btAdjustInternalEdgeContacts(turned, a, b, partA, indexA);
    cp.m_normalWorldOnB = -turned.m_normalWorldOnB;
    cp.m_positionWorldOnA = turned.m_positionWorldOnB;
    cp.m_localPointA = turned.m_localPointB;
  }
  return true;
}

std::unique_ptr<BodyState> reject(std::string_view what, const std::string& why) {
  log::error(fmt::format("physics: cannot create {}: {}", what, why));
  return nullptr;
}

// The squared length is NaN or infinite if any component is, so one test covers all four. A length
// of about 1e-6 or less is refused because the rotation is normalised later; (0, 0, 0, 2) has
// squared length 4 and passes.
bool finitePose(const PhysicsPose& pose) {
  const Quat& q = pose.rotation;
  const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return finite(pose.position) && std::isfinite(norm) && norm > 1e-12f;
}

// Serials grow in creation order within a world, and the trigger tracker keys its pairs by them.
// The state's link to the world is weak, so a body does not keep its world alive.
std::unique_ptr<BodyState> newState(BodyKind kind, std::uint64_t userId, const std::shared_ptr<WorldState>& world) {
  auto state = std::make_unique<BodyState>();
  state->world = world;
  state->serial = world->nextSerial++;
  state->userId = userId;
  state->kind = kind;
  return state;
}

// Call this last: attaching files the body under the groups that filter() gives at that moment, so
// the kind and the kinematic flag must be final. The user pointer stays valid when the unique_ptr
// moves, since the state itself stays put on the heap.
std::unique_ptr<BodyState> placed(std::unique_ptr<BodyState> state, WorldState& world) {
  state->object->setUserPointer(state.get());
  world.attach(*state);
  refreshActivation(*state);
  return state;
}

// Gives the first problem found, or an empty string when the settings are usable. The isfinite
// tests are needed because NaN compares false with everything and would slip past the range
// checks.
std::string checkSettings(const BodySettings& s) {
  if (!std::isfinite(s.mass) || s.mass < 0.0f)
    return fmt::format("mass must be 0 (static) or positive, got {}", s.mass);
  if (!finitePose(s.pose)) return "pose must be finite with a non-zero rotation";
  if (!finite(s.centreOfMass) || !finite(s.shapeCentre)) return "centre of mass and shape centre must be finite";
  if (!std::isfinite(s.friction) || s.friction < 0.0f)
    return fmt::format("friction must be 0 or more, got {}", s.friction);
  if (!std::isfinite(s.restitution) || s.restitution < 0.0f || s.restitution > 1.0f) {
    return fmt::format("restitution must be within 0..1, got {}", s.restitution);
  }
  return {};
}

std::string checkMesh(const TriangleMesh& mesh) {
  if (mesh.vertices.empty() || mesh.indices.empty()) return "mesh has no triangles";
  if (mesh.indices.size() % 3 != 0) {
    return fmt::format("mesh index count {} is not a multiple of 3", mesh.indices.size());
  }
  // Bullet reads vertices through raw pointers without checking the indices, so one index past the
  // end would read foreign memory. With 8 vertices the highest index allowed is 7.
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.indices[i] >= mesh.vertices.size()) {
      return fmt::format("mesh index {} at position {} is past the {} vertices", mesh.indices[i], i,
                         mesh.vertices.size());
    }
  }
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    if (!finite(mesh.vertices[i])) return fmt::format("mesh vertex {} is not a finite number", i);
  }
  return {};
}

}  // namespace

std::unique_ptr<BodyState> makeRigidBody(const BodySettings& s, const std::shared_ptr<WorldState>& world) {
  if (std::string problem = checkSettings(s); !problem.empty()) return reject("body", problem);
  // Moves the shape's origin to the centre of mass. With the shape centre at height 1 and the
  // centre of mass at 0.4, the origin passed is -0.6, so the shape ends up 0.6 above the centre of
  // mass.
  BuiltShape built = buildShape(s.shape, s.centreOfMass - s.shapeCentre);
  if (!built.shape) return reject("body", built.error);

  // Zero mass means static, and the kinematic setting is then ignored below.
  auto state = newState(s.mass > 0.0f ? BodyKind::Dynamic : BodyKind::Static, s.userId, world);
  // Kept apart from Bullet's own mass, which is zeroed while the body is kinematic; applyKinematic
  // needs this value to restore it.
  state->mass = s.mass;
  state->centreOfMass = s.centreOfMass;
  state->shape = std::move(built.shape);
  btVector3 inertia(0, 0, 0);
  if (s.mass > 0.0f) state->shape->calculateLocalInertia(s.mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(s.mass, nullptr, state->shape.get(), inertia);
  info.m_startWorldTransform = centreOfMassTransform(s.pose, s.centreOfMass);
  info.m_friction = s.friction;
  info.m_restitution = s.restitution;
  state->object = std::make_unique<btRigidBody>(info);
  // Must come before placed, so that the body enters the world under the kinematic filter.
  if (s.kinematic && s.mass > 0.0f) {
    state->kinematic = true;
    applyKinematic(*state, world->world.getGravity());
  }
  return placed(std::move(state), *world);
}

std::unique_ptr<BodyState> makeStaticMesh(const TriangleMesh& mesh, const PhysicsPose& pose, std::uint64_t userId,
                                          const std::shared_ptr<WorldState>& world) {
  if (std::string problem = checkMesh(mesh); !problem.empty()) return reject("static mesh", problem);
  if (!finitePose(pose)) return reject("static mesh", "pose must be finite with a non-zero rotation");

  auto state = newState(BodyKind::Mesh, userId, world);
  state->meshVertices.reserve(mesh.vertices.size() * 3);
  // Bullet's index array keeps pointers rather than copies, so the state holds its own vertices
  // and indices. Neither vector may be resized while the shape exists.
  for (const Vec3& v : mesh.vertices) state->meshVertices.insert(state->meshVertices.end(), {v.x, v.y, v.z});
  state->meshIndices.assign(mesh.indices.begin(), mesh.indices.end());
  // Counts are in triangles and vertices, strides in bytes: 36 indices make 12 triangles, each
  // three ints further on.
  state->meshData = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(mesh.indices.size() / 3), state->meshIndices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh.vertices.size()), state->meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(state->meshData.get(), true, true);
  state->meshEdges = std::make_unique<btTriangleInfoMap>();
  // The shape keeps a raw pointer to this edge map, so the state owns the map and must outlive the
  // shape's use of it. The contact callback relies on it.
  btGenerateInternalEdgeInfo(shape.get(), state->meshEdges.get());
  state->shape = std::move(shape);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, state->shape.get(), btVector3(0, 0, 0));
  info.m_startWorldTransform = toBt(pose);
  info.m_friction = 0.8f;
  state->object = std::make_unique<btRigidBody>(info);
  // Bullet calls the contact callback just for pairs in which an object carries this flag.
  state->object->setCollisionFlags(state->object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  // The callback is one global pointer shared by every Bullet world in the process; setting it
  // again for each mesh is harmless, but another callback installed elsewhere would be replaced.
  gContactAddedCallback = &smoothMeshContact;
  return placed(std::move(state), *world);
}

std::unique_ptr<BodyState> makeTrigger(Vec3 halfExtents, const PhysicsPose& pose, std::uint64_t userId,
                                       const std::shared_ptr<WorldState>& world) {
  BuiltShape built = buildShape(BoxShape{halfExtents});
  if (!built.shape) return reject("trigger", built.error);
  if (!finitePose(pose)) return reject("trigger", "pose must be finite with a non-zero rotation");

  auto state = newState(BodyKind::Trigger, userId, world);
  state->shape = std::move(built.shape);
  // A plain collision object, not a rigid body, so rigid() gives null for triggers and the world
  // adds it by its other branch.
  state->object = std::make_unique<btCollisionObject>();
  state->object->setCollisionShape(state->shape.get());
  state->object->setWorldTransform(toBt(pose));
  // Without a contact response, overlaps are still found and can be reported, but nothing is
  // pushed.
  state->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  return placed(std::move(state), *world);
}

}  // namespace engine::detail
