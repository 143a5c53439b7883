/*
 * Plays several chunks at once by adding them into the buffers that SDL asks for. Calls such as
 * play() and halt() only change the channel table; the sound is made on SDL's audio thread, where
 * callback() enters mix(), which walks the table and hands each stretch of a chunk to mixPart().
 * Both sides share the table under the device lock. Playing out, halting, replacing and closing go
 * through ended(), while forget() bypasses it.
 */
#include "sound/channel_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "sound/mixer_chunk.h"

bool ChannelMixer::open(int frequency, int channels, int bufferFrames, bool adapt) {
    // An output already open keeps its rate and channel count, whatever is asked for now.
    if (device_ != 0) return true;
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = &ChannelMixer::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The sample format is not among the changes allowed, since mixPart() mixes 16-bit native
    // samples only.
    const int changes =
        adapt ? SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE : 0;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, changes);
    if (device == 0) return false;
    frequency_ = obtained.freq;
    outputChannels_ = obtained.channels;
    device_ = device;
    // SDL opens the device paused, so the callback first runs here, with device_ already set for
    // lock().
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void ChannelMixer::close() {
    if (device_ == 0) return;
    lock();
    for (int channel = 0; channel < kChannels; ++channel)
        if (channels_[static_cast<std::size_t>(channel)].playing) ended(channel);
    // Released before the close, which waits for the audio thread: that thread may be waiting for
    // this very lock.
    unlock();
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void ChannelMixer::lock() const {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void ChannelMixer::unlock() const {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

bool ChannelMixer::play(int channel, const MixerChunk* chunk, bool loop) {
    if (channel < 0 || channel >= kChannels || !chunk) return false;
    lock();
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // This drops the channel's effect too, so an effect set before play() lasts only if the
    // channel was idle.
    if (c.playing) ended(channel);
    c.chunk = chunk;
    c.position = 0;
    c.loop = loop;
    c.playing = true;
    unlock();
    return true;
}

void ChannelMixer::halt(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    lock();
    if (channels_[static_cast<std::size_t>(channel)].playing) ended(channel);
    unlock();
}

bool ChannelMixer::playing(int channel) const {
    if (channel < 0 || channel >= kChannels) return false;
    lock();
    const bool playing = channels_[static_cast<std::size_t>(channel)].playing;
    unlock();
    return playing;
}

int ChannelMixer::playingCount() const {
    lock();
    const auto count = std::count_if(channels_.begin(), channels_.end(),
                                     [](const Channel& c) { return c.playing; });
    unlock();
    return static_cast<int>(count);
}

bool ChannelMixer::setEffect(int channel, Effect effect, void* data) {
    if (channel < 0 || channel >= kChannels) return false;
    lock();
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.effect = effect;
    c.effectData = data;
    unlock();
    return true;
}

void ChannelMixer::forget(const MixerChunk* chunk) {
    lock();
    for (Channel& c : channels_) {
        // A channel that has ended still points to its last chunk, so idle channels are matched
        // and cleared as well.
        if (c.chunk != chunk) continue;
        c.playing = false;
        c.chunk = nullptr;
    }
    unlock();
}

void ChannelMixer::ended(int channel) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // Cleared before the report, so the finished function sees the channel as stopped. The effect
    // goes after it, including one set during the report.
    c.playing = false;
    if (finished_) finished_(channel);
    c.effect = nullptr;
    c.effectData = nullptr;
}

void ChannelMixer::callback(void* self, std::uint8_t* stream, int length) {
    static_cast<ChannelMixer*>(self)->mix(stream, length);
}

void ChannelMixer::mixPart(int channel, const std::uint8_t* bytes, std::uint32_t count,
                           std::uint8_t* out) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    const std::uint8_t* input = bytes;
    if (c.effect) {
        // The effect writes over a copy: the chunk itself stays as it is.
        if (scratch_.size() < count) scratch_.resize(count);
        // The buffer only grows and may be longer than this part, so the effect is given count,
        // not the buffer's size.
        std::memcpy(scratch_.data(), bytes, count);
        c.effect(channel, scratch_.data(), static_cast<int>(count), c.effectData);
        input = scratch_.data();
    }
    SDL_MixAudioFormat(out, input, AUDIO_S16SYS, count, SDL_MIX_MAXVOLUME);
}

void ChannelMixer::mix(std::uint8_t* stream, int length) {
    const auto total = static_cast<std::uint32_t>(std::max(length, 0));
    // Mixing adds to what the stream holds, so it must start as silence.
    std::memset(stream, 0, total);
    for (int channel = 0; channel < kChannels; ++channel) {
        Channel& c = channels_[static_cast<std::size_t>(channel)];
        std::uint32_t index = 0;
        while (c.playing && index < total) {
            // With 2000 bytes left of a looping 6000-byte chunk and a 4096-byte buffer, the first
            // pass mixes 2000 and the next 2096 from the start.
            const std::uint32_t left = c.chunk->length - c.position;
            const std::uint32_t count = std::min(left, total - index);
            if (count > 0) mixPart(channel, c.chunk->bytes + c.position, count, stream + index);
            c.position += count;
            index += count;
            if (c.position < c.chunk->length) continue;
            if (!c.loop) {
                ended(channel);
            } else {
                c.position = 0;
                // An empty chunk never advances index, so looping it would hold the audio thread
                // here for good.
                if (c.chunk->length == 0) break;
            }
        }
    }
}
