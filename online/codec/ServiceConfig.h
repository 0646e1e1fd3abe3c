#pragma once
// The web service as the program knows it at run time: the endpoints and
// what the service directory said.

#include "online/codec/ServiceDirectory.h"
#include "online/codec/ServiceEndpoints.h"

#include <string>

namespace halvane {

// What the program knows of the service at run time.
struct ServiceConfig {
    ServiceEndpoints endpoints;
    bool ChatAvailable = true;
    bool WorldTableAvailable = true;
    NewsEntry news;
    std::string DownloadLink;
    std::string StoreLink;

    // The directory's effect on endpoints that start from the cached values;
    // `builtIn` gives the account endpoint when the directory names none.
    void apply(const ServiceDirectory &directory, const ServiceEndpoints &builtIn);
};

} // namespace halvane
