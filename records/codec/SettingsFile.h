#pragma once
// The settings model lives below the table now (settings/); this name stays
// for code written before the move.
#include "settings/SettingsFile.h"
