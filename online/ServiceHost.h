#pragma once
// The service host lives with the web service client.
#include "online/client/ServiceHost.h"
