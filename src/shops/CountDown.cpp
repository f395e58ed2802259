// CountDown's steps.
#include "shops/CountDown.h"

#include "platform/core/Time.h"

namespace asedio {

CountDown::CountDown(int IniMinutos, const Time& clock)
    : minutos(IniMinutos), minutosInicio(IniMinutos), timeNew(0), timeOld(0), clock_(&clock) {
  timeNew = timeOld = lectura();
}

int CountDown::lectura() const { return static_cast<int>(clock_->realtimeAsDouble()); }

void CountDown::resetTime() {
  segundos = 0;
  cuentaActiva = true;
  minutos = minutosInicio;
}

void CountDown::UpdateTime() {
  if (!cuentaActiva) return;
  int now = lectura();
  timeNew = now;
  if (minutos == 0 && segundos == 0) {
    cuentaActiva = false;  // the last text (0:00) stays on show
    return;
  }
  if (segundos == 0) {
    // A whole minute turns over at the first step that sees it, whatever the clock says.
    minutos -= 1;
    segundos = 59;
  } else if (now != timeOld) {
    segundos -= now - timeOld;
    // A long gap between two steps wraps within the minute rather than borrowing from it.
    if (segundos < 0) segundos = 59;
  }
  timeOld = now;
  cadenaTime = std::to_string(minutos) + (segundos > 9 ? ":" : ":0") + std::to_string(segundos);
}

}  // namespace asedio
