// Reading any bytes as a movie file gives a refusal or a movie whose frames
// all decode inside their picture. The bytes are read from memory, by the
// reader the movie device opens a file with.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/movie_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::MovieFile movie;
    if (!movie.OpenBytes(std::vector<uint8_t>(data, data + size))) return 0;
    // Every frame is a chunk of its own, of eight bytes at least.
    if (static_cast<size_t>(movie.FrameCount()) > size / 8 || (movie.FrameCount() > 0 && !movie.HasVideo()))
        std::abort();
    if (movie.FrameMicroseconds() < 1000 || movie.FrameMicroseconds() > 1000000) std::abort();
    std::vector<uint8_t> picture;  // exactly the picture, so that a write outside it is caught
    int frames = 0;
    while (movie.DecodeNext(picture)) {
        if (picture.size() != static_cast<size_t>(movie.Width()) * movie.Height()) std::abort();
        ++frames;
    }
    if (frames > movie.FrameCount()) std::abort();
    return 0;
}
