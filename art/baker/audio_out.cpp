/*
 * Encodes mono floats to MP3 by giving libsndfile callbacks over a growing byte string instead of
 * a file. The callbacks share one Memory through the user pointer, which must outlive the open
 * handle.
 */
#include "baker/audio_out.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {

namespace {

struct Memory {
    std::string bytes;
    sf_count_t pos = 0;
};

sf_count_t mem_length(void* user) {
    return static_cast<sf_count_t>(static_cast<Memory*>(user)->bytes.size());
}
sf_count_t mem_seek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<Memory*>(user);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : static_cast<sf_count_t>(m->bytes.size());
    // Stops at zero but not at the end; a later write there fills the gap with zero bytes.
    m->pos = std::max<sf_count_t>(0, base + offset);
    return m->pos;
}
sf_count_t mem_read(void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<Memory*>(user);
    // With 10 bytes held and pos 8, a request for 4 gives 2.
    const sf_count_t n = std::clamp<sf_count_t>(static_cast<sf_count_t>(m->bytes.size()) - m->pos, 0, count);
    std::memcpy(ptr, m->bytes.data() + m->pos, static_cast<std::size_t>(n));
    m->pos += n;
    return n;
}
sf_count_t mem_write(const void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<Memory*>(user);
    const auto end = static_cast<std::size_t>(m->pos + count);
    // Grows only past the end, so going back to rewrite earlier bytes keeps what follows them.
    if (end > m->bytes.size()) m->bytes.resize(end);
    std::memcpy(m->bytes.data() + m->pos, ptr, static_cast<std::size_t>(count));
    m->pos += count;
    return count;
}
sf_count_t mem_tell(void* user) {
    return static_cast<Memory*>(user)->pos;
}

}  // namespace

std::string encode_mp3(const std::vector<float>& samples, int rate, double quality) {
    Memory mem;
    SF_VIRTUAL_IO io{mem_length, mem_seek, mem_read, mem_write, mem_tell};
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* f = sf_open_virtual(&io, SFM_WRITE, &info, &mem);
    // No handle exists after a failed open, so the error is asked for with null.
    if (!f) throw std::runtime_error(std::string("MP3 writer: ") + sf_strerror(nullptr));
    int mode = SF_BITRATE_MODE_CONSTANT;
    sf_command(f, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
    // libsndfile counts the other way, 0 being least compression: quality 0.8 becomes level 0.2.
    double level = 1.0 - quality;
    sf_command(f, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level));
    std::vector<float> clipped(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) clipped[i] = std::clamp(samples[i], -0.98f, 0.98f);
    sf_writef_float(f, clipped.data(), static_cast<sf_count_t>(clipped.size()));
    // Closing flushes the encoder's last frames into mem, so the bytes are complete only after it.
    sf_close(f);
    return mem.bytes;
}

}  // namespace bake
