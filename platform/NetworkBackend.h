#pragma once
#include "platform/Http.h"

#include <QString>

#include <memory>

// What the network module provides: the HTTP client. Header-only, so that the module and the
// program share no code but Qt's and QCoro's.
class NetworkBackend {
public:
    virtual ~NetworkBackend() = default;
    // A new client; caFile, when not empty, names PEM certificates trusted on top of the system's.
    virtual std::unique_ptr<HttpClient> CreateClient(const QString& caFile) = 0;
};
