// The fade timings the FundidoTexto tests drive: speed 0.5 at the 1/60 s test step.
#pragma once

namespace asedio::test {

inline constexpr float kV = 0.5f;             // velocidad: 30 frames of the 1/60 s test step
inline constexpr int kFadeFrames = 10 * 30;   // ten opacities, v each
inline constexpr int kHoldFrames = 120;       // the 2-second hold (the black screen's 2 seconds)

}  // namespace asedio::test
