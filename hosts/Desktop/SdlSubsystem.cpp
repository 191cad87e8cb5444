/*
 * Starts one SDL subsystem, stops it only if it had started, and shuts SDL down once no subsystem
 * is left.
 */
#include "hosts/Desktop/SdlSubsystem.h"

#include <SDL.h>

namespace Hosts {

SdlSubsystem::SdlSubsystem(std::uint32_t subsystem)
    : _subsystem(subsystem), _isStarted(SDL_InitSubSystem(subsystem) == 0)
{}

SdlSubsystem::~SdlSubsystem()
{
    if (_isStarted)
        SDL_QuitSubSystem(_subsystem);
    if (!SDL_WasInit(0))
        SDL_Quit();
}

} // namespace Hosts
