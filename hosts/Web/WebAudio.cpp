#include "hosts/Web/WebAudio.h"

// To be played with Web Audio.

namespace Hosts {

void WebAudio::Play(int /*channel*/, const Platform::Asset& /*sound*/, int /*times*/, double /*volume*/) {}

void WebAudio::SetVolume(int /*channel*/, double /*volume*/) {}

void WebAudio::Stop(int /*channel*/) {}

} // namespace Hosts
