/*
 * Packs and unpacks raw deflate streams held whole in memory, using zlib. Both directions share
 * one window setting, so inflateRaw reads what deflateRaw writes; a failed packing throws, while
 * data that does not unpack gives nothing.
 */
#include "share/Deflate.h"

#include <zlib.h>

#include <new>
#include <stdexcept>

namespace brackwell {

namespace {

// Negative window bits: a raw stream without header or checksum.
constexpr int kRawWindowBits = -15;
constexpr size_t kChunk = 16384;

Bytef* input(std::string_view data) { return reinterpret_cast<Bytef*>(const_cast<char*>(data.data())); }

} // namespace

std::string deflateRaw(std::string_view bytes)
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    z.next_in = input(bytes);
    z.avail_in = static_cast<uInt>(bytes.size());
    // Asked only after deflateInit2, as the bound depends on the stream's settings; with this much
    // room a single Z_FINISH call can end the stream.
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END)
        throw std::logic_error("deflate did not finish within its bound");
    return out;
}

std::optional<std::string> inflateRaw(std::string_view data, size_t limit)
{
    z_stream z{};
    if (inflateInit2(&z, kRawWindowBits) != Z_OK)
        throw std::bad_alloc();
    z.next_in = input(data);
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    int result = Z_OK;
    while (result == Z_OK) {
        const size_t had = out.size();
        out.resize(had + kChunk);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + had);
        z.avail_out = static_cast<uInt>(kChunk);
        result = inflate(&z, Z_NO_FLUSH);
        // Drops what inflate left unfilled: with 384 of the 16384 bytes over, 16000 stay and the
        // next round appends right behind them.
        out.resize(had + kChunk - z.avail_out);
        // Checked after each chunk, so out passes the limit by at most kChunk bytes; this also
        // turns down a stream that ended in this very chunk.
        if (out.size() > limit)
            result = Z_BUF_ERROR;
    }
    // A stream cut short ends in Z_BUF_ERROR; whatever follows the end of
    // the stream belongs to no code either.
    const bool whole = result == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole)
        return std::nullopt;
    return out;
}

} // namespace brackwell
