#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct MixerChunk;

// The audio output and its mixing channels, on SDL2 alone: each channel plays one chunk (in the
// output's own format) from its start, once or over and over, through an effect if it has one,
// and the channels are added into the output with clipping. A channel's end (the chunk played
// out, or a halt or a new play while it played) is reported to the finished function, on SDL's
// audio thread or inside the call with the audio locked, and takes the channel's effect with it.
// Opening and closing may run on any thread, while no other call runs; one instance at a time.
class ChannelMixer {
public:
    static constexpr int kChannels = 16;
    // Writes over the samples of a channel's chunk before they are mixed.
    using Effect = void (*)(int channel, void* stream, int length, void* data);
    using Finished = void (*)(int channel);

    ChannelMixer() = default;
    ~ChannelMixer() { close(); }
    ChannelMixer(const ChannelMixer&) = delete;
    ChannelMixer& operator=(const ChannelMixer&) = delete;

    // Opens the default output of 16-bit native samples; with adapt, at the rate and channel
    // count the device prefers (read them back), else at these, converted by SDL. False when
    // there is no output.
    bool open(int frequency, int channels, int bufferFrames, bool adapt);
    // Halts every channel and closes the output, waiting for SDL's audio thread to end.
    void close();
    bool isOpen() const { return device_ != 0; }
    int frequency() const { return frequency_; }
    int channels() const { return outputChannels_; }
    void setFinished(Finished finished) { finished_ = finished; }

    // Plays the chunk on the channel from its start (ending what it played); it must stay alive
    // while it plays.
    bool play(int channel, const MixerChunk* chunk, bool loop);
    void halt(int channel);
    bool playing(int channel) const;
    int playingCount() const;
    bool setEffect(int channel, Effect effect, void* data);
    // Halts every channel playing the chunk, reporting nothing: it is about to be freed.
    void forget(const MixerChunk* chunk);
    // Mixes the next bytes of every playing channel into the stream: what SDL's audio thread
    // calls for each buffer, with the audio locked. Channels play, halt and end whether or not
    // the output is open; only the output thread calls this.
    void mix(std::uint8_t* stream, int length);

private:
    struct Channel {
        const MixerChunk* chunk = nullptr;
        std::uint32_t position = 0;
        bool loop = false;
        bool playing = false;
        Effect effect = nullptr;
        void* effectData = nullptr;
    };
    static void callback(void* self, std::uint8_t* stream, int length);
    // Mixes bytes of the channel's chunk into the output, through its effect.
    void mixPart(int channel, const std::uint8_t* bytes, std::uint32_t count, std::uint8_t* out);
    // The channel has ended: reports it and drops its effect. The audio is locked.
    void ended(int channel);
    void lock() const;
    void unlock() const;

    std::uint32_t device_ = 0;
    int frequency_ = 0;
    int outputChannels_ = 0;
    Finished finished_ = nullptr;
    std::array<Channel, kChannels> channels_{};
    std::vector<std::uint8_t> scratch_;
};
