#pragma once
#include "platform/NetworkBackend.h"

// The network module's back end: QtHttpClient. Also linked directly into the tests.
class QtHttpClientBackend : public NetworkBackend {
public:
    std::unique_ptr<HttpClient> CreateClient(const QString& caFile) override;
    static QtHttpClientBackend& Instance();
};
