/*
 * Opens the configured store page in the browser, or logs a warning when that cannot be done.
 */
#include "platform/AppStore.h"
#include "platform/AppSettings.h"

#include <QDebug>
#include <QDesktopServices>

void DesktopAppStore::OpenStorePage()
{
    const QUrl page(AppSettings::StorePage(), QUrl::StrictMode);
    // Other schemes stop here, so a file: address never reaches the desktop's handlers.
    if (!page.isValid() || page.isEmpty() || (page.scheme() != QLatin1String("https") && page.scheme() != QLatin1String("http"))) {
        qWarning() << "app store: no valid store page address is set (store_page / WORDS_STORE_PAGE)";
        return;
    }
    if (!QDesktopServices::openUrl(page))
        qWarning() << "app store: could not open" << page.toString();
}
