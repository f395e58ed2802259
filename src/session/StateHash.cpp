// Hashing the match's bodies, healths and counters in the order they were made.
#include "session/StateHash.h"

#include "horde/EnemyHealth.h"
#include "match/GameManager.h"
#include "platform/base/Digest.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerHealth.h"

namespace asedio {

namespace {

void vec(Digest& digest, glm::vec3 v) { digest.f32(v.x).f32(v.y).f32(v.z); }

}  // namespace

// The digest receives bare values with no labels, so their order and width are part of the result.
// Hashes can be compared only between runs that feed the same sequence.
std::uint64_t matchStateHash(World& world) {
  Digest digest;
  digest.f64(world.time().timeAsDouble());
  for (Rigidbody* body : world.findAll<Rigidbody>(true)) {
    const Transform& t = body->object().transform();
    vec(digest, t.position());
    // The stored components are hashed, not the orientation: q and -q turn a body the same way but
    // count as different states.
    const glm::quat q = t.rotation();
    digest.f32(q.x).f32(q.y).f32(q.z).f32(q.w);
    vec(digest, body->velocity());
  }
  for (EnemyHealth* enemy : world.findAll<EnemyHealth>(true)) digest.i64(enemy->live);
  // A world without a player or a hub adds nothing here, not even a zero.
  if (PlayerHealth* player = world.findFirst<PlayerHealth>(true)) {
    digest.i64(player->live);
    vec(digest, player->object().transform().position());
  }
  if (GameManager* game = world.findFirst<GameManager>(true)) {
    digest.i64(game->GetDineroPlayer()).i64(game->GetScorePlayer()).i64(game->GetWavesPlayer()).i64(game->GetDeadsZombi());
  }
  return digest.value();
}

}  // namespace asedio
