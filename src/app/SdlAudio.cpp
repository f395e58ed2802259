// The SDL audio device and its mixing callback.
#include "app/SdlAudio.h"

#include "platform/audio/AudioSystem.h"

namespace asedio {

// Opens an SDL audio device whose callback pulls samples from the current AudioSystem, or plays
// silence when there is none. SDL runs the callback on its own thread, so the source is swapped
// under the device lock.
SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::open(AudioSystem& audio, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  audio_ = &audio;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms a callback: short enough for shots to feel immediate
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only rate and channel count may differ from the request; SDL converts the sample format, so
  // callback can rely on floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    audio_ = nullptr;
    return false;
  }
  sampleRate_ = have.freq;
  channels_ = have.channels;
  // Devices open paused, so sampleRate_ and channels_ are set before the first callback.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  audio_ = nullptr;
}

void SdlAudio::setSource(AudioSystem* audio) {
  if (device_ != 0) SDL_LockAudioDevice(device_);
  audio_ = audio;
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  auto& me = *static_cast<SdlAudio*>(self);
  if (!me.audio_) {
    SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
    return;
  }
  auto* out = reinterpret_cast<float*>(stream);
  // For stereo, 8192 bytes / 4 / 2 = 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float)) / me.channels_;
  me.audio_->mix(out, frames, me.sampleRate_, me.channels_);
}

}  // namespace asedio
