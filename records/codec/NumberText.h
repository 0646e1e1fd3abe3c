#pragma once
// Moved below the table with the settings model; the record codecs read it from there.
#include "settings/NumberText.h"
