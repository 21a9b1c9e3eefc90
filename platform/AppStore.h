#pragma once
#include <QUrl>

// Opening this edition's page in the app store.
class AppStore {
public:
    virtual ~AppStore() = default;
    virtual void OpenStorePage() = 0;
};

// Desktop: opens the store page address of the settings (AppSettings::StorePage) in the browser.
class DesktopAppStore : public AppStore {
public:
    void OpenStorePage() override;
};
