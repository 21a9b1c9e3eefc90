#pragma once
#include "platform/AppStore.h"

// Test double: counts the store page openings.
class FakeAppStore : public AppStore {
public:
    void OpenStorePage() override { ++opened_; }
    int Opened() const { return opened_; }

private:
    int opened_ = 0;
};
