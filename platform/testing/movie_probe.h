// Test hook: what the movie device shows on screen while a watch lives: the
// steps of its frame timer (one a frame, and one that ends the play), when
// each was due and how long it was asked to wait, and the frames of the
// movie that were painted.
#pragma once

#include <memory>
#include <vector>

namespace platform_testing {

class MovieWatch {
public:
    MovieWatch();
    ~MovieWatch();
    MovieWatch(const MovieWatch&) = delete;
    MovieWatch& operator=(const MovieWatch&) = delete;

    int Steps() const;
    // Each step in order: the movie's time it was due at and the device's
    // time it was asked at (milliseconds from the play's start; 0 for the
    // first), and how long its timer was asked to wait.
    struct Step {
        long long due;
        long long askedAt;
        int waitMs;
    };
    std::vector<Step> StepsTaken() const;
    // How many different frames were painted, and the last one's number
    // (1 the movie's first; 0 none).
    int PaintedFrames() const;
    int LastPaintedFrame() const;

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

}  // namespace platform_testing
