/*
 * Decodes a sound file to mono at one rate and level, then measures rises for each step, attacks
 * for each tick and chroma for every fourth step. Chroma and attacks are measured on a second
 * thread while the calling thread measures the rises. Both only read the samples and write
 * different members of one SongFeatures, so they need no lock. The long loops poll for a stop,
 * after which the partial result is dropped.
 */
#include "engine/audio/analysis/SongFeatures.h"

#include "engine/audio/SoundReader.h"

#include <kiss_fftr.h>

#include <future>
#include <numbers>
#include <numeric>

namespace Engine::Analysis {
namespace {

constexpr float SilenceLevel = 1e-4f;

/// Changes the rate of a stream by averaging it over each output sample: crude to the ear, but it
/// moves no attack.
class Resampler {
public:
    Resampler(float fromRate, float toRate) : _step(toRate / fromRate)
    {
        constexpr int UsualSeconds = 6 * 60;
        _output.reserve(UsualSeconds * toRate);
    }

    // Spreads an input sample over the outputs it covers. From 44,100 to 22,050 Hz a step is 0.5,
    // so the inputs 0.2 and 0.4 fill one output with 0.1 + 0.2 = 0.3. An output still unfilled at
    // the end is dropped.
    void Add(float sample)
    {
        float left = _step;
        while (left >= _room) {
            _output.push_back(_sum + _room * sample);
            left -= _room;
            _sum = 0;
            _room = 1;
        }
        _sum += left * sample;
        _room -= left;
    }

    Series Finish() { return std::move(_output); }

private:
    /// Both are in output samples: an input sample's length, and what the next output still lacks.
    float _step;
    float _room = 1;
    float _sum = 0;
    Series _output;
};

/// The power spectrum of a window that slides over a signal.
class Spectrum {
public:
    explicit Spectrum(int size)
        : _plan(kiss_fftr_alloc(size, 0, nullptr, nullptr), &std::free),
          _window(size),
          _input(size),
          _bins(size / 2 + 1),
          _power(size / 2 + 1)
    {
        // A Hann window whose weights sum to 2, so a sine of amplitude 1 that falls on a bin has a
        // power of 1 there, whatever the size.
        for (int i = 0; i < size; ++i)
            _window[i] = (1 - std::cos(2 * std::numbers::pi * i / size)) * 2 / size;
    }

    // The result is overwritten by the next call. Where the window reaches past the signal it
    // reads zeros: at centre 0 with size 1024, the first 512 inputs stay 0.
    const Series& At(std::span<const float> signal, int centre)
    {
        const int size = std::ssize(_window);
        const int start = centre - size / 2;
        const int end = std::min<int>(size, std::ssize(signal) - start);
        std::ranges::fill(_input, 0.0f);
        for (int i = std::max(0, -start); i < end; ++i)
            _input[i] = signal[start + i] * _window[i];
        kiss_fftr(_plan.get(), _input.data(), _bins.data());
        std::ranges::transform(_bins, _power.begin(),
                               [](kiss_fft_cpx bin) { return bin.r * bin.r + bin.i * bin.i; });
        return _power;
    }

private:
    std::unique_ptr<kiss_fftr_state, decltype(&std::free)> _plan;
    Series _window;
    Series _input;
    std::vector<kiss_fft_cpx> _bins;
    Series _power;
};

/// The song in mono at a level of 1; empty for silence.
Series ReadMono(const std::filesystem::path& file, const std::stop_token& stop)
{
    SoundReader reader(file, Channels::PreferMono);
    const auto [rate, channels] = reader.Format();
    Resampler resampler(rate, SamplesPerSecond);
    Series buffer(SoundReader::BlockSamples);
    for (auto block = reader.Read(buffer); !block.empty(); block = reader.Read(buffer)) {
        if (stop.stop_requested())
            return {};
        // In mono both indices are the same sample; in stereo they are left and right.
        for (std::size_t i = 0; i < block.size(); i += channels)
            resampler.Add((block[i] + block[i + channels - 1]) / 2);
    }
    reader.RequireUnchanged();

    Series mono = resampler.Finish();
    const float level = RootMeanSquare(mono);
    // Tested before the division, so near silence is not blown up to full level.
    if (level < SilenceLevel)
        return {};
    for (float& sample : mono)
        sample /= level;
    return mono;
}

constexpr int OnsetWindow = 1024;

struct Band {
    int firstBin;
    int endBin;
    Register within;
};

/// Bands of a whole tone, or of one bin where a bin is wider than that.
std::vector<Band> MakeBands()
{
    constexpr float BandRatio = 1.1225f;
    constexpr float HertzPerBin = static_cast<float>(SamplesPerSecond) / OnsetWindow;
    constexpr std::array RegisterTops{140.0f, 450.0f, 1800.0f, 5000.0f};

    std::vector<Band> bands;
    // Rounding would leave low bands empty, so each gets at least one bin: 2 * 1.1225 rounds to 2
    // and is raised to 3. The first band of two bins starts at 13. A band's lower edge decides its
    // register: bin 6, at 129 Hz, is Bass and bin 7, at 151 Hz, is Body.
    for (int first = 2; first < OnsetWindow / 2; first = bands.back().endBin) {
        const int end = std::clamp<int>(std::lround(first * BandRatio), first + 1, OnsetWindow / 2);
        const auto top = std::ranges::lower_bound(RegisterTops, first * HertzPerBin);
        bands.push_back({first, end, static_cast<Register>(top - RegisterTops.begin())});
    }
    return bands;
}

void MeasureRises(const Series& mono, const std::stop_token& stop, SongFeatures& features)
{
    // A rise counts from the louder of the steps two and three back, so that a flutter is none.
    constexpr int History = 3;
    constexpr float Sensitivity = 100;

    const int stepCount = std::ssize(mono) / SamplesPerStep;
    features.novelty.resize(stepCount);
    features.accents.fill(Series(stepCount));

    const std::vector<Band> bands = MakeBands();
    // Holds the last three steps of each band, newest first. It starts at zero, so sound at the
    // very start counts as a rise.
    std::vector<std::array<float, History>> history(bands.size());
    Spectrum spectrum(OnsetWindow);
    for (int step = 0; step < stepCount && !stop.stop_requested(); ++step) {
        const Series& power = spectrum.At(mono, step * SamplesPerStep);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const Band& band = bands[i];
            const float now = std::sqrt(std::reduce(&power[band.firstBin], &power[band.endBin]));
            // The newest step is passed over, because its window shares 804 of 1024 samples with
            // this one and holds much of the same attack.
            const float before = std::max(history[i][1], history[i][2]);
            history[i] = {now, history[i][0], history[i][1]};
            if (now > before) {
                // The roots favour loud notes, the logarithm evens them out. A rise from 0.01 to
                // 0.04 adds 0.1 here and 0.92 to the novelty; one from 0.1 to 0.4 adds 0.32 and
                // 1.32.
                features.accents[band.within][step] += std::sqrt(now) - std::sqrt(before);
                features.novelty[step] +=
                    std::log((1 + Sensitivity * now) / (1 + Sensitivity * before));
            }
        }
    }
}

/// Compares the energy of the sound's slope just after each tick with that just before it.
Series MeasureAttacks(const Series& mono)
{
    constexpr int SamplesPerTick = SamplesPerStep / TicksPerStep;
    constexpr int TicksAfter = 4;
    constexpr int TicksBefore = 12;

    Series energy(mono.size() / SamplesPerTick);
    // Starts at 1 because a slope needs the sample before.
    for (std::size_t i = 1; i < energy.size() * SamplesPerTick; ++i)
        energy[i / SamplesPerTick] += (mono[i] - mono[i - 1]) * (mono[i] - mono[i - 1]);

    // Keeps faint noise after silence from looking like a sharp attack, and the divisor above
    // zero.
    const float floor = 0.02f * Mean(energy) + 1e-9f;
    Series attacks(energy.size());
    // The last four ticks stay 0, as they lack a full stretch after them.
    for (int tick = 0; tick + TicksAfter < std::ssize(energy); ++tick) {
        const float* now = &energy[tick];
        const float after = std::reduce(now, now + TicksAfter) / TicksAfter;
        // Divides by the full 12 even near the start, as if silence came before the song.
        const float before = std::reduce(now - std::min(tick, TicksBefore), now) / TicksBefore;
        if (after > before)
            attacks[tick] = std::log((after + floor) / (before + floor));
    }
    return attacks;
}

std::vector<Chroma> MeasureChroma(const Series& mono, const std::stop_token& stop)
{
    // Every fifth sample leaves 4,410 Hz, so a window of 768 spans 174 ms with bins of 5.7 Hz.
    constexpr int Decimation = 5;
    constexpr int Window = 768;
    constexpr float HertzPerBin = static_cast<float>(SamplesPerSecond) / Decimation / Window;
    constexpr int FirstBin = 60 / HertzPerBin;
    constexpr int EndBin = 1400 / HertzPerBin;

    std::array<int, EndBin> pitchClasses{};
    // Counts semitones from the A at 27.5 Hz, so class 0 is A: bin 77, at 442 Hz, is 48 semitones
    // up, and 48 % 12 = 0.
    for (int bin = FirstBin; bin < EndBin; ++bin)
        pitchClasses[bin] = std::lround(12 * std::log2(bin * HertzPerBin / 27.5f)) % 12;

    Series low(mono.size() / Decimation);
    // Averaging nine samples damps the high sounds that would otherwise fold into the low range.
    for (int i = 0; i < std::ssize(low); ++i)
        low[i] = Mean(Around(mono, i * Decimation, Decimation - 1));

    std::vector<Chroma> chroma(mono.size() / (SamplesPerStep * StepsPerChroma));
    Spectrum spectrum(Window);
    for (int i = 0; i < std::ssize(chroma) && !stop.stop_requested(); ++i) {
        const Series& power = spectrum.At(low, i * StepsPerChroma * SamplesPerStep / Decimation);
        // Only local peaks count, so the skirts of a strong note do not spill into neighbouring
        // pitch classes.
        for (int bin = FirstBin; bin < EndBin; ++bin)
            if (power[bin] > power[bin - 1] && power[bin] > power[bin + 1])
                chroma[i][pitchClasses[bin]] += std::sqrt(power[bin]);
    }
    return chroma;
}

} // namespace

SongFeatures ExtractFeatures(const std::filesystem::path& file, std::stop_token stop)
{
    const Series mono = ReadMono(file, stop);
    SongFeatures features;
    // Declared after the data it refers to, so if the rises throw, its destructor waits for the
    // thread before that data goes.
    std::future<void> beside = std::async(std::launch::async, [&] {
        features.chroma = MeasureChroma(mono, stop);
        features.attacks = MeasureAttacks(mono);
    });
    MeasureRises(mono, stop, features);
    // Waits for the other thread and passes on anything it threw.
    beside.get();
    if (stop.stop_requested())
        return {};
    return features;
}

} // namespace Engine::Analysis
