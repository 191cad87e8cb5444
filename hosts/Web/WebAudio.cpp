/*
 * Forwards each request to the page's script under the caller's channel number, and keeps no state
 * of its own.
 */
#include "hosts/Web/WebAudio.h"

#include <string>

extern "C"
{
    void bosswick_audio_start();
    void bosswick_audio_play(int channel, const char* path, int times, double volume);
    void bosswick_audio_set_volume(int channel, double volume);
    void bosswick_audio_stop(int channel);
}

namespace Hosts {

WebAudio::WebAudio()
{
    bosswick_audio_start();
}

void WebAudio::Play(int channel, const Platform::Asset& sound, int times, double volume)
{
    // The copy ends with a zero, as the script needs, and lasts only for this call.
    bosswick_audio_play(channel, std::string(sound.path).c_str(), times, volume);
}

void WebAudio::SetVolume(int channel, double volume)
{
    bosswick_audio_set_volume(channel, volume);
}

void WebAudio::Stop(int channel)
{
    bosswick_audio_stop(channel);
}

} // namespace Hosts
