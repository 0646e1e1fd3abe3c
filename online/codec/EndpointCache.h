#pragma once
// The settings file keeps the world table and statistics endpoints that the
// service directory last delivered, so they are used when the directory
// cannot be reached.

#include "online/codec/ServiceConfig.h"
#include "settings/Settings.h"

namespace halvane {

// The built-in endpoints with the cached ones in their place.
ServiceConfig ServiceConfigFromCache(const ServiceEndpoints &builtIn, const Settings &settings);
// Keeps the configuration's world table and statistics endpoints in the
// settings (an endpoint equal to the built-in one is not cached).
void CacheEndpoints(const ServiceConfig &config, const ServiceEndpoints &builtIn, Settings &settings);

} // namespace halvane
