/*
 * Folds focus, reach and cover into one active state and signals only when that result changes.
 * Each setter stores its flag and has the whole worked out anew, so causes that overlap, such as a
 * lost focus under a locked screen, give one deactivation.
 */
#include "desktop/DesktopApplication.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plinkett {

double DesktopApplication::milliseconds() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
}

void DesktopApplication::reclaimMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void DesktopApplication::startReporting()
{
    _isReporting = true;
    report();
}

void DesktopApplication::setFocused(bool a_isFocused)
{
    _isFocused = a_isFocused;
    report();
}

void DesktopApplication::setCovered(bool a_isCovered)
{
    _isCovered = a_isCovered;
    report();
}

void DesktopApplication::interrupt()
{
    if (_isReporting && _isActive) {
        interrupted.emit();
    }
}

void DesktopApplication::setOutOfReach(bool a_isOutOfReach)
{
    _isOutOfReach = a_isOutOfReach;
    report();
}

void DesktopApplication::report()
{
    const bool isActive = _isFocused && !_isOutOfReach && !_isCovered;
    if (_isReporting && isActive != _isActive) {
        // Stored before the signal goes out, so a listener that reports a further change is
        // compared with the new state.
        _isActive = isActive;
        (isActive ? activated : deactivated).emit();
    }
}

} // namespace plinkett
