#pragma once

#include "tools/drive/Driver.h"

namespace Orvane::Bench {

/// The game past its launch, without adverts, with each frame drawn to the last pixel and timed.
class Session : public Drive::Driver {
public:
    Session();

    /// Draws, and waits until the graphics driver has finished.
    static void Present(Window& rWindow);

    /// Runs that much game time without drawing.
    void PassUnseen(double fSeconds);

    /// Forgets the frames so far.
    void StartTiming();
    const std::vector<double>& FrameMilliseconds() const { return mFrameMilliseconds; }
    int MostDrawCalls() const { return mMostDrawCalls; }

    /// Drags one cat onto another of its kind, if there are two.
    void MergeTwoCats();
    void BrowseTheShop();
    /// Swipes up and down the middle of the screen.
    void Scroll();
    void ClosePopups();

private:
    void DrawAndTime();

    std::vector<double> mFrameMilliseconds;
    double mLastFrameEnd = 0;
    int mMostDrawCalls = 0;
};

} // namespace Orvane::Bench
