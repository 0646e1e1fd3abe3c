/*
 * Reads the network flag from the saved settings, not the session.
 */
#include "GameSession.h"

#include "settings/Settings.h"

namespace halvane {

bool GameSession::NetGame() const
{
    return CurrentSettings().NetGame;
}

} // namespace halvane
