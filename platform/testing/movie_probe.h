// Test hook: what the movie device shows on screen while a watch lives: the
// steps of its frame timer (one a frame, and one that ends the play) and the
// frames of the movie that were painted.
#pragma once

#include <memory>

namespace platform_testing {

class MovieWatch {
public:
    MovieWatch();
    ~MovieWatch();
    MovieWatch(const MovieWatch&) = delete;
    MovieWatch& operator=(const MovieWatch&) = delete;

    int Steps() const;
    // How many different frames were painted, and the last one's number
    // (1 the movie's first; 0 none).
    int PaintedFrames() const;
    int LastPaintedFrame() const;

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

}  // namespace platform_testing
