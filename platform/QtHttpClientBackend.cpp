/*
 * Builds a new client for each call, and still returns it, trusting the system certificates alone,
 * when the CA file does not load.
 */
#include "platform/QtHttpClientBackend.h"

#include "platform/QtHttpClient.h"

std::unique_ptr<HttpClient> QtHttpClientBackend::CreateClient(const QString& caFile)
{
    auto client = std::make_unique<QtHttpClient>();
    if (!caFile.isEmpty())
        client->AddTrustedCaFile(caFile);
    return client;
}

QtHttpClientBackend& QtHttpClientBackend::Instance()
{
    static QtHttpClientBackend backend;
    return backend;
}
