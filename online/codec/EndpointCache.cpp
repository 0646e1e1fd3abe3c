/*
 * Moves the world table and statistics endpoints between the settings and a ServiceConfig. Reading
 * lays the cached values over the built-in ones; writing keeps only the values that differ from
 * the built-in ones.
 */
#include "EndpointCache.h"

namespace halvane {

ServiceConfig ServiceConfigFromCache(const ServiceEndpoints &builtIn, const Settings &settings)
{
    ServiceConfig config;
    config.endpoints = builtIn;
    config.endpoints.applyCache(settings.WorldTableEndpoint, settings.StatisticsEndpoint);
    return config;
}

void CacheEndpoints(const ServiceConfig &config, const ServiceEndpoints &builtIn, Settings &settings)
{
    auto cached = [](const std::string &value, const std::string &builtInValue) {
        // For example, a world table endpoint equal to builtIn's is stored as an empty string, and
        // a different one is stored as itself.
        return value == builtInValue ? std::string() : value;
    };
    settings.WorldTableEndpoint = cached(config.endpoints.WorldTableEndpoint, builtIn.WorldTableEndpoint);
    settings.StatisticsEndpoint = cached(config.endpoints.StatisticsEndpoint, builtIn.StatisticsEndpoint);
}

} // namespace halvane
