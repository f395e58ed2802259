// The copy context that re-aims Refs inside a copied template.
#include "platform/core/Ref.h"

namespace asedio {

namespace {
thread_local CloneContext* currentContext = nullptr;
}

CloneContext::CloneContext() : previous_(currentContext) { currentContext = this; }
CloneContext::~CloneContext() { currentContext = previous_; }
CloneContext* CloneContext::current() { return currentContext; }

void CloneContext::fixRefs() {
  // Detach first: re-aiming assigns Refs, which must not record themselves again.
  currentContext = previous_;
  for (const Noted& noted : refs_) noted.fixup(noted.ref, *this);
  refs_.clear();
  currentContext = this;
}

}  // namespace asedio
