// The build's version and the hash of its game data.
#include "session/BuildIdentity.h"

#include "content/Difficulty.h"
#include "content/GameScenes.h"
#include "content/WeaponCatalogue.h"
#include "content/ZombieTemplates.h"
#include "match/DifficultyLevel.h"
#include "platform/base/Digest.h"

#ifndef ASEDIO_VERSION
// Supplies the version and data hash that MatchRecorder stamps into each replay header. The hash
// folds its inputs in a fixed order, so reordering, adding or dropping a step changes it even for
// unchanged data.
#define ASEDIO_VERSION "0.0.0"
#endif

namespace asedio {

std::string buildVersion() { return ASEDIO_VERSION; }

std::uint64_t gameDataHash(const GameMaps& maps) {
  Digest digest;
  for (const MapLayout& map : maps.layouts) digest.text(map.nombreMapa).u64(map.sourceDigest);
  digest.u64(weaponTableDigest());
  // The looks are listed by hand: a new zombie template does not affect the hash until it is added
  // here.
  for (const ZombieLook& look : {zombiNormalLook(), zombiNormal2Look(), zombiMoradoLook(), zombiVerdeLook(),
                                 zombiRadiactivoLook(), zombiMonjeLook()}) {
    digest.text(look.templateName).i64(look.liveDefault).i64(look.dinero).f32(look.speed);
    digest.i64(look.radioactive).i64(look.monk);
  }
  for (Difficulty d : kDifficulties) {
    // Likewise, a new scale field counts only once it is fed in below.
    const DifficultyScale& s = difficultyScale(d);
    digest.f32(s.spawnTime).f32(s.cuotas).f32(s.incrementos).f32(s.maxVivos);
    digest.f32(s.minutosCerrada).f32(s.municionEspecial).f32(s.salud);
  }
  return digest.value();
}

}  // namespace asedio
