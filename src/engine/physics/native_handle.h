#pragma once
// The Bullet body behind a PhysicsBody, for platform code that builds on Bullet directly (the
// vehicle). Game code never uses this. Null for anything but a dynamic body.
class btRigidBody;

namespace engine {

class PhysicsBody;

btRigidBody* nativeRigidBody(PhysicsBody& body);

}  // namespace engine
