/*
 * Opens an SDL output device and lets its audio thread pull mixed samples from the inherited
 * mixer. `device_` being non-zero marks the open state: it lets voices start and makes a repeated
 * open or close harmless.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {

// Closes the device while the mixer base still exists, since the callback uses it.
SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::open() {
    if (device_) return true;
    if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log_line(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
            return false;
        }
        // Remembers that we started the subsystem, so we stop it only if it was ours.
        inited_subsystem_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = Sound::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // 1024 frames at 44.1 kHz is about 23 ms per callback.
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    // SDL converts if the device differs, so the mixer always sees float32 stereo at 44.1 kHz.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        log_line(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
        if (inited_subsystem_) { SDL_QuitSubSystem(SDL_INIT_AUDIO); inited_subsystem_ = false; }
        return false;
    }
    device_ = dev;
    // Devices open paused, so the rate is set before the first callback can run.
    set_out_rate(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (inited_subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        inited_subsystem_ = false;
    }
}

AudioOut::VoiceId SdlAudio::start(std::shared_ptr<const Sound> sound, double from, double pitch, double volume_db,
                                  int bus, bool loop) {
    // No device: nothing would ever drain the voices.
    if (!device_) return 0;
    return Mixer::start(std::move(sound), from, pitch, volume_db, bus, loop);
}

void SdlAudio::callback(void* self, uint8_t* stream, int len) {
    // `len` is in bytes and a stereo frame takes 8, so 8192 bytes ask for 1024 frames.
    static_cast<SdlAudio*>(self)->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

} // namespace eng
