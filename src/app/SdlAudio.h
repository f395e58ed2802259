// SdlAudio: the sound device of the window build, mixing every sounding voice of the world's audio
// system (sources through their mixer groups and exposed parameters) on SDL's audio thread.
//
// No device (no sound card, SDL_AUDIODRIVER=dummy) is not an error: the game plays silently and the
// audio system keeps its timeline as headless runs do.
#pragma once

#include <string>

#include <SDL.h>

namespace asedio {

class AudioSystem;

class SdlAudio {
 public:
  SdlAudio() = default;
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default output (48 kHz float stereo) and starts mixing `audio`, which must outlive
  // this device. False with `error` set when there is no device to be had.
  bool open(AudioSystem& audio, std::string& error);
  void close();
  bool isOpen() const { return device_ != 0; }
  // Mixes another world's audio from now on (null: silence), the device staying open. The browser
  // keeps one device for its page: a closed audio context waits for a new touch to sound again.
  void setSource(AudioSystem* audio);

 private:
  static void callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  AudioSystem* audio_ = nullptr;
  int sampleRate_ = 48000;
  int channels_ = 2;
};

}  // namespace asedio
