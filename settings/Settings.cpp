/*
 * The values held by the settings owner of the current program context.
 */
#include "Settings.h"

#include "SettingsOwner.h"

namespace halvane {

Settings &CurrentSettings()
{
    return CurrentSettingsOwner().Values();
}

} // namespace halvane
