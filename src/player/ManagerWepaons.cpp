// ManagerWepaons: the out-of-line copy and destruction that need the match hub complete.
#include "player/ManagerWepaons.h"

#include "match/GameManager.h"

namespace asedio {

ManagerWepaons::ManagerWepaons(const ManagerWepaons& other) = default;
ManagerWepaons::~ManagerWepaons() = default;

}  // namespace asedio
