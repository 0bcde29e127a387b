#pragma once

#include "engine/core/Callback.h"

namespace plinkett {

/// Loads the atlases and fonts a pair at a time, then the maps, then the sounds, with a few idle frames between
/// the steps so that no frame does much and no two large pictures are in memory together.
class LoadingChain
{
public:
    void start(Callback a_onLoaded);
    /// Once a frame until it has called back.
    void update();

private:
    void loadFiles();
    void onFilesLoaded();
    void onMapFilesLoaded();
    void loadSounds();
    void onSoundFilesLoaded();
    void framesDelayCall(unsigned a_frames, Callback a_call);

    Callback _onLoaded;
    std::size_t _nextPair = 0;
    unsigned _timer = 0;
    Callback _callB;
};

} // namespace plinkett
