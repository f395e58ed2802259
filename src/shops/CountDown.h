// CountDown: a minutes-and-seconds countdown on the real-time clock, with its display text.
//
// It reads whole seconds of real time, which the time scale does not touch, so it keeps counting
// while the match is paused. A restarted countdown of N minutes shows N-1:59 at its first step
// (never N:00), loses one second per whole second of real time, shows each whole minute (4:00)
// for a single step, ends on 0:00 and stops at the step after — about N × 59 seconds in all.
#pragma once

#include <string>

namespace asedio {

class Time;

class CountDown {
 public:
  // `clock` is the world's time; only its real time is read. [IniMinutos: >= 0]
  CountDown(int IniMinutos, const Time& clock);

  int minutos;
  int minutosInicio;
  int segundos = 0;
  int timeNew;
  int timeOld;
  bool cuentaActiva = false;
  std::string cadenaTime;

  // One step; called once per frame while the countdown runs.
  void UpdateTime();
  // Starts again from `minutosInicio`, running.
  void resetTime();

  bool GetActivo() const { return cuentaActiva; }
  std::string GetTime() const { return cadenaTime; }

 private:
  // Whole seconds of real time, truncated.
  int lectura() const;

  const Time* clock_;
};

}  // namespace asedio
